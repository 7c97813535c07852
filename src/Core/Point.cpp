/*
 * Holds two integer coordinates and tests their signs. The two tests are not opposites: (0, 5) and
 * (-1, 5) pass neither, so a failed IsPlusPoint() does not mean a minus point.
 */
#include "Core/Point.h"

#include <QtCore/QPoint>

namespace TalvoGUIToolkit {

CPoint::CPoint() = default;

CPoint::CPoint(int x, int y)
    : x(x)
    , y(y)
{
}

CPoint::CPoint(const CPoint& other) = default;
CPoint::CPoint(CPoint&& other) noexcept = default;
CPoint& CPoint::operator=(const CPoint& other) = default;
CPoint& CPoint::operator=(CPoint&& other) noexcept = default;

CPoint& CPoint::operator=(const QPoint& point)
{
    x = point.x();
    y = point.y();
    return *this;
}

bool CPoint::IsPlusPoint() const
{
    return x >= 1 && y >= 1;
}

bool CPoint::IsMinusPoint() const
{
    return x < 0 && y < 0;
}

} // namespace TalvoGUIToolkit
