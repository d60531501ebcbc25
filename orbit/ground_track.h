// The points under a satellite from one orbit before an instant to one orbit
// after it: what a map draws as its ground track.
#pragma once

#include <vector>

#include "orbit/element_set.h"
#include "orbit/julian_date.h"
#include "orbit/sgp4.h"

namespace varnolt::orbit {

/// The point under a satellite on WGS-84 and its height above it.
struct SubSatellitePoint {
  double latDeg, lonDeg;  ///< geodetic (degrees)
  double heightM;         ///< above the ellipsoid (metres)
};

/// Samples of a ground track per orbit: at the ISS's 92.6 minutes, one every
/// 7.7 s, some 60 km apart on the ground.
inline constexpr int kTrackPointsPerOrbit = 720;

struct GroundTrack {
  Sgp4Error error;  ///< the model's at the instant itself; None: `now` is set
  SubSatellitePoint now;
  double periodMinutes;  ///< one orbit: 1440 divided by the mean motion
  double stepMinutes;    ///< between points: the period / kTrackPointsPerOrbit
  double firstMinutes;   ///< of points.front(), from the instant (-periodMinutes or later)
  /// Every stepMinutes, in time order, from one period before the instant to
  /// one after; it stops short on a side where the model fails.
  std::vector<SubSatellitePoint> points;
};

/// The ground track of the satellite of `set` and its `model` about `t`:
/// SGP4 in TEME, turned to earth-fixed by Greenwich mean sidereal time 1982,
/// then to geodetic by ERFA's eraGc2gd.
GroundTrack FindGroundTrack(const ElementSet& set, const Sgp4Model& model, JulianDateUtc t);

}  // namespace varnolt::orbit
