// The model's marker for a double that has no value yet, shared by the members that keep such fields
// (beam spans, walls, spandrels, columns).
#pragma once

#include <cmath>

const double RB_UNSET_DOUBLE = -123456789012345.0;

inline bool IsUnsetDouble(double value) { return std::fabs(value - RB_UNSET_DOUBLE) < 0.000001; }
