/*
 * Drives the calendar widget through its public calls, its named child buttons and synthetic
 * mouse, key and wheel events, then checks the resulting dates, signals and pixels. A test that
 * depends on today's date sets the clock before it builds the calendar, and attaches a SignalLog
 * or QSignalSpy after construction, so that start-up signals stay out of the record. Helpers turn
 * a date into a cell of the page on show by asking the model for row and column and the view for
 * the rectangle. Layout direction and reading direction are shared by the whole process, so the
 * tests that flip them put them back.
 */
#include "calendar/CalendarWidget.h"

#include "Button/IconStatusButton.h"
#include "Button/PushButton.h"
#include "Widgets/ArbaricSetting.h"
#include "calendar/CalendarModel_p.h"
#include "calendar/CalendarView_p.h"

#include "EnUsLocale.h"
#include "InputGestures.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"
#include "ShownCalendar.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <climits>
#include <memory>

using namespace TalvoGUIToolkit;

// Lets a test data column hold a Qt::Key and QFETCH read it back. The macro specialises a Qt
// template, so it has to stay outside the namespaces.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

const QColor kAccent(245, 62, 67);
const QDateTime kMidMarch(QDate(2024, 3, 15), QTime(12, 0));

// Every signal of a calendar as one line, in the order they came.
struct SignalLog
{
    // The calendar is the context object, so the connections end with it. The lambdas capture
    // this, so the log must stay at its address for as long as the calendar can still emit.
    explicit SignalLog(CCalendarWidget* calendar)
    {
        const auto date = [](const QDate& d) { return d.toString(Qt::ISODate); };
        QObject::connect(calendar, &CCalendarWidget::SignalSelectionChanged, calendar,
                         [this] { lines << QStringLiteral("SelectionChanged"); });
        QObject::connect(calendar, &CCalendarWidget::SignalClicked, calendar,
                         [this, date](QDate d) { lines << "Clicked " + date(d); });
        QObject::connect(calendar, &CCalendarWidget::SignalDateChanged, calendar,
                         [this, date](QDate b, QDate e) { lines << "DateChanged " + date(b) + " " + date(e); });
        QObject::connect(calendar, &CCalendarWidget::SignalYearMonthChanged, calendar,
                         [this](int y, int m) { lines << QStringLiteral("YearMonthChanged %1 %2").arg(y).arg(m); });
        QObject::connect(calendar, &CCalendarWidget::SignalChangeDate, calendar, [this, date](QDate d, bool multi) {
            lines << "ChangeDate " + date(d) + (multi ? " true" : " false");
        });
    }

    // Hands over the lines and leaves the log empty, so a later check sees just what came after
    // this one.
    QStringList Take() { return std::exchange(lines, QStringList()); }
    // Matches by prefix, so a signal name alone counts that signal with whatever arguments it had.
    // A full line needs care: "YearMonthChanged 2023 1" would also count months 10, 11 and 12,
    // while "YearMonthChanged 2023 2" is unambiguous.
    int Count(const QString& prefix) const
    {
        return static_cast<int>(std::count_if(lines.cbegin(), lines.cend(),
                                              [&prefix](const QString& line) { return line.startsWith(prefix); }));
    }

    QStringList lines;
};

// Finds the view by type and object name, so renaming the child inside the widget breaks the tests
// that reach it this way.
CCalendarView* View(const CCalendarWidget& calendar)
{
    return calendar.findChild<CCalendarView*>(QStringLiteral("m_pView"));
}

// Gives the rectangle in viewport coordinates, which is why the events and grabs in the tests go
// to the viewport. The date must be on the page on show, and the result goes stale once the page
// or the first weekday changes.
QRect CellRect(const CCalendarWidget& calendar, const QDate& date)
{
    CCalendarWidget& mutableCalendar = const_cast<CCalendarWidget&>(calendar);
    CCalendarModel* model = mutableCalendar.GetModel();
    // -1 is no valid row or column, so a date that is left without a cell can't be mistaken for
    // the one in the top left corner.
    int row = -1;
    int column = -1;
    model->CellForDate(date, &row, &column);
    return View(calendar)->visualRect(model->index(row, column));
}

QPoint CellCenter(const CCalendarWidget& calendar, const QDate& date)
{
    return CellRect(calendar, date).center();
}

// The template argument must fit the real class of the child: findChild checks the type as well as
// the name, and returns null when either differs.
template <typename Button>
Button* NavButton(const CCalendarWidget& calendar, const char* name)
{
    return calendar.findChild<Button*>(QLatin1String(name));
}

void Click(CCalendarWidget& calendar, const QDate& date)
{
    QTest::mouseClick(View(calendar)->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(calendar, date));
}

// Allows each channel to be off by at most 7, so red 238 to 252, green 55 to 69 and blue 60 to 74
// pass. White and the decoration colours used in the tests fall well outside.
bool IsAccent(const QColor& color)
{
    return qAbs(color.red() - kAccent.red()) < 8 && qAbs(color.green() - kAccent.green()) < 8
        && qAbs(color.blue() - kAccent.blue()) < 8;
}

