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

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICTURESIZES_P_H
