// The value a member's double holds until it is given one, and its test.
#pragma once

#include <cmath>

const double kUnsetDouble = -123456789012345.0;

// True when value still holds the unset value (a difference below 0.000001).
inline bool IsUnsetDouble(double value)
{
    return std::fabs(value - kUnsetDouble) < 0.000001;
}
