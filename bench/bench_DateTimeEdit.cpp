/*
 * Times a CDateTimeEdit against a QDateTimeEdit with a calendar pop-up in three steps: building
 * the field, opening its pop-up for the first time, and reopening it. Both fields are driven
 * through the same OpenAndPaint() click, so the two figures cover the same work. The targets go
 * into the printed text, while the QVERIFY lines check just that the pop-ups are there and
 * visible. With the argument --probe the program runs no timing and instead prints text, position,
 * pixel hash and signals of the pop-up, so two runs can be compared line by line.
 */
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/DateTimeEdit.h"

#include "EnUsLocale.h"
#include "Headless.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"
#include "SideBySide.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr qint64 kConstructionTargetMs = 3;
constexpr qint64 kFirstOpeningTargetMs = 30;
constexpr qint64 kReopeningTargetMs = 5;
constexpr double kReopeningRatioTarget = 1.5;
// A fixed moment instead of the current time, so text, pixels and probe output do not change from
// day to day.
const QDateTime kNow(QDate(2024, 5, 15), QTime(10, 20, 30));
const QString kFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");
const char* const kProbeOption = "--probe";

// Where Qt's field finds its drop-down arrow.
QPoint ArrowCenter(QDateTimeEdit* field)
{
    // A date-time field with a calendar pop-up is drawn as an editable combo box, so the arrow's
    // place is asked of the style as a combo box sub-control. A spin box option would give the up
    // and down buttons instead.
    QStyleOptionComboBox option;
    option.initFrom(field);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field).center();
}

// Qt's field with a calendar pop-up and our field's format.
std::unique_ptr<QDateTimeEdit> QtField()
{
    auto field = std::make_unique<QDateTimeEdit>(kNow);
    field->setCalendarPopup(true);
    field->setDisplayFormat(kFormat);
    return field;
}

// The overload is chosen by the static type of the field: a CDateTimeEdit passed as a
// QDateTimeEdit pointer would end up in the Qt version below. Gives null while the field has no
// such pop-up among its children.
QWidget* PopupOf(CDateTimeEdit* field)
{
    return field->findChild<CComplexCalendarTimePopup*>();
}

QWidget* PopupOf(QDateTimeEdit* field)
{
    // The calendar is a child of the pop-up frame, so its window() is what has to be hidden.
    // Hiding the calendar alone would leave the frame open.
    QCalendarWidget* calendar = field->calendarWidget();
    return calendar ? calendar->window() : nullptr;
}

// A click on the arrow, and the pop-up painted as the user sees it.
void OpenAndPaint(QDateTimeEdit* field)
{
    // The click is delivered at once, but layout and paint events may still be queued. Processing
    // them here brings the painting into the time measured by the callers.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(field));
    QCoreApplication::processEvents();
}

// Field stays a template parameter so that PopupOf() sees the real type. The field must have been
// opened before, because the pop-up is used without a null check.
template<typename Field>
void Reopen(Field* field)
{
    PopupOf(field)->hide();
    OpenAndPaint(field);
}

// Run as `bench_DateTimeEdit --probe`: prints what a user sees of a field's pop-up opened and reopened on other
// values: the pop-up's place, its pixels and the signals in order.
int PrintProbe()
{
    // Locale and clock are set up before the field is built, and the clock object lives until the
    // probe returns.
    UseEnUsLocale();
    ScopedCalendarClock clock(kNow);
    QWidget host;
    host.resize(400, 300);
    CDateTimeEdit field(kNow, &host);
    // A fixed place and size inside the host keep the printed pop-up coordinates repeatable.
    field.setGeometry(20, 20, 200, 30);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return 1;
    auto log = [](const QString& line) { std::printf("%s\n", qPrintable(line)); };
    QObject::connect(&field, &CDateTimeEdit::SignalUpdateFirstDayOfWeek, [&] { log(QStringLiteral("UpdateFirstDayOfWeek")); });
    QObject::connect(&field, &QDateTimeEdit::dateTimeChanged,
                     [&](const QDateTime& d) { log(QStringLiteral("dateTimeChanged ") + d.toString(Qt::ISODate)); });
    // Guards the connections below: they are made once, at the first shot that finds a pop-up.
    // Without the flag every later shot would connect again and each signal would be printed
    // several times.
    bool connected = false;
    auto shot = [&](const char* what) {
        auto* popup = qobject_cast<CComplexCalendarTimePopup*>(PopupOf(&field));
        if (popup && !connected) {
            connected = true;
            QObject::connect(popup, &CCalendarTimeWidget::SignalDateChanged,
                             [&](QDateTime d) { log(QStringLiteral("popup DateChanged ") + d.toString(Qt::ISODate)); });
            QObject::connect(popup, &CCalendarTimeWidget::SignalDatetimeChange, [&](QDateTime d) {
                log(QStringLiteral("popup DatetimeChange ") + d.toString(Qt::ISODate));
            });
            QObject::connect(popup, &CCalendarTimeWidget::SignalSelDateChanged, [&](QDate b, QDate e) {
                log(QStringLiteral("popup SelDateChanged %1 %2").arg(b.toString(Qt::ISODate), e.toString(Qt::ISODate)));
            });
            QObject::connect(popup, &CCalendarTimeWidget::SignalPopup,
                             [&](bool p) { log(QStringLiteral("popup Popup %1").arg(p)); });
        }
        // Pending events are handled before the line is composed, so signals they cause are
        // printed above the state they lead to.
        QCoreApplication::processEvents();
        // Without a pop-up the line still appears, with zeros for its geometry and an empty hash.
        log(QStringLiteral("%1: text %2 popup %3 at %4,%5 %6x%7 pixels %8")
                .arg(QLatin1String(what), field.text())
                .arg(popup && popup->isVisible())
                .arg(popup ? popup->x() : 0)
                .arg(popup ? popup->y() : 0)
                .arg(popup ? popup->width() : 0)
                .arg(popup ? popup->height() : 0)
                .arg(QString::fromLatin1(popup ? PixelHash(popup->grab().toImage()) : QByteArray())));
    };
    OpenAndPaint(&field);
    shot("first opening");
    // Starting from 2024-05-15 10:20:30 these are 2024-06-24 at the same time, 2024-05-14
    // 04:20:30, and the last second of 2023: a later month, the day before, and another year.
    const QDateTime values[] = {kNow.addDays(40), kNow.addSecs(-3600 * 30), QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))};
    Qt::DayOfWeek day = Qt::Monday;
    for (const QDateTime& value : values) {
        // Value and first day of the week change while the pop-up is hidden, so the next opening
        // has to show both.
        PopupOf(&field)->hide();
        field.setDateTime(value);
        field.SetFirstDayOfWeek(day);
        // The three passes use Monday (1), Wednesday (3) and Friday (5). A fifth value in the list
        // would reach 9, which is no day of the week.
        day = Qt::DayOfWeek(day + 2);
        OpenAndPaint(&field);
        shot(qPrintable(QStringLiteral("reopened on ") + value.toString(Qt::ISODate)));
    }
    field.SetAlignment(Qt::AlignRight);
    Reopen(&field);
    shot("reopened right-aligned");
    // The field was last set to the end of 2023, before the first day of this range, so this step
    // also covers a value outside the new limits.
    field.setDateRange(QDate(2024, 1, 10), QDate(2024, 1, 20));
    Reopen(&field);
    shot("reopened in a range");
    return 0;
}

} // namespace

