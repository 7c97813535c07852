#ifndef TALVOGUITOOLKIT_TIMELINE_TIMERECTITEM_H
#define TALVOGUITOOLKIT_TIMELINE_TIMERECTITEM_H

#include <QtCore/QPoint>
#include <QtGui/QBrush>

namespace TalvoGUIToolkit {

// One record segment of a row: x values on the time axis, y values in pixel rows (or vertical-axis
// units). nX and nWidth are its pixels at the last relayout.
struct TimeRectItem
{
    QPoint ptTopLeft;
    QPoint ptBottomRight;
    QBrush brush;
    int nType = 0;
    int nX = 0;
    int nWidth = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_TIMERECTITEM_H
