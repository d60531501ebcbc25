#include "map/greyline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/body_position.h"

namespace {

using varnolt::Body;
using varnolt::map::EarthFixedM;
using varnolt::map::GeoPoint;
using varnolt::map::HomeProjection;

struct Case {
  double HomeLat, HomeLon;
  long long UnixSeconds;
  double ViewRadiusM;  // 0: the whole earth
};

// The sub-solar point is on the day side and its antipode on the night side,
// whether home is in daylight or not; each terminator point has the Sun on
// its horizon. A flipped night side or a crossing found on the wrong side of
// the bisection fails here.
TEST(FindGreyline, DayAndNightSidesAndTheTerminatorOnTheHorizon) {
  const Case cases[] = {{46.7292, 11.625, 1798081200, 0},  // home at night, December
                        {46.7292, 11.625, 1782900000, 0},  // home in daylight, July
                        {-33.9, 18.4, 1798081200, 0},
                        {70, -150, 1782900000, 0},
                        {46.7292, 11.625, 1798000000, 8e6}};
  for (const Case& c : cases) {
    const varnolt::BodyState sun = varnolt::BodyAt(Body::Sun, {c.UnixSeconds});
    const EarthFixedM centre{sun.X, sun.Y, sun.Z};
    const HomeProjection projection(c.HomeLat, c.HomeLon);
    const double radius = c.ViewRadiusM > 0 ? c.ViewRadiusM : projection.AntipodeDistanceM();
    const auto grey = varnolt::map::FindGreyline(projection, radius, centre);

    const varnolt::TGeoPosition under = varnolt::SubPoint(sun);
    const GeoPoint day{under.Lat, under.Lon}, night{-under.Lat, under.Lon + 180};
    const auto dayAt = projection.Forward(day), nightAt = projection.Forward(night);
    if (std::hypot(dayAt.X, dayAt.Y) < radius) {
      EXPECT_FALSE(varnolt::map::InsideRings(grey.NightRings, dayAt)) << c.UnixSeconds;
    }
    if (std::hypot(nightAt.X, nightAt.Y) < radius) {
      EXPECT_TRUE(varnolt::map::InsideRings(grey.NightRings, nightAt)) << c.UnixSeconds;
    }
    const bool homeInDay = varnolt::map::SunElevationDeg({c.HomeLat, c.HomeLon}, centre) > 0;
    EXPECT_EQ(varnolt::map::InsideRings(grey.NightRings, {1, 1}), !homeInDay);

    ASSERT_FALSE(grey.Terminator.empty());
    for (const auto& piece : grey.Terminator) {
      for (const auto& p : piece) {
        if (std::hypot(p.X, p.Y) > radius * 0.999) continue;  // cut at the edge
        EXPECT_NEAR(varnolt::map::SunElevationDeg(projection.Reverse(p), centre), 0, 1e-3);
      }
    }
  }
}

}  // namespace
