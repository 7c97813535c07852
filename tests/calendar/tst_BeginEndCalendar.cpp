/*
 * Checks the range picker that joins a begin and an end calendar: what it accepts, what it reports
 * and when. A test fixes the current time, fills both panels and confirms, either by clicking the
 * button or by calling OnClickedConfirmBtn directly. The widget then sends a range signal or a
 * notice, and RangeLog records both in one ordered list. A click adds the confirm signal after
 * that, which the direct call does not, so the expected lists differ by that entry. RangeLog
 * replaces the notice popup while it lives, so the one test of the real popup does without it.
 */
#include "calendar/BeginEndCalendarTimePopup_p.h"
#include "calendar/BeginEndCalendarWidget.h"

#include "Button/CommandButton.h"
#include "Button/PushButton.h"
#include "calendar/CalendarMonthWidget.h"
#include "calendar/CalendarNotice_p.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarView_p.h"
#include "calendar/CalendarModel_p.h"
#include "calendar/CalendarWidget.h"
#include "calendar/TimeEdit.h"
#include "dialogs/InfoDlg.h"

#include "EnUsLocale.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"
#include "ScopedTimeZone.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace TalvoGUIToolkit;

namespace {

// Serves as the current time in most tests, so that they do not depend on the day they run.
const QDateTime kMidMay(QDate(2024, 5, 15), QTime(10, 30, 15));
// The three reasons for refusing a range, compared in full with the text of the notice.
const QString kInvalid = QStringLiteral("The time is invailed.");
const QString kEqual = QStringLiteral("The start time should not be equal with the end time.");
const QString kEarlier = QStringLiteral("The start time should be earlier than the end time.");

// The begin and end panels have the same type, so only the object name tells them apart;
// findChild() returns null if none matches.
CCalendarTimeWidget* Panel(const CBeginEndCalendarWidget& widget, const char* name)
{
    return widget.findChild<CCalendarTimeWidget*>(QLatin1String(name));
}

// Everything the widget reports, notices included, as lines in order.
struct RangeLog
{
    explicit RangeLog(CBeginEndCalendarWidget* widget)
    {
        // There is one sink for the whole process, so only one RangeLog can listen at a time. The
        // lambdas hold this, so the log must stay at its address while it is connected.
        SetCalendarNoticeSink([this](const struInfoTipsData& tip) {
            lines << "notice " + tip.strText;
            // The notice's remaining fields go into a second list, so tests that care only about
            // order and text can ignore them. The flags print as 0 or 1.
            kinds << QStringLiteral("%1 %2 %3 %4").arg(tip.nTipKind).arg(tip.bMatchFlag).arg(tip.bCloseToTop).arg(int(tip.enNormalInfoType));
            followed = tip.pFollowWnd;
        });
        QObject::connect(widget, &CBeginEndCalendarWidget::SignalDateTimeChanged, widget,
                         [this](const QDateTime& b, const QDateTime& e) {
                             lines << "dateTime " + b.toString(Qt::ISODate) + " " + e.toString(Qt::ISODate);
                         });
        QObject::connect(widget, &CBeginEndCalendarWidget::SignalDateChanged, widget,
                         [this](const QDate& b, const QDate& e) {
                             lines << "date " + b.toString(Qt::ISODate) + " " + e.toString(Qt::ISODate);
                         });
        QObject::connect(widget, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, widget,
                         [this] { lines << QStringLiteral("confirm"); });
    }
    // The sink outlives this object unless it is cleared, and would then write through a dangling
    // pointer. Clearing it also lets later notices reach the real popup again.
    ~RangeLog() { SetCalendarNoticeSink({}); }

