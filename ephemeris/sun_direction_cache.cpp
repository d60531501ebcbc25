/*
 * Blends two hourly Sun positions held in nearly fixed axes, then turns the blend into the
 * earth-fixed frame at the instant asked for. A call within the same hour needs no new position,
 * one in the next hour needs one, and another jump needs two. The knots are rewritten without a
 * lock, so threads must not share an object.
 */
#include "ephemeris/sun_direction_cache.h"

#include <erfa.h>

#include <cmath>

#include "ephemeris/body_position.h"

namespace varnolt {
namespace {

// Greenwich mean sidereal time 1982 (radians) at `unixSeconds` and
// `extraSeconds` after it, UT1 taken as UTC.
double SiderealAngle(std::int64_t unixSeconds, double extraSeconds) {
  std::int64_t day = unixSeconds / 86400;
  // Division truncates toward zero, so times before 1970 need a step down: -1 s is second 86399 of
  // day -1.
  if (unixSeconds % 86400 < 0) --day;
  const double second = static_cast<double>(unixSeconds - day * 86400) + extraSeconds;
  return eraGmst82(2440587.5 + static_cast<double>(day), second / 86400.0);
}

}  // namespace

SunDirectionCache::Knot SunDirectionCache::SiderealSun(std::int64_t knotSeconds) const {
  const BodyState sun = BodyAt(Body::Sun, UtcInstant{knotSeconds, 0});
  const double g = SiderealAngle(knotSeconds, 0.0);
  const double c = std::cos(g), s = std::sin(g);
  const double n = std::sqrt(sun.X * sun.X + sun.Y * sun.Y + sun.Z * sun.Z);
  return {(c * sun.X - s * sun.Y) / n, (s * sun.X + c * sun.Y) / n, sun.Z / n};
}

EarthFixedDirection SunDirectionCache::At(UtcInstant t) {
  std::int64_t knot = t.UnixSeconds / kSunKnotSpacingS * kSunKnotSpacingS;
  if (knot > t.UnixSeconds) knot -= kSunKnotSpacingS;
  if (!valid_ || knot != first_) {
    // Stepping on by one knot keeps the later one.
    a_ = valid_ && knot == first_ + kSunKnotSpacingS ? b_ : SiderealSun(knot);
    b_ = SiderealSun(knot + kSunKnotSpacingS);
    first_ = knot;
    valid_ = true;
  }
  const double extra = t.Millisecond / 1000.0;
  const double w = (static_cast<double>(t.UnixSeconds - knot) + extra) / kSunKnotSpacingS;
  const double x = a_.X + w * (b_.X - a_.X);
  const double y = a_.Y + w * (b_.Y - a_.Y);
  const double z = a_.Z + w * (b_.Z - a_.Z);
  // The chord between two unit vectors runs inside the sphere, so the blend is scaled back to unit
  // length.
  const double n = std::sqrt(x * x + y * y + z * z);
  const double g = SiderealAngle(t.UnixSeconds, extra);
  const double c = std::cos(g), s = std::sin(g);
  return {(c * x + s * y) / n, (-s * x + c * y) / n, z / n};
}

}  // namespace varnolt
