// A satellite's footprint: the circle on the earth from which it stands on
// the horizon, at elevation 0.
#pragma once

#include <vector>

#include "map/geo_point.h"

namespace varnolt::map {

/// The sphere the footprint is worked out on: WGS-84's mean radius
/// (2a + b) / 3 (metres).
inline constexpr double kFootprintEarthRadiusM = 6371008.8;

/// The footprint's half-angle at the earth's centre, acos(R / (R + h)), for
/// a satellite `heightM` (metres) up; 0 at or below the ground (degrees).
double FootprintHalfAngleDeg(double heightM);

/// The footprint's radius along the ground: R times the half-angle (metres).
double FootprintRadiusM(double heightM);

/// The footprint of a satellite `heightM` (metres) above `under`: a closed
/// ring of points FootprintRadiusM along geodesics from `under` on WGS-84,
/// one every degree of bearing. For all that the model is a sphere, the
/// satellite stands within 0.07 degrees of the horizon about the ellipsoid
/// normal at every point for heights up to 800 km, and within 0.3 degrees
/// up to geostationary height. Empty at or below the ground.
std::vector<GeoPoint> Footprint(GeoPoint under, double heightM);

}  // namespace varnolt::map
