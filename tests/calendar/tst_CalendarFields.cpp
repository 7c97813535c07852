/*
 * Drives the calendar fields and their pop-ups with simulated mouse, wheel and key input, then
 * checks the dates, texts, signals and window positions that come out. The usual path is to fix
 * the clock, show a field, click its arrow, find the pop-up among the field's children, pick or
 * cancel there, and compare the field's value. The helpers at the top turn dates and style parts
 * into points to click. The scoped clock, screens and time zone are declared ahead of the widgets
 * in a test, so the widgets are built under them and destroyed before them.
 */
#include "calendar/CalendarDatePopup.h"
#include "calendar/CalendarTimePopup.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/DateEdit.h"
#include "calendar/DateTimeEdit.h"
#include "calendar/YearMonthDayEdit.h"

#include "Button/CommandButton.h"
#include "Button/IconStatusButton.h"
#include "calendar/CalendarModel_p.h"
#include "calendar/CalendarView_p.h"
#include "calendar/CalendarWidget.h"
#include "calendar/TimeEdit.h"

#include "EnUsLocale.h"
#include "InputGestures.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"
#include "ScopedScreens.h"
#include "ScopedTimeZone.h"
#include "ShownCalendar.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// A Wednesday in the middle of a month. With Monday as the first day its week starts on 13 May,
// which the week pop-up test relies on.
const QDateTime kMidMay(QDate(2024, 5, 15), QTime(10, 30, 15));

// Asks the style where a combo box of the field's size would have its arrow. initFrom copies the
// field's rectangle and layout direction, so the point follows both. The result is in the field's
// own coordinates and has to be mapped before it is used on another window.
QPoint ArrowCenter(QDateTimeEdit* field)
{
    QStyleOptionComboBox option;
    option.initFrom(field);
    return field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field).center();
}

// The model turns the date into a cell and the view turns the cell into a rectangle in viewport
// coordinates. The date has to be on the page now shown, so page to its month first.
QPoint DayCenter(CCalendarWidget* calendar, const QDate& date)
{
    int row = -1;
    int column = -1;
    calendar->GetModel()->CellForDate(date, &row, &column);
    return calendar->findChild<CCalendarView*>()->visualRect(calendar->GetModel()->index(row, column)).center();
}

// The click goes to the viewport because visualRect is relative to it and an item view gets its
// mouse input there.
void ClickDay(CCalendarWidget* calendar, const QDate& date)
{
    QTest::mouseClick(calendar->findChild<CCalendarView*>()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      DayCenter(calendar, date));
}

// Takes the field over, shows it and hands it back. The result is null when the window is not
// exposed in time, so a caller checks it before the first use.
template <typename Field>
std::unique_ptr<Field> ShownField(std::unique_ptr<Field> field)
{
    field->resize(180, 28);
    field->move(100, 100);
    field->show();
    if (!QTest::qWaitForWindowExposed(field.get()))
        return nullptr;
    return field;
}

// The pop-up's protocol signals as lines.
struct PopupLog
{
    // The slots append through this object, so a log has to stay at its address for as long as the
    // pop-up can emit.
    explicit PopupLog(CCalendarTimePopup* popup)
    {
        // ISO form gives fixed text such as 2024-05-20, whatever the locale.
        const auto date = [](const QDate& d) { return d.toString(Qt::ISODate); };
        QObject::connect(popup, &CCalendarTimePopup::activated, popup, [=](QDate d) { lines << "activated " + date(d); });
        QObject::connect(popup, &CCalendarTimePopup::newDateSelected, popup,
                         [=](QDate d) { lines << "newDateSelected " + date(d); });
        QObject::connect(popup, &CCalendarTimePopup::hidingCalendar, popup,
                         [=](QDate d) { lines << "hidingCalendar " + date(d); });
        QObject::connect(popup, &CCalendarTimePopup::resetButton, popup, [=] { lines << QStringLiteral("resetButton"); });
    }
    // Kept in order of arrival. Comparing the whole list therefore also catches a signal that is
    // extra, missing or out of turn.
    QStringList lines;
};

