// Where to point: a station on the earth, a balloon, the Moon up and down,
// the Sun in polar night and at midnight in summer.
#include "station/aim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/body_look.h"
#include "geodesy/topocentric.h"
#include "station/pass_plan.h"

namespace varnolt {
namespace {

const TGeoPosition kHome{46.7292, 11.625, 0};  // JN56tr
const TGeoPosition kSvalbard{78.2, 15.6, 0};

// A station is below the horizon and is held at the minimum, on its own
// azimuth; one high up is aimed at as it is.
TEST(AimAt, PointsOnTheEarthAndAboveIt) {
  const UtcInstant t = ParseInstant("2026-12-24T00:00:00Z");
  struct Case {
    TGeoPosition Remote;
    double MinElDeg;
    bool Held;
  } const cases[] = {
      {{48.2, 16.4, 0}, 0, true},       // Vienna, about 2 degrees below
      {{48.2, 16.4, 0}, -5, false},     // ... above a lower minimum
      {{46.8, 11.7, 30000}, 0, false},  // a balloon nearly overhead
      {{46.8, 11.7, 30000}, 80, true},
  };
  for (const Case& c : cases) {
    const Aim aim = AimAt({std::nullopt, c.Remote}, kHome, t, {c.MinElDeg, false});
    EXPECT_EQ(aim.What, Aim::Kind::kOnTarget);
    EXPECT_NEAR(aim.Target.AzDeg, TopocentricAzimuth(kHome, c.Remote), 1e-9);
    EXPECT_EQ(aim.Sky.AzDeg, aim.Target.AzDeg);
    EXPECT_EQ(aim.Sky.ElDeg, c.Held ? c.MinElDeg : aim.Target.ElDeg) << c.Remote.Lat;
    EXPECT_EQ(aim.Target.ElDeg < c.MinElDeg, c.Held) << c.Remote.Lat;
  }
}

// The first whole second from `t` on at which the Moon stands at or above
// the horizon, found second by second after a coarse scan.
UtcInstant MoonRise(UtcInstant t) {
  auto up = [](std::int64_t s) { return LookAtBody(Body::Moon, {s}, kHome).ElevationDeg >= 0; };
  std::int64_t s = t.UnixSeconds;
  while (!up(s)) s += 60;
  while (up(s - 1)) --s;
  return {s};
}

// Up: the body itself, refraction raising it when asked. Down: where it
// rises next, at the minimum.
TEST(AimAt, TheMoonUpAndDown) {
  const Target moon{Body::Moon, {0, 0, 0}};
  const UtcInstant up = ParseInstant("2026-12-24T02:00:00Z");
  const Aim plain = AimAt(moon, kHome, up, {0, false});
  const BodyLook look = LookAtBody(Body::Moon, up, kHome);
  EXPECT_EQ(plain.What, Aim::Kind::kOnTarget);
  EXPECT_EQ(plain.Target, (AzEl{look.AzimuthDeg, look.ElevationDeg}));
  EXPECT_EQ(plain.Sky, plain.Target);
  const Aim refracted = AimAt(moon, kHome, up, {0, true});
  EXPECT_EQ(refracted.Sky.ElDeg, look.ElevationDeg + BennettRefractionDeg(look.ElevationDeg));

  const UtcInstant down = ParseInstant("2026-12-24T08:00:00Z");
  const Aim waiting = AimAt(moon, kHome, down, {0, false});
  EXPECT_EQ(waiting.What, Aim::Kind::kWaiting);
  EXPECT_LT(waiting.Target.ElDeg, 0);
  const BodyLook rise = LookAtBody(Body::Moon, MoonRise(down), kHome);
  EXPECT_EQ(waiting.Sky, (AzEl{rise.AzimuthDeg, 0}));
  EXPECT_LT(rise.AzimuthDeg, 180);  // in the east
}

// The Sun does not rise in the polar night; at midnight in June it is up.
TEST(AimAt, TheSunInPolarNightAndMidnightSun) {
  const Target sun{Body::Sun, {0, 0, 0}};
  EXPECT_EQ(AimAt(sun, kSvalbard, ParseInstant("2026-12-21T12:00:00Z"), {0, false}).What,
            Aim::Kind::kNoRise);
  const Aim midnight = AimAt(sun, kSvalbard, ParseInstant("2026-06-20T23:00:00Z"), {0, false});
  EXPECT_EQ(midnight.What, Aim::Kind::kOnTarget);
  EXPECT_GT(midnight.Sky.ElDeg, 0);
  EXPECT_LT(SkyAngleDeg({midnight.Sky.AzDeg, 0}, {0, 0}), 10);  // due north
}

const UtcInstant kT0 = ParseInstant("2026-12-24T00:00:00Z");
constexpr double kOrbitW = 2 * 3.141592653589793 / 6000;

// A satellite 800 km up circling the equator eastward at `w` (radians a
// second, earth-fixed), 90 degrees west of the prime meridian at kT0.
AloftState Circling(double w) {
  return [w](UtcInstant t) {
    constexpr double kR = 6378137.0 + 800000;
    const double a = w * static_cast<double>(t.UnixSeconds - kT0.UnixSeconds) - 1.5707963267948966;
    return BodyState{kR * std::cos(a),      kR * std::sin(a),     0,
                     -kR * w * std::sin(a), kR * w * std::cos(a), 0};
  };
}

// Circling(kOrbitW), once round in 100 minutes, seen from the equator on
// the prime meridian. By hand: it rises where its central angle from home is acos(Re/R) = 27.31
// degrees, (90 - 27.31) / 360 * 6000 = 1044.86 s later, in the west; to 10
// degrees at 18.95, 1184.18 s later; and stays up for 2 * 27.31 / 360 *
// 6000 = 910.3 s. Found to the second, though sampled every 30 s.
TEST(AimAt, ASatelliteRisesToTheSecond) {
  const TGeoPosition home{0, 0, 0};
  const Target satellite{std::nullopt, {}, Circling(kOrbitW)};
  EXPECT_TRUE(RisesAndSets(satellite));
  const Aim waiting = AimAt(satellite, home, kT0, {0, false});
  EXPECT_EQ(waiting.What, Aim::Kind::kWaiting);
  EXPECT_EQ(waiting.Rise, Later(kT0, 1045));
  EXPECT_NEAR(waiting.Sky.AzDeg, 270, 1e-6);
  EXPECT_EQ(waiting.Sky.ElDeg, 0);
  EXPECT_EQ(AimAt(satellite, home, kT0, {10, false}).Rise, Later(kT0, 1185));
  EXPECT_EQ(AimAt(satellite, home, Later(kT0, 1045), {0, false}).What, Aim::Kind::kOnTarget);
  const std::vector<AzEl> pass = PassPath(satellite, home, Later(kT0, 1045), {0, false});
  EXPECT_EQ(pass.size(), 910 / kSatellitePathSampleS + 1);
  // Held on the far side of the earth, it never rises.
  const Target beyond{std::nullopt, {}, Circling(0)};
  EXPECT_EQ(AimAt(beyond, home, kT0, {0, false}).What, Aim::Kind::kNoRise);
}

// A follower's memo: a satellite that never rises is searched 7 days ahead
// once, and then each cycle samples only the new second at the end; one
// that rises is waited for as without the memo; another satellite, home or
// minimum is searched afresh.
TEST(AimAt, AFollowerSearchesOnlyBeyondItsLastSearch) {
  const TGeoPosition home{0, 0, 0};
  int calls = 0;
  auto counted = [&calls](AloftState state) {
    return Target{std::nullopt, {}, [&calls, state](UtcInstant t) {
                    ++calls;
                    return state(t);
                  }};
  };
  const Target never = counted(Circling(0));
  RiseMemo memo;
  EXPECT_EQ(AimAt(never, home, kT0, {0, false}, memo).What, Aim::Kind::kNoRise);
  EXPECT_GT(calls, kRiseSearchS / kSatelliteRiseSampleS);
  for (int s = 1; s <= 60; ++s) {
    calls = 0;
    EXPECT_EQ(AimAt(never, home, Later(kT0, s), {0, false}, memo).What, Aim::Kind::kNoRise);
    // The look now, the memo's fingerprint, the one new sample.
    EXPECT_LE(calls, 3) << s;
  }

  const Target rising = counted(Circling(kOrbitW));
  for (int s = 1; s < 1045; s += 7) {
    const Aim kept = AimAt(rising, home, Later(kT0, s), {0, false}, memo);
    const Aim afresh = AimAt(rising, home, Later(kT0, s), {0, false});
    EXPECT_EQ(kept.What, Aim::Kind::kWaiting) << s;
    EXPECT_EQ(kept.Rise, Later(kT0, 1045)) << s;
    EXPECT_EQ(kept.Sky, afresh.Sky) << s;
  }

  memo = {};
  AimAt(never, home, kT0, {0, false}, memo);
  struct Case {
    const char* Name;
    TGeoPosition Home;
    AimSettings Settings;
  } const cases[] = {
      {"another home", {10, 0, 0}, {0, false}},
      {"another minimum", home, {5, false}},
      {"refraction", home, {0, true}},
  };
  for (const Case& c : cases) {
    RiseMemo copy = memo;
    calls = 0;
    EXPECT_EQ(AimAt(never, c.Home, Later(kT0, 1), c.Settings, copy).What, Aim::Kind::kNoRise);
    EXPECT_GT(calls, kRiseSearchS / kSatelliteRiseSampleS) << c.Name;
  }
}

}  // namespace
}  // namespace varnolt
