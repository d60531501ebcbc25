// The rotator's frame, the choice of azimuth within the limits, and when to
// send: the rules that keep a rotator from wearing out or turning in vain.
#include "station/pointing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace varnolt {
namespace {

// Saemundsson's refraction (arcminutes) for a geometric elevation
// (degrees), made to agree with Bennett's within 0.1 arcminute.
double Saemundsson(double elDeg) {
  return 1.02 / std::tan((elDeg + 10.3 / (elDeg + 5.11)) * std::numbers::pi / 180);
}

// Bennett's formula is for the apparent elevation; solved for the geometric
// one it agrees with Saemundsson's, and is held at its -1 degree value
// below that.
TEST(BennettRefraction, StandardAtmosphere) {
  for (const double el : {0.0, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 45.0, 80.0}) {
    EXPECT_NEAR(BennettRefractionDeg(el) * 60, Saemundsson(el), 0.1) << el;
  }
  EXPECT_NEAR(BennettRefractionDeg(0) * 60, 29, 0.1);
  EXPECT_NEAR(BennettRefractionDeg(90) * 60, 0, 0.01);
  EXPECT_EQ(BennettRefractionDeg(-5), BennettRefractionDeg(-3));
}

TEST(SkyAngle, GreatCircleBetweenDirections) {
  struct Case {
    AzEl A, B;
    double Deg;
  } const cases[] = {
      {{10, 20}, {10, 20}, 0},  {{0, 0}, {90, 0}, 90},   {{359, 0}, {1, 0}, 2},
      {{0, 89}, {180, 89}, 2},  {{123, 90}, {7, 90}, 0}, {{0, 0}, {0, 45}, 45},
      {{0, 60}, {180, 60}, 60}, {{0, -10}, {0, 10}, 20}, {{0, 60}, {1, 60}, 0.49999},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SkyAngleDeg(c.A, c.B), c.Deg, 1e-4) << c.A.AzDeg << ' ' << c.B.AzDeg;
  }
}

// The rotator's frame is the sky's turned by the offsets and, south zero,
// by half a circle; back again gives the sky's direction.
TEST(RotatorFrame, OffsetsAndSouthZero) {
  struct Case {
    AzEl Sky;
    varnolt::Mount Frame;
    AzEl Rotator;
  } const cases[] = {
      {{10, 20}, {}, {10, 20}},
      {{10, 20}, {5, -2, false}, {15, 18}},
      {{358, 20}, {5, 0, false}, {3, 20}},
      {{2, 20}, {-5, 0, false}, {357, 20}},
      {{10, 20}, {0, 0, true}, {190, 20}},
      {{200, 20}, {0, 0, true}, {20, 20}},
      {{180, 0}, {0, 0, true}, {0, 0}},
  };
  for (const Case& c : cases) {
    const AzEl rotator = ToRotatorFrame(c.Sky, c.Frame);
    EXPECT_NEAR(rotator.AzDeg, c.Rotator.AzDeg, 1e-12) << c.Sky.AzDeg;
    EXPECT_NEAR(rotator.ElDeg, c.Rotator.ElDeg, 1e-12) << c.Sky.AzDeg;
    const AzEl back = FromRotatorFrame(rotator, c.Frame);
    EXPECT_NEAR(back.AzDeg, c.Sky.AzDeg, 1e-12) << c.Sky.AzDeg;
    EXPECT_NEAR(back.ElDeg, c.Sky.ElDeg, 1e-12) << c.Sky.AzDeg;
  }
  EXPECT_EQ(FromRotatorFrame({540, 0}, {}).AzDeg, 180);
  EXPECT_EQ(FromRotatorFrame({-1e-30, 0}, {}).AzDeg, 0);
}

// Of the turns within the limits, the one nearest the rotator: with an
// overlap it goes on past north instead of turning back a full circle.
TEST(ChooseAzimuth, NearestTurnWithinTheLimits) {
  const RotatorLimits plain{0, 360, 0, 90}, overlap{-180, 540, 0, 90}, half{0, 90, 0, 90},
      north{-90, 90, 0, 90};
  struct Case {
    double Az;
    RotatorLimits Limits;
    double Near;
    std::optional<double> Chosen;
  } const cases[] = {
      {10, plain, 350, 10},
      {350, plain, 10, 350},
      {0, plain, 300, 360},
      {0, plain, 10, 0},
      {10, overlap, 350, 370},
      {10, overlap, 0, 10},
      {350, overlap, 0, -10},
      {350, overlap, 400, 350},
      {170, overlap, 530, 530},
      {180, overlap, 400, 540},
      {180, overlap, 1, 180},
      {180, overlap, -170, -180},
      {370, overlap, 0, 10},
      {-10, plain, 0, 350},
      {45, half, 0, 45},
      {200, half, 0, std::nullopt},
      {300, north, 0, -60},
      {90, north, -90, 90},
      {91, north, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseAzimuth(c.Az, c.Limits, c.Near), c.Chosen) << c.Az << " near " << c.Near;
  }
}

