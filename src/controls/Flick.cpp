/*
 * Computes where a flick stops and applies that distance to a scroll value, keeping both inside
 * the range of int.
 */
#include "controls/Flick_p.h"

#include <QtCore/QtGlobal>

#include <cmath>

namespace TalvoGUIToolkit {

Flick ComputeFlick(double speed, double acceleration, double limit)
{
    const double steps = std::trunc(speed / -acceleration);
    double distance = steps * speed + acceleration * steps * steps / 2;
    // Speed 2 and acceleration -0.5 give 4 steps and 8 - 4 = 4 pixels; zero acceleration gives no
    // finite distance, so limit is taken.
    if (!std::isfinite(distance) || distance > limit)
        distance = limit;
    return {SaturatedInt(qMax(distance, 0.0)), SaturatedInt(steps)};
}

int MoveAgainstFinger(int value, int fingerDelta, int distance)
{
    return SaturatedInt(fingerDelta <= 0 ? double(value) + distance : double(value) - distance);
}

} // namespace TalvoGUIToolkit