// A delegate that edits dates and date-times with the library's fields, as the item views do.
class FieldDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The stored variant type decides the editor, so the model must hold a real QDateTime to get
    // the date-time field. Other types get the date field.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        if (index.data(Qt::EditRole).type() == QVariant::DateTime)
            return new CDateTimeEdit(parent);
        return new CYearMonthDayEdit(parent);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cast tells the two editors apart. What is not a CDateTimeEdit was made by
        // createEditor as a CYearMonthDayEdit, which makes the static cast to its base QDateEdit
        // valid.
        if (auto* dateTime = qobject_cast<CDateTimeEdit*>(editor))
            dateTime->setDateTime(index.data(Qt::EditRole).toDateTime());
        else
            static_cast<QDateEdit*>(editor)->setDate(index.data(Qt::EditRole).toDate());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Writes back the type that was read, so the cell keeps its variant type and gets the same
        // kind of editor next time.
        if (auto* dateTime = qobject_cast<CDateTimeEdit*>(editor))
            model->setData(index, dateTime->dateTime(), Qt::EditRole);
        else
            model->setData(index, static_cast<QDateEdit*>(editor)->date(), Qt::EditRole);
    }
};

} // namespace

// Qt Test runs a slot named with _data first and then its partner once per row. The tests build
// their own widgets and hand no state to one another.
class tst_CalendarFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldPickOnlyADayClickedInThePopupsGrid();
    void shouldGiveTheOldDateBackOnEscape();
    void shouldCloseWithoutReopeningOnTheFieldsArrow();
    void shouldPickADayOfAnotherMonthEndToEnd();
    void shouldKeepTheHostsDateWhenReopened();
    void shouldConfirmADateTimeAndKeepTheBlankState();
    void shouldShowTodayWithTheTimeBuiltFrom_data();
    void shouldShowTodayWithTheTimeBuiltFrom();
    void shouldShowHoursAndMinutesWithoutSeconds();
    void shouldPlaceTheDateTimePopup();
    void shouldOpenNothingWhenReadOnly();
    void shouldToggleTheDatePopupFromItsText();
    void shouldEndTheRightAlignedDatePopup174PixelsRight_data();
    void shouldEndTheRightAlignedDatePopup174PixelsRight();
    void shouldKeepADayWhoseMidnightIsSkipped();
    void shouldStartTheDateTimeFieldOnTodaysFirstInstant_data();
    void shouldStartTheDateTimeFieldOnTodaysFirstInstant();
    void shouldShowTimesInTimeOrderRightToLeft_data();
    void shouldShowTimesInTimeOrderRightToLeft();
    void shouldCommitAPickInACell();
    void shouldCommitADateTimePickedInACell();
    void shouldHideTheWeekPopupOnAPressOutside();
    void shouldLeaveNoWidgetBehindAfterManyOpenings();
};

void tst_CalendarFields::initTestCase()
{
    // Runs once before the first test, so the expected texts and week starts rest on one locale.
    DropPlatformNoise();
    UseEnUsLocale();
}

void tst_CalendarFields::shouldPickOnlyADayClickedInThePopupsGrid()
{
    ScopedCalendarClock clock(kMidMay);
    CCalendarTimePopup popup(nullptr);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    PopupLog log(&popup);

    // Paging by the button or the wheel keeps the pop-up open.
    ClickPageButton(popup.m_pCalendar, "m_pNextMonth");
    // The button turned the page to June and this wheel step turns it back to May. Without it 20
    // May would not be in the grid for the click below.
    InputGestures::Wheel(popup.m_pCalendar->findChild<CCalendarView*>()->viewport(), QPoint(50, 50), 120);
    QVERIFY(popup.isVisible());
    QVERIFY(!log.lines.join(' ').contains(QLatin1String("activated")));

    // Paging may log other lines, so only activated was ruled out above. Clearing leaves just what
    // the click causes.
    log.lines.clear();
    ClickDay(popup.m_pCalendar, QDate(2024, 5, 20));

    QVERIFY(!popup.isVisible());
    // The hiding's signals come once Qt has finished hiding.
    QTRY_COMPARE(log.lines, QStringList({"newDateSelected 2024-05-20", "activated 2024-05-20", "resetButton"}));
    // A null calendar or the one held is ignored.
    CCalendarWidget* calendar = popup.m_pCalendar;
    popup.SetCalendarWidget(nullptr);
    popup.SetCalendarWidget(calendar);
    QCOMPARE(popup.m_pCalendar, calendar);
}

