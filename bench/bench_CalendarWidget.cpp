/*
 * Times a calendar widget against QCalendarWidget at the same size, for rendering, marking days
 * and paging by the wheel. Each benchmark pins the clock to kNow, shows both calendars, prepares
 * them alike and hands one step per side to InterleavedMs, whose medians PrintSideBySide reports.
 * The calendars must be shown before anything is timed, and each benchmark stops if either could
 * not be. With the probe option, main skips the timing and drives one calendar through a fixed
 * script instead, printing its signals and pixel hashes so that two runs can be compared as text.
 */
#include "calendar/CalendarView_p.h"
#include "calendar/CalendarWidget.h"

#include "EnUsLocale.h"
#include "Headless.h"
#include "InputGestures.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"
#include "ShownCalendar.h"
#include "SideBySide.h"

#include <QtGui/QImage>
#include <QtGui/QTextCharFormat>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QTableView>

#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kDecorations = 10000;
// 2024 is a leap year, so 366 days from 1 January end on 31 December.
constexpr int kMarkedDays = 366;
// The millisecond targets are only printed next to the figures; exceeding one fails nothing.
constexpr qint64 kRenderTargetMs = 5;
constexpr qint64 kMarkingTargetMs = 20;
constexpr qint64 kPageChangeTargetMs = 2;
// The one ratio handed to PrintSideBySide as a target: above 1.5 the line says MISSED, but the
// test still passes.
constexpr double kPageChangeRatioTarget = 1.5;
constexpr int kPageSteps = 20;
const QDateTime kNow(QDate(2024, 5, 15), QTime(10, 0));
const char* const kProbeOption = "--probe";

// The day a decoration goes to: three kinds spread over the years around the shown page.
QDate DecoratedDay(int i, int decorations)
{
    // Three consecutive values of i share a day, so a day gets each kind in turn. With 10000
    // decorations the offsets run from 0 - 1666 to 3333 - 1666, that is 1666 days before kNow to
    // 1667 after it; with 600 they run from -100 to 99.
    return kNow.date().addDays(i / 3 - decorations / 6);
}

void Decorate(CCalendarWidget* calendar, int decorations)
{
    for (int i = 0; i < decorations; ++i) {
        const QDate day = DecoratedDay(i, decorations);
        switch (i % 3) {
        case 0: calendar->SetDayMarkColor(day, Qt::blue); break;
        case 1: calendar->SetDayColor(day, QColor(0, 0, 0, 20)); break;
        default: calendar->SetDayBackgroundColor(day, Qt::yellow); break;
        }
    }
}

// The same days given Qt's date text formats.
void Decorate(QCalendarWidget* calendar, int decorations)
{
    for (int i = 0; i < decorations; ++i) {
        QTextCharFormat format;
        switch (i % 3) {
        case 0: format.setForeground(QColor(Qt::blue)); break;
        case 1: format.setBackground(QColor(0, 0, 0, 20)); break;
        default: format.setBackground(QColor(Qt::yellow)); break;
        }
        // Setting a format replaces the one the date had, so a day given all three kinds keeps the
        // last, the yellow background.
        calendar->setDateTextFormat(DecoratedDay(i, decorations), format);
    }
}

// A QCalendarWidget of the size of ours, shown beside it.
std::unique_ptr<QCalendarWidget> ShownQtCalendar(const QSize& size)
{
    auto calendar = std::make_unique<QCalendarWidget>();
    // QCalendarWidget starts on the system's date, so it is moved to kNow by hand to show the same
    // month on whatever day the benchmark runs.
    calendar->setSelectedDate(kNow.date());
    calendar->resize(size);
    calendar->show();
    // Without an exposed window there would be no repaint to time; the null result lets the
    // caller's QVERIFY end the test.
    if (!QTest::qWaitForWindowExposed(calendar.get()))
        return nullptr;
    return calendar;
}

// Wheel and mouse events of a scroll area arrive at its viewport, so input is sent there and not
// to the calendar itself.
QWidget* ViewportOf(CCalendarWidget* calendar)
{
    return calendar->findChild<CCalendarView*>()->viewport();
}

QWidget* ViewportOf(QCalendarWidget* calendar)
{
    return calendar->findChild<QTableView*>()->viewport();
}

// One notch, back and forth, and the repaint it asks for.
void PageAndPaint(QWidget* viewport, int step)
{
    // Even steps send -120 and odd ones 120, so a pair of steps returns to the page it began on.
    InputGestures::Wheel(viewport, QPoint(50, 50), step % 2 ? 120 : -120);
    QCoreApplication::processEvents();
}

