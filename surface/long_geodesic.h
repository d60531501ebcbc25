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

/// The short geodesic from home to remote, as GeographicLib's inverse
/// problem gives it.
struct ShortGeodesic {
  double AzDeg;       ///< bearing at home (degrees)
  double AzThereDeg;  ///< bearing on arriving at remote (degrees)
  double DistM;       ///< length (metres)
  double ReducedM;    ///< reduced length m12 (metres)
  double Scale;       ///< geodesic scale M12
};

/// A start for SolveLongGeodesic from the short geodesic alone. Run
/// backwards from home for one circuit of its auxiliary sphere less the short
/// path, the short geodesic's own line is back at remote's latitude and
/// bearing, off in longitude by what the line drifts in a circuit,
/// 2 pi f sin(alpha0) A3. The start is one Newton step on that known miss,
/// with the long way's reduced length and its terms of second order, which
/// leaves it mostly within 1e-4 degrees and 100 m. Nothing where that
/// reduced length is under 300 km, as SolveLongGeodesic would give nothing
/// there either. Latitudes in degrees.
std::optional<LongGeodesic> StartOfLongGeodesic(double homeLat, double remoteLat,
                                                const ShortGeodesic& path);

/// The long geodesic from home to remote (degrees), found by Newton's method
/// on the start bearing and the length from `start` (degrees, metres), to
/// better than 1 m and 1e-6 degrees. Each step runs one direct
/// problem and reads its miss in metres at the point it reached: the part
/// along the line corrects the length, the part across it, over the reduced
/// length m12, the bearing. Nothing when that does not settle within a few
/// steps, or where the long geodesic is not one clear line: where its
/// reduced length is under 300 km, about as close to home or to home's
/// antipode, several geodesics of nearly the same length join the points.
std::optional<LongGeodesic> SolveLongGeodesic(double homeLat, double homeLon, double remoteLat,
                                              double remoteLon, LongGeodesic start);

}  // namespace varnolt
