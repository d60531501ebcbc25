// Whether a satellite is in the earth's shadow, with the shadow taken as a
// cylinder of the earth's equatorial radius along the Sun's direction.
//
// The true umbra is a cone that narrows by about 0.0047 of the distance
// behind the earth's centre, and the penumbra widens as much: the cylinder's
// edge lies within about 35 km of both for low orbits (a few seconds of a
// low orbit's time) and 200 km at geostationary height, plus up to 21 km
// for the earth's flattening.
#pragma once

#include "ephemeris/sun_direction_cache.h"

namespace varnolt {

/// The earth's equatorial radius, the shadow's (metres).
inline constexpr double kShadowRadiusM = 6378137.0;

/// Whether the point (`x`, `y`, `z`, earth-fixed metres) is outside the
/// cylinder behind the earth away from the Sun at `sun`.
bool Sunlit(double x, double y, double z, const EarthFixedDirection& sun);

}  // namespace varnolt