// Run as `bench_CalendarWidget --probe`: prints what a user sees of a decorated calendar paged by the wheel, by
// the page buttons and by clicks on days: each signal with its arguments, in order, and a hash of the pixels.
int PrintProbe()
{
    UseEnUsLocale();
    ScopedCalendarClock clock(kNow);
    auto calendar = ShownCalendar();
    if (!calendar)
        return 1;
    // Decorated before the signals are connected, so the output holds only what the script below
    // sets off.
    Decorate(calendar.get(), 600);
    CCalendarWidget* c = calendar.get();
    auto log = [](const QString& line) { std::printf("%s\n", qPrintable(line)); };
    QObject::connect(c, &CCalendarWidget::SignalSelectionChanged, [&] { log(QStringLiteral("SelectionChanged")); });
    QObject::connect(c, &CCalendarWidget::SignalClicked,
                     [&](QDate d) { log(QStringLiteral("Clicked %1").arg(d.toString(Qt::ISODate))); });
    QObject::connect(c, &CCalendarWidget::SignalDateChanged, [&](QDate b, QDate e) {
        log(QStringLiteral("DateChanged %1 %2").arg(b.toString(Qt::ISODate), e.toString(Qt::ISODate)));
    });
    QObject::connect(c, &CCalendarWidget::SignalYearMonthChanged,
                     [&](int y, int m) { log(QStringLiteral("YearMonthChanged %1 %2").arg(y).arg(m)); });
    QObject::connect(c, &CCalendarWidget::SignalChangeDate, [&](QDate d, bool multi) {
        log(QStringLiteral("ChangeDate %1 %2").arg(d.toString(Qt::ISODate)).arg(multi));
    });
    QObject::connect(c, &CCalendarWidget::SignalMonthChanged, [&](QString t) { log(QStringLiteral("MonthChanged ") + t); });
    // Pending events are handled first, so signals and repaints still queued by an action come out
    // before its line and are in its hash. The label is only read during the call, which is why
    // callers may pass a temporary's qPrintable.
    auto shot = [&](const char* what) {
        QCoreApplication::processEvents();
        QDate begin;
        QDate end;
        c->GetSelectedDate(begin, end);
        log(QStringLiteral("%1: page %2-%3 selected %4 range %5..%6 pixels %7")
                .arg(QLatin1String(what))
                .arg(c->GetYearShown())
                .arg(c->GetMonthShown())
                .arg(c->GetSelectedDate().toString(Qt::ISODate), begin.toString(Qt::ISODate), end.toString(Qt::ISODate),
                     QString::fromLatin1(PixelHash(c->grab().toImage()))));
    };
    shot("start");
    QWidget* viewport = ViewportOf(c);
    // 120 is one notch of a common wheel. The list covers two notches in one event (-240) and one
    // notch split into halves (60, 60); the deltas add up to 120, one notch past the start.
    for (int delta : {-120, -120, 120, -240, 60, 60, 120, 120, 120})
    {
        InputGestures::Wheel(viewport, QPoint(50, 50), delta);
        shot(qPrintable(QStringLiteral("wheel %1").arg(delta)));
    }
    ClickPageButton(c, "m_pNextMonth");
    shot("next month");
    ClickPageButton(c, "m_pPrevMonth");
    shot("previous month");
    for (const QPoint& pos : {QPoint(40, 60), QPoint(150, 120), QPoint(200, 180)}) {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        shot(qPrintable(QStringLiteral("click %1,%2").arg(pos.x()).arg(pos.y())));
    }
    c->SetSelectionMode(CCalendarWidget::MultiSelection);
    // The range crosses a month boundary: 20 April to 3 May, 14 days.
    c->SetSelectedDate(QDate(2024, 4, 20), QDate(2024, 5, 3), QDate(2024, 4, 20));
    shot("range");
    InputGestures::Wheel(viewport, QPoint(50, 50), -120);
    shot("range wheel");
    c->ShowNextYear();
    shot("next year");
    c->SetCurrentYearMonth(2023, 2);
    shot("2023-2");
    return 0;
}

} // namespace

// Qt Test runs initTestCase first, then the other slots in order, calling a slot's _data companion
// beforehand for its rows. Only the QVERIFY checks can fail a run, not a slow figure.
class bench_CalendarWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void render_data();
    void render();
    void markAYearOfDays();
    void pageByOneWheelNotch_data();
    void pageByOneWheelNotch();
};

