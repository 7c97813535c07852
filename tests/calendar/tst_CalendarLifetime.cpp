/*
 * Runs the calendar widgets, pickers, pop-ups and edit fields under two kinds of strain: a slot
 * that deletes the widget while its own signal is being sent, and long runs of extreme setter
 * values mixed with random input. Cases() holds hand-written rows of widget, signal and gesture,
 * while FuzzRows() pairs a factory with setters, so that deletion can be tried from signals no row
 * names. The Hostile helpers make the extreme values and the input helpers act on whatever is
 * shown, with QPointer guards because an input may destroy its own target. The clock is pinned
 * before a widget is created, and the widget is shown and exposed before a gesture is aimed at it
 * by geometry. Most checks are simply that the run ends without a crash; a few compare state, such
 * as the model's row count or a calendar being forgotten.
 */
#include "calendar/BeginEndCalendarTimePopup_p.h"
#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/RangeDateEdit.h"
#include "calendar/RangeDateLineEdit.h"
#include "calendar/RangeDateTimeEdit.h"
#include "calendar/YearMonthDayDoubleCalendarEdit.h"
#include "calendar/CalendarDateWidget.h"
#include "calendar/CalendarNotice_p.h"
#include "dialogs/InfoDlg.h"
#include "calendar/CalendarMonthWidget.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "calendar/CalendarDatePopup.h"
#include "calendar/CalendarTimePopup.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/DateEdit.h"
#include "calendar/DateTimeEdit.h"
#include "calendar/YearMonthDayEdit.h"
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/MonthTimeEditPopup_p.h"
#include "calendar/NewTableWidget.h"
#include "calendar/TimeEdit.h"
#include "calendar/YearTimeEditPopup_p.h"

#include "Button/CommandButton.h"
#include "Button/IconStatusButton.h"
#include "Button/PushButton.h"
#include "calendar/CalendarModel_p.h"
#include "calendar/CalendarView_p.h"

#include "EnUsLocale.h"
#include "FuzzInput.h"
#include "InputGestures.h"
#include "LifetimeTable.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"
#include "ScopedTimeZone.h"
#include "SignalFuzz.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <functional>

using namespace TalvoGUIToolkit;
using LifetimeTable::CallOne;
using LifetimeTable::DeleteOn;
using LifetimeTable::FuzzRow;
using LifetimeTable::Set;
using LifetimeTable::Setter;

namespace {

// The day and time the pinned clock gets in each test. The gestures aim at cells of May 2024 (the
// 6th, 9th, 15th and 20th) and at 2024 in the year picker, so moving this date means moving those
// literals as well.
const QDateTime kMidMay(QDate(2024, 5, 15), QTime(10, 30, 15));
// Steps for each signal of the every-signal mode: enough for the clicks to reach the pop-ups' buttons.
constexpr int kSignalRounds = 40;

// Asks the model for the date's row and column, turns them into an index and takes the middle of
// the cell the view draws for it. The point is in viewport coordinates, so it has to be used with
// Viewport() and not with the view or the calendar. The view must be laid out by then, which is
// why the tests wait for exposure first.
QPoint DayCenter(CCalendarWidget* calendar, const QDate& date)
{
    int row = -1;
    int column = -1;
    calendar->GetModel()->CellForDate(date, &row, &column);
    auto* view = calendar->findChild<CCalendarView*>(QStringLiteral("m_pView"));
    return view->visualRect(calendar->GetModel()->index(row, column)).center();
}

// An item view receives its mouse events through its viewport, so clicks and wheel turns are sent
// there. The child is found by its object name and is not checked for null, so renaming it breaks
// the gestures at run time and not at compile time.
QWidget* Viewport(CCalendarWidget* calendar)
{
    return calendar->findChild<CCalendarView*>(QStringLiteral("m_pView"))->viewport();
}

// Clicks the cell that shows exactly this text: with MatchExactly, "3" does not hit "13" or "30".
// The text has to be one the picker shows at that moment, since the click is aimed at the item's
// visible rectangle.
void PressItem(QWidget* picker, const QString& text)
{
    auto* table = picker->findChild<CNewTableWidget*>();
    QTableWidgetItem* item = table->findItems(text, Qt::MatchExactly).value(0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(item).center());
}

// Turns a character position into a point: the left edge of the line edit's contents, a margin of
// 4 pixels, then the width of the text before the position. With a text such as 10:30 and position
// 1 the click lands between the 1 and the 0, so inside the hours.
void ClickTimeSection(CTimeEdit* edit, int position)
{
    QLineEdit* line = edit->findChild<QLineEdit*>();
    const int x = line->contentsRect().left() + 4 + line->fontMetrics().horizontalAdvance(line->text().left(position));
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(x, line->height() / 2));
}

// Asks the style where a combo box of the field's size would have its arrow, so the point follows
// the platform's style in place of a fixed offset. It suits fields that draw their button as a
// combo box does.
QPoint ArrowCenter(QWidget* field)
{
    QStyleOptionComboBox option;
    // Copies the field's rectangle, direction and state into the option. The style works the arrow
    // out from that rectangle, so without this call the result would not depend on the field's
    // size.
    option.initFrom(field);
    return field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field).center();
}

// One row of the table: a widget, the signal whose slot deletes it and the user's gesture.
struct LifetimeCase
{
    // Makes the widget without a parent and does not show it; the test does that, after the clock
    // has been pinned.
    std::function<QWidget*()> create;
    // Ties the chosen signal to the callback that deletes the widget. It runs after the widget is
    // shown, so signals sent while it opens delete nothing.
    std::function<void(QWidget*, const std::function<void()>&)> connectDelete;
    // Acts on the shown widget. The widget may be gone when the deciding input returns, so that
    // input comes last, and what a later step needs is read beforehand.
    std::function<void(QWidget*)> gesture;
    // The signal is Qt's, sent from a Qt setter that goes on with the widget after it: only the
    // library's code after the setter can be checked, which ASan sees and memcheck would blame on Qt.
    bool fromQtSetter = false;
};

// A resize is clamped to the minimum and maximum size, so both limits are opened before the
// calendar gets the 232 by 250 pixels that the gestures and the random input work in.
QWidget* Calendar()
{
    auto* calendar = new CCalendarWidget;
    calendar->setMinimumSize(0, 0);
    calendar->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    calendar->resize(232, 250);
    return calendar;
}

// An unchecked cast, meant for widgets that came from Calendar().
CCalendarWidget* AsCalendar(QWidget* widget)
{
    return static_cast<CCalendarWidget*>(widget);
}

