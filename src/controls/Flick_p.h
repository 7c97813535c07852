#ifndef TALVOGUITOOLKIT_CONTROLS_FLICK_P_H
#define TALVOGUITOOLKIT_CONTROLS_FLICK_P_H

// Internal to the library: the arithmetic of a touch flick, shared by the touch scroll areas
// and the item views.

#include "Core/SaturatedInt_p.h"

namespace TalvoGUIToolkit {

// Slower touches (pixels per millisecond) end where the finger left the content.
constexpr double kMinFlickSpeed = 1.0;

struct Flick
{
    int distance;
    int steps;
};

// A motion at speed (pixels per ms, positive) that loses -acceleration (negative) every
// millisecond: the number of whole steps until it stops and the distance it covers meanwhile,
// at most limit pixels.
Flick ComputeFlick(double speed, double acceleration, double limit);

// A scroll value moved on by a flick distance, the way the content went: forward when the finger
// went up or left (fingerDelta not above 0), back otherwise; saturated at the ends of int.
int MoveAgainstFinger(int value, int fingerDelta, int distance);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_FLICK_P_H