// Lists the selection as MM-dd strings in page order. The year is dropped, so a test that cares
// about it has to check GetSelectedDate or GetYearShown too.
QStringList SelectedDates(const CCalendarWidget& calendar)
{
    CCalendarModel* model = const_cast<CCalendarWidget&>(calendar).GetModel();
    QModelIndexList indexes = View(calendar)->selectionModel()->selectedIndexes();
    // selectedIndexes promises no order. Model indexes compare by row and then by column, which is
    // date order on a page that runs week by week.
    std::sort(indexes.begin(), indexes.end());
    QStringList dates;
    for (const QModelIndex& index : qAsConst(indexes))
        dates << model->DateForCell(index.row(), index.column()).toString(QStringLiteral("MM-dd"));
    return dates;
}

} // namespace

// Qt Test calls the private slots in the order declared here, and runs a test once for each row of
// the slot that has the same name plus _data. Tests build their own calendar, so none relies on
// what an earlier one left in a widget.
class tst_CalendarWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldStartOnTodayWithSundayFirst();
    void shouldSelectDayOneOfTheNextPageInOrder();
    void shouldClampAPageMoveToTheMinimum();
    void shouldMoveTheDateWithKeys_data();
    void shouldMoveTheDateWithKeys();
    void shouldMirrorLeftAndRightKeysRightToLeft();
    void shouldKeepTheDayWithinTheMonthWhenTheYearChanges();
    void shouldStopPagingAtTheYearsAnIntHolds_data();
    void shouldStopPagingAtTheYearsAnIntHolds();
    void shouldTakeAPickedYearOrMonthAtTheLimits_data();
    void shouldTakeAPickedYearOrMonthAtTheLimits();
    void shouldStartFromThePageWhenThereIsNoCurrentCell_data();
    void shouldStartFromThePageWhenThereIsNoCurrentCell();
    void shouldSelectARangeByDragging_data();
    void shouldSelectARangeByDragging();
    void shouldShowOnlyTheCurrentDateAfterADragInSingleSelection();
    void shouldIgnoreTheReleaseOfADoubleClick();
    void shouldPageByWheelNotches_data();
    void shouldPageByWheelNotches();
    void shouldReportEachWheelPageOnce();
    void shouldPaintTodaySelectionMarksAndColours();
    void shouldMoveTodaysLookAtMidnight();
    void shouldKeepTheDecorationListsSemantics();
    void shouldKeepTheCurrentDateInsideTheRange();
    void shouldIgnoreSelectingTheCurrentOrAnInvalidDate();
    void shouldDrawTheFirstRowAsAHeaderWithoutHeaderRow();
    void shouldMirrorTheNavigationBarRightToLeft();
};

// Qt Test runs this once before the other slots. The locale has to be settled here because a later
// test compares the month button with the literal text "Mar".
void tst_CalendarWidget::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
}

void tst_CalendarWidget::shouldStartOnTodayWithSundayFirst()
{
    // Declared before the calendar because the widget takes its first date from the clock. Being
    // declared first, it is also destroyed last, so the fixed time outlives the widget.
    ScopedCalendarClock clock(kMidMarch);
    CCalendarWidget calendar;
    QCOMPARE(calendar.GetSelectedDate(), QDate(2024, 3, 15));
    QDate begin;
    QDate end;
    // The two-argument form reports the range; with no drag so far, both ends are today.
    calendar.GetSelectedDate(begin, end);
    QCOMPARE(begin, QDate(2024, 3, 15));
    QCOMPARE(end, QDate(2024, 3, 15));
    QCOMPARE(calendar.GetFirstDayOfWeek(), Qt::Sunday);
    QCOMPARE(calendar.GetSelectionMode(), CCalendarWidget::SingleSelection);
    QCOMPARE(calendar.size(), QSize(232, 202));
    QCOMPARE(NavButton<CPushButton>(calendar, "m_pMonthButton")->text(), QStringLiteral("Mar"));
    QCOMPARE(NavButton<CPushButton>(calendar, "m_pYearButton")->text(), QStringLiteral("2024"));
    QCOMPARE(calendar.GetTittleFrameHeight(), 34);
}

// Fixes the order of the signals as well as their content: a listener to SignalDateChanged can
// count on the page having been announced already. The final false in ChangeDate sets the button
// apart from the keys, which report true.
void tst_CalendarWidget::shouldSelectDayOneOfTheNextPageInOrder()
{
    // Given a calendar on 15 March
    ScopedCalendarClock clock(kMidMarch);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    SignalLog log(calendar.get());

    // When the next-month button is clicked
    ClickPageButton(calendar.get(), "m_pNextMonth");

    // Then April shows with 1 April selected, the signals in this order
    QCOMPARE(log.Take(), QStringList({"YearMonthChanged 2024 4", "DateChanged 2024-04-01 2024-04-01",
                                      "SelectionChanged", "Clicked 2024-04-01", "ChangeDate 2024-04-01 false"}));
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 4, 1));
    QCOMPARE(SelectedDates(*calendar), QStringList({"04-01"}));
}

