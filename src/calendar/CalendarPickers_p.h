#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARPICKERS_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARPICKERS_P_H

#include <QtCore/QPoint>
#include <QtCore/QSize>

#include <functional>
#include <initializer_list>

class QFrame;
class QWidget;

namespace TalvoGUIToolkit {

class CCalendarWidget;
class CMonthTimeEditPopup;
class CYearTimeEditPopup;

// The dimming covers and the pickers that the calendar and its panels open over the month grid.
namespace CalendarPickers {

// The dimming cover over a grid while a picker is open: shown at top left with at least that size,
// or hidden and transparent.
QFrame* CreateCover(QWidget* parent);
void ShowCover(QFrame* cover, const QPoint& topLeft, const QSize& minimumSize);
void HideCover(QFrame* cover);
// Hides the pickers that have been created (null ones are not made yet).
void HidePickers(std::initializer_list<QWidget*> pickers);

// What the pickers of a calendar panel use: the panel, its calendar and its cover. gap: the
// distance of the cover and of the month and year pickers below the calendar's navigation bar.
struct Panel
{
    QWidget* widget;
    CCalendarWidget* calendar;
    QFrame* cover;
    int gap;
};

// The panel's OnPopup(bool): its cover over the calendar below the navigation bar, or hidden.
void FollowPopup(const Panel& panel, bool isPopup);
// How a panel's month picker opens: with the shown month selected and under the panel's cover (the
// time panel), or without a selection and, the first time, under the calendar's own cover, which
// the panel then shows (the week panel).
enum class MonthOpening { SelectMonth, FirstUnderCalendarCover };
// The panel's month picker, with the month button checked and the others hidden. Made on first use
// as a child of the panel below the navigation bar, the panel's cover following it. True when the
// panel is to show the calendar's cover.
bool ShowMonthPicker(const Panel& panel, CMonthTimeEditPopup*& picker, MonthOpening opening,
                     std::initializer_list<QWidget*> others);
// The panel's year picker, with the year button checked and the others hidden, under the panel's
// cover. Made on first use as ShowMonthPicker's, on this year's page; later on the shown year's.
void ShowYearPicker(const Panel& panel, CYearTimeEditPopup*& picker, std::initializer_list<QWidget*> others);
// A press on a panel: on the calendar's month or year button it opens that picker, elsewhere it
// closes the pickers. True when the press goes on to the panel's default handling.
bool PressOnPanel(const Panel& panel, const QPoint& position, const std::function<void()>& openMonth,
                  const std::function<void()>& openYear, const std::function<void()>& close);

} // namespace CalendarPickers

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARPICKERS_P_H
