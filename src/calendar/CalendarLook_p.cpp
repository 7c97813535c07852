/*
 * Works out where text sits in a cell and draws a small dot from four single points.
 */
#include "calendar/CalendarLook_p.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace TalvoGUIToolkit {
namespace CalendarLook {

QRect CenteredTextRect(const QString& text, const QRect& cell, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    // With a cell 40 wide and text 13 wide the offset is (39 - 13) / 2 = 13. Text wider than the
    // cell gives a negative offset and overhangs.
    const int x = cell.left() + ((cell.width() - 1) - width) / 2;
    const int y = cell.top() + ((cell.height() - 1) - height) / 2;
    return QRect(x, y, width, height);
}

void DrawDot(QPainter* painter, const QRect& rect, int dotTop)
{
    // A width of 40 puts the dot in columns 19 and 20.
    const int cx = rect.left() + rect.width() / 2;
    const int top = rect.top() + dotTop;
    painter->drawPoint(cx, top);
    painter->drawPoint(cx - 1, top);
    painter->drawPoint(cx, top + 1);
    painter->drawPoint(cx - 1, top + 1);
}

} // namespace CalendarLook
} // namespace TalvoGUIToolkit
