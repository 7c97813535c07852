#ifndef TALVOGUITOOLKIT_PICTURES_PICTURESIZES_P_H
#define TALVOGUITOOLKIT_PICTURES_PICTURESIZES_P_H

#include "Widgets/GuiFunctions_p.h"

#include <QtCore/QtGlobal>

namespace TalvoGUIToolkit {

// Internal to the library.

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
