#include "geodesy/topocentric.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

// References from pymap3d's geodetic2aer. The window's azimuth, taken about
// home's geocentric radius, is 251.8 for the first row and 348.5 for the third.
TEST(TopocentricAzimuth, AboutTheEllipsoidNormal) {
  struct Case {
    TGeoPosition home, remote;
    double azimuth;
  };
  const Case cases[] = {
      {{46.7292, 11.625, 0}, {-40, -100, 0}, 252.1920044322},
      {{46.7292, 11.625, 0}, {60, 12, 0}, 0.8189793283},
      {{-33.9, 18.4, 0}, {51.5, -0.1, 0}, 348.5059575047},
      {{46.7292, 11.625, 2000}, {46.5, 11.3, 3500}, 224.4547728198},
      {{0, 0, 0}, {0, 10, 0}, 90.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TopocentricAzimuth(c.home, c.remote), c.azimuth, 1e-6)
        << c.remote.Lat << '/' << c.remote.Lon;
  }
}

// A remote on home's normal has no direction: 0, never 180 from a signed zero
// or 360 from a rounding just below north.
TEST(TopocentricAzimuth, StraightAboveOrOnHomeIsZero) {
  const TGeoPosition home{46.7292, 11.625, 0};
  EXPECT_EQ(TopocentricAzimuth(home, {46.7292, 11.625, 1000}), 0.0);
  EXPECT_EQ(TopocentricAzimuth(home, home), 0.0);
  EXPECT_EQ(TopocentricAzimuth({0, 0, 0}, {0, 0, 0}), 0.0);
  const double dueNorth = TopocentricAzimuth(home, {50, 11.625, 0});
  EXPECT_GE(dueNorth, 0.0);
  EXPECT_LT(dueNorth, 360.0);
}

// A station far beyond any real height still gets a finite distance and the
// point below it straight down: squaring its offset would overflow.
TEST(LookAtPoint, FromFarAboveTheEarth) {
  for (const double heightM : {1e155, 1e300, 1.7e308}) {
    const TopocentricLook look = LookAtPoint({0, 0, heightM}, 4e8, 0, 0);
    EXPECT_EQ(look.ElevationDeg, -90.0) << heightM;
    EXPECT_DOUBLE_EQ(look.DistanceM, heightM) << heightM;
  }
}

}  // namespace
}  // namespace varnolt