void tst_CalendarFields::shouldGiveTheOldDateBackOnEscape()
{
    CCalendarTimePopup popup(nullptr);
    // Set directly here, without a field. A day far from today shows that Escape reports this
    // stored date and not the calendar's selection.
    popup.m_oldDate = QDate(2020, 2, 2);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    PopupLog log(&popup);

    QTest::keyClick(&popup, Qt::Key_Escape);

    QVERIFY(!popup.isVisible());
    // The full list also proves that neither activated nor newDateSelected was sent.
    QTRY_COMPARE(log.lines, QStringList({"resetButton", "hidingCalendar 2020-02-02"}));
}

void tst_CalendarFields::shouldCloseWithoutReopeningOnTheFieldsArrow()
{
    ScopedCalendarClock clock(kMidMay);
    auto field = ShownField(std::make_unique<CYearMonthDayEdit>(QDate(2024, 5, 15), nullptr));
    QVERIFY(field);
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    auto* popup = field->findChild<CCalendarTimePopup*>();
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // The press lands on the pop-up's window, outside it, over the field's arrow.
    const QPoint arrow = popup->mapFromGlobal(field->mapToGlobal(ArrowCenter(field.get())));
    // Sent to the window, not to a widget, so that Qt's own pop-up handling runs. It closes a
    // pop-up on a press outside and may replay that press to the widget below, here the arrow that
    // would open it again.
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);

    QTRY_VERIFY(!popup->isVisible());
    // Lets queued events run, so that a late reopening would be seen by the check that follows.
    QTest::qWait(20);
    QVERIFY(!popup->isVisible());
}

void tst_CalendarFields::shouldPickADayOfAnotherMonthEndToEnd()
{
    ScopedCalendarClock clock(kMidMay);
    auto field = ShownField(std::make_unique<CYearMonthDayEdit>(QDate(2024, 5, 3), nullptr));
    QVERIFY(field);
    QSignalSpy update(field.get(), &CYearMonthDayEdit::SignalUpdateFirstDayOfWeek);

    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    auto* popup = field->findChild<CCalendarTimePopup*>();
    QVERIFY(popup && popup->isVisible());
    // Opening sends the signal once, so a host can supply the first day of the week.
    QCOMPARE(update.count(), 1);
    QCOMPARE(popup->m_pCalendar->GetFirstDayOfWeek(), Qt::Sunday);
    ClickPageButton(popup->m_pCalendar, "m_pNextMonth");
    QVERIFY(popup->isVisible());
    // 15 June lies beyond the weeks that a page for May can show, so this click also proves that
    // the page was turned.
    ClickDay(popup->m_pCalendar, QDate(2024, 6, 15));

    QVERIFY(!popup->isVisible());
    QCOMPARE(field->date(), QDate(2024, 6, 15));

    // Reopened and left with Escape after paging, the field goes back to its date.
    QSignalSpy hiding(popup, &CCalendarTimePopup::hidingCalendar);
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    QTest::keyClick(popup, Qt::Key_Escape);
    // Waits for the signal that comes after the hiding, so that it cannot act on the next opening.
    QTRY_COMPARE(hiding.count(), 1);
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    ClickPageButton(popup->m_pCalendar, "m_pNextMonth");
    // The field follows the calendar while paging. From 15 June the next page selects the first of
    // the month, 1 July, and only Escape brings 15 June back.
    QCOMPARE(field->date(), QDate(2024, 7, 1));
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_COMPARE(field->date(), QDate(2024, 6, 15));
}

