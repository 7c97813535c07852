/*
 * Drives the time panel and the date panel as a user would, with mouse clicks on their fields,
 * buttons, days and pickers, and checks which popups and covers show, which signals go out and
 * which days are coloured. The helpers reach inner widgets by type or object name, so renaming one
 * of those objects breaks the tests that look for it. Except for the range colours, the tests
 * first fix the calendar's clock and then show a panel through ShownPanel, whose result has to be
 * checked for null before use.
 */
#include "calendar/CalendarDateWidget.h"
#include "calendar/CalendarTimeWidget.h"

#include "Button/CommandButton.h"
#include "Button/PushButton.h"
#include "calendar/CalendarModel_p.h"
#include "calendar/CalendarView_p.h"
#include "calendar/CalendarWidget.h"
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/MonthTimeEditPopup_p.h"
#include "calendar/NewTableWidget.h"
#include "calendar/TimeEdit.h"
#include "calendar/YearTimeEditPopup_p.h"

#include "EnUsLocale.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"
#include "ScopedTimeZone.h"

#include <QtTest/QtTest>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The parts are told apart by the tests: 10 and 30 are the entries the hour and minute pickers
// must select, and the 15 seconds show whether a minute pick leaves the seconds alone.
const QDateTime kMidMay(QDate(2024, 5, 15), QTime(10, 30, 15));
// ShadedDays recognises a shaded day by this exact colour, alpha included, so it has to equal the
// colour the date panel uses.
const QColor kWeekShade(0, 0, 0, 20);

// Builds a panel without a parent and waits until its window is exposed, because the clicks below
// depend on real geometry. Gives null when the window does not appear in time; the caller owns the
// panel otherwise.
template <typename Panel>
std::unique_ptr<Panel> ShownPanel()
{
    auto panel = std::make_unique<Panel>(nullptr, Qt::WindowFlags());
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel.get()))
        return nullptr;
    return panel;
}

CCalendarView* View(const CCalendarWidget* calendar)
{
    return calendar->findChild<CCalendarView*>(QStringLiteral("m_pView"));
}

// Lets the model turn the date into a cell and the view turn the cell into a rectangle, so header
// rows and column order need no care here. The date must be on the page shown, as the model has no
// cell for others. The click goes to the viewport, which is where an item view takes its mouse
// events.
void ClickDay(CCalendarWidget* calendar, const QDate& date)
{
    int row = -1;
    int column = -1;
    calendar->GetModel()->CellForDate(date, &row, &column);
    CCalendarView* view = View(calendar);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(calendar->GetModel()->index(row, column)).center());
}

// The calendar's own cover: its direct child frame other than the two of its form.
QFrame* CalendarCover(const CCalendarWidget* calendar)
{
    for (QFrame* frame : calendar->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        // findChildren also returns subclasses of QFrame, so the meta-object is compared to keep
        // plain frames only. The empty name then leaves out the frames that were given one. A
        // cover that gets an object name would no longer be found.
        if (frame->objectName().isEmpty() && frame->metaObject() == &QFrame::staticMetaObject)
            return frame;
    }
    return nullptr;
}

// The panel's own cover.
template <typename Panel>
QFrame* PanelCover(const Panel* panel)
{
    // The search stops at direct children, so the calendar's cover, which sits one level deeper,
    // is not taken for the panel's. The template keyword is needed because the type of panel
    // depends on the template parameter.
    for (QFrame* frame : panel->template findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (frame->objectName().isEmpty() && frame->metaObject() == &QFrame::staticMetaObject)
            return frame;
    }
    return nullptr;
}

// Which pickers and covers show, as one line.
template <typename Panel>
QString Shown(const Panel* panel)
{
    // The names are added in a fixed order, pickers before covers, so a state can be compared as
    // one text such as "month, panel cover". A picker that does not exist counts as not shown, and
    // an empty text means that everything is closed.
    QStringList shown;
    const auto add = [&shown](const QWidget* widget, const char* name) {
        if (widget && widget->isVisible())
            shown << QLatin1String(name);
    };
    add(panel->template findChild<CHourTimeEditPopup*>(), "hour");
    add(panel->template findChild<CMinuteTimeEditPopup*>(), "minute");
    add(panel->template findChild<CMonthTimeEditPopup*>(), "month");
    add(panel->template findChild<CYearTimeEditPopup*>(), "year");
    add(PanelCover(panel), "panel cover");
    add(CalendarCover(panel->GetCalendarWidget()), "calendar cover");
    return shown.join(QLatin1String(", "));
}

