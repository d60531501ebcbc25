// TEME to earth-fixed: the sidereal angle's sign and epoch, and the
// earth's rotation taken out of the velocity.
#include "orbit/teme_to_earth_fixed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace varnolt::orbit {
namespace {

// GMST 1982 at J2000.0 (UT1): 18 h 41 min 50.54841 s.
constexpr double kGmstJ2000Rad =
    (18.0 + 41.0 / 60.0 + 50.54841 / 3600.0) * 15.0 * std::numbers::pi / 180.0;

struct Case {
  const char* what;
  TemeState teme;
  EarthFixedState expected;
};

// Guards a turn the wrong way, the wrong sidereal time, and the rotation
// added to the velocity instead of taken out.
TEST(TemeToEarthFixed, TurnsAboutThePole) {
  const double c = std::cos(kGmstJ2000Rad);
  const double s = std::sin(kGmstJ2000Rad);
  const double geoKm = 42164.0;
  const double geoSpeedKmPerS = geoKm * kEarthRotationRadPerS;
  const Case cases[] = {
      {"a point off the equator, at rest in TEME",
       {{7000.0, 0.0, 1000.0}, {0.0, 0.0, 0.0}},
       {{7000e3 * c, -7000e3 * s, 1000e3},
        {kEarthRotationRadPerS * -7000e3 * s, -kEarthRotationRadPerS * 7000e3 * c, 0.0}}},
      {"geostationary: at rest on the earth",
       {{geoKm, 0.0, 0.0}, {0.0, geoSpeedKmPerS, 0.0}},
       {{geoKm * 1e3 * c, -geoKm * 1e3 * s, 0.0}, {0.0, 0.0, 0.0}}},
      {"velocity along the pole unchanged",
       {{0.0, 0.0, 7000.0}, {0.0, 0.0, 7.5}},
       {{0.0, 0.0, 7000e3}, {0.0, 0.0, 7500.0}}},
  };
  for (const Case& k : cases) {
    const EarthFixedState got = TemeToEarthFixed(k.teme, {2451544.5, 0.5});
    EXPECT_NEAR(got.position.x, k.expected.position.x, 1e-3) << k.what;
    EXPECT_NEAR(got.position.y, k.expected.position.y, 1e-3) << k.what;
    EXPECT_NEAR(got.position.z, k.expected.position.z, 1e-3) << k.what;
    EXPECT_NEAR(got.velocity.x, k.expected.velocity.x, 1e-6) << k.what;
    EXPECT_NEAR(got.velocity.y, k.expected.velocity.y, 1e-6) << k.what;
    EXPECT_NEAR(got.velocity.z, k.expected.velocity.z, 1e-6) << k.what;
  }
}

}  // namespace
}  // namespace varnolt::orbit
