// A body seen from a station on the earth: where to point and how fast the
// distance changes.
#pragma once

#include "ephemeris/body_position.h"
#include "geodesy/geodesy.h"
#include "geodesy/topocentric.h"

namespace varnolt {

/// The body's centre seen from a station.
struct BodyLook {
  double AzimuthDeg;    ///< degrees clockwise from north about the ellipsoid normal, [0, 360)
  double ElevationDeg;  ///< geometric degrees above the horizon, no refraction, [-90, 90]
  double DistanceM;     ///< distance to the centre (metres)
  double RangeRateMS;   ///< rate of change of the distance (m/s), positive receding
};

/// `state` seen from `station` (degrees, degrees, metres above the
/// ellipsoid). Throws nothing.
BodyLook LookAtBody(const BodyState& state, const TGeoPosition& station);

/// LookAtBody from a station placed once by FrameOf, for many looks: the
/// same numbers.
BodyLook LookAtBodyFrom(const BodyState& state, const StationFrame& station);

/// `body` at `t` seen from `station`. Throws EphemerisError as BodyAt does.
BodyLook LookAtBody(Body body, UtcInstant t, const TGeoPosition& station);

}  // namespace varnolt