// Clicks the time field's text at the section holding the character at position.
void ClickTimeSection(CTimeEdit* edit, int position)
{
    // The click lands a few pixels past the left edge of the character at position, measured with
    // the field's own font. In 10:30:15, position 1 is the 0 of the hour and position 4 the 0 of
    // the minutes.
    QLineEdit* line = edit->findChild<QLineEdit*>();
    const int x = line->contentsRect().left() + 2
        + line->fontMetrics().horizontalAdvance(line->text().left(position)) + 2;
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(x, line->height() / 2));
}

// The picker must exist already, because its table is used without a check. The callers expect one
// entry, and comparing the whole list also catches a second one left selected.
QStringList Selected(const QWidget* picker)
{
    QStringList texts;
    for (const QTableWidgetItem* item : picker->findChild<CNewTableWidget*>()->selectedItems())
        texts << item->text();
    return texts;
}

void PressItem(QWidget* picker, const QString& text)
{
    auto* table = picker->findChild<CNewTableWidget*>();
    // The exact match matters for short numbers: 8 must not find 18 or 28. The text has to be in
    // the table, since the item's rectangle is where the click goes.
    QTableWidgetItem* item = table->findItems(text, Qt::MatchExactly).value(0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(item).center());
}

QStringList ShadedDays(const CCalendarWidget* calendar, const QDate& around)
{
    // The week around a day reaches at most 6 days to either side, so 8 days also show shading
    // that spills over its ends. The list follows the dates and not the texts, so 12-31 comes
    // before 01-01.
    QStringList days;
    for (QDate day = around.addDays(-8); day <= around.addDays(8); day = day.addDays(1)) {
        if (calendar->GetDayColorByTickType(day) == kWeekShade)
            days << day.toString(QStringLiteral("MM-dd"));
    }
    return days;
}

} // namespace

class tst_CalendarPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldOpenOnePickerAtATimeUnderTheRightCover();
    void shouldTakeAMinutePickAndReportItTwice();
    void shouldCloseThePickersOnEveryPath_data();
    void shouldCloseThePickersOnEveryPath();
    void shouldOpenTheYearPickerOnThisYearFirst();
    void shouldDimTheDatePanelsFirstMonthPickWithTheCalendarsCover();
    void shouldEmitOnlyRepresentableDateTimes_data();
    void shouldEmitOnlyRepresentableDateTimes();
    void shouldReportADayOtherThanTheLastValue();
    void shouldColourTheRangeOnBothCalendars_data();
    void shouldColourTheRangeOnBothCalendars();
    void shouldShadeTheWeekOfTheChosenDay_data();
    void shouldShadeTheWeekOfTheChosenDay();
    void shouldReportTheDaysFirstInstant();
    void shouldClearTheShadingWhenHidden();
};

void tst_CalendarPanels::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
}