// Builds the whole table again at each call, creating no widget until a row's create runs. The
// keys serve both as the names of the test rows and as the way back to the case, so they must
// differ: a repeated key would silently replace the earlier row.
QMap<QString, LifetimeCase> Cases()
{
    QMap<QString, LifetimeCase> cases;
    // The 20th is not the clock's day, the 15th, so the click can bring a change of selection
    // along with the plain click. Three rows share it and delete the calendar from different
    // signals, hence at different points of the same click handling.
    const auto clickDay = [](QWidget* w) {
        QTest::mouseClick(Viewport(AsCalendar(w)), Qt::LeftButton, Qt::NoModifier,
                          DayCenter(AsCalendar(w), QDate(2024, 5, 20)));
    };
    cases["calendar day click, SignalClicked"] = {&Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalClicked),
                                                  clickDay};
    cases["calendar day click, SignalDateChanged"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalDateChanged), clickDay};
    cases["calendar day click, SignalSelectionChanged"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalSelectionChanged), clickDay};
    cases["calendar key, SignalChangeDate"] = {&Calendar,
                                               DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalChangeDate),
                                               [](QWidget* w) {
                                                   QTest::keyClick(w->findChild<CCalendarView*>(), Qt::Key_Right);
                                               }};
    // An angle delta of -120 is one notch of an ordinary wheel, turned towards the user, which is
    // enough to ask for another page.
    cases["calendar wheel, SignalYearMonthChanged"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalYearMonthChanged),
        [](QWidget* w) { InputGestures::Wheel(Viewport(AsCalendar(w)), QPoint(50, 50), -120); }};
    cases["calendar next button, SignalClicked"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalClicked), [](QWidget* w) {
            QTest::mouseClick(w->findChild<CIconStatusButton*>(QStringLiteral("m_pNextMonth")), Qt::LeftButton);
        }};
    cases["calendar month button, SignalMonthPopup"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalMonthPopup), [](QWidget* w) {
            QTest::mouseClick(w->findChild<CPushButton*>(QStringLiteral("m_pMonthButton")), Qt::LeftButton);
        }};
    cases["calendar drag, SignalDateChanged"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalDateChanged), [](QWidget* w) {
            CCalendarWidget* calendar = AsCalendar(w);
            QPointer<QWidget> viewport = Viewport(calendar);
            // Both points are worked out before the press. The slot may delete the calendar during
            // the drag, and the model and view they are read from would go with it.
            const QPoint from = DayCenter(calendar, QDate(2024, 5, 6));
            const QPoint to = DayCenter(calendar, QDate(2024, 5, 9));
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
            InputGestures::MoveHeld(viewport, to);
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        }};
    cases["calendar enter, SignalEnterCalendar"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalEnterCalendar), [](QWidget* w) {
            // Hands the view a bare Enter event, so the row does not depend on where the pointer
            // is. The next row reaches the same signal by moving the pointer.
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(w->findChild<CCalendarView*>(), &enter);
        }};
    cases["calendar pointer enter, SignalEnterCalendar"] = {
        &Calendar, DeleteOn<CCalendarWidget>(&CCalendarWidget::SignalEnterCalendar), [](QWidget* w) {
            CCalendarWidget* calendar = AsCalendar(w);
            // The first move parks the pointer 30 pixels above and to the left of the calendar, so
            // that the second one really crosses its edge. A pointer already inside would cause no
            // enter event.
            FuzzInput::MovePointer(calendar->mapToGlobal(QPoint(-30, -30)));
            FuzzInput::MovePointer(Viewport(calendar)->mapToGlobal(DayCenter(calendar, QDate(2024, 5, 15))));
        }};
    // The four picker rows press a text that a freshly built picker has to show: 7, 35, 3 and
    // 2024. The last one is the year of the pinned clock.
    cases["hour picker press"] = {[] { return new CHourTimeEditPopup; },
                                  DeleteOn<CHourTimeEditPopup>(&CHourTimeEditPopup::SignalTimeChanged),
                                  [](QWidget* w) { PressItem(w, QStringLiteral("7")); }};
    cases["minute picker press"] = {[] { return new CMinuteTimeEditPopup; },
                                    DeleteOn<CMinuteTimeEditPopup>(&CMinuteTimeEditPopup::SignalTimeChanged),
                                    [](QWidget* w) { PressItem(w, QStringLiteral("35")); }};
    cases["month picker press"] = {[] { return new CMonthTimeEditPopup; },
                                   DeleteOn<CMonthTimeEditPopup>(&CMonthTimeEditPopup::SignalMonthChanged),
                                   [](QWidget* w) { PressItem(w, QStringLiteral("3")); }};
    cases["year picker press"] = {[] { return new CYearTimeEditPopup; },
                                  DeleteOn<CYearTimeEditPopup>(&CYearTimeEditPopup::SignalSelectedYear),
                                  [](QWidget* w) { PressItem(w, QStringLiteral("2024")); }};
    // The click goes to the line edit inside the field, which covers the text and is what a user's
    // click there would reach.
    cases["time field click"] = {[] { return new CTimeEdit(QTime(10, 30), nullptr); },
                                 DeleteOn<CTimeEdit>(&CTimeEdit::SignalClicked), [](QWidget* w) {
                                     QTest::mouseClick(w->findChild<QLineEdit*>(), Qt::LeftButton, Qt::NoModifier,
                                                       QPoint(5, 5));
                                 }};
    // Starts the panel on 15 May at 10:30, so that a click on the 20th, a jump to 2 June or a new
    // hour is a real change. A setter that finds its value already in place may send no signal.
    const auto timePanel = [] {
        auto* panel = new CCalendarTimeWidget;
        panel->SetDateTime(QDateTime(QDate(2024, 5, 15), QTime(10, 30)));
        return panel;
    };
    cases["time panel confirm"] = {timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalDateChanged),
                                   [](QWidget* w) {
                                       QTest::mouseClick(static_cast<CCalendarTimeWidget*>(w)->GetConfirmBtn(),
                                                         Qt::LeftButton);
                                   }};
    cases["time panel day click"] = {
        timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalDatetimeChange), [](QWidget* w) {
            CCalendarWidget* calendar = static_cast<CCalendarTimeWidget*>(w)->GetCalendarWidget();
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
        }};
    cases["time panel Now"] = {timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalDatetimeChange),
                               [](QWidget* w) {
                                   QTest::mouseClick(static_cast<CCalendarTimeWidget*>(w)->GetCurrentBtn(),
                                                     Qt::LeftButton);
                               }};
    // QTest hands the press to the panel itself, whichever child covers the point, so the panel's
    // own handler sees it.
    cases["time panel press off the pickers"] = {
        timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalPopup),
        [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 290)); }};
    // Connects to the inner time field and not to the panel, which DeleteOn with a signal of the
    // panel's class cannot express. The panel dies while its own child is still sending
    // timeChanged, and that child dies with it.
    cases["time panel hour pick, the field's timeChanged"] = {
        timePanel,
        [](QWidget* w, const std::function<void()>& deleteIt) {
            QObject::connect(static_cast<CCalendarTimeWidget*>(w)->GetTimeEdit(), &QTimeEdit::timeChanged, w, deleteIt);
        },
        [](QWidget* w) {
            ClickTimeSection(static_cast<CCalendarTimeWidget*>(w)->GetTimeEdit(), 1);
            // The picker may appear some time after the click, so its showing is waited for. If it
            // never comes, the macro leaves the lambda here and the press below is not tried on a
            // null pointer.
            QTRY_VERIFY(w->findChild<CHourTimeEditPopup*>() && w->findChild<CHourTimeEditPopup*>()->isVisible());
            PressItem(w->findChild<CHourTimeEditPopup*>(), QStringLiteral("7"));
        }};
    cases["time panel Now, SignalSelectionDateChanged"] = {
        [] {
            // Another day than today, so that Now moves the selection.
            auto* panel = new CCalendarTimeWidget;
            // With the clock at 15 May 2024, a panel on 2 June has to move back a month when Now
            // is pressed.
            panel->SetDateTime(QDateTime(QDate(2024, 6, 2), QTime(8, 0)));
            return panel;
        },
        DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalSelectionDateChanged), [](QWidget* w) {
            QTest::mouseClick(static_cast<CCalendarTimeWidget*>(w)->GetCurrentBtn(), Qt::LeftButton);
        }};
    // No input at all: the signal is raised from within the setter, as a program would cause it.
    // Going from 15 May to 2 June changes both the day and the month shown.
    cases["time panel SetDateTime, SignalSelectionDateChanged"] = {
        timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalSelectionDateChanged), [](QWidget* w) {
            static_cast<CCalendarTimeWidget*>(w)->SetDateTime(QDateTime(QDate(2024, 6, 2), QTime(8, 0)));
        }};
    cases["time panel Up in the time field, SignalTimeChanged"] = {
        timePanel, DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalTimeChanged), [](QWidget* w) {
            CTimeEdit* edit = static_cast<CCalendarTimeWidget*>(w)->GetTimeEdit();
            // Puts the keyboard focus on the field before Up, the key with which a Qt spin box
            // steps its current section.
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Up);
        }};
    // The hiding itself has to raise the signal here. Nothing touches the panel after hide(),
    // since it may already be deleted when the call returns.
    cases["time panel hidden, SignalPopup"] = {timePanel,
                                               DeleteOn<CCalendarTimeWidget>(&CCalendarTimeWidget::SignalPopup),
                                               [](QWidget* w) { w->hide(); }};
    // The same start as the time panel's, so the click on the 20th below is a change here too. For
    // the Today row the panel already stands on the clock's day.
    const auto datePanel = [] {
        auto* panel = new CCalendarDateWidget;
        panel->SetDateTime(QDateTime(QDate(2024, 5, 15), QTime(10, 30)));
        return panel;
    };
    cases["date panel day click"] = {
        datePanel, DeleteOn<CCalendarDateWidget>(&CCalendarDateWidget::SignalDateTimeChanged), [](QWidget* w) {
            CCalendarWidget* calendar = static_cast<CCalendarDateWidget*>(w)->GetCalendarWidget();
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
        }};
    cases["date panel Today"] = {datePanel,
                                 DeleteOn<CCalendarDateWidget>(&CCalendarDateWidget::SignalDateTimeChanged),
                                 [](QWidget* w) {
                                     QTest::mouseClick(w->findChild<CPushButton*>(QStringLiteral("m_pCurrentTime")),
                                                       Qt::LeftButton);
                                 }};
    cases["date panel hidden, SignalPopup"] = {datePanel,
                                               DeleteOn<CCalendarDateWidget>(&CCalendarDateWidget::SignalPopup),
                                               [](QWidget* w) { w->hide(); }};
    cases["date panel confirm"] = {datePanel,
                                   DeleteOn<CCalendarDateWidget>(&CCalendarDateWidget::SignalClickedConfirmBtn),
                                   [](QWidget* w) {
                                       QTest::mouseClick(static_cast<CCalendarDateWidget*>(w)->GetConfirmBtn(),
                                                         Qt::LeftButton);
                                   }};
    // A press without a release. The fields are expected to open on the press, and the field may
    // no longer exist when a release would follow.
    const auto pressArrow = [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, ArrowCenter(w)); };
    cases["date-time field opening"] = {[] { return new CDateTimeEdit(nullptr); },
                                        DeleteOn<CDateTimeEdit>(&CDateTimeEdit::SignalUpdateFirstDayOfWeek), pressArrow};
    cases["date field opening from the text"] = {
        [] { return new CDateEdit(nullptr); }, DeleteOn<CDateEdit>(&CDateEdit::SignalUpdateFirstDayOfWeek),
        [](QWidget* w) { QTest::mousePress(w->findChild<QLineEdit*>(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }};
    cases["day field opening"] = {[] { return new CYearMonthDayEdit(nullptr); },
                                  DeleteOn<CYearMonthDayEdit>(&CYearMonthDayEdit::SignalUpdateFirstDayOfWeek),
                                  pressArrow};
    cases["calendar pop-up day click"] = {
        [] { return new CCalendarTimePopup(nullptr); }, DeleteOn<CCalendarTimePopup>(&CCalendarTimePopup::activated),
        [](QWidget* w) {
            CCalendarWidget* calendar = static_cast<CCalendarTimePopup*>(w)->m_pCalendar;
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
        }};
    // Escape can send both hidingCalendar and resetButton. Each has its own row, because once the
    // first one deletes the pop-up, nothing is left to show whether the second would be survived.
    cases["calendar pop-up Escape, hidingCalendar"] = {
        [] { return new CCalendarTimePopup(nullptr); },
        DeleteOn<CCalendarTimePopup>(&CCalendarTimePopup::hidingCalendar),
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }};
    cases["calendar pop-up Escape, resetButton"] = {[] { return new CCalendarTimePopup(nullptr); },
                                                    DeleteOn<CCalendarTimePopup>(&CCalendarTimePopup::resetButton),
                                                    [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }};
    cases["date-time pop-up Escape, SignalPopup"] = {
        [] { return new CComplexCalendarTimePopup(nullptr); },
        DeleteOn<CComplexCalendarTimePopup>(&CComplexCalendarTimePopup::SignalPopup),
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }};
    // A point of (-5, -5) lies outside the pop-up's rectangle. Qt sends presses outside an open
    // pop-up to that pop-up, with such coordinates, so the row plays a user clicking elsewhere.
    cases["week pop-up press outside, SignalPopup"] = {
        [] { return new CCalendarDatePopup(nullptr); }, DeleteOn<CCalendarDatePopup>(&CCalendarDatePopup::SignalPopup),
        [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5)); }};
    // Opens the field, picks the 20th and confirms. Qt sends dateTimeChanged just for a value that
    // differs from the old one, so the picked day must not be the one the field already holds. The
    // closing true marks the signal as one from a Qt setter.
    cases["date-time field OK in its pop-up, dateTimeChanged"] = {
        [] { return new CDateTimeEdit(nullptr); },
        [](QWidget* w, const std::function<void()>& deleteIt) {
            QObject::connect(static_cast<CDateTimeEdit*>(w), &QDateTimeEdit::dateTimeChanged, w, deleteIt);
        },
        [](QWidget* w) {
            QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, ArrowCenter(w));
            auto* popup = w->findChild<CComplexCalendarTimePopup*>();
            CCalendarWidget* calendar = popup->GetCalendarWidget();
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
            QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        }, true};
    // Starting on 1 January 2026, one page forward leads to February. The inner lambda captures
    // pressArrow by value because it is kept in the returned map and outlives the local it copies.
    cases["day field paging in its pop-up, dateChanged"] = {
        [] { return new CYearMonthDayEdit(QDate(2026, 1, 1), nullptr); },
        [](QWidget* w, const std::function<void()>& deleteIt) {
            QObject::connect(static_cast<CYearMonthDayEdit*>(w), &QDateEdit::dateChanged, w, deleteIt);
        },
        [pressArrow](QWidget* w) {
            // The page move selects February 1st, which the field follows.
            pressArrow(w);
            CCalendarWidget* calendar = w->findChild<CCalendarTimePopup*>()->m_pCalendar;
            QTest::mouseClick(calendar->findChild<QAbstractButton*>(QStringLiteral("m_pNextMonth")), Qt::LeftButton);
        },
        true};
    cases["date-time pop-up confirm"] = {
        [] { return new CComplexCalendarTimePopup(nullptr); },
        DeleteOn<CComplexCalendarTimePopup>(&CComplexCalendarTimePopup::SignalDateChanged), [](QWidget* w) {
            QTest::mouseClick(static_cast<CComplexCalendarTimePopup*>(w)->GetConfirmBtn(), Qt::LeftButton);
        }};
    cases["week pop-up day click"] = {
        [] { return new CCalendarDatePopup(nullptr); },
        DeleteOn<CCalendarDatePopup>(&CCalendarDatePopup::SignalDateTimeChanged), [](QWidget* w) {
            CCalendarWidget* calendar = static_cast<CCalendarDatePopup*>(w)->GetCalendarWidget();
            QTest::mouseClick(Viewport(calendar), Qt::LeftButton, Qt::NoModifier, DayCenter(calendar, QDate(2024, 5, 20)));
        }};
    // findChild returns the first match, so the search for the command button starts inside the
    // m_pTodayWidget child, and buttons elsewhere in the calendars cannot be taken for it.
    const auto confirmRange = [](QWidget* w) {
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("m_pTodayWidget"))->findChild<CCommandButton*>(),
                          Qt::LeftButton);
    };
    // The two confirm rows click the same button on widgets built with different second arguments:
    // false goes with SignalDateChanged, true with SignalClickedConfirmBtn.
    cases["begin/end confirm, SignalDateChanged"] = {
        [] { return new CBeginEndCalendarWidget(nullptr, false); },
        DeleteOn<CBeginEndCalendarWidget>(&CBeginEndCalendarWidget::SignalDateChanged), confirmRange};
    cases["begin/end confirm, SignalClickedConfirmBtn"] = {
        [] { return new CBeginEndCalendarWidget(nullptr, true); },
        DeleteOn<CBeginEndCalendarWidget>(&CBeginEndCalendarWidget::SignalClickedConfirmBtn), confirmRange};
    // Clicks the first visible button that is a direct child and returns at once. The click may
    // delete the field and its buttons, after which the remaining pointers in the list must not be
    // touched.
    const auto clickButton = [](QWidget* w) {
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    };
    cases["range date field opening"] = {[] { return new CRangeDateEdit; },
                                         DeleteOn<CRangeDateEdit>(&CRangeDateEdit::SignalUpdateFirstDayOfWeek),
                                         clickButton};
    cases["day range field opening by a press"] = {
        [] { return new CYearMonthDayDoubleCalendarEdit; },
        DeleteOn<CYearMonthDayDoubleCalendarEdit>(&CYearMonthDayDoubleCalendarEdit::SignalUpdateFirstDayOfWeek),
        [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }};
    cases["week field opening"] = {[] { return new CRangeDateLineEdit; },
                                   DeleteOn<CRangeDateLineEdit>(&CRangeDateLineEdit::SignalUpdateFirstDayOfWeek),
                                   clickButton};
    // For the range fields, which are line edits underneath: the cast is unchecked, so a row using
    // this must create a widget derived from QLineEdit. The signal is Qt's own, sent when the text
    // really changes, so these rows set fromQtSetter and choose ranges that alter the text.
    const auto deleteOnText = [](QWidget* w, const std::function<void()>& deleteIt) {
        QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, w, deleteIt);
    };
    cases["range date field set, textChanged"] = {
        [] { return new CRangeDateEdit; }, deleteOnText,
        [](QWidget* w) { static_cast<CRangeDateEdit*>(w)->SetDateRange(QDate(2024, 6, 1), QDate(2024, 6, 9)); }, true};
    cases["day range field set, textChanged"] = {
        [] { return new CYearMonthDayDoubleCalendarEdit; }, deleteOnText, [](QWidget* w) {
            static_cast<CYearMonthDayDoubleCalendarEdit*>(w)->SetDateRange(QDate(2024, 6, 1).startOfDay(),
                                                                            QDate(2024, 6, 9).startOfDay());
        }, true};
    cases["week field set, textChanged"] = {
        [] { return new CRangeDateLineEdit; }, deleteOnText,
        [](QWidget* w) { static_cast<CRangeDateLineEdit*>(w)->SetDateRange(QDate(2024, 6, 5).startOfDay()); }, true};
    cases["date-time range field set, textChanged"] = {
        [] { return new CRangeDateTimeEdit; }, deleteOnText, [](QWidget* w) {
            static_cast<CRangeDateTimeEdit*>(w)->SetDateTimeRangeShow(QDate(2024, 6, 1).startOfDay(),
                                                                      QDate(2024, 6, 9).startOfDay());
        }, true};
    // Opens the pop-up by a direct call in place of a click, then looks it up below the field. The
    // button is searched for inside m_pTodayWidget, as in confirmRange.
    cases["date-time range field confirm"] = {
        [] { return new CRangeDateTimeEdit; }, DeleteOn<CRangeDateTimeEdit>(&CRangeDateTimeEdit::SignalDateSelFinished),
        [](QWidget* w) {
            static_cast<CRangeDateTimeEdit*>(w)->ShowCalendar();
            auto* popup = w->findChild<CBeginEndCalendarTimePopup*>();
            QTest::mouseClick(popup->findChild<QWidget*>(QStringLiteral("m_pTodayWidget"))->findChild<CCommandButton*>(),
                              Qt::LeftButton);
        }};
    return cases;
}