    QStringList lines;
    QStringList kinds;
    QWidget* followed = nullptr;
};

// Sets date and time separately on each panel, so it is the widget that joins them into a moment.
// No range signal results; only confirming reports one.
void Select(CBeginEndCalendarWidget& widget, const QDateTime& begin, const QDateTime& end)
{
    Panel(widget, "m_pBeginCalendarWidget")->GetCalendarWidget()->SetSelectedDate(begin.date());
    Panel(widget, "m_pBeginCalendarWidget")->GetTimeEdit()->setTime(begin.time());
    Panel(widget, "m_pEndCalendarWidget")->GetCalendarWidget()->SetSelectedDate(end.date());
    Panel(widget, "m_pEndCalendarWidget")->GetTimeEdit()->setTime(end.time());
}

// A button of the widget's own bottom bar (the panels have buttons of the same names).
template <typename Button>
Button* BarButton(const CBeginEndCalendarWidget& widget, const char* name)
{
    return widget.findChild<QWidget*>(QStringLiteral("m_pTodayWidget"))->template findChild<Button*>(QLatin1String(name));
}

QString RangeText(const CBeginEndCalendarWidget& widget)
{
    return widget.findChild<QLabel*>(QStringLiteral("m_pLabelToday"))->text();
}

} // namespace

class tst_BeginEndCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldCheckTheRangeOnConfirm_data();
    void shouldCheckTheRangeOnConfirm();
    void shouldTakeWholeMonthsInMonthMode_data();
    void shouldTakeWholeMonthsInMonthMode();
    void shouldRefuseAMonthReleasedOutsideTheTable_data();
    void shouldRefuseAMonthReleasedOutsideTheTable();
    void shouldEmitNothingForTheRangeLastGiven();
    void shouldSetTodayOnOneDay_data();
    void shouldSetTodayOnOneDay();
    void shouldShowWhatConfirmWouldTake();
    void shouldShowTheNoticeInTheInformationPopup();
    void shouldHideThePopupAfterEveryConfirm();
};

// QtTest runs this once, before the first test function.
void tst_BeginEndCalendar::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
}

void tst_BeginEndCalendar::shouldCheckTheRangeOnConfirm_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("dateTime");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("reported");

    // Zone-free building block: only its date and time parts reach the panels, and the widget
    // combines them in the zone of the row.
    const QDateTime a(QDate(2024, 5, 10), QTime(8, 0));
    QTest::newRow("date-time, a good range") << QByteArray("UTC") << true << a << a.addDays(2)
                                             << "dateTime 2024-05-10T08:00:00 2024-05-12T08:00:00";
    // Equal ends are refused here but accepted in date mode below, where the same day twice means
    // a range of one whole day.
    QTest::newRow("date-time, equal") << QByteArray("UTC") << true << a << a << "notice " + kEqual;
    QTest::newRow("date-time, reversed by a minute") << QByteArray("UTC") << true << a.addSecs(60) << a
                                                     << "notice " + kEarlier;
    // Noon on the last day of 1969 in UTC is 43200 seconds before the Unix epoch, and the widget
    // counts it as invalid although QDateTime does not.
    QTest::newRow("date-time, 1969") << QByteArray("UTC") << true << QDateTime(QDate(1969, 12, 31), QTime(12, 0)) << a
                                     << "notice " + kInvalid;
    // Clocks in Berlin went from 02:00 straight to 03:00 that night, so 02:30 never existed. With
    // the zone set to UTC the same entry would be a real time.
    QTest::newRow("date-time, Berlin's skipped 02:30")
        << QByteArray("Europe/Berlin") << true << QDateTime(QDate(2024, 3, 31), QTime(2, 30))
        << QDateTime(QDate(2024, 4, 2), QTime(8, 0)) << "notice " + kInvalid;
    QTest::newRow("date, one day") << QByteArray("UTC") << false << a << a << "date 2024-05-10 2024-05-10";
    QTest::newRow("date, reversed") << QByteArray("UTC") << false << a.addDays(1) << a << "notice " + kEarlier;
}