void tst_CalendarPanels::shouldOpenOnePickerAtATimeUnderTheRightCover()
{
    // Declared before the panel, so the fixed time is in force while the panel is built and until
    // after it is destroyed.
    ScopedCalendarClock clock(kMidMay);
    auto panel = ShownPanel<CCalendarTimeWidget>();
    QVERIFY(panel);
    QCOMPARE(panel->size(), QSize(234, 297));
    panel->SetDateTime(kMidMay);
    CTimeEdit* edit = panel->GetTimeEdit();

    // The hour section opens the hour picker above the bar under the calendar's cover.
    ClickTimeSection(edit, 1);
    // The pickers opened from the time field are waited for, while those opened by the month and
    // year buttons are compared directly after the click.
    QTRY_COMPARE(Shown(panel.get()), QStringLiteral("hour, calendar cover"));
    auto* hours = panel->findChild<CHourTimeEditPopup*>();
    QCOMPARE(Selected(hours), QStringList({"10"}));
    // QRect::bottom() is one less than the top plus the height, hence the + 1. In the 297 pixel
    // high panel the picker has to end at 249.
    QCOMPARE(hours->geometry().bottom() + 1, panel->height() - 48);

    // The minute section swaps it for the minute picker.
    ClickTimeSection(edit, 4);
    QTRY_COMPARE(Shown(panel.get()), QStringLiteral("minute, calendar cover"));
    QCOMPARE(Selected(panel->findChild<CMinuteTimeEditPopup*>()), QStringList({"30"}));

    // The month button swaps it for the month picker under the panel's cover.
    QTest::mouseClick(panel->findChild<CPushButton*>(QStringLiteral("m_pMonthButton")), Qt::LeftButton);
    QCOMPARE(Shown(panel.get()), QStringLiteral("month, panel cover"));
    QCOMPARE(Selected(panel->findChild<CMonthTimeEditPopup*>()), QStringList({"5"}));
    // The button of the open picker stays checked, and opening the other picker has to uncheck it.
    QVERIFY(panel->findChild<CPushButton*>(QStringLiteral("m_pMonthButton"))->isChecked());

    QTest::mouseClick(panel->findChild<CPushButton*>(QStringLiteral("m_pYearButton")), Qt::LeftButton);
    QCOMPARE(Shown(panel.get()), QStringLiteral("year, panel cover"));
    QVERIFY(!panel->findChild<CPushButton*>(QStringLiteral("m_pMonthButton"))->isChecked());

    // A month pick pages the calendar and closes everything.
    QTest::mouseClick(panel->findChild<CPushButton*>(QStringLiteral("m_pMonthButton")), Qt::LeftButton);
    // The month button is clicked again first because the year picker has taken the month picker's
    // place.
    PressItem(panel->findChild<CMonthTimeEditPopup*>(), QStringLiteral("8"));
    QTRY_COMPARE(panel->GetCalendarWidget()->GetMonthShown(), 8);
    QCOMPARE(Shown(panel.get()), QString());
}

void tst_CalendarPanels::shouldTakeAMinutePickAndReportItTwice()
{
    ScopedCalendarClock clock(kMidMay);
    auto panel = ShownPanel<CCalendarTimeWidget>();
    QVERIFY(panel);
    panel->SetDateTime(kMidMay);
    ClickTimeSection(panel->GetTimeEdit(), 4);
    QTRY_VERIFY(panel->findChild<CMinuteTimeEditPopup*>());
    // Created only after the picker is open, so signals sent while setting the time or opening the
    // picker are not counted.
    QSignalSpy timeChanged(panel.get(), &CCalendarTimeWidget::SignalTimeChanged);

    PressItem(panel->findChild<CMinuteTimeEditPopup*>(), QStringLiteral("35"));

    // Only the minutes change; the hour and the 15 seconds stay as they were.
    QTRY_COMPARE(panel->GetTimeEdit()->time(), QTime(10, 35, 15));
    // One pick gives two signals, so a receiver has to bear being called twice for the same time.
    QTRY_COMPARE(timeChanged.count(), 2);
    QCOMPARE(panel->GetTimeEdit()->currentSection(), QDateTimeEdit::MinuteSection);
}

// Each row names one way to close the pickers, and the test runs it on the time panel and then on
// the date panel.
void tst_CalendarPanels::shouldCloseThePickersOnEveryPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("press on the cover") << "cover";
    QTest::newRow("page change") << "page";
    QTest::newRow("day click") << "day";
    QTest::newRow("hiding") << "hide";
    QTest::newRow("a time field click outside its time") << "field";
}