void tst_CalendarWidget::shouldClampAPageMoveToTheMinimum()
{
    ScopedCalendarClock clock(kMidMarch);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    calendar->SetMinimumDate(QDate(2024, 3, 15));
    auto* previous = NavButton<CIconStatusButton>(*calendar, "m_pPrevMonth");
    // The minimum equals the current date, so March is the first page that can be reached and the
    // button back is off. Moving on to April has to switch it on again, or the click below would
    // do nothing.
    QVERIFY(!previous->isEnabled());
    ClickPageButton(calendar.get(), "m_pNextMonth");
    QVERIFY(previous->isEnabled());
    SignalLog log(calendar.get());

    ClickPageButton(calendar.get(), "m_pPrevMonth");

    // March shows with the minimum current; the signals carry day 1.
    QCOMPARE(log.Take(), QStringList({"YearMonthChanged 2024 3", "DateChanged 2024-03-15 2024-03-15",
                                      "SelectionChanged", "Clicked 2024-03-01", "ChangeDate 2024-03-01 false"}));
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 3, 15));
    QVERIFY(!previous->isEnabled());
}

// The rows sit on the edges of date arithmetic. Left and Right step one day and Up and Down seven,
// so 28 January plus 7 is 4 February. PageUp and PageDown step a month and cut the day to that
// month's length: 31 January becomes 29 February in 2024 and 28 February in 2023.
void tst_CalendarWidget::shouldMoveTheDateWithKeys_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("Right on the last day of the year") << QDate(2024, 12, 31) << Qt::Key_Right << QDate(2025, 1, 1);
    QTest::newRow("Left on the first of the month") << QDate(2024, 3, 1) << Qt::Key_Left << QDate(2024, 2, 29);
    QTest::newRow("Down across a month") << QDate(2024, 1, 28) << Qt::Key_Down << QDate(2024, 2, 4);
    QTest::newRow("Up") << QDate(2024, 1, 28) << Qt::Key_Up << QDate(2024, 1, 21);
    QTest::newRow("PageDown on 31 January of a leap year") << QDate(2024, 1, 31) << Qt::Key_PageDown << QDate(2024, 2, 29);
    QTest::newRow("PageDown on 31 January of a common year") << QDate(2023, 1, 31) << Qt::Key_PageDown
                                                             << QDate(2023, 2, 28);
    QTest::newRow("PageUp on 31 March") << QDate(2023, 3, 31) << Qt::Key_PageUp << QDate(2023, 2, 28);
    QTest::newRow("End in February of a leap year") << QDate(2024, 2, 10) << Qt::Key_End << QDate(2024, 2, 29);
    QTest::newRow("Home") << QDate(2024, 2, 10) << Qt::Key_Home << QDate(2024, 2, 1);
}

void tst_CalendarWidget::shouldMoveTheDateWithKeys()
{
    QFETCH(QDate, start);
    QFETCH(Qt::Key, key);
    QFETCH(QDate, expected);

    ScopedCalendarClock clock(kMidMarch);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    // Moves the calendar from 15 March to the start date before the log exists, so the count of
    // one SelectionChanged below belongs to the key alone.
    calendar->SetSelectedDate(start);
    SignalLog log(calendar.get());

    QTest::keyClick(View(*calendar), key);

    QCOMPARE(calendar->GetSelectedDate(), expected);
    QCOMPARE(calendar->GetYearShown(), expected.year());
    QCOMPARE(calendar->GetMonthShown(), expected.month());
    QCOMPARE(SelectedDates(*calendar), QStringList({expected.toString(QStringLiteral("MM-dd"))}));
    // Keys report ChangeDate with true, even where the step also turns the page.
    QVERIFY(log.lines.contains("ChangeDate " + expected.toString(Qt::ISODate) + " true"));
    QCOMPARE(log.Count(QStringLiteral("SelectionChanged")), 1);
}

void tst_CalendarWidget::shouldMirrorLeftAndRightKeysRightToLeft()
{
    ScopedCalendarClock clock(kMidMarch);
    qApp->setLayoutDirection(Qt::RightToLeft);
    // A failed QVERIFY or QCOMPARE returns from the function at once. The guard still runs then,
    // so later tests don't inherit the mirrored layout.
    const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    QVERIFY(View(*calendar)->isRightToLeft());

    // Mirrored, Left goes forward in time: 15 March becomes the 16th. The two Right presses then
    // go back to the 14th, which shows that both keys are swapped.
    QTest::keyClick(View(*calendar), Qt::Key_Left);
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 3, 16));
    QTest::keyClick(View(*calendar), Qt::Key_Right);
    QTest::keyClick(View(*calendar), Qt::Key_Right);
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 3, 14));
}

