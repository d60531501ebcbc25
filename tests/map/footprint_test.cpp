// A satellite's footprint: its size from the height, and how near its
// points come to the satellite's true horizon on the ellipsoid.
#include "map/footprint.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Math.hpp>
#include <cmath>

namespace {

using varnolt::map::Footprint;
using varnolt::map::FootprintHalfAngleDeg;
using varnolt::map::FootprintRadiusM;
using varnolt::map::GeoPoint;

// acos(R / (R + h)) and R times it, for R = 6371.0088 km, worked out apart
// (the ISS at 400 km: 19.8 degrees, 2201 km). Guards another radius, the
// angle in the wrong unit, and a ground radius that is not R times it.
TEST(Footprint, SizeFollowsTheHeight) {
  const struct {
    double HeightM, HalfAngleDeg, RadiusM;
  } cases[] = {
      {0, 0, 0},
      {-5e3, 0, 0},
      {200e3, 14.172430773103212, 1575904.5769194025},
      {400e3, 19.792583539882603, 2200837.914746149},
      {800e3, 27.322171426345378, 3038091.0439068144},
      {20200e3, 76.12686072918669, 8464932.386708898},
      {35786e3, 81.30783001738685, 9041030.682397785},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(FootprintHalfAngleDeg(c.HeightM), c.HalfAngleDeg, 1e-12) << c.HeightM;
    EXPECT_NEAR(FootprintRadiusM(c.HeightM), c.RadiusM, 1e-6) << c.HeightM;
  }
  EXPECT_TRUE(Footprint({10, 20}, 0).empty());
}

// From every point of the ring the satellite stands within footprint.h's
// bounds of the horizon about the ellipsoid normal, at any latitude and
// across longitude 180; and the ring is closed.
TEST(Footprint, ItsPointsSeeTheSatelliteOnTheHorizon) {
  const auto& earth = GeographicLib::Geocentric::WGS84();
  const struct {
    double HeightM, BoundDeg;
  } cases[] = {{200e3, 0.07}, {400e3, 0.07}, {800e3, 0.07}, {20200e3, 0.3}, {35786e3, 0.3}};
  for (const auto& c : cases) {
    for (const GeoPoint under : {GeoPoint{0, 0}, GeoPoint{45, 179}, GeoPoint{-80, -30}}) {
      const std::vector<GeoPoint> ring = Footprint(under, c.HeightM);
      ASSERT_EQ(ring.size(), 361u);
      EXPECT_EQ(ring.front().Lat, ring.back().Lat);
      EXPECT_EQ(ring.front().Lon, ring.back().Lon);
      double sx = 0, sy = 0, sz = 0;
      earth.Forward(under.Lat, under.Lon, c.HeightM, sx, sy, sz);
      for (const GeoPoint p : ring) {
        double x = 0, y = 0, z = 0;
        earth.Forward(p.Lat, p.Lon, 0, x, y, z);
        double sinLat = 0, cosLat = 0, sinLon = 0, cosLon = 0;
        GeographicLib::Math::sincosd(p.Lat, sinLat, cosLat);
        GeographicLib::Math::sincosd(p.Lon, sinLon, cosLon);
        const double up =
            cosLat * cosLon * (sx - x) + cosLat * sinLon * (sy - y) + sinLat * (sz - z);
        const double elevation =
            std::asin(up / std::hypot(sx - x, sy - y, sz - z)) / GeographicLib::Math::degree();
        ASSERT_LT(std::fabs(elevation), c.BoundDeg) << c.HeightM << " m over " << under.Lat << ","
                                                    << under.Lon << " at " << p.Lat << "," << p.Lon;
      }
    }
  }
}

}  // namespace
