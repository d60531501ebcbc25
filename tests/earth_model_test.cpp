/*
 * Pins the ellipsoid geometry that turns latitude, longitude and height into earth-fixed points,
 * and the distances, directions and home-frame rotation built on them. EllipsoidRadius and
 * GeodeticToGeocentric take radians, while GeoToEarthPoint and RotateToHomeFrame take degrees.
 * Exact comparisons mark results that must hold to the bit; the rest allow for rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geodesy/geodesy.h"

namespace varnolt {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

TEST(EarthModel, EllipsoidRadiusRunsFromEquatorToPole) {
  EXPECT_EQ(EllipsoidRadius(0.0), 6378137.0);
  EXPECT_EQ(EllipsoidRadius(std::numbers::pi / 2), 6356752.3);
  EXPECT_EQ(EllipsoidRadius(-std::numbers::pi / 2), 6356752.3);
  // At 45 degrees the radius is sqrt((a^4 + b^4) / (a^2 + b^2)), about 45 m more than the mean of
  // the two axes, 6367444.65, so plain averaging fails here.
  EXPECT_NEAR(EllipsoidRadius(std::numbers::pi / 4), 6367489.5368, 1e-4);
}

// At 45 degrees the geocentric angle is about 0.0034 rad (0.19 degrees) smaller; at 100 degrees
// the result is near -79.93, not past the pole.
TEST(EarthModel, GeocentricLatitudeUsesTheWgs84Eccentricity) {
  EXPECT_NEAR(GeodeticToGeocentric(std::numbers::pi / 4), 0.78203974472, 1e-11);
  EXPECT_EQ(GeodeticToGeocentric(0.0), 0.0);
  EXPECT_NEAR(GeodeticToGeocentric(std::numbers::pi / 2), std::numbers::pi / 2, 1e-15);
  EXPECT_NEAR(GeodeticToGeocentric(-std::numbers::pi / 2), -std::numbers::pi / 2, 1e-15);
  // Beyond the pole: the principal value.
  EXPECT_NEAR(GeodeticToGeocentric(100 * kDeg), -80.0 * kDeg, 0.2 * kDeg);
}

TEST(EarthModel, PointOnTheEquatorIsExact) {
  const TEarthPoint p = GeoToEarthPoint({0, 0, 0});
  EXPECT_EQ(p.X, 6378137.0);
  EXPECT_EQ(p.Y, 0.0);
  EXPECT_EQ(p.Z, 0.0);
  EXPECT_EQ(p.Radius, 6378137.0);
  EXPECT_EQ(p.NX, 1.0);
  EXPECT_EQ(p.NY, 0.0);
  EXPECT_EQ(p.NZ, 0.0);
}

TEST(EarthModel, PointAddsTheHeightAlongTheGeodeticNormal) {
  const TEarthPoint p = GeoToEarthPoint({46.7292, 11.625, 0});
  EXPECT_NEAR(p.X, 4289817.9841, 1e-4);
  EXPECT_NEAR(p.Y, 882524.0001, 1e-4);
  EXPECT_NEAR(p.Z, 4621181.7141, 1e-4);
  EXPECT_NEAR(p.Radius, 6366844.3818, 1e-4);
  EXPECT_NEAR(p.NX, 0.67138707, 1e-8);
  EXPECT_NEAR(p.NY, 0.13812129, 1e-8);
  EXPECT_NEAR(p.NZ, 0.72812218, 1e-8);

  // The normal is not the line from the centre: Z / Radius is 0.7258 but NZ is 0.7281. A 1000 m
  // height must therefore raise Z by 728.1 m, not 725.8 m.
  const TEarthPoint up = GeoToEarthPoint({46.7292, 11.625, 1000});
  EXPECT_NEAR(up.X - p.X, 1000 * p.NX, 1e-6);
  EXPECT_NEAR(up.Z - p.Z, 1000 * p.NZ, 1e-6);
}

TEST(EarthModel, PoleAndFullTurnAreNearlyButNotBitForBitExact) {
  const TEarthPoint pole = GeoToEarthPoint({90, 0, 0});
  EXPECT_EQ(pole.Z, 6356752.3);
  EXPECT_NEAR(pole.X, 0.0, 1e-9);
  EXPECT_NEAR(pole.Y, 0.0, 1e-9);

  const TEarthPoint zero = GeoToEarthPoint({46.7292, 0, 0});
  const TEarthPoint full = GeoToEarthPoint({46.7292, 360, 0});
  EXPECT_NEAR(PointDistance(zero, full), 0.0, 1e-6);
  // The sine of a full turn in floating point is about -2.4e-16, which leaves a gap near 1e-9 m.
  // Scaling that to unit length gives a full-sized direction, so longitudes 0 and 360 do not count
  // as one point here.
  EXPECT_NE(UnitDifference(zero, full).X + UnitDifference(zero, full).Y, 0.0);
}

TEST(EarthModel, DistanceIsSymmetricAndZeroForOnePoint) {
  const TEarthPoint p = GeoToEarthPoint({46.7292, 11.625, 0});
  const TEarthPoint q = GeoToEarthPoint({-33.9, 18.4, 0});
  EXPECT_EQ(PointDistance(p, q), PointDistance(q, p));
  EXPECT_EQ(PointDistance(p, p), 0.0);
  EXPECT_NEAR(PointDistance(GeoToEarthPoint({0, 0, 0}), GeoToEarthPoint({0, 0, 1000})), 1000.0,
              1e-9);
}

TEST(EarthModel, UnitDifferenceIsUnitLengthOrZero) {
  const TEarthPoint p = GeoToEarthPoint({46.7292, 11.625, 0});
  const TEarthPoint q = GeoToEarthPoint({0, 0, 0});
  const TEarthVector d = UnitDifference(p, q);
  EXPECT_NEAR(std::hypot(d.X, d.Y, d.Z), 1.0, 1e-15);
  EXPECT_EQ(d.Radius, 0.0);
  EXPECT_GT(d.Z, 0.0);  // from q on the equator towards p in the north

  // Coinciding points have no direction; the result must be zeros, not the NaN of 0 / 0.
  const TEarthVector zero = UnitDifference(p, p);
  EXPECT_EQ(zero.X, 0.0);
  EXPECT_EQ(zero.Y, 0.0);
  EXPECT_EQ(zero.Z, 0.0);
  EXPECT_EQ(zero.Radius, 0.0);
}

TEST(EarthModel, HomeFrameHasHomeOnItsXAxis) {
  const TEarthPoint home = GeoToEarthPoint({46.7292, 11.625, 0});
  // The point comes first, then home. X equals home's radius, so the frame is turned but its
  // origin stays at the earth's centre.
  const TEarthVector turned = RotateToHomeFrame(46.7292, 11.625, 0, 46.7292, 11.625, home.Radius);
  EXPECT_EQ(turned.Y, 0.0);
  EXPECT_NEAR(turned.Z, 0.0, 1e-6);
  EXPECT_NEAR(turned.X, home.Radius, 1e-6);
  EXPECT_EQ(turned.Radius, home.Radius);

  // East of home is +Y, north of home is +Z.
  EXPECT_GT(RotateToHomeFrame(46.7292, 12.0, 0, 46.7292, 11.625, 0).Y, 0.0);
  EXPECT_GT(RotateToHomeFrame(47.0, 11.625, 0, 46.7292, 11.625, 0).Z, 0.0);
}

}  // namespace
}  // namespace varnolt