// The calendar's drag selection: a press, moves with the button held, a release, at the child under the point.
void Drag(QWidget* root, QRandomGenerator& random)
{
    // bounded() needs a positive limit, so a size of 0 is raised to 1: a root 300 pixels wide
    // gives 0 to 299, one without width gives 0.
    const QPoint from(random.bounded(qMax(1, root->width())), random.bounded(qMax(1, root->height())));
    // childAt() returns null where no child covers the point, and the drag then goes to the root
    // itself.
    QWidget* target = root->childAt(from);
    if (!target)
        target = root;
    // The press may already delete the target. The guard is tested before the move and again
    // before the release, and a drag whose target is gone just ends.
    const QPointer<QWidget> guard(target);
    const QPoint pos = target->mapFrom(root, from);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, pos);
    // The move keeps the height of the press and changes x alone, within the target's width, so in
    // a month view it runs along one week. The release goes back to the point of the press.
    if (guard)
        InputGestures::MoveHeld(target, QPoint(random.bounded(qMax(1, target->width())), pos.y()));
    if (guard)
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, pos);
}

// `count` inputs as a user makes them over root, now and then a drag, then what they posted.
void RandomInput(QWidget* root, QRandomGenerator& random, int count)
{
    // A slot or a closing window may delete root in the middle of the run, so the loop condition
    // tests the guard before each input.
    const QPointer<QWidget> guard(root);
    for (int i = 0; i < count && guard; ++i) {
        // One input in six is a drag, on average; the others come from the shared generator of
        // single inputs.
        if (random.bounded(6) == 0)
            Drag(root, random);
        else
            FuzzInput::RandomInput(root, random);
    }
    // Runs even if root has gone, so that calls and events the inputs queued are handled before
    // the caller's next step and not during an unrelated one.
    QCoreApplication::processEvents();
}