void tst_CalendarFields::shouldKeepTheHostsDateWhenReopened()
{
    // The pop-up's calendar starts on today, and later keeps the day it showed last.
    ScopedCalendarClock clock(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    auto field = ShownField(std::make_unique<CYearMonthDayEdit>(nullptr));
    QVERIFY(field);
    // Opens the pop-up, checks that it shows the field's date, leaves with Escape and checks that
    // nothing changed. The spy is made anew on each call, so it counts only this opening and
    // closing.
    const auto openAndEscape = [&field](const QDate& shown) {
        QSignalSpy changed(field.get(), &QDateEdit::dateChanged);
        QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
        auto* popup = field->findChild<CCalendarTimePopup*>();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->m_pCalendar->GetSelectedDate(), shown);
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        // The signals of the hiding arrive late, so the field is compared only after they have had
        // time to act.
        QTest::qWait(20);
        // As a QDateEdit does, the field keeps the date the host set.
        QCOMPARE(field->date(), shown);
        QCOMPARE(changed.count(), 0);
    };

    field->setDate(QDate(2024, 9, 10));
    openAndEscape(QDate(2024, 9, 10));
    // A failed check inside the lambda returns from the lambda only, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    // Paged to October, then a range that the calendar's October 1st falls outside of.
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    auto* popup = field->findChild<CCalendarTimePopup*>();
    ClickPageButton(popup->m_pCalendar, "m_pNextMonth");
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_COMPARE(field->date(), QDate(2024, 9, 10));
    // If the calendar's stale 1 October reached the field now, the range would turn it into 1
    // November and the check for 20 November would fail.
    field->setDateRange(QDate(2024, 11, 1), QDate(2024, 12, 31));
    field->setDate(QDate(2024, 11, 20));
    openAndEscape(QDate(2024, 11, 20));
}