void tst_CalendarWidget::shouldKeepTheDayWithinTheMonthWhenTheYearChanges()
{
    // 29 February has no twin in 2023: the year pick pages to February 2023 and selects its day 1.
    ScopedCalendarClock clock(QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    SignalLog log(calendar.get());

    // The slot is looked up by name at run time, so a renamed slot or changed parameter still
    // compiles. invokeMethod returns false in that case and QVERIFY catches it.
    QVERIFY(QMetaObject::invokeMethod(calendar.get(), "OnSelectedYear", Q_ARG(int, 2023)));

    QCOMPARE(calendar->GetYearShown(), 2023);
    QCOMPARE(calendar->GetMonthShown(), 2);
    QCOMPARE(calendar->GetSelectedDate(), QDate(2023, 2, 1));
    // The pick has to announce the new page once, even though it changes both the page and the
    // current date.
    QCOMPARE(log.Count(QStringLiteral("YearMonthChanged 2023 2")), 1);
}

// Each row stands on the last page in one direction and tries to go further. Adding 1 to INT_MAX
// or taking 1 from INT_MIN is signed overflow, which is undefined in C++, so the widget has to
// check before it computes the year.
void tst_CalendarWidget::shouldStopPagingAtTheYearsAnIntHolds_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("move");
    QTest::newRow("last December, next month") << INT_MAX << 12 << "next month";
    QTest::newRow("last year, next year") << INT_MAX << 5 << "next year";
    QTest::newRow("first January, previous month") << INT_MIN << 1 << "previous month";
    QTest::newRow("first year, previous year") << INT_MIN << 5 << "previous year";
}

void tst_CalendarWidget::shouldStopPagingAtTheYearsAnIntHolds()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, move);
    ScopedCalendarClock clock(kMidMarch);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    calendar->SetCurrentYearMonth(year, month);
    // Proves that the extreme page was really reached; otherwise the checks after the move could
    // pass on a page that never changed.
    QCOMPARE(calendar->GetYearShown(), year);

    if (move == QLatin1String("next month"))
        calendar->ShowNextMonth();
    else if (move == QLatin1String("next year"))
        calendar->ShowNextYear();
    else if (move == QLatin1String("previous month"))
        calendar->ShowPreviousMonth();
    else
        calendar->ShowPreviousYear();

    // There is no page past the last year an int holds: the page stays.
    QCOMPARE(calendar->GetYearShown(), year);
    QCOMPARE(calendar->GetMonthShown(), month);
}

void tst_CalendarWidget::shouldTakeAPickedYearOrMonthAtTheLimits_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<QDate>("current");
    // A year or month that far away shows the page of the range's end.
    QTest::newRow("year INT_MIN") << QByteArray("OnSelectedYear") << INT_MIN << QDate(2020, 1, 1);
    QTest::newRow("year INT_MAX") << QByteArray("OnSelectedYear") << INT_MAX << QDate(2030, 12, 31);
    QTest::newRow("month INT_MIN") << QByteArray("OnSelectedMonth") << INT_MIN << QDate(2020, 1, 1);
    QTest::newRow("month INT_MAX") << QByteArray("OnSelectedMonth") << INT_MAX << QDate(2030, 12, 31);
}

// Goes through the slots by name, as a pick from a list would, with a range of 2020 to 2030 in
// force. The current column holds a full date, but just its year and month are compared, so the
// day reached is left open.
void tst_CalendarWidget::shouldTakeAPickedYearOrMonthAtTheLimits()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, value);
    QFETCH(QDate, current);
    ScopedCalendarClock clock(kMidMarch);
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    calendar->SetDateRange(QDate(2020, 1, 1), QDate(2030, 12, 31));

    QVERIFY(QMetaObject::invokeMethod(calendar.get(), slot.constData(), Q_ARG(int, value)));

    QCOMPARE(calendar->GetYearShown(), current.year());
    QCOMPARE(calendar->GetMonthShown(), current.month());
}

// The expected dates tell the two possible starting points apart. Counting from the June page
// gives 1 July for the button and the wheel and 2 June for the key; counting from 15 May would
// give 1 June and 16 May.
void tst_CalendarWidget::shouldStartFromThePageWhenThereIsNoCurrentCell_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QDate>("expected");

    // June 2024 is shown while 15 May, off the Monday-first page, stays current.
    QTest::newRow("next-month button") << "next" << QDate(2024, 7, 1);
    QTest::newRow("Right key") << "right" << QDate(2024, 6, 2);
    QTest::newRow("wheel notch toward the user") << "wheel" << QDate(2024, 7, 1);
}

void tst_CalendarWidget::shouldStartFromThePageWhenThereIsNoCurrentCell()
{
    QFETCH(QString, gesture);
    QFETCH(QDate, expected);

    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    calendar->ShowNextMonth();
    calendar->SetFirstDayOfWeek(Qt::Monday);
    // Checks the precondition of the test: the current date has no cell, so the view has no
    // current index to start from.
    QVERIFY(!View(*calendar)->currentIndex().isValid());

    if (gesture == QLatin1String("next"))
        ClickPageButton(calendar.get(), "m_pNextMonth");
    else if (gesture == QLatin1String("right"))
        QTest::keyClick(View(*calendar), Qt::Key_Right);
    else
        InputGestures::Wheel(View(*calendar)->viewport(), QPoint(100, 100), -120);

    QCOMPARE(calendar->GetSelectedDate(), expected);
    QCOMPARE(calendar->GetMonthShown(), expected.month());
}

