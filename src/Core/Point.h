#ifndef TALVOGUITOOLKIT_CORE_POINT_H
#define TALVOGUITOOLKIT_CORE_POINT_H

#include "TalvoGUIToolkitGlobal.h"

class QPoint;

namespace TalvoGUIToolkit {

// A pair of integers with sign tests; a point with a zero coordinate passes neither test.
class TALVOGUITOOLKIT_EXPORT CPoint
{
public:
    CPoint();
    CPoint(int x, int y);
    CPoint(const CPoint& other);
    CPoint(CPoint&& other) noexcept;
    CPoint& operator=(const CPoint& other);
    CPoint& operator=(CPoint&& other) noexcept;
    CPoint& operator=(const QPoint& point);

    // x >= 1 and y >= 1.
    bool IsPlusPoint() const;
    // x < 0 and y < 0.
    bool IsMinusPoint() const;

    int x = 0;
    int y = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_POINT_H