void tst_CalendarFields::shouldConfirmADateTimeAndKeepTheBlankState()
{
    ScopedCalendarClock clock(kMidMay);
    auto field = ShownField(std::make_unique<CDateTimeEdit>(QDateTime(QDate(2020, 1, 1), QTime(8, 0)), nullptr));
    QVERIFY(field);
    // Only the time of day is taken from the constructor's value: 2020-01-01 08:00 becomes 08:00
    // on the clock's day, 15 May 2024.
    QCOMPARE(field->dateTime(), QDateTime(QDate(2024, 5, 15), QTime(8, 0)));
    QCOMPARE(field->displayFormat(), QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    QLineEdit* line = field->findChild<QLineEdit*>();

    // Blank through a host setDateTime and a repaint.
    field->ClearDateTime();
    field->setDateTime(QDateTime(QDate(2024, 5, 16), QTime(9, 0)));
    field->repaint();
    QCOMPARE(line->text(), QString());
    QCOMPARE(field->dateTime(), QDateTime(QDate(2024, 5, 16), QTime(9, 0)));

    // A pick confirmed in the pop-up shows again.
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    auto* popup = field->findChild<CComplexCalendarTimePopup*>();
    QVERIFY(popup && popup->isVisible());
    // Only the day is picked here. The expected 09:00 comes from the value set while the field was
    // blank.
    ClickDay(popup->GetCalendarWidget(), QDate(2024, 5, 20));
    QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QCOMPARE(field->dateTime(), QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
    QCOMPARE(line->text(), QStringLiteral("2024/05/20 09:00:00"));

    // A key step ends the blank state and acts on the value, in the section of the cursor.
    field->ClearDateTime();
    field->repaint();
    QCOMPARE(line->text(), QString());
    // The cursor is in the seconds, so the step takes 09:00:00 to 09:00:01. The repaint afterwards
    // shows that the blank state does not come back.
    QTest::keyClick(field.get(), Qt::Key_Up);
    QCOMPARE(field->dateTime(), QDateTime(QDate(2024, 5, 20), QTime(9, 0, 1)));
    QCOMPARE(line->text(), QStringLiteral("2024/05/20 09:00:01"));
    field->repaint();
    QCOMPARE(line->text(), QStringLiteral("2024/05/20 09:00:01"));
}

void tst_CalendarFields::shouldShowTodayWithTheTimeBuiltFrom_data()
{
    // Selects the constructor the test calls: 0 for a QTime, 1 for a variant holding a time, 2 for
    // a variant holding a date-time.
    QTest::addColumn<int>("from");
    QTest::newRow("QTime") << 0;
    QTest::newRow("QVariant time") << 1;
    QTest::newRow("QVariant date-time") << 2;
}

void tst_CalendarFields::shouldShowTodayWithTheTimeBuiltFrom()
{
    QFETCH(int, from);
    ScopedCalendarClock clock(kMidMay);
    const QTime time(8, 5, 3);
    std::unique_ptr<CDateTimeEdit> field;
    if (from == 0)
        field = std::make_unique<CDateTimeEdit>(time, nullptr);
    else if (from == 1)
        field = std::make_unique<CDateTimeEdit>(QVariant(time), QVariant::Time, nullptr);
    else
        field = std::make_unique<CDateTimeEdit>(QVariant(QDateTime(QDate(2020, 1, 1), time)), QVariant::DateTime, nullptr);

    // The date of 2020 in the third case is dropped, so the three ways of building end in the same
    // value and text.
    QCOMPARE(field->dateTime(), QDateTime(QDate(2024, 5, 15), time));
    QCOMPARE(field->findChild<QLineEdit*>()->text(), QStringLiteral("2024/05/15 08:05:03"));
    // The sections and range of a field built from a date-time.
    const CDateTimeEdit plain(QDateTime(QDate(2020, 1, 1), time), nullptr);
    QCOMPARE(field->displayedSections(), plain.displayedSections());
    QCOMPARE(field->minimumDateTime(), plain.minimumDateTime());
    QCOMPARE(field->maximumDateTime(), plain.maximumDateTime());
    // A day in another year is accepted only if the range is not tied to the day the field was
    // built on.
    field->setDate(QDate(2031, 3, 4));
    QCOMPARE(field->dateTime(), QDateTime(QDate(2031, 3, 4), time));
}

void tst_CalendarFields::shouldShowHoursAndMinutesWithoutSeconds()
{
    ScopedCalendarClock clock(kMidMay);
    auto field = ShownField(std::make_unique<CDateTimeEdit>(nullptr));
    QVERIFY(field);
    // The pop-up takes its time format from the field's when it opens. Without an AM/PM part, HH
    // and hh both mean the 24-hour clock in Qt.
    field->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    QCOMPARE(field->findChild<CComplexCalendarTimePopup*>()->GetTimeEdit()->displayFormat(), QStringLiteral("hh:mm"));
}

void tst_CalendarFields::shouldPlaceTheDateTimePopup()
{
    ScopedCalendarClock clock(kMidMay);
    // The second rectangle is 40 pixels shorter, so a pop-up has to end above y 1040 although the
    // screen reaches 1080.
    ScopedScreens screens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
    auto field = ShownField(std::make_unique<CDateTimeEdit>(nullptr));
    QVERIFY(field);
    field->SetAlignment(Qt::AlignRight);
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    auto* popup = field->findChild<CComplexCalendarTimePopup*>();
    const QRect anchor(field->mapToGlobal(QPoint(0, 0)), field->size());
    // The offscreen platform puts every window's contents a frame margin away from where it is
    // moved, the field's as well as the pop-up's.
    const QPoint margin = field->geometry().topLeft() - field->frameGeometry().topLeft();
    const QPoint asked = popup->geometry().topLeft() - margin;
    // QRect::right() is the last column inside, x + 179 for a field 180 wide. Adding 1 gives the
    // edge, which the pop-up's own edge must meet.
    QCOMPARE(asked.x() + popup->width(), anchor.right() + 1);
    // The pop-up starts on the field's last pixel row, so the two overlap by one row.
    QCOMPARE(asked.y(), anchor.bottom());

    // No room below: above the field.
    popup->hide();
    // At y 1000 a field 28 high leaves about 12 pixels of usable screen below it. The move may
    // take effect late, hence the wait before the click.
    field->move(100, 1000);
    QTRY_VERIFY(field->mapToGlobal(QPoint(0, 0)).y() >= 1000);
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    // The comparison allows one frame margin, because the platform shifts the pop-up's contents by
    // that much.
    QVERIFY(qAbs(popup->geometry().bottom() + 1 - field->mapToGlobal(QPoint(0, 0)).y()) <= margin.y());
}

void tst_CalendarFields::shouldOpenNothingWhenReadOnly()
{
    auto dateTime = ShownField(std::make_unique<CDateTimeEdit>(nullptr));
    auto date = ShownField(std::make_unique<CDateEdit>(nullptr));
    auto day = ShownField(std::make_unique<CYearMonthDayEdit>(nullptr));
    QVERIFY(dateTime && date && day);
    // Tries both ways of opening, the arrow and the text. A pop-up is made only on opening, so
    // finding no child of either type proves that none was opened.
    for (QDateTimeEdit* field : std::initializer_list<QDateTimeEdit*>{dateTime.get(), date.get(), day.get()}) {
        field->setReadOnly(true);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(field));
        QTest::mouseClick(field->findChild<QLineEdit*>(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!field->findChild<CComplexCalendarTimePopup*>());
        QVERIFY(!field->findChild<CCalendarTimePopup*>());
    }
}

void tst_CalendarFields::shouldToggleTheDatePopupFromItsText()
{
    ScopedCalendarClock clock(kMidMay);
    auto field = ShownField(std::make_unique<CDateEdit>(nullptr));
    QVERIFY(field);
    QCOMPARE(field->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    QLineEdit* line = field->findChild<QLineEdit*>();
    QSignalSpy update(field.get(), &CDateEdit::SignalUpdateFirstDayOfWeek);

    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    auto* popup = field->findChild<CComplexCalendarTimePopup*>();
    QVERIFY(popup && popup->isVisible());
    // The date-only form of the shared pop-up has a fixed height and hides its time row.
    QCOMPARE(popup->height(), 297);
    QVERIFY(popup->GetTimeEdit()->isHidden());
    QCOMPARE(update.count(), 1);

    // Click B then A: the field shows A.
    ClickDay(popup->GetCalendarWidget(), QDate(2024, 5, 22));
    ClickDay(popup->GetCalendarWidget(), QDate(2024, 5, 18));
    // The field follows the clicks before Confirm is pressed, and the last click wins.
    QCOMPARE(field->date(), QDate(2024, 5, 18));
    QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
    QVERIFY(!popup->isVisible());

    // Closed by Confirm, the next press on the text only resets the toggle; the one after opens.
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!popup->isVisible());
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(popup->isVisible());
    popup->hide();

    // The drop-down path shows it without the first-day signal.
    QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    QVERIFY(popup->isVisible());
    // Three presses on the text gave three signals, although one of them opened nothing. The arrow
    // added none.
    QCOMPARE(update.count(), 3);
}

void tst_CalendarFields::shouldEndTheRightAlignedDatePopup174PixelsRight_data()
{
    QTest::addColumn<int>("width");
    // Carried as an int and cast back to the flag in the test.
    QTest::addColumn<int>("alignment");
    QTest::newRow("narrow, right") << 120 << int(Qt::AlignRight);
    QTest::newRow("wide, right") << 300 << int(Qt::AlignRight);
    QTest::newRow("wide, centred") << 300 << int(Qt::AlignHCenter);
}

void tst_CalendarFields::shouldEndTheRightAlignedDatePopup174PixelsRight()
{
    QFETCH(int, width);
    QFETCH(int, alignment);
    ScopedScreens screens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
    CDateEdit field;
    field.SetAlignment(static_cast<Qt::AlignmentFlag>(alignment));
    field.resize(width, 28);
    field.move(400, 100);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));

    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(&field));

    auto* popup = field.findChild<CComplexCalendarTimePopup*>();
    const int margin = field.geometry().left() - field.frameGeometry().left();
    // The pop-up's last column is 174 pixels right of the field's left edge, whatever the field's
    // width or alignment. That is 55 pixels past the end of a field 120 wide, but well inside one
    // 300 wide.
    QCOMPARE(popup->geometry().left() - margin + popup->width() - 1, field.mapToGlobal(QPoint(0, 0)).x() + 174);
    QCOMPARE(popup->height(), 297);
}