void tst_CalendarPanels::shouldCloseThePickersOnEveryPath()
{
    QFETCH(QString, path);

    // No date is given to the panels here. The fixed clock is what puts May 2024, and with it the
    // day clicked below, on the page.
    ScopedCalendarClock clock(kMidMay);
    for (bool datePanel : {false, true}) {
        // Owns the panel of either type through its base class, so it lives until the end of the
        // pass. The raw pointers only borrow it, and panel is taken after the move.
        std::unique_ptr<QWidget> holder;
        CCalendarWidget* calendar = nullptr;
        QWidget* panel = nullptr;
        if (datePanel) {
            auto date = ShownPanel<CCalendarDateWidget>();
            QVERIFY(date);
            calendar = date->GetCalendarWidget();
            holder = std::move(date);
        } else {
            auto time = ShownPanel<CCalendarTimeWidget>();
            QVERIFY(time);
            calendar = time->GetCalendarWidget();
            holder = std::move(time);
        }
        panel = holder.get();
        QTest::mouseClick(panel->findChild<CPushButton*>(QStringLiteral("m_pYearButton")), Qt::LeftButton);
        QVERIFY(panel->findChild<CYearTimeEditPopup*>()->isVisible());

        // The click on the cover is sent to the panel itself. For the last path the slot is called
        // by name instead: each panel has its own, and invokeMethod returns false when there is no
        // such slot, which QVERIFY turns into a failure.
        if (path == QLatin1String("cover"))
            QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 200));
        else if (path == QLatin1String("page"))
            calendar->ShowNextMonth();
        else if (path == QLatin1String("day"))
            ClickDay(calendar, QDate(2024, 5, 20));
        else if (path == QLatin1String("hide"))
            panel->hide();
        else if (datePanel)
            QVERIFY(QMetaObject::invokeMethod(panel, "OnClickedTimeEdit"));
        else
            QVERIFY(QMetaObject::invokeMethod(panel, "OnHidePopupTimeWnd"));

        // Shown needs the concrete type for GetCalendarWidget. The casts hold because datePanel
        // decided which type was created above.
        const QString shown = datePanel ? Shown(static_cast<CCalendarDateWidget*>(panel))
                                        : Shown(static_cast<CCalendarTimeWidget*>(panel));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        // Closing has to release the button as well, or it would look pressed with no picker open.
        QVERIFY(!panel->findChild<CPushButton*>(QStringLiteral("m_pYearButton"))->isChecked());
    }
}

void tst_CalendarPanels::shouldOpenTheYearPickerOnThisYearFirst()
{
    ScopedCalendarClock clock(kMidMay);
    auto panel = ShownPanel<CCalendarTimeWidget>();
    QVERIFY(panel);
    // The page is moved away from the clock's year so that the two possible selections differ:
    // 2024 on the first opening, 2015, the year shown, on the next.
    panel->GetCalendarWidget()->SetCurrentYearMonth(2015, 3);
    auto* yearButton = panel->findChild<CPushButton*>(QStringLiteral("m_pYearButton"));

    QTest::mouseClick(yearButton, Qt::LeftButton);
    QCOMPARE(Selected(panel->findChild<CYearTimeEditPopup*>()), QStringList({"2024"}));
    QTest::mouseClick(yearButton, Qt::LeftButton);
    QCOMPARE(Selected(panel->findChild<CYearTimeEditPopup*>()), QStringList({"2015"}));
}

void tst_CalendarPanels::shouldDimTheDatePanelsFirstMonthPickWithTheCalendarsCover()
{
    ScopedCalendarClock clock(kMidMay);
    auto panel = ShownPanel<CCalendarDateWidget>();
    QVERIFY(panel);
    auto* monthButton = panel->findChild<CPushButton*>(QStringLiteral("m_pMonthButton"));

    // This has to be the first month click on a new panel, because the cover differs only that
    // once. The picker is closed in between, so the second click opens it afresh.
    QTest::mouseClick(monthButton, Qt::LeftButton);
    QCOMPARE(Shown(panel.get()), QStringLiteral("month, calendar cover"));
    QMetaObject::invokeMethod(panel.get(), "OnHidePopupTimeWnd");
    QTest::mouseClick(monthButton, Qt::LeftButton);
    QCOMPARE(Shown(panel.get()), QStringLiteral("month, panel cover"));
}

