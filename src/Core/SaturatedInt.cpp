/*
 * Converts a double to int, checking NaN and the range before the cast, because casting such
 * values is undefined behaviour in C++.
 */
#include "Core/SaturatedInt_p.h"

#include <cmath>
#include <limits>

namespace TalvoGUIToolkit {

int SaturatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace TalvoGUIToolkit