void tst_CalendarFields::shouldKeepADayWhoseMidnightIsSkipped()
{
    // In Cairo the clocks went from 00:00 to 01:00 on 26 April 2024, so a date kept as midnight of
    // that day names a time that does not exist.
    ScopedTimeZone zone("Africa/Cairo");
    CYearMonthDayEdit day(QDate(2024, 4, 26), nullptr);
    QCOMPARE(day.date(), QDate(2024, 4, 26));
    CDateEdit date;
    date.setDate(QDate(2024, 4, 26));
    QCOMPARE(date.date(), QDate(2024, 4, 26));

    // The day key steps 25 to 26.
    day.setDate(QDate(2024, 4, 25));
    // stepBy changes the current section, so the day has to be selected first.
    day.setCurrentSection(QDateTimeEdit::DaySection);
    day.stepBy(1);
    QCOMPARE(day.date(), QDate(2024, 4, 26));
}

void tst_CalendarFields::shouldStartTheDateTimeFieldOnTodaysFirstInstant_data()
{
    AddSkippedMidnightRows();
}

void tst_CalendarFields::shouldStartTheDateTimeFieldOnTodaysFirstInstant()
{
    // The names fetched here must match the columns that AddSkippedMidnightRows adds.
    QFETCH(QByteArray, zone);
    QFETCH(QDate, today);
    QFETCH(QTime, firstInstant);
    ScopedTimeZone timeZone(zone);
    ScopedCalendarClock clock(QDateTime(today, QTime(9, 0)));

    CDateTimeEdit field(nullptr);

    // The field starts at the beginning of the day, not at the clock's 09:00. Where midnight is
    // skipped, that is the first time that exists.
    QCOMPARE(field.dateTime(), QDateTime(today, firstInstant));
    QCOMPARE(field.findChild<QLineEdit*>()->text(), QDateTime(today, firstInstant).toString("yyyy/MM/dd hh:mm:ss"));
}