void tst_CalendarPanels::shouldEmitOnlyRepresentableDateTimes_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("emitted");

    // The rows probe the limits of the seconds since 1970 in UTC. 0 is accepted and -1 is not. At
    // the upper end 06:28:14 is 4294967294 and passes, while 06:28:15 is 4294967295, the largest
    // 32-bit value, and is refused. Midnight in Shanghai is 8 hours before UTC midnight, so it
    // falls below 0, and 08:00 there is exactly 0.
    QTest::newRow("1970 at midnight in UTC") << QByteArray("UTC") << QDate(1970, 1, 1) << QTime(0, 0) << true;
    QTest::newRow("1970 at midnight in Shanghai") << QByteArray("Asia/Shanghai") << QDate(1970, 1, 1) << QTime(0, 0)
                                                  << false;
    QTest::newRow("1970 at eight in Shanghai") << QByteArray("Asia/Shanghai") << QDate(1970, 1, 1) << QTime(8, 0)
                                               << true;
    QTest::newRow("the last second") << QByteArray("UTC") << QDate(2106, 2, 7) << QTime(6, 28, 14) << true;
    QTest::newRow("one second later") << QByteArray("UTC") << QDate(2106, 2, 7) << QTime(6, 28, 15) << false;
    // Berlin's clocks went from 02:00 to 03:00 that day, so 02:30 did not exist. In October the
    // hour from 02:00 came twice, and an ambiguous time still counts as representable.
    QTest::newRow("Berlin's skipped 02:30") << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << QTime(2, 30)
                                            << false;
    QTest::newRow("Berlin's repeated 02:30") << QByteArray("Europe/Berlin") << QDate(2024, 10, 27) << QTime(2, 30)
                                             << true;
    QTest::newRow("before 1970") << QByteArray("UTC") << QDate(1969, 12, 31) << QTime(23, 59, 59) << false;
}

void tst_CalendarPanels::shouldEmitOnlyRepresentableDateTimes()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(bool, emitted);

    ScopedTimeZone timeZone(zone);
    ScopedCalendarClock clock(kMidMay);
    auto panel = ShownPanel<CCalendarTimeWidget>();
    QVERIFY(panel);
    // The day after is selected first, so that clicking the date is a change and the date is on
    // the page. For 1969-12-31 this shows January 1970, where that day stands among the
    // neighbour's days.
    panel->GetCalendarWidget()->SetSelectedDate(date.addDays(1));
    panel->GetTimeEdit()->setTime(time);
    QSignalSpy confirmed(panel.get(), &CCalendarTimeWidget::SignalDateChanged);
    QSignalSpy changed(panel.get(), &CCalendarTimeWidget::SignalDatetimeChange);

    ClickDay(panel->GetCalendarWidget(), date);
    QTest::mouseClick(panel->GetConfirmBtn(), Qt::LeftButton);

    // The click on the day feeds one signal and the confirm button the other. A date and time that
    // cannot be represented has to silence both.
    QCOMPARE(changed.count(), emitted ? 1 : 0);
    QCOMPARE(confirmed.count(), emitted ? 1 : 0);
    if (emitted) {
        const QDateTime value = confirmed.at(0).at(0).toDateTime();
        QCOMPARE(value.date(), date);
        QCOMPARE(value.time(), time);
    }
}

void tst_CalendarPanels::shouldReportADayOtherThanTheLastValue()
{
    ScopedCalendarClock clock(kMidMay);
    auto panel = ShownPanel<CCalendarTimeWidget>();
    QVERIFY(panel);
    panel->SetDateTime(kMidMay);
    QSignalSpy changed(panel.get(), &CCalendarTimeWidget::SignalDatetimeChange);
    QSignalSpy confirmed(panel.get(), &CCalendarTimeWidget::SignalDateChanged);

    // The given day is no change; going away and back are.
    ClickDay(panel->GetCalendarWidget(), QDate(2024, 5, 15));
    QCOMPARE(changed.count(), 0);
    ClickDay(panel->GetCalendarWidget(), QDate(2024, 5, 20));
    ClickDay(panel->GetCalendarWidget(), QDate(2024, 5, 15));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toDateTime(), kMidMay);
    // Confirming reports the value even though it equals the one given, and adds nothing to the
    // change signal, which goes from 2 to 3 only with the next button.
    QTest::mouseClick(panel->GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);

    // Now emits what the field shows: whole seconds of the clock.
    clock.Set(QDateTime(QDate(2024, 6, 2), QTime(8, 9, 10)));
    QTest::mouseClick(panel->GetCurrentBtn(), Qt::LeftButton);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(2).at(0).toDateTime(), QDateTime(QDate(2024, 6, 2), QTime(8, 9, 10)));
    QCOMPARE(panel->GetTimeEdit()->time(), QTime(8, 9, 10));
}