class bench_DateTimeEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void construct();
    void openForTheFirstTime();
    void reopen();
};

void bench_DateTimeEdit::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
    qInfo("targets (Release): construction %lld ms, first opening %lld ms, reopening %lld ms and %.1fx "
          "QDateTimeEdit's",
          kConstructionTargetMs, kFirstOpeningTargetMs, kReopeningTargetMs, kReopeningRatioTarget);
}

void bench_DateTimeEdit::construct()
{
    // Each field dies at the end of its lambda, so the figure includes destruction on both sides.
    // The 0 passed to PrintSideBySide() stands where reopen() gives its ratio target.
    const SideBySideFigure figure = InterleavedMs([](int) { CDateTimeEdit field(kNow, nullptr); },
                                                  [](int) { QtField(); }, 20);
    PrintSideBySide(qPrintable(QStringLiteral("construction (target %1 ms)").arg(kConstructionTargetMs)),
                    "QDateTimeEdit with calendarPopup", figure, 0);
}

void bench_DateTimeEdit::openForTheFirstTime()
{
    // A fresh field is built in each call, since a field can be opened for the first time just
    // once. Construction is therefore part of the figure, as the printed title says.
    const SideBySideFigure figure = InterleavedMs(
        [](int) {
            CDateTimeEdit field(kNow, nullptr);
            OpenAndPaint(&field);
        },
        [](int) {
            auto field = QtField();
            OpenAndPaint(field.get());
        },
        3);
    PrintSideBySide(qPrintable(QStringLiteral("construction and first opening (target %1 ms)").arg(kFirstOpeningTargetMs)),
                    "QDateTimeEdit with calendarPopup", figure, 0);
}

void bench_DateTimeEdit::reopen()
{
    // Both fields are opened once before the timing starts. This keeps the cost of the first
    // opening out of the figure and gives Reopen() a pop-up to hide.
    CDateTimeEdit field(kNow, nullptr);
    OpenAndPaint(&field);
    auto plain = QtField();
    OpenAndPaint(plain.get());
    QVERIFY(PopupOf(&field) && PopupOf(&field)->isVisible());
    QVERIFY(PopupOf(plain.get()) && PopupOf(plain.get())->isVisible());

    const SideBySideFigure figure =
        InterleavedMs([&](int) { Reopen(&field); }, [&](int) { Reopen(plain.get()); }, 10);
    // Checks that the last timed click left each pop-up open; a click that merely closed it would
    // make the figure meaningless.
    QVERIFY(PopupOf(&field)->isVisible());
    QVERIFY(PopupOf(plain.get())->isVisible());
    PrintSideBySide(qPrintable(QStringLiteral("reopening and its paint (target %1 ms)").arg(kReopeningTargetMs)),
                    "QDateTimeEdit with calendarPopup", figure, kReopeningRatioTarget);
}

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform plugin while it is being
    // constructed.
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The probe runs just when --probe is the sole argument; any other command line is handed to
    // QTest.
    if (args.size() == 2 && args.at(1) == QLatin1String(kProbeOption))
        return PrintProbe();
    bench_DateTimeEdit bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_DateTimeEdit.moc"
