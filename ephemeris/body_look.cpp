/*
 * Looks from a station at a body: direction and distance come from the topocentric code, and the
 * range rate is added here.
 */
#include "ephemeris/body_look.h"

#include <cmath>

#include "geodesy/topocentric.h"

namespace varnolt {

BodyLook LookAtBody(const BodyState& state, const TGeoPosition& station) {
  return LookAtBodyFrom(state, FrameOf(station));
}

BodyLook LookAtBodyFrom(const BodyState& state, const StationFrame& s) {
  const TopocentricLook look = LookAtPointFrom(s, state.X, state.Y, state.Z);
  const double dx = state.X - s.X, dy = state.Y - s.Y, dz = state.Z - s.Z;
  // The velocity's part along the line of sight; the station is at rest in this frame. Offset (3,
  // 4, 0) and velocity (0, 5, 0) give 20 / 5 = 4, receding.
  const double rangeRate = (dx * state.VX + dy * state.VY + dz * state.VZ) / look.DistanceM;
  return {look.AzimuthDeg, look.ElevationDeg, look.DistanceM, rangeRate};
}

BodyLook LookAtBody(Body body, UtcInstant t, const TGeoPosition& station) {
  return LookAtBody(BodyAt(body, t), station);
}

}  // namespace varnolt