void tst_BeginEndCalendar::shouldCheckTheRangeOnConfirm()
{
    QFETCH(QByteArray, zone);
    QFETCH(bool, dateTime);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(QString, reported);

    ScopedTimeZone timeZone(zone);
    ScopedCalendarClock clock(kMidMay);
    CBeginEndCalendarWidget widget(nullptr, dateTime);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Filled in before the log exists, so the log holds only what the confirm click causes.
    Select(widget, begin, end);
    RangeLog log(&widget);

    QTest::mouseClick(BarButton<CCommandButton>(widget, "m_pConfirmBtn"), Qt::LeftButton);

    // The confirm signal follows in every row, after a refusal as well, so a receiver cannot take
    // it as a sign that the range was good.
    QCOMPARE(log.lines, QStringList({reported, "confirm"}));
    if (reported.startsWith(QLatin1String("notice"))) {
        // In order: nTipKind 0, bMatchFlag off, bCloseToTop off, enNormalInfoType 2. The notice is
        // also tied to the widget itself as the window to follow.
        QCOMPARE(log.kinds, QStringList({"0 0 0 2"}));
        QCOMPARE(log.followed, &widget);
    }
}

// A begin month counts from its first day and an end month up to its last, so January to February
// 2024 becomes 2024-01-01 to 2024-02-29, and in 2023 it ends on the 28th.
void tst_BeginEndCalendar::shouldTakeWholeMonthsInMonthMode_data()
{
    QTest::addColumn<QDate>("endMonth");
    QTest::addColumn<QString>("reported");
    QTest::newRow("February of a leap year") << QDate(2024, 2, 1) << "date 2024-01-01 2024-02-29";
    QTest::newRow("February of a common year") << QDate(2023, 2, 1) << "date 2023-01-01 2023-02-28";
    QTest::newRow("ending before the begin") << QDate(2022, 12, 1) << "notice " + kEarlier;
}

void tst_BeginEndCalendar::shouldTakeWholeMonthsInMonthMode()
{
    QFETCH(QDate, endMonth);
    QFETCH(QString, reported);

    ScopedCalendarClock clock(kMidMay);
    CBeginEndCalendarWidget widget(nullptr, false);
    widget.SetCalendarFlag(CBeginEndCalendarWidget::CalendarMonth);
    auto* beginMonths = widget.findChild<CCalendarMonthWidget*>(QStringLiteral("m_pBeginMonthTableWidget"));
    auto* endMonths = widget.findChild<CCalendarMonthWidget*>(QStringLiteral("m_pEndMonthTableWidget"));
    // January of the end's year, or of the year after for the reversed row.
    beginMonths->SetSelectedDate(QDate(endMonth.month() == 12 ? endMonth.year() + 1 : endMonth.year(), 1, 1));
    endMonths->SetSelectedDate(endMonth);
    RangeLog log(&widget);

    // The slot is called directly, so only the report is logged, without the confirm entry that a
    // click adds.
    QVERIFY(QMetaObject::invokeMethod(&widget, "OnClickedConfirmBtn"));

    QCOMPARE(log.lines, QStringList({reported}));
    // The end table holds the last day of the month afterwards, on the refused row too.
    QCOMPARE(endMonths->GetSelectedDate(), QDate(endMonth.year(), endMonth.month(), endMonth.daysInMonth()));
}

void tst_BeginEndCalendar::shouldRefuseAMonthReleasedOutsideTheTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("begin") << "m_pBeginMonthTableWidget";
    QTest::newRow("end") << "m_pEndMonthTableWidget";
}

