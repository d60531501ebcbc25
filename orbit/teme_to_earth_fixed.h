// From SGP4's TEME frame to the earth-fixed frame of geodesy.h.
#pragma once

#include "orbit/julian_date.h"
#include "orbit/teme.h"

namespace varnolt::orbit {

/// A position in the earth-centred, earth-fixed frame (metres).
struct EarthFixedM {
  double x, y, z;
};

/// A velocity as seen turning with the earth (metres per second).
struct EarthFixedMPerS {
  double x, y, z;
};

struct EarthFixedState {
  EarthFixedM position;
  EarthFixedMPerS velocity;
};

/// The earth's rotation rate (radians per second) that the velocity is
/// reduced by.
inline constexpr double kEarthRotationRadPerS = 7.29211514670698e-5;

/// Turns `teme` about the pole by Greenwich mean sidereal time 1982 at `t`,
/// with UT1 taken as UTC (up to 0.9 s of rotation, 0.4 km
/// at geostationary distance) and no polar motion (under 15 m at the
/// surface), and takes out the earth's rotation from the velocity.
EarthFixedState TemeToEarthFixed(const TemeState& teme, JulianDateUtc t);

}  // namespace varnolt::orbit