// A click as a user aims it, on a shown button, day or picker cell of the widget or of a pop-up it
// opened, or on a field's drop-down arrow.
void AimedClick(QWidget* widget, QRandomGenerator& random)
{
    // Possible targets are gathered first, and one is drawn afterwards. A view counts as one entry
    // however many cells it has, so with four buttons and one table each is chosen one time in
    // five.
    QVector<QPair<QWidget*, QPoint>> targets;
    const auto anywhere = [&random](QWidget* target) {
        return QPoint(random.bounded(qMax(1, target->width())), random.bounded(qMax(1, target->height())));
    };
    // findChildren() descends through the whole tree, which includes pop-up windows parented to
    // the widget, so the buttons of an open pop-up are found as well.
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled())
            targets.append({button, anywhere(button)});
    }
    for (QAbstractItemView* view : widget->findChildren<QAbstractItemView*>()) {
        // A view is entered through its viewport, the widget that takes its mouse events.
        if (view->isVisible())
            targets.append({view->viewport(), anywhere(view->viewport())});
    }
    // Fields built on a spin box draw their drop-down arrow themselves and have no child button
    // for it, so the arrow is added as a point on the field.
    if (qobject_cast<QAbstractSpinBox*>(widget))
        targets.append({widget, ArrowCenter(widget)});
    // With nothing shown to aim at, the step passes without input. This also keeps bounded() from
    // being called with 0.
    if (targets.isEmpty())
        return;
    const QPair<QWidget*, QPoint> target = targets.at(random.bounded(targets.size()));
    // Opening or closing something on the press may destroy the target, so the release is sent
    // only if it still exists.
    const QPointer<QWidget> guard(target.first);
    QTest::mousePress(target.first, Qt::LeftButton, Qt::NoModifier, target.second);
    if (guard)
        QTest::mouseRelease(target.first, Qt::LeftButton, Qt::NoModifier, target.second);
}