void tst_CalendarPanels::shouldColourTheRangeOnBothCalendars_data()
{
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QList<QDate>>("beginDays");
    QTest::addColumn<QList<QDate>>("endDays");

    const auto days = [](const QDate& first, const QDate& last) {
        QList<QDate> list;
        for (QDate day = first; day <= last; day = day.addDays(1))
            list << day;
        return list;
    };
    // Both ends of the range stay uncoloured. The begin calendar gets the days after begin up to
    // the end of its month, and the end calendar those from day 1 of its month up to the day
    // before end.
    QTest::newRow("across a month end") << QDateTime(QDate(2024, 3, 28), QTime(10, 0))
                                        << QDateTime(QDate(2024, 4, 3), QTime(0, 0))
                                        << days(QDate(2024, 3, 29), QDate(2024, 3, 31))
                                        << days(QDate(2024, 4, 1), QDate(2024, 4, 2));
    // Comparing month numbers alone would take these for one month. The months in between get no
    // colour on either calendar.
    QTest::newRow("the same month a year apart") << QDateTime(QDate(2024, 5, 10), QTime(0, 0))
                                                 << QDateTime(QDate(2025, 5, 20), QTime(0, 0))
                                                 << days(QDate(2024, 5, 11), QDate(2024, 5, 31))
                                                 << days(QDate(2025, 5, 1), QDate(2025, 5, 19));
    QTest::newRow("begin not before end") << QDateTime(QDate(2024, 4, 3), QTime(0, 0))
                                          << QDateTime(QDate(2024, 4, 3), QTime(0, 0)) << QList<QDate>()
                                          << QList<QDate>();
    QTest::newRow("an invalid begin") << QDateTime() << QDateTime(QDate(2024, 4, 3), QTime(0, 0)) << QList<QDate>()
                                      << QList<QDate>();
}

void tst_CalendarPanels::shouldColourTheRangeOnBothCalendars()
{
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(QList<QDate>, beginDays);
    QFETCH(QList<QDate>, endDays);

    // The panels are never shown, as the colours are read back from the calendar and not from the
    // screen.
    CCalendarTimeWidget beginPanel(nullptr, Qt::WindowFlags());
    CCalendarTimeWidget endPanel(nullptr, Qt::WindowFlags());
    const QColor color(10, 20, 30, 40);
    // Stale colours go first.
    beginPanel.GetCalendarWidget()->SetDayColor(end.date().addDays(-40), color);
    endPanel.GetCalendarWidget()->SetDayColor(end.date().addDays(40), color);

    beginPanel.SetBeginCalendarRangeColor(begin, end, color);
    endPanel.SetEndCalendarRangeColor(begin, end, color);

    // Scans 45 days past both ends, further than the stale colours at 40 days, so one that was
    // left would turn up in the list. With an invalid begin the scan starts from end. In the last
    // two rows nothing new is coloured, yet the stale days still have to go.
    const auto coloured = [&](const CCalendarTimeWidget& panel) {
        QList<QDate> list;
        const QDate from = (begin.isValid() ? begin.date() : end.date()).addDays(-45);
        for (QDate day = from; day <= end.date().addDays(45); day = day.addDays(1)) {
            if (panel.GetCalendarWidget()->GetDayColorByTickType(day).isValid())
                list << day;
        }
        return list;
    };
    QCOMPARE(coloured(beginPanel), beginDays);
    QCOMPARE(coloured(endPanel), endDays);
}

// The chosen day is missing from each list, because only the other six days of its week are
// shaded. With Sunday first, Monday 2024-12-30 has the week from 12-29 to 01-04, which leaves out
// 12-30.
void tst_CalendarPanels::shouldShadeTheWeekOfTheChosenDay_data()
{
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("shaded");

    QTest::newRow("Monday first, a Wednesday") << int(Qt::Monday) << QDate(2024, 5, 15)
                                               << QStringList{"05-13", "05-14", "05-16", "05-17", "05-18", "05-19"};
    QTest::newRow("Sunday first, across the year end")
        << int(Qt::Sunday) << QDate(2024, 12, 30) << QStringList{"12-29", "12-31", "01-01", "01-02", "01-03", "01-04"};
    QTest::newRow("Saturday first, New Year's Day")
        << int(Qt::Saturday) << QDate(2025, 1, 1) << QStringList{"12-28", "12-29", "12-30", "12-31", "01-02", "01-03"};
}