// Both tables start with valid months in the right order, so the refusal can only come from the
// one that loses its selection. For the end table this also shows that validity is checked before
// order: an invalid QDate sorts before every valid one, and would otherwise be reported as a
// reversed range.
void tst_BeginEndCalendar::shouldRefuseAMonthReleasedOutsideTheTable()
{
    QFETCH(QString, table);
    ScopedCalendarClock clock(kMidMay);
    CBeginEndCalendarWidget widget(nullptr, false);
    widget.SetCalendarFlag(CBeginEndCalendarWidget::CalendarMonth);
    widget.findChild<CCalendarMonthWidget*>(QStringLiteral("m_pBeginMonthTableWidget"))->SetSelectedDate(QDate(2024, 1, 1));
    widget.findChild<CCalendarMonthWidget*>(QStringLiteral("m_pEndMonthTableWidget"))->SetSelectedDate(QDate(2024, 3, 1));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The widget keeps its month tables hidden; shown here so that the press and release reach one.
    auto* months = widget.findChild<CCalendarMonthWidget*>(table);
    QVERIFY(months);
    months->show();
    QVERIFY(QTest::qWaitForWindowExposed(months));
    RangeLog log(&widget);

    // Pressed on a month, dragged out of the table and released there: no month is chosen.
    QWidget* viewport = months->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, months->visualRect(months->model()->index(0, 0)).center());
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    // The earlier choice is dropped and not kept, which leaves the table without a date until a
    // month is picked again.
    QVERIFY(!months->GetSelectedDate().isValid());
    QTest::mouseClick(BarButton<CCommandButton>(widget, "m_pConfirmBtn"), Qt::LeftButton);

    QCOMPARE(log.lines, QStringList({"notice " + kInvalid, "confirm"}));
}

// A range equal to the one last passed to SetDate() is not reported, since the caller already
// knows it. The comparison is with that range and not with the last one sent: after the end moves
// to 10 May, confirming twice reports the same range twice.
void tst_BeginEndCalendar::shouldEmitNothingForTheRangeLastGiven()
{
    ScopedCalendarClock clock(kMidMay);
    CBeginEndCalendarWidget widget(nullptr, false);
    widget.SetDate(QDate(2024, 5, 1), QDate(2024, 5, 9));
    RangeLog log(&widget);

    QVERIFY(QMetaObject::invokeMethod(&widget, "OnClickedConfirmBtn"));
    QCOMPARE(log.lines, QStringList());
    Panel(widget, "m_pEndCalendarWidget")->GetCalendarWidget()->SetSelectedDate(QDate(2024, 5, 10));
    QVERIFY(QMetaObject::invokeMethod(&widget, "OnClickedConfirmBtn"));
    QVERIFY(QMetaObject::invokeMethod(&widget, "OnClickedConfirmBtn"));
    QCOMPARE(log.lines, QStringList({"date 2024-05-01 2024-05-10", "date 2024-05-01 2024-05-10"}));
}

void tst_BeginEndCalendar::shouldSetTodayOnOneDay_data()
{
    AddSkippedMidnightRows();
}

// Today runs from the day's first existing instant to 23:59:59. Where clocks jump from 00:00 to
// 01:00, it has to start at 01:00:00, because midnight does not exist on that day.
void tst_BeginEndCalendar::shouldSetTodayOnOneDay()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, today);
    QFETCH(QTime, firstInstant);
    ScopedTimeZone timeZone(zone);
    // The last millisecond of the day: rounding up would slip into tomorrow, so the end must still
    // read 23:59:59.
    ScopedCalendarClock clock(QDateTime(today, QTime(23, 59, 59, 999)));
    CBeginEndCalendarWidget widget(nullptr, true);
    RangeLog log(&widget);

    QTest::mouseClick(BarButton<CPushButton>(widget, "m_pCurTimeBtn"), Qt::LeftButton);

    const QString day = today.toString("yyyy/MM/dd ");
    QCOMPARE(RangeText(widget), day + firstInstant.toString("hh:mm:ss") + "-" + day + "23:59:59");
    // The button only fills in the range; it is reported once the user confirms.
    QCOMPARE(log.lines, QStringList());
    QVERIFY(QMetaObject::invokeMethod(&widget, "OnClickedConfirmBtn"));
    QCOMPARE(log.lines, QStringList({"dateTime " + QDateTime(today, firstInstant).toString(Qt::ISODate) + " "
                                     + QDateTime(today, QTime(23, 59, 59)).toString(Qt::ISODate)}));
}