// Santiago skips 2024-09-08 00:00, Cairo 2024-04-26 00:00.
QDate HostileDate(QRandomGenerator& random)
{
    // Cases 0 to 4 each come up one time in seven, and the draws 5 and 6 both fall to default.
    // Ordinary dates thus make two sevenths, enough for ranges to be usable now and then between
    // the extremes.
    switch (random.bounded(7)) {
    case 0:
        // A null date, which is also invalid: setters have to take a range with one or both ends
        // missing.
        return QDate();
    case 1:
        // Julian days -10000 to 9999, roughly 27 years either side of day 0, so far before year 1
        // and partly with negative day numbers.
        return QDate::fromJulianDay(random.bounded(-10000, 10000));
    case 2:
        // The upper limit of bounded() is excluded, so the offset is -3 to 3: from 28 December
        // 7999 to 3 January 8000.
        return QDate(7999, 12, 31).addDays(random.bounded(-3, 4));
    case 3:
        // The first day of year 1. QDate has no year 0, so the day before belongs to year -1, and
        // a plain subtraction of years across this edge goes wrong.
        return QDate(1, 1, 1);
    case 4:
        return random.bounded(2) ? QDate(2024, 9, 8) : QDate(2024, 4, 26);
    default:
        // Offsets of -800 to 799 days, that is from 23 October 2021 to 10 March 2026, near enough
        // to the clock's date to meet the shown months.
        return QDate(2024, 1, 1).addDays(random.bounded(-800, 800));
    }
}

// Pairs a hostile date with one of three times. An invalid date stays invalid in all three, so
// setters also receive invalid date-times. Whether midnight is skipped on a given day depends on
// the time zone in force, which is why the every-signal test sets one.
QDateTime HostileDateTime(QRandomGenerator& random)
{
    const QDate date = HostileDate(random);
    switch (random.bounded(3)) {
    case 0:
        // The first moment that exists on the day: in Santiago on 8 September 2024 that is 01:00,
        // as the clock jumps over midnight.
        return date.startOfDay();
    case 1:
        // Invalid on a day whose midnight is skipped.
        return QDateTime(date, QTime(0, 0));
    default:
        return QDateTime(date, QTime(random.bounded(24), random.bounded(60), random.bounded(60)));
    }
}

// 0 is no day; larger values would not fit Qt's enumeration at all.
Qt::DayOfWeek HostileDay(QRandomGenerator& random)
{
    // The draw is 0 to 7. Qt numbers Monday to Sunday 1 to 7, so one call in eight passes a value
    // that names no day.
    return static_cast<Qt::DayOfWeek>(random.bounded(0, 8));
}

QString HostileText(QRandomGenerator& random)
{
    // Texts that are no number, and numbers on both sides of a limit: 12 and 13 for months, 59 and
    // 60 for minutes. The largest and smallest 32-bit integers follow, then 99999999999, which
    // does not fit an int, so a conversion with toInt() fails.
    static const char* const texts[] = {"", "abc", "-1", "0", "7", "12", "13", "59", "60", "2024", "2147483647",
                                        "-2147483648", "99999999999"};
    // The array's length comes from its size, so a text added above is drawn without a change
    // here.
    return QString::fromLatin1(texts[random.bounded(int(sizeof(texts) / sizeof(texts[0])))]);
}

// A factory in the form FuzzRow takes, a plain function from host to widget. The host is the
// parent and so owns the result; showing it is left to the caller.
template <typename Widget>
QWidget* Child(QWidget* host)
{
    return new Widget(host);
}

// A pop-up window of the host, shown as its field shows it.
template <typename Popup>
QWidget* ShownPopup(QWidget* host)
{
    auto* popup = new Popup(host);
    // A pop-up is a window of its own, so move() takes screen coordinates even though it has a
    // parent. The host's geometry() is in the same system only while the host is a top-level
    // window.
    popup->move(host->geometry().topLeft() + QPoint(20, 20));
    popup->show();
    return popup;
}

// Has its own factory because the constructor takes a flag before the host, which the ShownPopup
// template cannot pass.
QWidget* ShownRangePopup(QWidget* host)
{
    auto* popup = new CBeginEndCalendarTimePopup(true, host);
    popup->show();
    return popup;
}

// Turns an arbitrary number into flags, so combinations and bits that no enumerator stands for
// reach the widgets too.
CBeginEndCalendarWidget::CalendarFlags HostileFlags(QRandomGenerator& random)
{
    return CBeginEndCalendarWidget::CalendarFlags(FuzzInput::Hostile(random));
}

