#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_GUIBASEWIDGET_P_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_GUIBASEWIDGET_P_H

// Internal to the library: the border zones of a cell, shared by the cell's resize cursors and
// the layout manager's choice of the border a press grabbed.

#include "WidgetLayout/GUIBaseWidget.h"

namespace TalvoGUIToolkit {

enum class CellBorderZone {
    None,
    Inner,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Left,
    Top,
    Right,
    Bottom
};

// The zone of `rect` (a cell's rect() or geometry()) that holds `point`: the area 2 pixels inside
// the edges first, then the corners and edges of the 2-pixel ring around it, whose corners reach
// 70/480 of the width in from the sides and 40/270 of the height in from the top and bottom.
// None for a point that no zone holds.
CellBorderZone GetCellBorderZone(const QRect& rect, const QPoint& point);
// The arrow for the inner area, the matching resize shape for the ring.
Qt::CursorShape GetCellBorderZoneCursor(CellBorderZone zone);

// `length` scaled by numerator / denominator (a fraction, a unit aspect: any positive ints), truncated;
// in 64 bits, so that no length or aspect overflows.
inline qint64 ScaledLength(int length, int numerator, int denominator)
{
    return qint64(numerator) * length / denominator;
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_GUIBASEWIDGET_P_H