// In the rows that start in May, the signal carries the range with the earlier day first,
// whichever way the mouse went. May 2024 starts on a Wednesday, so with Sunday first the page also
// shows 28 to 30 April and the first days of June, which the last three rows use.
void tst_CalendarWidget::shouldSelectARangeByDragging_data()
{
    QTest::addColumn<QDate>("press");
    QTest::addColumn<QList<QDate>>("moves");
    QTest::addColumn<QDate>("release");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QStringList>("selected");

    const auto may = [](int day) { return QDate(2024, 5, day); };
    QTest::newRow("forward") << may(3) << QList<QDate>{may(5), may(9)} << may(9) << "DateChanged 2024-05-03 2024-05-09"
                             << QStringList{"05-03", "05-04", "05-05", "05-06", "05-07", "05-08", "05-09"};
    QTest::newRow("back within a row") << may(17) << QList<QDate>{may(14)} << may(14)
                                       << "DateChanged 2024-05-14 2024-05-17"
                                       << QStringList{"05-14", "05-15", "05-16", "05-17"};
    QTest::newRow("back over several rows") << may(20) << QList<QDate>{may(10), may(3)} << may(3)
                                            << "DateChanged 2024-05-03 2024-05-20"
                                            << QStringList{"05-03", "05-04", "05-05", "05-06", "05-07", "05-08",
                                                           "05-09", "05-10", "05-11", "05-12", "05-13", "05-14",
                                                           "05-15", "05-16", "05-17", "05-18", "05-19", "05-20"};
    // The range ends where an upward drag last was, not at the day pressed.
    QTest::newRow("up over several rows, released over the previous month")
        << may(20) << QList<QDate>{may(10), may(3), QDate(2024, 4, 30)} << QDate(2024, 4, 29)
        << "DateChanged 2024-05-03 2024-05-20"
        << QStringList{"05-03", "05-04", "05-05", "05-06", "05-07", "05-08", "05-09", "05-10", "05-11",
                       "05-12", "05-13", "05-14", "05-15", "05-16", "05-17", "05-18", "05-19", "05-20"};
    // Moves and release over June don't stretch the range: it stops at 31 May, the last day of the
    // month on show that the drag touched.
    QTest::newRow("released over the next month") << may(27) << QList<QDate>{may(31), QDate(2024, 6, 1)}
                                                  << QDate(2024, 6, 2) << "DateChanged 2024-05-27 2024-05-31"
                                                  << QStringList{"05-27", "05-28", "05-29", "05-30", "05-31"};
    // A press on a day of another month counts as picking that day and not as the start of a
    // range, so the later moves over 2 and 3 May must add nothing to the selection.
    QTest::newRow("from a neighbouring month's day") << QDate(2024, 4, 30) << QList<QDate>{may(2), may(3)} << may(3)
                                                     << "ChangeDate 2024-04-30 false" << QStringList{"04-30"};
}

void tst_CalendarWidget::shouldSelectARangeByDragging()
{
    QFETCH(QDate, press);
    QFETCH(QList<QDate>, moves);
    QFETCH(QDate, release);
    QFETCH(QString, signal);
    QFETCH(QStringList, selected);

    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    // Needed for the drag to leave a range selected; in single selection the same gesture selects
    // no range.
    calendar->SetSelectionMode(CCalendarWidget::MultiSelection);
    QWidget* viewport = View(*calendar)->viewport();
    SignalLog log(calendar.get());

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, CellCenter(*calendar, press));
    // The position of each date is looked up just before its event, so it stays right if the press
    // has already turned the page. 2 and 3 May have cells on both the April and the May page.
    for (const QDate& move : qAsConst(moves))
        InputGestures::MoveHeld(viewport, CellCenter(*calendar, move));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, CellCenter(*calendar, release));

    // Passes the whole log as the failure text, since a bare "not found" would not show which
    // range was reported instead.
    QVERIFY2(log.lines.contains(signal), qPrintable(log.lines.join(QLatin1String(" | "))));
    QCOMPARE(SelectedDates(*calendar), selected);
}

// In single selection a drag still reports its range, 3 to 9 May, exactly once, but the current
// date stays on the 15th and remains the one selected cell. Listeners to SignalDateChanged
// therefore can't take the signal as proof that the selection moved.
void tst_CalendarWidget::shouldShowOnlyTheCurrentDateAfterADragInSingleSelection()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    QWidget* viewport = View(*calendar)->viewport();
    QSignalSpy range(calendar.get(), &CCalendarWidget::SignalDateChanged);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, CellCenter(*calendar, QDate(2024, 5, 3)));
    InputGestures::MoveHeld(viewport, CellCenter(*calendar, QDate(2024, 5, 9)));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, CellCenter(*calendar, QDate(2024, 5, 9)));

    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).toDate(), QDate(2024, 5, 3));
    QCOMPARE(range.at(0).at(1).toDate(), QDate(2024, 5, 9));
    QCOMPARE(SelectedDates(*calendar), QStringList({"05-15"}));
}

void tst_CalendarWidget::shouldIgnoreTheReleaseOfADoubleClick()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    SignalLog log(calendar.get());
    QWidget* viewport = View(*calendar)->viewport();
    // Can be used for all three events because 20 May belongs to the month on show, so clicking it
    // doesn't turn the page.
    const QPoint pos = CellCenter(*calendar, QDate(2024, 5, 20));

    // The first click reports itself; the release after the double click reports nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(log.Count(QStringLiteral("Clicked")), 1);
}