void tst_CalendarFields::shouldShowTimesInTimeOrderRightToLeft_data()
{
    QTest::addColumn<QString>("how");
    // The direction can come from the application, from the parent at construction, or from a
    // parent given later. A field that looks at it only when built would miss the last.
    QTest::newRow("application right to left") << "application";
    QTest::newRow("child of a right-to-left window") << "child";
    QTest::newRow("moved into a right-to-left window") << "moved";
}

void tst_CalendarFields::shouldShowTimesInTimeOrderRightToLeft()
{
    QFETCH(QString, how);
    ScopedCalendarClock clock(kMidMay);
    if (how == QLatin1String("application"))
        qApp->setLayoutDirection(Qt::RightToLeft);
    // A failed comparison leaves the function early, so the guard restores the direction for the
    // tests that follow.
    const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    QWidget* parent = how == QLatin1String("child") ? &window : nullptr;
    auto* time = new CTimeEdit(QTime(20, 20, 50), parent);
    auto* dateTime = new CDateTimeEdit(QDateTime(QDate(2024, 5, 15), QTime(20, 20, 50)), parent);
    // Also hands the fields to the window, which deletes them. It comes before show() because a
    // widget given a new parent is hidden until shown again.
    time->setParent(&window);
    dateTime->setParent(&window);
    dateTime->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // With its sections reversed the text would read 50:20:20.
    QCOMPARE(time->findChild<QLineEdit*>()->text(), QStringLiteral("20:20:50"));
    QCOMPARE(time->sectionAt(0), QDateTimeEdit::HourSection);
    QCOMPARE(dateTime->findChild<QLineEdit*>()->text(), QStringLiteral("2024/05/15 20:20:50"));
    QCOMPARE(dateTime->sectionAt(0), QDateTimeEdit::YearSection);
    // The key steps the section it is in, read in time order.
    time->setFocus();
    time->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(time, Qt::Key_Up);
    // Only the hour moves, 20 to 21. A field that mistook the position of its sections would step
    // another part.
    QCOMPARE(time->time(), QTime(21, 20, 50));
}

