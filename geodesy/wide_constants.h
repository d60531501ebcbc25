// Constants of the wide (x87 80-bit) arithmetic the geodesy steps compute in.
#pragma once

#include "fpenv/wide.h"

namespace varnolt {

/// π rounded to the wide format.
inline constexpr Wide kPi = 3.1415926535897932385L;

/// 180/π to 20 significant digits, used at full wide precision: a double
/// constant turns identical positions into an elevation of "-0.0".
inline constexpr Wide kDegreesPerRadian = 57.295779513082320877L;

}  // namespace varnolt
