// The cached Sun against ERFA's own at every instant, and the shadow test.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/body_position.h"
#include "ephemeris/earth_shadow.h"
#include "ephemeris/sun_direction_cache.h"

namespace varnolt {
namespace {

double AngleDeg(const EarthFixedDirection& a, const BodyState& b) {
  const double cx = a.Y * b.Z - a.Z * b.Y, cy = a.Z * b.X - a.X * b.Z, cz = a.X * b.Y - a.Y * b.X;
  const double dot = a.X * b.X + a.Y * b.Y + a.Z * b.Z;
  return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * 180 / M_PI;
}

// Interpolating in earth-fixed axes would be off by degrees within minutes;
// a wrong knot or sidereal turn shows up as far more than the bound.
TEST(SunDirectionCache, WithinItsBoundOfBodyAt) {
  const struct Case {
    const char* from;
    std::int64_t stepS;
    int steps;
    double boundDeg;
  } cases[] = {
      {"2026-12-16T00:00:00Z", 97, 900, 5e-6},  // many steps through knots
      // The hour before a leap second lasts 3601 s: the Sun's motion in one
      // second is added.
      {"2016-12-31T23:00:00.500Z", 61, 120, 1.5e-5},
      {"1901-03-01T00:00:00Z", 7919, 200, 5e-6},
      {"2099-06-21T00:00:00Z", -53, 200, 5e-6},  // backwards
  };
  for (const Case& c : cases) {
    SunDirectionCache cache;
    UtcInstant t = ParseInstant(c.from);
    for (int i = 0; i < c.steps; ++i, t = Later(t, c.stepS)) {
      const double angle = AngleDeg(cache.At(t), BodyAt(Body::Sun, t));
      ASSERT_LT(angle, c.boundDeg) << FormatInstant(t).View();
    }
  }
}

TEST(EarthShadow, CylinderBehindTheEarth) {
  const EarthFixedDirection sun{1, 0, 0};
  const struct Case {
    double x, y, z;
    bool sunlit;
  } cases[] = {
      {7000e3, 0, 0, true},         // under the Sun
      {0, 7000e3, 0, true},         // over the terminator
      {-7000e3, 0, 0, false},       // behind the earth's centre
      {-7000e3, 6378e3, 0, false},  // just inside the edge
      {-7000e3, 0, 6379e3, true},   // just outside it
      {-42164e3, 3000e3, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Sunlit(c.x, c.y, c.z, sun), c.sunlit) << c.x << c.y << c.z;
}

}  // namespace
}  // namespace varnolt
