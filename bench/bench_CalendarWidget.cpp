#include "calendar/CalendarView_p.h"
#include "calendar/CalendarWidget.h"

#include "EnUsLocale.h"
#include "InputGestures.h"
#include "ScopedCalendarClock.h"
#include "ShownCalendar.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kDecorations = 10000;
constexpr int kMarkedDays = 366;
constexpr qint64 kRenderTargetMs = 5;
constexpr qint64 kMarkingTargetMs = 20;
constexpr qint64 kPageChangeTargetMs = 2;
const QDateTime kNow(QDate(2024, 5, 15), QTime(10, 0));

} // namespace

class bench_CalendarWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void render_data();
    void render();
    void markAYearOfDays();
    void pageByOneWheelNotch();
};

void bench_CalendarWidget::initTestCase()
{
    UseEnUsLocale();
    qInfo("targets (Release): render %lld ms, marking %d days %lld ms, one wheel page change %lld ms", kRenderTargetMs,
          kMarkedDays, kMarkingTargetMs, kPageChangeTargetMs);
}

void bench_CalendarWidget::render_data()
{
    QTest::addColumn<int>("decorations");
    QTest::newRow("no decorations") << 0;
    QTest::newRow("10000 decorations") << kDecorations;
}

void bench_CalendarWidget::render()
{
    QFETCH(int, decorations);
    ScopedCalendarClock clock(kNow);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    // Marks, colours and background colours spread over the years around the shown page.
    for (int i = 0; i < decorations; ++i) {
        const QDate day = kNow.date().addDays(i / 3 - decorations / 6);
        switch (i % 3) {
        case 0: calendar->SetDayMarkColor(day, Qt::blue); break;
        case 1: calendar->SetDayColor(day, QColor(0, 0, 0, 20)); break;
        default: calendar->SetDayBackgroundColor(day, Qt::yellow); break;
        }
    }
    QImage image(calendar->size(), QImage::Format_ARGB32_Premultiplied);

    QBENCHMARK {
        calendar->render(&image);
    }
}

void bench_CalendarWidget::markAYearOfDays()
{
    ScopedCalendarClock clock(kNow);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    const QDate first(2024, 1, 1);

    QBENCHMARK {
        calendar->ClearAllDayMark();
        for (int day = 0; day < kMarkedDays; ++day)
            calendar->SetDayMarkColor(first.addDays(day), Qt::blue);
    }
}

void bench_CalendarWidget::pageByOneWheelNotch()
{
    ScopedCalendarClock clock(kNow);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    QWidget* viewport = calendar->findChild<CCalendarView*>()->viewport();
    int direction = -120;

    QBENCHMARK {
        InputGestures::Wheel(viewport, QPoint(50, 50), direction);
        direction = -direction;
    }
}

QTEST_MAIN(bench_CalendarWidget)
#include "bench_CalendarWidget.moc"
