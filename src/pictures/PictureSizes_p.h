#ifndef TALVOGUITOOLKIT_PICTURES_PICTURESIZES_P_H
#define TALVOGUITOOLKIT_PICTURES_PICTURESIZES_P_H

#include <QtCore/QtGlobal>
#include <QtWidgets/qwidget.h>

namespace TalvoGUIToolkit {

// A size that the picture widgets hold unsigned or compute in 64 bits (a picture size, the height of
// all rows), as a widget takes it: 0 to the largest widget size. Internal to the library.
inline int BoundedWidgetExtent(qint64 extent)
{
    return int(qBound<qint64>(0, extent, QWIDGETSIZE_MAX));
}

// The columns of a picture grid in the width: pictures the gap apart, with room for the gap on either
// side of one picture; 0 when not one fits. The picture lists lay out and the picture group pages
// its lists by this one count. The picture width plus the gap is at least 1.
inline qint64 PictureGridColumns(qint64 width, qint64 pictureWidth, qint64 gap)
{
    if (width < pictureWidth + 2 * gap)
        return 0;
    return width / (pictureWidth + gap);
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICTURESIZES_P_H
