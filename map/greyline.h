// The day/night terminator: where the Sun's centre is on the geometric
// horizon (the plane normal to the ellipsoid), and the night side.
#pragma once

#include <vector>

#include "map/geo_point.h"
#include "map/projection.h"

namespace varnolt::map {

/// A position in the earth-centred, earth-fixed frame (metres).
struct EarthFixedM {
  double X, Y, Z;
};

/// The terminator and the night side within a map's view.
struct Greyline {
  std::vector<std::vector<MapPoint>> Terminator;  ///< its visible pieces
  /// The night side as rings to fill by the even-odd rule.
  std::vector<std::vector<MapPoint>> NightRings;
};

/// The Sun's geometric elevation (degrees) at `p` on the ellipsoid, about the
/// ellipsoid normal, for the Sun's centre at `sun`.
double SunElevationDeg(GeoPoint p, EarthFixedM sun);

/// The greyline seen from the projection's home, out to `viewRadiusM`
/// (metres). Along each of 720 bearings from home the Sun's elevation
/// changes sign once before the antipode; the crossing is found to within a
/// metre, so terminator points lie within 0.001 degrees of the horizon.
Greyline FindGreyline(const HomeProjection& projection, double viewRadiusM, EarthFixedM sun);

/// Whether `p` lies inside `rings` by the even-odd rule.
bool InsideRings(const std::vector<std::vector<MapPoint>>& rings, MapPoint p);

}  // namespace varnolt::map