// The elevation must fit as it is, in the hundredths sent; the azimuth may
// take another turn.
TEST(PlaceWithinLimits, OutOfRangeGivesNothing) {
  const RotatorLimits limits{-180, 540, 0, 90};
  struct Case {
    AzEl Rotator;
    double Near;
    std::optional<AzEl> Placed;
  } const cases[] = {
      {{10, 45}, 350, AzEl{370, 45}}, {{10, 0}, 0, AzEl{10, 0}},     {{10, 90}, 0, AzEl{10, 90}},
      {{10, -0.5}, 0, std::nullopt},  {{10, 90.5}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceWithinLimits(c.Rotator, limits, c.Near), c.Placed) << c.Rotator.ElDeg;
  }
  EXPECT_EQ(PlaceWithinLimits({100, 10}, {0, 90, 0, 90}, 0), std::nullopt);
}

TEST(RoundToHundredths, CommandsCarryHundredths) {
  EXPECT_EQ(RoundToHundredths({123.456, 7.891}), (AzEl{123.46, 7.89}));
  EXPECT_EQ(RoundToHundredths({-0.004, 0.005}), (AzEl{-0.0, 0.01}));
}

// A point below the minimum (nearly every station on the earth) is aimed at
// its azimuth, at the minimum; one above it as it is.
TEST(HoldAboveMinimum, ElevationNeverBelowTheMinimum) {
  EXPECT_EQ(HoldAboveMinimum({123, -3}, 0), (AzEl{123, 0}));
  EXPECT_EQ(HoldAboveMinimum({123, 4}, 0), (AzEl{123, 4}));
  EXPECT_EQ(HoldAboveMinimum({123, 4}, 5), (AzEl{123, 5}));
}

// Half the tolerance, measured on the sky: near the zenith a large azimuth
// change is a small move.
TEST(NeedsNewAim, MoreThanHalfTheToleranceAway) {
  struct Case {
    AzEl Target;
    std::optional<AzEl> Last;
    bool Needs;
  } const cases[] = {
      {{10, 10}, std::nullopt, true},      {{10, 10}, AzEl{10, 10}, false},
      {{10.9, 10}, AzEl{10, 10}, false},   {{11.1, 10}, AzEl{10, 10}, true},
      {{10, 11.01}, AzEl{10, 10}, true},   {{0, 89.6}, AzEl{180, 89.6}, false},
      {{359.5, 10}, AzEl{0.4, 10}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NeedsNewAim(c.Target, c.Last, 2), c.Needs) << c.Target.AzDeg << ' ' << c.Target.ElDeg;
  }
}

// Ahead by half the tolerance along the motion, across north too; still
// when the target does not move.
TEST(AimAhead, HalfAToleranceAlongTheMotion) {
  struct Case {
    AzEl Now, Later, Aim;
  } const cases[] = {
      {{100, 0}, {100.1, 0}, {101, 0}},  {{100, 20}, {100, 20.5}, {100, 21}},
      {{359.9, 0}, {0.1, 0}, {0.9, 0}},  {{0.1, 0}, {359.9, 0}, {359.1, 0}},
      {{100, 20}, {100, 20}, {100, 20}},
  };
  for (const Case& c : cases) {
    const AzEl aim = AimAhead(c.Now, c.Later, 2);
    EXPECT_NEAR(aim.AzDeg, c.Aim.AzDeg, 1e-6) << c.Now.AzDeg;
    EXPECT_NEAR(aim.ElDeg, c.Aim.ElDeg, 1e-6) << c.Now.AzDeg;
  }
  const AzEl moving{200, 60}, aim = AimAhead(moving, {200.2, 60.1}, 2);
  EXPECT_NEAR(SkyAngleDeg(moving, aim), 1, 0.01);  // straight lines in az and el: within 1%
}

// One command per cycle, and never the position just sent.
TEST(MaySend, OncePerCycleAndNeverTheSamePosition) {
  struct Case {
    std::optional<std::int64_t> LastMs;
    std::int64_t NowMs;
    std::optional<AzEl> LastSent;
    AzEl Position;
    bool May;
  } const cases[] = {
      {std::nullopt, 0, std::nullopt, {10, 10}, true}, {0, 999, AzEl{10, 10}, {11, 10}, false},
      {0, 1000, AzEl{10, 10}, {11, 10}, true},         {0, 5000, AzEl{10, 10}, {10, 10}, false},
      {0, 5000, AzEl{10, 10}, {10, 10.01}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaySend(c.LastMs, c.NowMs, 1000, c.LastSent, c.Position), c.May) << c.NowMs;
  }
}

}  // namespace
}  // namespace varnolt
