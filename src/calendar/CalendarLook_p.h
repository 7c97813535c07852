#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARLOOK_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARLOOK_P_H

#include <QtGui/QColor>
#include <QtCore/QRect>

class QFont;
class QPainter;
class QString;

namespace TalvoGUIToolkit {

// The look the month grid and the pickers share.
namespace CalendarLook {

const QColor kAccent(245, 62, 67);
const QColor kDayText(51, 51, 51);
constexpr int kTextPixelSize = 12;

// The text's box centred in cell, truncating toward the top left as the grid always did.
QRect CenteredTextRect(const QString& text, const QRect& cell, const QFont& font);
// A 2 x 2 dot under the number, dotTop pixels below the top of rect, in the current pen.
void DrawDot(QPainter* painter, const QRect& rect, int dotTop);

} // namespace CalendarLook

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARLOOK_P_H