// One notch is a delta of 120. Positive deltas turn towards the user's past months and negative
// ones towards later months, and smaller deltas add up until they make a notch: seven times 15 is
// 105 and does nothing, the eighth makes 120 and shows April.
void tst_CalendarWidget::shouldPageByWheelNotches_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QDate>("selected");

    const QDate unchanged(2024, 5, 15);
    QTest::newRow("half a notch") << QList<int>{60} << unchanged;
    QTest::newRow("one notch away") << QList<int>{120} << QDate(2024, 4, 1);
    QTest::newRow("two notches away") << QList<int>{240} << QDate(2024, 3, 1);
    QTest::newRow("one notch toward") << QList<int>{-120} << QDate(2024, 6, 1);
    QTest::newRow("seven eighths") << QList<int>{15, 15, 15, 15, 15, 15, 15} << unchanged;
    QTest::newRow("eight eighths") << QList<int>{15, 15, 15, 15, 15, 15, 15, 15} << QDate(2024, 4, 1);
    QTest::newRow("half away, half back") << QList<int>{60, -60} << unchanged;
    // A change of direction drops what was collected. If the 60 were kept, the sum would be -60
    // and the page would stay on May; instead the full -120 counts and June shows.
    QTest::newRow("half away, then a notch toward") << QList<int>{60, -120} << QDate(2024, 6, 1);
    // The 180 turns one page and keeps 60, and the next 60 completes the second notch. Losing the
    // rest of a large delta would end on April instead of March.
    QTest::newRow("a notch and a half, then half") << QList<int>{180, 60} << QDate(2024, 3, 1);
}

void tst_CalendarWidget::shouldPageByWheelNotches()
{
    QFETCH(QList<int>, deltas);
    QFETCH(QDate, selected);

    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    SignalLog log(calendar.get());

    for (int delta : deltas)
        InputGestures::Wheel(View(*calendar)->viewport(), QPoint(100, 100), delta);

    QCOMPARE(calendar->GetSelectedDate(), selected);
    QCOMPARE(calendar->GetMonthShown(), selected.month());
    // Part of a notch must be silent as well: no signal may come before the page really turns.
    if (selected == QDate(2024, 5, 15))
        QCOMPARE(log.lines, QStringList());
}

// 24 notches from May 2024 lead to May 2026 and cross two year ends on the way, so a missed or
// doubled page shows in the counts or in the final date.
void tst_CalendarWidget::shouldReportEachWheelPageOnce()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    SignalLog log(calendar.get());

    for (int notch = 0; notch < 24; ++notch)
        InputGestures::Wheel(View(*calendar)->viewport(), QPoint(100, 100), -120);

    QCOMPARE(log.Count(QStringLiteral("YearMonthChanged")), 24);
    QCOMPARE(log.Count(QStringLiteral("Clicked")), 24);
    QCOMPARE(calendar->GetYearShown(), 2026);
    QCOMPARE(calendar->GetMonthShown(), 5);
}

// Samples single pixels of a grab. The positions are widget coordinates used as image coordinates,
// which agree at a device pixel ratio of 1. The point 2 pixels in from a cell's corner shows its
// background, and the one just left of its middle, 24 pixels down, shows today's dot.
void tst_CalendarWidget::shouldPaintTodaySelectionMarksAndColours()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    QWidget* viewport = View(*calendar)->viewport();
    const QDate today(2024, 12, 31);
    const QDate other(2024, 12, 10);

    // Today selected: filled with the accent, white dot 24 pixels below the top.
    QImage image = viewport->grab().toImage();
    QRect cell = CellRect(*calendar, today);
    QVERIFY(IsAccent(image.pixelColor(cell.left() + 2, cell.top() + 2)));
    const int cx = cell.left() + cell.width() / 2;
    // Asks for a light pixel and not for pure white, so blending at the edge of the small dot
    // doesn't fail the test.
    QCOMPARE(image.pixelColor(cx - 1, cell.top() + 24).lightness() > 200, true);

    // Another day selected: today keeps an accent dot on white, the other day is filled.
    Click(*calendar, other);
    calendar->SetDayMarkColor(QDate(2024, 12, 12), Qt::blue);
    calendar->SetDayColor(QDate(2024, 12, 13), Qt::green);
    calendar->SetDayBackgroundColor(QDate(2024, 12, 14), Qt::yellow);
    image = viewport->grab().toImage();
    QCOMPARE(image.pixelColor(cell.left() + 2, cell.top() + 2), QColor(Qt::white));
    QVERIFY(IsAccent(image.pixelColor(cx - 1, cell.top() + 24)));
    const QRect otherCell = CellRect(*calendar, other);
    QVERIFY(IsAccent(image.pixelColor(otherCell.left() + 2, otherCell.top() + 2)));
    const QRect marked = CellRect(*calendar, QDate(2024, 12, 12));
    // Blue near the right edge and white near the left show that a mark colours a corner of the
    // cell and not the whole background, unlike the two day colours checked next.
    QCOMPARE(image.pixelColor(marked.right() - 2, marked.top() + 2), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(marked.left() + 2, marked.top() + 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(CellRect(*calendar, QDate(2024, 12, 13)).topLeft() + QPoint(2, 2)), QColor(Qt::green));
    QCOMPARE(image.pixelColor(CellRect(*calendar, QDate(2024, 12, 14)).topLeft() + QPoint(2, 2)), QColor(Qt::yellow));
}

