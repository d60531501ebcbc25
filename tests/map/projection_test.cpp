/*
 * Checks HomeProjection against GeographicLib's WGS84 geodesics. Direct gives the remote point for
 * a chosen bearing and distance, Forward must put it at that radius and angle, Polar must reach
 * the same spot from bearing and distance alone, and Reverse must lead back to the start.
 */
#include "map/projection.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>
#include <cmath>

namespace {

using varnolt::map::GeoPoint;
using varnolt::map::HomeProjection;
using varnolt::map::MapPoint;

struct Case {
  double HomeLat, HomeLon, AzimuthDeg, DistanceM;
};

// A point at a known geodesic distance and bearing lands at that radius and
// angle: a spherical or a flipped projection would miss by kilometres.
TEST(HomeProjection, PointsLandAtTheirGeodesicDistanceAndBearing) {
  const Case cases[] = {{46.7292, 11.625, 0, 1e6},
                        {46.7292, 11.625, 298.14, 6574827.5},
                        {-33.9, 18.4, 135, 12e6},
                        {0, 0, 90, 19.9e6},
                        {89.9, 0, 200, 5e6},
                        {-60, -170, 359.5, 100},
                        {46.7292, 11.625, 118.14, 19.9e6}};
  for (const Case& c : cases) {
    GeoPoint remote{};
    GeographicLib::Geodesic::WGS84().Direct(c.HomeLat, c.HomeLon, c.AzimuthDeg, c.DistanceM,
                                            remote.Lat, remote.Lon);
    const HomeProjection projection(c.HomeLat, c.HomeLon);
    const MapPoint m = projection.Forward(remote);
    EXPECT_NEAR(std::hypot(m.X, m.Y), c.DistanceM, 1e-3) << c.AzimuthDeg;
    // X comes first because bearings run clockwise from north, which is +Y. atan2d gives -180 to
    // 180, so 298.14 arrives as -61.86 and needs the 360.
    double bearing = GeographicLib::Math::atan2d(m.X, m.Y);
    if (bearing < 0) bearing += 360;
    EXPECT_NEAR(bearing, c.AzimuthDeg, 1e-7) << c.HomeLat << ' ' << c.AzimuthDeg;
    const MapPoint polar = HomeProjection::Polar(c.AzimuthDeg, c.DistanceM);
    EXPECT_NEAR(polar.X, m.X, 1e-3);
    EXPECT_NEAR(polar.Y, m.Y, 1e-3);
    const GeoPoint back = projection.Reverse(m);
    EXPECT_NEAR(back.Lat, remote.Lat, 1e-9);
    // Longitudes a whole turn apart are the same place, so the difference is folded first.
    EXPECT_NEAR(std::remainder(back.Lon - remote.Lon, 360.0), 0, 1e-9);
  }
}

TEST(HomeProjection, TheAntipodeIsHalfAMeridianAway) {
  EXPECT_NEAR(HomeProjection(90, 0).AntipodeDistanceM(), 20003931.4586, 1e-3);
  // From the equator the shortest way to the antipode is over a pole; along the equator it would
  // be about 20,037.5 km.
  EXPECT_NEAR(HomeProjection(0, 0).AntipodeDistanceM(), 20003931.4586, 1e-3);
}

}  // namespace
