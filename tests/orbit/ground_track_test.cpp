// The ground track a map draws: where its points are, when they are, and
// where it stops for a satellite that comes down.
#include "orbit/ground_track.h"

#include <gtest/gtest.h>

#include <string>

#include "orbit/element_file.h"

namespace varnolt::orbit {
namespace {

ElementSet ReadSet(const std::string& lines) {
  const ElementFile file = ReadElementText(lines);
  EXPECT_TRUE(file.problems.empty()) << file.problems.front().reason;
  return file.sets.at(0);
}

JulianDateUtc AfterEpoch(const ElementSet& set, double minutes) {
  const JulianDateUtc epoch = EpochJulianDate(set);
  return {epoch.whole, epoch.fraction + minutes / 1440.0};
}

// The point under the ISS against the satellite pair test's oracle
// (python3-sgp4 and pyerfa): a wrong frame or instant shows as kilometres.
TEST(GroundTrack, ThePointUnderTheSatelliteAgreesWithTheOracle) {
  const ElementSet iss = ReadSet(
      "ISS (ZARYA)\n"
      "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997\n"
      "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\n");
  const GroundTrack track = FindGroundTrack(iss, InitSgp4(iss), JulianDateFromUnix(1797404640));
  ASSERT_EQ(track.error, Sgp4Error::None);
  EXPECT_NEAR(track.now.latDeg, 39.948918745868134, 1e-8);
  EXPECT_NEAR(track.now.lonDeg, 10.689877518483502, 1e-8);
  EXPECT_NEAR(track.now.heightM, 417763.761429728, 1e-3);
}

// The track runs one period, 1440 minutes over the mean motion, either side
// of the instant: each end is where the satellite is a period away. Guards
// a period in the wrong unit, a half track, and points out of time order.
TEST(GroundTrack, SpansOneOrbitEitherSide) {
  const struct {
    const char* what;
    std::string lines;
  } cases[] = {
      {"low orbit",
       "1 06251U 62025E   06176.82412014  .00008885  00000-0  12808-3 0  3985\n"
       "2 06251  58.0579  54.0425 0030035 139.1568 221.1854 15.56387291  6774\n"},
      {"Molniya, half a day",
       "1 08195U 75081A   06176.33215444  .00000099  00000-0  11873-3 0   813\n"
       "2 08195  64.1586 279.0717 6877146 264.7651  20.2257  2.00491383225656\n"},
      {"geostationary",
       "1 24208U 96044A   06177.04061740 -.00000094  00000-0  10000-3 0  1600\n"
       "2 24208   3.8536  80.0121 0026640 311.0977  48.3000  1.00778054 36119\n"},
  };
  for (const auto& c : cases) {
    const ElementSet set = ReadSet(c.lines);
    const Sgp4Model model = InitSgp4(set);
    const GroundTrack track = FindGroundTrack(set, model, AfterEpoch(set, 100));
    ASSERT_EQ(track.error, Sgp4Error::None) << c.what;
    const double period = 1440.0 / set.meanMotionRevPerDay;
    EXPECT_DOUBLE_EQ(track.periodMinutes, period) << c.what;
    EXPECT_DOUBLE_EQ(track.stepMinutes, period / kTrackPointsPerOrbit) << c.what;
    EXPECT_DOUBLE_EQ(track.firstMinutes, -period) << c.what;
    ASSERT_EQ(track.points.size(), 2u * kTrackPointsPerOrbit + 1) << c.what;
    const struct {
      SubSatellitePoint point;
      double minutes;
    } ends[] = {{track.points.front(), 100 - period},
                {track.points[kTrackPointsPerOrbit], 100},
                {track.points[kTrackPointsPerOrbit + 1], 100 + track.stepMinutes},
                {track.points.back(), 100 + period}};
    for (const auto& end : ends) {
      const SubSatellitePoint expected =
          FindGroundTrack(set, model, AfterEpoch(set, end.minutes)).now;
      EXPECT_NEAR(end.point.latDeg, expected.latDeg, 1e-9) << c.what << " " << end.minutes;
      EXPECT_NEAR(end.point.lonDeg, expected.lonDeg, 1e-9) << c.what << " " << end.minutes;
      EXPECT_NEAR(end.point.heightM, expected.heightM, 1e-3) << c.what << " " << end.minutes;
    }
  }
}

// A set that decays 50 to 55 minutes after its epoch: the track stops at
// the last point the model gives, and the instant after decay is an error.
TEST(GroundTrack, StopsWhereTheModelFails) {
  const ElementSet set = ReadSet(
      "1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534\n"
      "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708\n");
  const Sgp4Model model = InitSgp4(set);
  const GroundTrack track = FindGroundTrack(set, model, AfterEpoch(set, 10));
  ASSERT_EQ(track.error, Sgp4Error::None);
  const double last = track.firstMinutes + (track.points.size() - 1) * track.stepMinutes;
  EXPECT_GT(last, 40 - track.stepMinutes);
  EXPECT_LT(last, 45);
  EXPECT_EQ(PropagateSgp4(model, 10 + last + track.stepMinutes).error, Sgp4Error::Decayed);
  EXPECT_EQ(FindGroundTrack(set, model, AfterEpoch(set, 60)).error, Sgp4Error::Decayed);
}

}  // namespace
}  // namespace varnolt::orbit
