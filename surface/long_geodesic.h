// The long geodesic between two points on the WGS-84 ellipsoid: the one that
// leaves home roughly opposite the short path and goes the other way round.
#pragma once

#include <optional>

namespace varnolt {

/// Where a long geodesic starts and how long it is.
struct LongGeodesic {
  double AzDeg;  ///< bearing at home (degrees), in [0, 360)
  double DistM;  ///< length (metres)
};

/// The long geodesic from home to remote (degrees), found by Newton's method
/// on the start bearing and the length from an estimate of both (degrees,
/// metres), to better than 1 m and 1e-6 degrees. Each step runs one direct
/// problem and reads its miss in metres at the point it reached: the part
/// along the line corrects the length, the part across it, over the reduced
/// length m12, the bearing. Nothing when that does not settle within a few
/// steps, or where the long geodesic is not one clear line: where its
/// reduced length is under 300 km, about as close to home or to home's
/// antipode, several geodesics of nearly the same length join the points.
std::optional<LongGeodesic> SolveLongGeodesic(double homeLat, double homeLon, double remoteLat,
                                              double remoteLon, double azDeg, double distM);

}  // namespace varnolt