void tst_CalendarPanels::shouldShadeTheWeekOfTheChosenDay()
{
    QFETCH(int, firstDay);
    QFETCH(QDate, date);
    QFETCH(QStringList, shaded);

    ScopedCalendarClock clock(kMidMay);
    auto panel = ShownPanel<CCalendarDateWidget>();
    QVERIFY(panel);
    // Set before either date, so that both weeks are counted from this first day.
    panel->SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(firstDay));
    // A week shaded before is replaced, not added to.
    panel->SetDateTime(QDateTime(date.addDays(-21), QTime(9, 0)));

    // Exactly three weeks later, on the same weekday. The 8-day windows searched around the two
    // dates do not meet, so old and new shading cannot be confused.
    panel->SetDateTime(QDateTime(date, QTime(9, 0)));

    QCOMPARE(ShadedDays(panel->GetCalendarWidget(), date), shaded);
    QCOMPARE(ShadedDays(panel->GetCalendarWidget(), date.addDays(-21)), QStringList());
    QCOMPARE(panel->GetCalendarWidget()->GetSelectedDate(), date);
    QCOMPARE(panel->GetTimeEdit()->date(), date);
    // The calendar's own first day stays.
    QCOMPARE(panel->GetCalendarWidget()->GetFirstDayOfWeek(), Qt::Sunday);
}

void tst_CalendarPanels::shouldReportTheDaysFirstInstant()
{
    // Cairo's clocks skipped from 00:00 to 01:00 on 2024-04-26.
    ScopedTimeZone zone("Africa/Cairo");
    ScopedCalendarClock clock(QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
    auto panel = ShownPanel<CCalendarDateWidget>();
    QVERIFY(panel);
    panel->SetDateTime(QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
    QSignalSpy changed(panel.get(), &CCalendarDateWidget::SignalDateTimeChanged);

    // Midnight did not exist on that day, so the day's first instant is 01:00, and that is the
    // time the signal has to carry.
    ClickDay(panel->GetCalendarWidget(), QDate(2024, 4, 26));

    QCOMPARE(changed.count(), 1);
    const QDateTime value = changed.at(0).at(0).toDateTime();
    QCOMPARE(value.date(), QDate(2024, 4, 26));
    QCOMPARE(value.time(), QTime(1, 0));
    QCOMPARE(ShadedDays(panel->GetCalendarWidget(), QDate(2024, 4, 26)),
             QStringList({"04-21", "04-22", "04-23", "04-24", "04-25", "04-27"}));

    // Confirm reports a day other than the one given, Today the clock's day.
    QTest::mouseClick(panel->GetConfirmBtn(), Qt::LeftButton);
    // The click, the confirm button and the button for today all use the same signal, so the count
    // keeps growing: 1, 2, 3.
    QCOMPARE(changed.count(), 2);
    QTest::mouseClick(panel->findChild<CPushButton*>(QStringLiteral("m_pCurrentTime")), Qt::LeftButton);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(2).at(0).toDateTime().date(), QDate(2024, 4, 20));
}

void tst_CalendarPanels::shouldClearTheShadingWhenHidden()
{
    ScopedCalendarClock clock(kMidMay);
    auto panel = ShownPanel<CCalendarDateWidget>();
    QVERIFY(panel);
    panel->SetDateTime(kMidMay);
    // Shows that there is shading to clear; without it the empty list after hiding would prove
    // nothing.
    QCOMPARE(ShadedDays(panel->GetCalendarWidget(), kMidMay.date()).size(), 6);

    panel->hide();

    QCOMPARE(ShadedDays(panel->GetCalendarWidget(), kMidMay.date()), QStringList());
}

QTEST_MAIN(tst_CalendarPanels)
#include "tst_CalendarPanels.moc"