void tst_CalendarWidget::shouldMoveTodaysLookAtMidnight()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    QWidget* viewport = View(*calendar)->viewport();
    // The first of January of the page's last week, unselected.
    calendar->SetSelectedDate(QDate(2024, 12, 2));
    const QRect newYear = CellRect(*calendar, QDate(2025, 1, 1));
    const QRect oldYear = CellRect(*calendar, QDate(2024, 12, 31));
    const auto dotOf = [](const QImage& image, const QRect& cell) {
        return image.pixelColor(cell.left() + cell.width() / 2 - 1, cell.top() + 24);
    };
    QImage image = viewport->grab().toImage();
    QVERIFY(IsAccent(dotOf(image, oldYear)));
    QCOMPARE(dotOf(image, newYear), QColor(Qt::white));

    // Nothing is called on the calendar between the change of clock and the second grab, so
    // today's look has to follow the clock without help. The two rectangles stay valid because the
    // December page remains on show.
    clock.Set(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    image = viewport->grab().toImage();

    QVERIFY(IsAccent(dotOf(image, newYear)));
    QCOMPARE(dotOf(image, oldYear), QColor(Qt::white));
}

// Day and background colours are kept as entries per date, and the first entry for a date wins:
// red then green reads red, grey then yellow reads grey. The test needs no fixed clock because it
// names its dates itself.
void tst_CalendarWidget::shouldKeepTheDecorationListsSemantics()
{
    CCalendarWidget calendar;
    const QDate day(2024, 5, 15);
    calendar.SetDayColor(day, Qt::red);
    calendar.SetDayColor(day, Qt::green);
    QCOMPARE(calendar.GetDayColorByTickType(day), QColor(Qt::red));

    // A mark takes the day's colours away.
    calendar.SetDayBackgroundColor(day, Qt::gray);
    calendar.SetDayBackgroundColor(day, Qt::yellow);
    QCOMPARE(calendar.GetBackgroundColorByTickType(day), QColor(Qt::gray));
    calendar.SetDayMarkColor(day, Qt::blue);
    QCOMPARE(calendar.GetColorByTickType(day), QColor(Qt::blue));
    QVERIFY(!calendar.GetDayColorByTickType(day).isValid());
    QVERIFY(!calendar.GetBackgroundColorByTickType(day).isValid());

    calendar.SetDayColor(day, Qt::red);
    calendar.SetDayColor(day, Qt::green);
    // Two colours were added after the mark, and both have to go with it. If just the first were
    // removed, the lookup below would find green.
    calendar.RemoveDayMark(day);
    QVERIFY(!calendar.GetColorByTickType(day).isValid());
    QVERIFY(!calendar.GetDayColorByTickType(day).isValid());

    // Removal by colour lets the next entry of a date win.
    calendar.SetDayColor(day, Qt::red);
    calendar.SetDayColor(day, Qt::green);
    calendar.SetDayColor(day.addDays(1), Qt::red);
    // Works across dates: the red entries of the 15th and the 16th both go. The 15th falls back to
    // its second entry, green, while the 16th has nothing left.
    calendar.RemoveAllDayMarkByColor(Qt::red);
    QCOMPARE(calendar.GetDayColorByTickType(day), QColor(Qt::green));
    QVERIFY(!calendar.GetDayColorByTickType(day.addDays(1)).isValid());
    calendar.ClearAllDayColor();
    QVERIFY(!calendar.GetDayColorByTickType(day).isValid());
    QVERIFY(!calendar.GetColorByTickType(QDate()).isValid());
}

// Follows one calendar through a chain of range changes, so each step starts from the bounds and
// date the step before left behind.
void tst_CalendarWidget::shouldKeepTheCurrentDateInsideTheRange()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    CCalendarWidget calendar;
    QSignalSpy selection(&calendar, &CCalendarWidget::SignalSelectionChanged);

    calendar.SetMinimumDate(QDate(2024, 6, 10));
    QCOMPARE(calendar.GetSelectedDate(), QDate(2024, 6, 10));
    QCOMPARE(selection.count(), 1);
    QDate begin;
    QDate end;
    // Raising the minimum moves the current date to 10 June but leaves the start of the reported
    // range on 15 May, so the two forms of GetSelectedDate can differ.
    calendar.GetSelectedDate(begin, end);
    QCOMPARE(begin, QDate(2024, 5, 15));
    QCOMPARE(calendar.GetMonthShown(), 6);

    // The bounds come in reverse and are swapped. The current 10 June is then past the new maximum
    // and is pulled back to 1 June.
    calendar.SetDateRange(QDate(2024, 6, 1), QDate(2024, 5, 1));
    QCOMPARE(calendar.GetMinimumDate(), QDate(2024, 5, 1));
    QCOMPARE(calendar.GetMaximumDate(), QDate(2024, 6, 1));
    QCOMPARE(calendar.GetSelectedDate(), QDate(2024, 6, 1));

    calendar.SetSelectedDate(QDate(2030, 1, 1));
    QCOMPARE(calendar.GetSelectedDate(), QDate(2024, 6, 1));
    // The new maximum lies before the minimum of 1 May, so the minimum is lowered along with it
    // and the range shrinks to the single day 1 April.
    calendar.SetMaximumDate(QDate(2024, 4, 1));
    QCOMPARE(calendar.GetMinimumDate(), QDate(2024, 4, 1));
    QCOMPARE(calendar.GetSelectedDate(), QDate(2024, 4, 1));
    // Invalid bounds are ignored.
    calendar.SetDateRange(QDate(), QDate(2025, 1, 1));
    calendar.SetMinimumDate(QDate());
    QCOMPARE(calendar.GetMaximumDate(), QDate(2024, 4, 1));
}

