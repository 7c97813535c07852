#ifndef TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_P_H
#define TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_P_H

// Internal to the library. The symbol is exported only so that the library's own tests and
// benchmarks can reach it under hidden visibility; hosts do not include this header.

#include "Widgets/GuiFunctions.h"

#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/qwidget.h>

#include <climits>

namespace TalvoGUIToolkit {

// A length that a setter stores (a margin, a spacing, an offset), bounded either way by the largest
// widget size: the sums and differences of a few such lengths stay inside int. Takes a sum worked
// out in 64 bits as well.
inline int BoundedLength(qint64 length)
{
    return int(qBound<qint64>(-QWIDGETSIZE_MAX, length, QWIDGETSIZE_MAX));
}

// A size that a setter stores, or one worked out in 64 bits: 0 to the largest widget size.
inline int BoundedExtent(qint64 extent)
{
    return int(qBound<qint64>(0, extent, QWIDGETSIZE_MAX));
}

// Qt's sliders and scroll bars divide by their span, which must fit an int: a wider range keeps its
// minimum. Called on a range change; true when it narrowed the range, which changed the range again.
inline bool NarrowSpanToInt(QAbstractSlider* slider)
{
    if (qint64(slider->maximum()) - slider->minimum() <= INT_MAX)
        return false;
    slider->setMaximum(int(slider->minimum() + qint64(INT_MAX)));
    return true;
}

// Seconds from UTC to local time now, positive east of Greenwich, daylight saving included.
TALVOGUITOOLKIT_EXPORT int GetTimeZoneOffset();

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_P_H
