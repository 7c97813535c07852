/*
 * Opens, places and hides the pickers of a calendar panel and keeps the panel's cover in step with
 * them. Opening one checks its button, hides the other pickers, makes the picker on first use,
 * sets its page, shows it and then puts the panel's cover in place of the calendar's. Later
 * changes come back through the picker's SignalPopup to FollowPopup. The picker pointers belong to
 * the caller and are filled in by reference, so a null pointer means that the picker has still to
 * be made and connected.
 */
#include "calendar/CalendarPickers_p.h"

#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarWidget.h"
#include "calendar/MonthTimeEditPopup_p.h"
#include "calendar/YearTimeEditPopup_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

namespace TalvoGUIToolkit {
namespace CalendarPickers {

namespace {

const char kCoverShown[] = "background-color: rgba(38, 38, 38, 102); border: none;";
const char kCoverHidden[] = "background: transparent; border: none;";

// The calendar's page slots are protected (hosts connect them by name); this opens them to the
// pickers' connections.
struct CalendarSlots : CCalendarWidget
{
    // Naming the slot through the derived class passes the access check, yet the pointer's type is
    // that of the class declaring the slot. The connections can therefore take a plain
    // CCalendarWidget, and no CalendarSlots object is needed.
    static constexpr auto kMonthChanged = &CalendarSlots::OnMonthChanged;
    static constexpr auto kSelectedMonth = &CalendarSlots::OnSelectedMonth;
    static constexpr auto kYearChanged = &CalendarSlots::OnYearChanged;
    static constexpr auto kSelectedYear = &CalendarSlots::OnSelectedYear;
};

// The calendar's position is in its parent's coordinates while the picker is placed in the
// panel's, so the calendar has to sit directly in the panel. With the calendar at (0, 0), a bar of
// 30 and a gap of 1, the picker goes to (0, 31).
QPoint NewPickerPosition(const Panel& panel)
{
    const CCalendarWidget* calendar = panel.calendar;
    return QPoint(calendar->x(), calendar->y() + calendar->GetTittleFrameHeight() + panel.gap);
}

template <typename Picker>
void FollowPicker(const Panel& panel, Picker* picker)
{
    // The Panel is captured by value, since the caller's may be a temporary. Its pointers must
    // stay valid as long as the connection, which ends with the picker or the panel widget,
    // whichever goes first.
    QObject::connect(picker, &Picker::SignalPopup, panel.widget,
                     [panel](bool isPopup) { FollowPopup(panel, isPopup); });
    picker->move(NewPickerPosition(panel));
}

// The panel's cover instead of the calendar's, with the calendar's triangle under the picker's button.
void CoverForPicker(const Panel& panel, void (CCalendarWidget::*placeTriangle)())
{
    FollowPopup(panel, true);
    (panel.calendar->*placeTriangle)();
    panel.calendar->OnPopup(false);
}

// The sheet set again would repolish the cover for nothing, each time a pop-up closes.
void SetCoverSheet(QFrame* cover, const char* sheet)
{
    const QString text = QLatin1String(sheet);
    if (cover->styleSheet() != text)
        cover->setStyleSheet(text);
}

} // namespace

QFrame* CreateCover(QWidget* parent)
{
    auto* cover = new QFrame(parent);
    cover->hide();
    cover->setAutoFillBackground(true);
    cover->setStyleSheet(QLatin1String(kCoverHidden));
    return cover;
}

void ShowCover(QFrame* cover, const QPoint& topLeft, const QSize& minimumSize)
{
    cover->show();
    cover->setMinimumSize(minimumSize);
    cover->move(topLeft);
    SetCoverSheet(cover, kCoverShown);
}

void HideCover(QFrame* cover)
{
    cover->hide();
    SetCoverSheet(cover, kCoverHidden);
}

void HidePickers(std::initializer_list<QWidget*> pickers)
{
    for (QWidget* picker : pickers) {
        if (picker)
            picker->hide();
    }
}

void FollowPopup(const Panel& panel, bool isPopup)
{
    const int barHeight = panel.calendar->GetTittleFrameHeight();
    if (isPopup) {
        // The cover's minimum height leaves out the bar: a panel 297 high with a bar of 30 asks
        // for at least 267.
        ShowCover(panel.cover, QPoint(0, barHeight + panel.gap),
                  QSize(panel.widget->width(), panel.widget->height() - barHeight));
    } else {
        HideCover(panel.cover);
    }
}

bool ShowMonthPicker(const Panel& panel, CMonthTimeEditPopup*& picker, MonthOpening opening,
                     std::initializer_list<QWidget*> others)
{
    CCalendarWidget* calendar = panel.calendar;
    calendar->SetMonthButtonChecked(true);
    calendar->SetYearButtonChecked(false);
    HidePickers(others);
    // Noted before the picker is made, because afterwards the pointer no longer tells a first
    // opening from a later one.
    const bool made = !picker;
    if (made) {
        picker = new CMonthTimeEditPopup(panel.widget);
        FollowPicker(panel, picker);
        QObject::connect(picker, &CMonthTimeEditPopup::SignalMonthChanged, calendar, CalendarSlots::kMonthChanged);
        QObject::connect(picker, &CMonthTimeEditPopup::SignalSelectedMonth, calendar, CalendarSlots::kSelectedMonth);
    }
    // Refreshed at each opening, as the calendar may have moved to another year since the last
    // one.
    picker->m_strYear = QString::number(calendar->GetYearShown());
    if (opening == MonthOpening::SelectMonth)
        picker->SetCurrentText(QString::number(calendar->GetMonthShown()));
    picker->show();
    // With FirstUnderCalendarCover the first call returns true here and leaves the panel's cover
    // alone; the second finds the picker made, goes on to the panel's cover and returns false.
    if (made && opening == MonthOpening::FirstUnderCalendarCover)
        return true;
    CoverForPicker(panel, &CCalendarWidget::SetMonthTrianglePosition);
    return false;
}

void ShowYearPicker(const Panel& panel, CYearTimeEditPopup*& picker, std::initializer_list<QWidget*> others)
{
    CCalendarWidget* calendar = panel.calendar;
    calendar->SetMonthButtonChecked(false);
    calendar->SetYearButtonChecked(true);
    HidePickers(others);
    if (!picker) {
        picker = new CYearTimeEditPopup(panel.widget);
        FollowPicker(panel, picker);
        QObject::connect(picker, &CYearTimeEditPopup::SignalYearChanged, calendar, CalendarSlots::kYearChanged);
        QObject::connect(picker, &CYearTimeEditPopup::SignalSelectedYear, calendar, CalendarSlots::kSelectedYear);
        // The first opening starts on this year's page.
        picker->SetCurrentText(QString::number(CCalendarClock::Today().year()));
    } else {
        picker->SetCurrentText(QString::number(calendar->GetYearShown()));
    }
    picker->show();
    CoverForPicker(panel, &CCalendarWidget::SetYearTrianglePosition);
}

// False has two meanings for the caller: a picker was opened and the press is used up, or closing
// the pickers destroyed the panel. In both cases the panel's default handling must not run.
bool PressOnPanel(const Panel& panel, const QPoint& position, const std::function<void()>& openMonth,
                  const std::function<void()>& openYear, const std::function<void()>& close)
{
    if (panel.calendar->GetMonthLabelRect().contains(position)) {
        openMonth();
        return false;
    }
    if (panel.calendar->GetYearLabelRect().contains(position)) {
        openYear();
        return false;
    }
    // The guard is taken before close, which can reach slots that delete the panel; panel.widget
    // itself would still look valid afterwards.
    QPointer<QWidget> self(panel.widget);
    close();
    return !self.isNull();
}

} // namespace CalendarPickers
} // namespace TalvoGUIToolkit