// The list from which CallOne takes a setter, used by both the seeded test and the every-signal
// test. All arguments come from the one generator handed in, so a seed repeats a run. C++ leaves
// open which argument of a call is evaluated first, so another compiler may give the two ends of a
// range the draws in the other order.
QVector<Setter> CalendarSetters()
{
    using W = CCalendarWidget;
    return {
        Set<W>([](W* w, QRandomGenerator& r) { w->SetSelectedDate(HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetSelectedDate(HostileDate(r), HostileDate(r), HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDateRange(HostileDate(r), HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetMinimumDate(HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetMaximumDate(HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) {
            // The year is always hostile, while the month is a real one, 1 to 12, two times in
            // three. Were both always wild, few calls would get past a check of the month.
            w->SetCurrentYearMonth(FuzzInput::Hostile(r), r.bounded(3) ? r.bounded(1, 13) : FuzzInput::Hostile(r));
        }),
        Set<W>([](W* w, QRandomGenerator& r) {
            // Four equally likely steps, with default standing for 3. After an extreme date they
            // try to page beyond the ends of the calendar's range.
            switch (r.bounded(4)) {
            case 0: w->ShowNextMonth(); break;
            case 1: w->ShowPreviousMonth(); break;
            case 2: w->ShowNextYear(); break;
            default: w->ShowPreviousYear(); break;
            }
        }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetSelectionMode(W::SelectionMode(FuzzInput::Hostile(r))); }),
        Set<W>([](W* w, QRandomGenerator& r) {
            // The enumeration gets an arbitrary number, so the widget also meets header formats
            // that do not exist.
            w->SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat(FuzzInput::Hostile(r)));
        }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDayMarkColor(HostileDate(r), QColor(r.bounded(256), 0, 0)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetOtherDayShown(r.bounded(2)); }),
    };
}

// Also drives the date-time pop-up in FuzzRows(), as a CCalendarTimeWidget, so a call added here
// must make sense for both.
QVector<Setter> TimePanelSetters()
{
    using W = CCalendarTimeWidget;
    return {
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDateTime(HostileDateTime(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDateRange(HostileDate(r), HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator&) { w->SetCurrentTime(); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) {
            // Both ends are drawn on their own, so the range may run backwards or have an invalid
            // end.
            w->SetBeginCalendarRangeColor(HostileDateTime(r), HostileDateTime(r), Qt::red);
        }),
        Set<W>([](W* w, QRandomGenerator& r) {
            w->SetEndCalendarRangeColor(HostileDateTime(r), HostileDateTime(r), Qt::red);
        }),
        Set<W>([](W* w, QRandomGenerator& r) {
            // The four margins are drawn separately and may be negative or larger than the panel,
            // which leaves its layout little or no room.
            w->SetContentsMargins(FuzzInput::Hostile(r), FuzzInput::Hostile(r), FuzzInput::Hostile(r),
                                  FuzzInput::Hostile(r));
        }),
        Set<W>([](W* w, QRandomGenerator& r) { w->GetTimeEdit()->OnChangeTime(FuzzInput::Hostile(r)); }),
    };
}

// Shared with the week pop-up, which FuzzRows() drives as a CCalendarDateWidget.
QVector<Setter> DatePanelSetters()
{
    using W = CCalendarDateWidget;
    return {
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDateTime(HostileDateTime(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDateRange(HostileDate(r), HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); }),
    };
}

// Shared with the begin/end pop-up. Dates and limits are drawn independently, so a range may lie
// outside the limits set just before, or the limits may be reversed.
QVector<Setter> BeginEndSetters()
{
    using W = CBeginEndCalendarWidget;
    return {
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDate(HostileDate(r), HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDateTime(HostileDateTime(r), HostileDateTime(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetCalendarFlag(HostileFlags(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDateRange(HostileDate(r), HostileDate(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetDateTimeRange(HostileDateTime(r), HostileDateTime(r)); }),
        Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); }),
        Set<W>([](W* w, QRandomGenerator&) { w->ResetTodayDate(); }),
    };
}

// Maps a row name to a factory and the setters to call on what it makes. The test builds the map
// once for the names and again to fetch its row. No widget exists until the row's make is called,
// so the order of the rows has no effect on the run.
QMap<QString, FuzzRow> FuzzRows()
{
    QMap<QString, FuzzRow> rows;
    rows["month calendar"] = {Child<CCalendarWidget>, CalendarSetters()};
    rows["month table"] = {Child<CCalendarMonthWidget>,
                           {Set<CCalendarMonthWidget>([](CCalendarMonthWidget* w, QRandomGenerator& r) {
                               w->SetSelectedDate(HostileDate(r));
                           })}};
    rows["hour picker"] = {Child<CHourTimeEditPopup>,
                           {Set<CHourTimeEditPopup>([](CHourTimeEditPopup* w, QRandomGenerator& r) {
                                w->SetCurrentText(HostileText(r));
                            }),
                            Set<CHourTimeEditPopup>([](CHourTimeEditPopup* w, QRandomGenerator& r) {
                                w->SetYearAndMonth(FuzzInput::Hostile(r), FuzzInput::Hostile(r));
                            })}};
    rows["minute picker"] = {Child<CMinuteTimeEditPopup>,
                             {Set<CMinuteTimeEditPopup>([](CMinuteTimeEditPopup* w, QRandomGenerator& r) {
                                 w->SetCurrentText(HostileText(r));
                             })}};
    rows["month picker"] = {Child<CMonthTimeEditPopup>,
                            {Set<CMonthTimeEditPopup>([](CMonthTimeEditPopup* w, QRandomGenerator& r) {
                                w->SetCurrentText(HostileText(r));
                            })}};
    rows["year picker"] = {Child<CYearTimeEditPopup>,
                           {Set<CYearTimeEditPopup>([](CYearTimeEditPopup* w, QRandomGenerator& r) {
                                w->SetCurrentText(HostileText(r));
                            }),
                            Set<CYearTimeEditPopup>([](CYearTimeEditPopup* w, QRandomGenerator& r) {
                                // Pages the years either way with equal chance, so the shown years
                                // wander instead of running off in one direction.
                                if (r.bounded(2))
                                    w->OnNextClicked();
                                else
                                    w->OnPrevClicked();
                            })}};
    rows["time edit"] = {Child<CTimeEdit>,
                         {Set<CTimeEdit>([](CTimeEdit* w, QRandomGenerator& r) {
                              w->setTime(QTime(r.bounded(24), r.bounded(60), r.bounded(60)));
                          }),
                          Set<CTimeEdit>([](CTimeEdit* w, QRandomGenerator& r) {
                              // Half the calls draw -1 to 3, just around the few sections a time
                              // has, and the other half use a hostile index far from them.
                              w->setCurrentSectionIndex(r.bounded(2) ? r.bounded(-1, 4) : FuzzInput::Hostile(r));
                          }),
                          Set<CTimeEdit>([](CTimeEdit* w, QRandomGenerator& r) {
                              // Half the calls draw 0 to 59. Those all fit minutes, but from 24 on
                              // they are too large for an hour, so the section in use decides
                              // whether the value is valid.
                              w->OnChangeTime(r.bounded(2) ? r.bounded(60) : FuzzInput::Hostile(r));
                          })}};
    rows["date-time panel"] = {Child<CCalendarTimeWidget>, TimePanelSetters()};
    rows["date panel"] = {Child<CCalendarDateWidget>, DatePanelSetters()};
    rows["begin/end calendar"] = {Child<CBeginEndCalendarWidget>, BeginEndSetters()};
    {
        using W = CCalendarTimePopup;
        // The first setter uses the calendar through the pop-up's pointer, which holds because the
        // second puts in a new calendar and never null. The third turns the pop-up's visibility
        // over, so the calendar gets replaced both while the pop-up is open and while it is
        // hidden.
        rows["calendar pop-up"] = {
            ShownPopup<W>,
            {Set<W>([](W* w, QRandomGenerator& r) {
                 // The remembered date and the selection are drawn separately, so the pop-up meets
                 // an old date that does not match what its calendar shows.
                 w->m_oldDate = HostileDate(r);
                 w->m_pCalendar->SetSelectedDate(HostileDate(r));
             }),
             Set<W>([](W* w, QRandomGenerator&) { w->SetCalendarWidget(new CCalendarWidget); }),
             Set<W>([](W* w, QRandomGenerator&) { w->setVisible(!w->isVisible()); })}};
    }
    // The pop-ups reuse the panels' setter lists and differ in the factory: they are shown as
    // windows of their own at an offset from the host.
    rows["date-time pop-up"] = {ShownPopup<CComplexCalendarTimePopup>, TimePanelSetters()};
    rows["week pop-up"] = {ShownPopup<CCalendarDatePopup>, DatePanelSetters()};
    rows["begin/end pop-up"] = {ShownRangePopup, BeginEndSetters()};
    {
        using W = CDateTimeEdit;
        rows["date-time field"] = {
            Child<W>,
            {Set<W>([](W* w, QRandomGenerator&) { w->ClearDateTime(); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetAlignment(r.bounded(2) ? Qt::AlignLeft : Qt::AlignRight); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setDateRange(HostileDate(r), HostileDate(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setDateTime(HostileDateTime(r)); })}};
    }
    {
        using W = CDateEdit;
        rows["date field"] = {
            Child<W>,
            {Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetAlignment(r.bounded(2) ? Qt::AlignLeft : Qt::AlignHCenter); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setDateRange(HostileDate(r), HostileDate(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setDate(HostileDate(r)); })}};
    }
    {
        using W = CYearMonthDayEdit;
        rows["year-month-day field"] = {
            Child<W>,
            {Set<W>([](W* w, QRandomGenerator& r) { w->setDate(HostileDate(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->setDateRange(HostileDate(r), HostileDate(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); })}};
    }
    {
        using W = CRangeDateEdit;
        rows["range date field"] = {
            Child<W>,
            {Set<W>([](W* w, QRandomGenerator& r) { w->SetDateRange(HostileDate(r), HostileDate(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetCalendarFlag(HostileFlags(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetCustom(HostileText(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); })}};
    }
    {
        using W = CYearMonthDayDoubleCalendarEdit;
        rows["day range field"] = {
            Child<W>,
            {Set<W>([](W* w, QRandomGenerator& r) { w->SetDateRange(HostileDateTime(r), HostileDateTime(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetCalendarFlag(HostileFlags(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetCustom(HostileText(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); })}};
    }
    {
        using W = CRangeDateLineEdit;
        rows["week field"] = {
            Child<W>,
            {Set<W>([](W* w, QRandomGenerator& r) { w->SetDateRange(HostileDateTime(r)); }),
             Set<W>([](W* w, QRandomGenerator&) { w->FisrtInitRangeTime(); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetCustom(HostileText(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); })}};
    }
    {
        using W = CRangeDateTimeEdit;
        rows["date-time range field"] = {
            Child<W>,
            {Set<W>([](W* w, QRandomGenerator& r) { w->SetDateTimeRange(HostileDateTime(r), HostileDateTime(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetDateTimeRangeShow(HostileDateTime(r), HostileDateTime(r)); }),
             Set<W>([](W* w, QRandomGenerator& r) {
                 // Two independent draws, so the minimum can be later than the maximum, and either
                 // can be invalid.
                 QDateTime minimum = HostileDateTime(r);
                 QDateTime maximum = HostileDateTime(r);
                 w->SetMinMaxTime(minimum, maximum);
             }),
             Set<W>([](W* w, QRandomGenerator& r) { w->SetFirstDayOfWeek(HostileDay(r)); }),
             Set<W>([](W* w, QRandomGenerator&) { w->ShowCalendar(); })}};
    }
    return rows;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added. The slot without such a partner runs once, and initTestCase runs ahead of them
// all.
class tst_CalendarLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldSurviveASlotDeletingTheWidget_data();
    void shouldSurviveASlotDeletingTheWidget();
    void shouldForgetAPopupCalendarTheHostDeleted();
    void shouldSurviveHostileCallsAndInput_data();
    void shouldSurviveHostileCallsAndInput();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
};

void tst_CalendarLifetime::initTestCase()
{
    // Done before the first widget is created, so all of them see the same locale. PressItem
    // matches cells by their exact text and would miss them if numbers were written differently.
    DropPlatformNoise();
    UseEnUsLocale();
}

void tst_CalendarLifetime::shouldSurviveASlotDeletingTheWidget_data()
{
    // Only the name goes into the data table. The case holds std::function members, and the test
    // fetches it again from a new Cases() by that name.
    LifetimeTable::AddNameRows("name", Cases().keys());
}

// Shows the widget, connects the deleting slot, makes the gesture and waits for the widget to be
// gone. A signal that never comes fails the test too, so a row cannot pass by doing nothing.
void tst_CalendarLifetime::shouldSurviveASlotDeletingTheWidget()
{
    QFETCH(QString, name);
    // Has to stand before create(): a widget that reads the date while being built must already
    // see May 2024.
    ScopedCalendarClock clock(kMidMay);
    const LifetimeCase testCase = Cases().value(name);
    // Decided before the widget exists, so skipping leaves nothing to clean up.
    if (testCase.fromQtSetter && qEnvironmentVariableIsSet("TALVO_MEMCHECK"))
        QSKIP("Qt's setter goes on with the widget after its own signal");

    QPointer<QWidget> widget = testCase.create();
    widget->show();
    // The gestures take their points from laid-out geometry, so they must not start until the
    // window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    // The slot captures the QPointer by reference and reads it when the signal arrives. The local
    // outlives the wait below, so a late signal still finds it.
    testCase.connectDelete(widget, [&widget] { delete widget.data(); });

    testCase.gesture(widget);

    // Keeps the event loop running while it waits, so a signal sent from a timer or a queued call
    // counts as well as one sent within the gesture.
    QTRY_VERIFY(widget.isNull());
}

// Opens the pop-up once, gives it a calendar, deletes that calendar from outside, then opens it
// empty and finally with a new one. The steps build on one another: the pop-up is looked up after
// the first opening, and it is hidden before each new press so that the press opens it again.
void tst_CalendarLifetime::shouldForgetAPopupCalendarTheHostDeleted()
{
    ScopedCalendarClock clock(kMidMay);
    // 3 May is not the clock's 15 May, so the comparison at the end can tell a date handed over by
    // the field from a new calendar's idea of today.
    CYearMonthDayEdit field(QDate(2024, 5, 3), nullptr);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QTest::mousePress(&field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(&field));
    auto* popup = field.findChild<CCalendarTimePopup*>();
    QVERIFY(popup);
    popup->hide();

    // The host hands in a calendar and deletes it again.
    auto* calendar = new CCalendarWidget;
    popup->SetCalendarWidget(calendar);
    delete calendar;
    // The pop-up did not take part in the deletion, so its pointer has to clear itself. A dangling
    // one would not be null here and would be used on the next opening.
    QVERIFY(!popup->m_pCalendar);

    // Opening without a calendar shows the empty pop-up; the next calendar takes its place.
    QTest::mousePress(&field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(&field));
    QVERIFY(popup->isVisible());
    popup->hide();
    popup->SetCalendarWidget(new CCalendarWidget);
    QVERIFY(popup->m_pCalendar);
    QTest::mousePress(&field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(&field));
    // Passes only if the opening gave the field's date to the calendar that was put in afterwards.
    QCOMPARE(popup->m_pCalendar->GetSelectedDate(), QDate(2024, 5, 3));
}

void tst_CalendarLifetime::shouldSurviveHostileCallsAndInput_data()
{
    // Each name selects a branch of the test and comes with seeds. The pickers have no comparison
    // of their own: they take the final else, as would a name misspelt here.
    FuzzInput::AddWidgetSeedRows({"calendar", "time panel", "date panel", "pickers", "fields", "begin/end", "range fields"});
}

// Each branch builds its widgets, then spends 40 rounds on a setter with hostile values followed
// by some random input. The generator starts from the row's seed, so a failing row can be run
// again with the same draws.
void tst_CalendarLifetime::shouldSurviveHostileCallsAndInput()
{
    QFETCH(QString, widget);
    QFETCH(quint32, seed);
    ScopedCalendarClock clock(kMidMay);
    QRandomGenerator random(seed);
    constexpr int kRounds = 40;

    if (widget == QLatin1String("calendar")) {
        // A failed QVERIFY or QCOMPARE returns from the test at once, and the owner then still
        // deletes the calendar.
        std::unique_ptr<QWidget> owner(Calendar());
        auto* calendar = AsCalendar(owner.get());
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        const QVector<Setter> setters = CalendarSetters();
        for (int round = 0; round < kRounds; ++round) {
            CallOne(setters, calendar, random);
            RandomInput(owner.get(), random, 3);
            // Whatever date, page or header format was set, six week rows must follow the first
            // day row: with m_nFirstRow at 1 the model has 7 rows. A month can touch six weeks, so
            // fewer rows could not show it in full.
            QCOMPARE(calendar->GetModel()->rowCount(), calendar->GetModel()->m_nFirstRow + 6);
        }
        // Renders the calendar into a pixmap straight away, so the painting code meets the final
        // state even if no paint event was delivered.
        owner->grab();
    } else if (widget == QLatin1String("time panel")) {
        CCalendarTimeWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QVector<Setter> setters = TimePanelSetters();
        for (int round = 0; round < kRounds; ++round) {
            CallOne(setters, &panel, random);
            RandomInput(&panel, random, 4);
        }
    } else if (widget == QLatin1String("date panel")) {
        CCalendarDateWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QVector<Setter> setters = DatePanelSetters();
        for (int round = 0; round < kRounds; ++round) {
            CallOne(setters, &panel, random);
            RandomInput(&panel, random, 4);
        }
    } else if (widget == QLatin1String("begin/end")) {
        // Sends the widget's notices to a function that drops them while the rounds run. The sink
        // is set through a free function and not on the widget, so it is emptied again after the
        // loop, before another row starts.
        SetCalendarNoticeSink([](const struInfoTipsData&) {});
        CBeginEndCalendarWidget range(nullptr, true);
        range.show();
        QVERIFY(QTest::qWaitForWindowExposed(&range));
        const QVector<Setter> setters = BeginEndSetters();
        for (int round = 0; round < kRounds; ++round) {
            // One round in six confirms instead of setting something. The slot is called by name
            // through the meta-object, so no button has to be hit, but a renamed slot would be
            // noticed neither by the compiler nor by a check here.
            if (random.bounded(6) == 0)
                QMetaObject::invokeMethod(&range, "OnClickedConfirmBtn");
            else
                CallOne(setters, &range, random);
            RandomInput(&range, random, 4);
        }
        SetCalendarNoticeSink({});
    } else if (widget == QLatin1String("range fields")) {
        SetCalendarNoticeSink([](const struInfoTipsData&) {});
        // The four fields share one host, 30 pixels apart in a height of 130, so the random input
        // can move from one field to another and leave a pop-up of the first behind.
        QWidget host;
        auto* days = new CRangeDateEdit(&host);
        auto* wholeDays = new CYearMonthDayDoubleCalendarEdit(&host);
        auto* week = new CRangeDateLineEdit(&host);
        auto* times = new CRangeDateTimeEdit(&host);
        wholeDays->move(0, 30);
        week->move(0, 60);
        times->move(0, 90);
        host.resize(300, 130);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int round = 0; round < kRounds; ++round) {
            // Seven equally likely steps, with default standing for 6. An invalid hostile date
            // gives an invalid startOfDay(), so the date-time setters see those too.
            switch (random.bounded(7)) {
            case 0: days->SetDateRange(HostileDate(random), HostileDate(random)); break;
            case 1: wholeDays->SetDateRange(HostileDate(random).startOfDay(), HostileDate(random).startOfDay()); break;
            case 2: week->SetDateRange(HostileDate(random).startOfDay()); break;
            case 3: times->SetDateTimeRangeShow(HostileDate(random).startOfDay(), HostileDate(random).startOfDay()); break;
            case 4: week->SetFirstDayOfWeek(HostileDay(random)); break;
            case 5: days->SetCalendarFlag(HostileFlags(random)); break;
            default: times->ShowCalendar(); break;
            }
            RandomInput(&host, random, 3);
            // Pop-ups are windows parented to a field, so they turn up among the host's children
            // and isWindow() tells them from ordinary ones. Hiding them each round lets the next
            // input reach the fields again and takes the hiding path under changing state.
            for (QWidget* popup : host.findChildren<QWidget*>()) {
                if (popup->isWindow())
                    popup->hide();
            }
        }
        SetCalendarNoticeSink({});
    } else if (widget == QLatin1String("fields")) {
        // Three fields on one host, 40 pixels apart. The setters are spread over them, so one
        // field's pop-up may be used just after another field has changed.
        QWidget host;
        auto* dateTime = new CDateTimeEdit(&host);
        auto* date = new CDateEdit(&host);
        auto* day = new CYearMonthDayEdit(&host);
        date->move(0, 40);
        day->move(0, 80);
        host.resize(240, 120);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int round = 0; round < kRounds; ++round) {
            switch (random.bounded(6)) {
            case 0: dateTime->ClearDateTime(); break;
            case 1: dateTime->SetFirstDayOfWeek(HostileDay(random)); break;
            case 2: date->SetAlignment(random.bounded(2) ? Qt::AlignLeft : Qt::AlignHCenter); break;
            case 3: day->setDate(HostileDate(random)); break;
            case 4: dateTime->setDateRange(HostileDate(random), HostileDate(random)); break;
            default: date->SetFirstDayOfWeek(HostileDay(random)); break;
            }
            // Clicks the date-time field's arrow in each round, so the random input that follows
            // has a pop-up to meet.
            QTest::mouseClick(dateTime, Qt::LeftButton, Qt::NoModifier, ArrowCenter(dateTime));
            RandomInput(&host, random, 3);
            for (QWidget* popup : host.findChildren<QWidget*>()) {
                if (popup->isWindow())
                    popup->hide();
            }
        }
    } else {
        // The final branch puts the pickers and the month table on one host in two columns, the
        // second starting at x = 240.
        QWidget host;
        auto* hours = new CHourTimeEditPopup(&host);
        auto* minutes = new CMinuteTimeEditPopup(&host);
        auto* months = new CMonthTimeEditPopup(&host);
        auto* years = new CYearTimeEditPopup(&host);
        auto* table = new CCalendarMonthWidget(&host);
        minutes->move(0, 170);
        months->move(0, 270);
        years->move(240, 0);
        table->move(240, 100);
        host.resize(480, 380);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int round = 0; round < kRounds; ++round) {
            // One text goes to all four pickers in a round, so it may fit one and not another: 13
            // is an hour but no month, and 2024 is a year but no minute.
            const QString text = HostileText(random);
            hours->SetCurrentText(text);
            hours->SetYearAndMonth(FuzzInput::Hostile(random), FuzzInput::Hostile(random));
            minutes->SetCurrentText(text);
            months->SetCurrentText(text);
            years->SetCurrentText(text);
            table->SetSelectedDate(HostileDate(random));
            if (random.bounded(2))
                years->OnNextClicked();
            else
                years->OnPrevClicked();
            RandomInput(&host, random, 4);
        }
    }
}

void tst_CalendarLifetime::shouldSurviveDeletionFromEverySignal_data()
{
    // One row for each factory in FuzzRows(), so a widget added there is covered without a change
    // here.
    LifetimeTable::AddNameRows("widget", FuzzRows().keys());
}

// Hands the row's factory and a step function to DeleteFromEverySignal, together with a fixed seed
// of 1 and the number of steps. The fixed seed keeps the draws the same from run to run.
void tst_CalendarLifetime::shouldSurviveDeletionFromEverySignal()
{
    QFETCH(QString, widget);
    // A zone whose midnight is skipped, as the hostile dates' 2024-09-08.
    ScopedTimeZone zone("America/Santiago");
    // The zone and the clock are both set before the factory runs, so no widget is built under the
    // machine's own settings.
    ScopedCalendarClock clock(kMidMay);
    SetCalendarNoticeSink([](const struInfoTipsData&) {});
    // value() returns a copy, which outlives the temporary map. The step function refers to it, so
    // it must stay alive until the call below is over.
    const FuzzRow row = FuzzRows().value(widget);
    // A setter or a click where the user aims it, as often.
    SignalFuzz::DeleteFromEverySignal(
        row.make,
        [&row](QWidget* w, QRandomGenerator& r) {
            // Aimed clicks get at what a user can reach, and setters at what a program can. Mixing
            // them evenly lets a click open a pop-up that a setter then changes while it is open.
            if (r.bounded(2))
                AimedClick(w, r);
            else
                CallOne(row.setters, w, r);
        },
        1u, kSignalRounds);
    // Empties the sink again, as it would otherwise go on dropping notices after this row.
    SetCalendarNoticeSink({});
}

// Creates the application object the widgets need and runs the class. The moc output is included
// below because a class with Q_OBJECT that is defined in a source file needs its generated code in
// the same translation unit.
QTEST_MAIN(tst_CalendarLifetime)
#include "tst_CalendarLifetime.moc"
