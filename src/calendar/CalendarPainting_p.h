#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARPAINTING_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARPAINTING_P_H

#include <QtGui/QColor>
#include <QtCore/QRect>
#include <QtCore/QSize>

#include <initializer_list>

class QFont;
class QFrame;
class QPainter;
class QString;
class QWidget;

namespace TalvoGUIToolkit {

class CCalendarWidget;
class CYearTimeEditPopup;

// The look the month grid and the pickers share.
namespace CalendarLook {

const QColor kAccent(245, 62, 67);
const QColor kDayText(51, 51, 51);
constexpr int kTextPixelSize = 12;

// The text's box centred in cell, truncating toward the top left as the grid always did.
QRect CenteredTextRect(const QString& text, const QRect& cell, const QFont& font);
// A 2 x 2 dot under the number, dotTop pixels below the top of rect, in the current pen.
void DrawDot(QPainter* painter, const QRect& rect, int dotTop);
// The dimming cover over a grid while a picker is open: shown at top left with at least that size,
// or hidden and transparent.
QFrame* CreateCover(QWidget* parent);
void ShowCover(QFrame* cover, const QPoint& topLeft, const QSize& minimumSize);
void HideCover(QFrame* cover);
// Hides the pickers that have been created (null ones are not made yet).
void HidePickers(std::initializer_list<QWidget*> pickers);
// The panels' year picker over calendar, with the year button checked and the others hidden. Made
// on first use as a child of owner (whose OnPopup(bool) slot follows its cover) at firstPosition,
// on this year's page; later on the shown year's page.
void ShowYearPicker(QWidget* owner, CCalendarWidget* calendar, CYearTimeEditPopup*& picker,
                    const QPoint& firstPosition, std::initializer_list<QWidget*> others);

} // namespace CalendarLook

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARPAINTING_P_H
