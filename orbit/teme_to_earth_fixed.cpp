/*
 * Rotates a state about the z axis by the sidereal angle from ERFA and converts kilometres to
 * metres.
 */
#include "orbit/teme_to_earth_fixed.h"

#include <erfa.h>

#include <cmath>

namespace varnolt::orbit {

EarthFixedState TemeToEarthFixed(const TemeState& teme, JulianDateUtc t) {
  const double gmst = eraGmst82(t.whole, t.fraction);
  const double c = std::cos(gmst);
  const double s = std::sin(gmst);
  const TemeKm& r = teme.position;
  const TemeKmPerS& v = teme.velocity;
  const double x = c * r.x + s * r.y;
  const double y = -s * r.x + c * r.y;
  // v_fixed = R v - omega x (R r), in km/s.
  const double w = kEarthRotationRadPerS;
  // At geostationary distance the term is about 42164 * 7.292e-5 = 3.07 km/s, which cancels the
  // satellite's orbital speed.
  const double vx = c * v.x + s * v.y + w * y;
  const double vy = -s * v.x + c * v.y - w * x;
  return {{x * 1000.0, y * 1000.0, r.z * 1000.0}, {vx * 1000.0, vy * 1000.0, v.z * 1000.0}};
}

}  // namespace varnolt::orbit