// The label must follow each change at once, and a change to one part must leave the others alone:
// picking 20 May keeps the end's 18:00, and typing 09:15 keeps the begin's 1 May.
void tst_BeginEndCalendar::shouldShowWhatConfirmWouldTake()
{
    ScopedCalendarClock clock(kMidMay);
    CBeginEndCalendarWidget widget(nullptr, true);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.SetDateTime(QDateTime(QDate(2024, 5, 1), QTime(8, 0)), QDateTime(QDate(2024, 5, 9), QTime(18, 0)));
    QCOMPARE(RangeText(widget), QStringLiteral("2024/05/01 08:00:00-2024/05/09 18:00:00"));

    // A day clicked on the end panel, then a time typed on the begin panel: both count.
    CCalendarWidget* endCalendar = Panel(widget, "m_pEndCalendarWidget")->GetCalendarWidget();
    int row = -1;
    int column = -1;
    // The click needs a position, so the date is turned into a model cell and that into a
    // rectangle of the view. This works only after the widget has been shown and laid out.
    endCalendar->GetModel()->CellForDate(QDate(2024, 5, 20), &row, &column);
    auto* view = endCalendar->findChild<CCalendarView*>();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(endCalendar->GetModel()->index(row, column)).center());
    QCOMPARE(RangeText(widget), QStringLiteral("2024/05/01 08:00:00-2024/05/20 18:00:00"));
    // 19 May lies inside the range from 1 to 20 May, so it carries the faint highlight; an invalid
    // colour, as checked at the end, means none.
    QCOMPARE(endCalendar->GetDayColorByTickType(QDate(2024, 5, 19)), QColor(0, 0, 0, 20));
    Panel(widget, "m_pBeginCalendarWidget")->GetTimeEdit()->setTime(QTime(9, 15));
    QCOMPARE(RangeText(widget), QStringLiteral("2024/05/01 09:15:00-2024/05/20 18:00:00"));

    // A press on the widget takes the highlight away.
    QTest::mouseClick(widget.findChild<QLabel*>(QStringLiteral("m_pLabelToday")), Qt::LeftButton);
    QVERIFY(!endCalendar->GetDayColorByTickType(QDate(2024, 5, 19)).isValid());
}

void tst_BeginEndCalendar::shouldShowTheNoticeInTheInformationPopup()
{
    ScopedCalendarClock clock(kMidMay);
    CBeginEndCalendarWidget widget(nullptr, true);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Equal begin and end, the simplest way to provoke a notice in date-time mode.
    Select(widget, kMidMay, kMidMay);

    QVERIFY(QMetaObject::invokeMethod(&widget, "OnClickedConfirmBtn"));

    // No RangeLog is alive here, so the notice takes its normal way to the shared information
    // dialog. The check polls, so the dialog may appear a little later.
    QTRY_VERIFY(CInfoDlg::GetInforDlg()->isVisible());
    // The dialog is shared by the whole process, so it is hidden again before the next test.
    CInfoDlg::GetInforDlg()->hide();
}

// The range is refused on purpose: the popup closes even though no range was reported, because it
// goes by the confirm click and not by its outcome.
void tst_BeginEndCalendar::shouldHideThePopupAfterEveryConfirm()
{
    ScopedCalendarClock clock(kMidMay);
    QWidget below;
    below.resize(800, 600);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    CBeginEndCalendarTimePopup popup(true, &below);
    RangeLog log(&popup);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    Select(popup, kMidMay, kMidMay);

    QTest::mouseClick(BarButton<CCommandButton>(popup, "m_pConfirmBtn"), Qt::LeftButton);

    // Checked without waiting, so the popup has to be hidden before the click returns.
    QVERIFY(!popup.isVisible());
    QCOMPARE(log.lines, QStringList({"notice " + kEqual, "confirm"}));

    // A press outside hides it too.
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Sent to the popup's native window with a position left of and above its corner, as a popup
    // gets presses outside its area too. A press sent to a child widget would not test this.
    QTest::mousePress(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-10, -10));
    QTRY_VERIFY(!popup.isVisible());
}

QTEST_MAIN(tst_BeginEndCalendar)
#include "tst_BeginEndCalendar.moc"