void bench_CalendarWidget::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
    qInfo("targets (Release): render %lld ms, marking %d days %lld ms, one wheel page change %lld ms and %.1fx "
          "QCalendarWidget's",
          kRenderTargetMs, kMarkedDays, kMarkingTargetMs, kPageChangeTargetMs, kPageChangeRatioTarget);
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
    auto plain = ShownQtCalendar(calendar->size());
    QVERIFY(plain);
    Decorate(calendar.get(), decorations);
    Decorate(plain.get(), decorations);
    // Both images are made once, outside the timed steps, so allocating them is not measured.
    // InterleavedMs then renders each calendar 20 times in each of 15 rounds, 300 times in all.
    QImage image(calendar->size(), QImage::Format_ARGB32_Premultiplied);
    QImage plainImage(plain->size(), QImage::Format_ARGB32_Premultiplied);

    const SideBySideFigure figure = InterleavedMs([&](int) { calendar->render(&image); },
                                                  [&](int) { plain->render(&plainImage); }, 20);
    PrintSideBySide(qPrintable(QStringLiteral("render, %1 decorations (target %2 ms)")
                                   .arg(decorations)
                                   .arg(kRenderTargetMs)),
                    "QCalendarWidget", figure, 0);
}

void bench_CalendarWidget::markAYearOfDays()
{
    ScopedCalendarClock clock(kNow);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    auto plain = ShownQtCalendar(calendar->size());
    QVERIFY(plain);
    const QDate first(2024, 1, 1);
    QTextCharFormat mark;
    mark.setForeground(QColor(Qt::blue));

    const SideBySideFigure figure = InterleavedMs(
        [&](int) {
            // Clearing first makes each of the 5 steps a round mark an empty calendar; otherwise
            // later steps would only overwrite marks already there. No events are processed here,
            // so posted repaints stay out of the figure.
            calendar->ClearAllDayMark();
            for (int day = 0; day < kMarkedDays; ++day)
                calendar->SetDayMarkColor(first.addDays(day), Qt::blue);
        },
        [&](int) {
            // A null date clears the formats of all dates, the counterpart of ClearAllDayMark.
            plain->setDateTextFormat(QDate(), QTextCharFormat());
            for (int day = 0; day < kMarkedDays; ++day)
                plain->setDateTextFormat(first.addDays(day), mark);
        },
        5);
    PrintSideBySide(qPrintable(QStringLiteral("marking %1 days (target %2 ms)").arg(kMarkedDays).arg(kMarkingTargetMs)),
                    "QCalendarWidget", figure, 0);
}

void bench_CalendarWidget::pageByOneWheelNotch_data()
{
    // The same two rows as render: no decorations and 10000.
    render_data();
}

void bench_CalendarWidget::pageByOneWheelNotch()
{
    QFETCH(int, decorations);
    ScopedCalendarClock clock(kNow);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    auto plain = ShownQtCalendar(calendar->size());
    QVERIFY(plain);
    Decorate(calendar.get(), decorations);
    Decorate(plain.get(), decorations);
    QWidget* viewport = ViewportOf(calendar.get());
    QWidget* plainViewport = ViewportOf(plain.get());
    // Read before timing, as the page to compare with. Each side gets 20 x 15 = 300 notches, half
    // each way, so it ends where it started; the single extra notch below must then leave this
    // month, which shows that the wheel events really page.
    const int month = calendar->GetMonthShown();
    const int plainMonth = plain->monthShown();

    const SideBySideFigure figure = InterleavedMs([&](int i) { PageAndPaint(viewport, i); },
                                                  [&](int i) { PageAndPaint(plainViewport, i); }, kPageSteps);
    // Both paged: an even number of notches brings each back.
    PageAndPaint(viewport, 0);
    PageAndPaint(plainViewport, 0);
    QVERIFY(calendar->GetMonthShown() != month);
    QVERIFY(plain->monthShown() != plainMonth);
    PrintSideBySide(qPrintable(QStringLiteral("one wheel page change and its repaint, %1 decorations (target %2 ms)")
                                   .arg(decorations)
                                   .arg(kPageChangeTargetMs)),
                    "QCalendarWidget", figure, kPageChangeRatioTarget);
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Only the exact form with one argument starts the probe; anything else goes on to Qt Test,
    // which reads its own options and test names from argv.
    if (args.size() == 2 && args.at(1) == QLatin1String(kProbeOption))
        return PrintProbe();
    bench_CalendarWidget bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_CalendarWidget.moc"