void tst_CalendarFields::shouldCommitAPickInACell()
{
    // The day picked below has no midnight in this zone, so the date must survive the field, the
    // delegate and the model.
    ScopedTimeZone zone("Africa/Cairo");
    ScopedCalendarClock clock(QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QDate(2024, 4, 20), Qt::EditRole);
    QTableView view;
    FieldDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(400, 200);
    view.setColumnWidth(0, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.edit(model.index(0, 0));
    auto* editor = view.findChild<CYearMonthDayEdit*>();
    QVERIFY(editor);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, ArrowCenter(editor));
    auto* popup = editor->findChild<CCalendarTimePopup*>();
    QVERIFY(popup && popup->isVisible());
    // Opening the pop-up moves the focus, and a styled delegate closes an editor that loses it to
    // a widget outside. The editor has to outlast that, as the rest of the test uses its pointer.
    QTRY_VERIFY(view.findChild<CYearMonthDayEdit*>());
    ClickDay(popup->m_pCalendar, QDate(2024, 4, 26));
    QCOMPARE(editor->date(), QDate(2024, 4, 26));

    QVERIFY(view.findChild<CYearMonthDayEdit*>());
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate handles Return through a queued call, so the model changes a little later.
    QTRY_COMPARE(model.data(model.index(0, 0), Qt::EditRole).toDate(), QDate(2024, 4, 26));
}

void tst_CalendarFields::shouldCommitADateTimePickedInACell()
{
    ScopedCalendarClock clock(kMidMay);
    QStandardItemModel model(1, 1);
    // The day differs from the clock's and the time is not a full hour, so the check at the end
    // shows that the pick changed the day alone and kept 07:45.
    model.setData(model.index(0, 0), QDateTime(QDate(2024, 5, 10), QTime(7, 45)), Qt::EditRole);
    QTableView view;
    FieldDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(400, 200);
    view.setColumnWidth(0, 220);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.edit(model.index(0, 0));
    auto* editor = view.findChild<CDateTimeEdit*>();
    QVERIFY(editor);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, ArrowCenter(editor));
    auto* popup = editor->findChild<CComplexCalendarTimePopup*>();
    QVERIFY(popup && popup->isVisible());
    ClickDay(popup->GetCalendarWidget(), QDate(2024, 5, 12));
    QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);

    // The editor outlives its pop-up and commits the pick.
    QVERIFY(view.findChild<CDateTimeEdit*>());
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(model.data(model.index(0, 0), Qt::EditRole).toDateTime(), QDateTime(QDate(2024, 5, 12), QTime(7, 45)));
}

void tst_CalendarFields::shouldHideTheWeekPopupOnAPressOutside()
{
    ScopedCalendarClock clock(kMidMay);
    CCalendarDatePopup popup(nullptr);
    popup.SetFirstDayOfWeek(Qt::Monday);
    popup.SetDateTime(kMidMay);
    popup.move(100, 100);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // The Monday of the week of 15 May carries the mark while the pop-up is open. Once it is
    // hidden the colour is invalid, so the mark has been removed.
    QCOMPARE(popup.GetCalendarWidget()->GetDayColorByTickType(QDate(2024, 5, 13)), QColor(0, 0, 0, 20));

    // Relative to the pop-up's corner at 100, 100, so this is a point up and to the left, outside
    // the window.
    QTest::mousePress(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));

    QTRY_VERIFY(!popup.isVisible());
    QVERIFY(!popup.GetCalendarWidget()->GetDayColorByTickType(QDate(2024, 5, 13)).isValid());
}

void tst_CalendarFields::shouldLeaveNoWidgetBehindAfterManyOpenings()
{
    ScopedCalendarClock clock(kMidMay);
    const int before = QApplication::allWidgets().size();
    for (int cycle = 0; cycle < 1000; ++cycle) {
        // The field is destroyed at the end of each turn without its pop-up being closed first, so
        // the pop-up has to go with it.
        auto field = std::make_unique<CDateTimeEdit>(nullptr);
        QTest::mouseClick(field.get(), Qt::LeftButton, Qt::NoModifier, ArrowCenter(field.get()));
    }
    // No event loop runs here to carry out deleteLater calls. They are flushed first, or widgets
    // waiting for deletion would be counted as left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::allWidgets().size(), before);
}

// Makes the QApplication that the widgets need and runs the slots. The include below is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_CalendarFields)
#include "tst_CalendarFields.moc"