// Calls that change nothing or make no sense must stay silent: the date that is already current, a
// null date, and the months 13 and 0.
void tst_CalendarWidget::shouldIgnoreSelectingTheCurrentOrAnInvalidDate()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    CCalendarWidget calendar;
    QSignalSpy selection(&calendar, &CCalendarWidget::SignalSelectionChanged);
    QSignalSpy page(&calendar, &CCalendarWidget::SignalYearMonthChanged);

    calendar.SetSelectedDate(QDate(2024, 5, 15));
    calendar.SetSelectedDate(QDate());
    calendar.SetCurrentYearMonth(2024, 13);
    calendar.SetCurrentYearMonth(2024, 0);
    QCOMPARE(selection.count(), 0);
    QCOMPARE(page.count(), 0);

    // A page of its own leaves the current date and the selection alone.
    calendar.SetCurrentYearMonth(2025, 2);
    QCOMPARE(page.count(), 1);
    QCOMPARE(calendar.GetSelectedDate(), QDate(2024, 5, 15));
    // February 2025 goes back a year to February 2024 and then on to March 2024. These calls turn
    // the page without touching the selection, unlike the page buttons and the wheel, which also
    // select day 1.
    calendar.ShowPreviousYear();
    calendar.ShowNextMonth();
    QCOMPARE(calendar.GetYearShown(), 2024);
    QCOMPARE(calendar.GetMonthShown(), 3);
    QCOMPARE(selection.count(), 0);
}

// Without the weekday row the model holds just its six weeks, and the first week moves to the very
// top. 1 May is in that week, so its cell starts at 0 and has to show the header's grey of 250,
// although it is an ordinary date.
void tst_CalendarWidget::shouldDrawTheFirstRowAsAHeaderWithoutHeaderRow()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    auto calendar = ShownCalendar();
    QVERIFY(calendar);
    calendar->SetHorizontalHeaderFormat(struCalendarData::NoHorizontalHeader);
    QCOMPARE(calendar->GetModel()->rowCount(), 6);
    const QImage image = View(*calendar)->viewport()->grab().toImage();
    const QRect first = CellRect(*calendar, QDate(2024, 5, 1));
    QCOMPARE(first.top(), 0);
    QCOMPARE(image.pixelColor(first.left() + 2, first.top() + 2), QColor(250, 250, 250));
}

// Both direction settings are flipped for the construction and put back before the first check,
// because a failing check returns at once and would leave them mirrored for later tests. The
// calendar must keep the mirrored bar it was built with.
void tst_CalendarWidget::shouldMirrorTheNavigationBarRightToLeft()
{
    auto& direction = CUiSingleton<ArbaricSetting>::Instance();
    direction.SetReadDirection(ArbaricSetting::RightToLeft);
    qApp->setLayoutDirection(Qt::RightToLeft);
    auto calendar = ShownCalendar();
    direction.SetReadDirection(ArbaricSetting::LeftToRight);
    qApp->setLayoutDirection(Qt::LeftToRight);
    QVERIFY(calendar);

    auto* previous = NavButton<CIconStatusButton>(*calendar, "m_pPrevMonth_Arbaric");
    auto* next = NavButton<CIconStatusButton>(*calendar, "m_pNextMonth_Arbaric");
    QVERIFY(previous);
    QVERIFY(next);
    QVERIFY(previous->x() > next->x());
    QVERIFY(calendar->GetYearLabelRect().x() < calendar->GetMonthLabelRect().x());
    // Flipped again around this one call, so the triangle is placed for the mirrored bar while the
    // checks run with the normal setting.
    direction.SetReadDirection(ArbaricSetting::RightToLeft);
    calendar->SetMonthTrianglePosition();
    direction.SetReadDirection(ArbaricSetting::LeftToRight);
    // An empty name matches a child of any name, so this takes the first label that sits directly
    // on the calendar. Another direct label created earlier would be found instead.
    auto* triangle = calendar->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(triangle);
    QCOMPARE(triangle->pos(), QPoint(133, 31));
}

// Supplies main with an application object and runs the slots. The moc file has to be included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_CalendarWidget)
#include "tst_CalendarWidget.moc"
