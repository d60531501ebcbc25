// One cycle of following: hold within half the tolerance, aim ahead, one
// command per cycle, never the same twice, unwinding and out of range.
#include "station/follow_rule.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

Aim On(AzEl sky) { return {Aim::Kind::kOnTarget, sky, sky}; }

const FollowRule kPlain{{0, 360, 0, 90}, {}, 2, 1000};

// On the horizon, where a degree of azimuth is a degree on the sky.
TEST(DecideFollow, SendsAheadThenHoldsWithinHalfTheTolerance) {
  FollowMemory memory;
  FollowDecision first = DecideFollow(On({100, 0}), On({100.1, 0}), kPlain, 0, 300, memory);
  ASSERT_TRUE(first.Send);
  EXPECT_EQ(*first.Send, (AzEl{101, 0}));  // half the tolerance ahead
  EXPECT_EQ(first.State, "tracking");      // not unwinding, however far the first move
  // Still within a degree of the aim: nothing, however many cycles pass.
  const FollowDecision held = DecideFollow(On({101.9, 0}), On({102, 0}), kPlain, 60000, 0, memory);
  EXPECT_FALSE(held.Send);
  EXPECT_EQ(held.State, "holding");
  const FollowDecision next =
      DecideFollow(On({102.1, 0}), On({102.2, 0}), kPlain, 61000, 0, memory);
  ASSERT_TRUE(next.Send);
  EXPECT_EQ(*next.Send, (AzEl{103.1, 0}));
}

TEST(DecideFollow, OneCommandPerCycleNeverTheSameTwice) {
  FollowMemory memory;
  ASSERT_TRUE(DecideFollow(On({100, 10}), On({100, 10}), kPlain, 0, 0, memory).Send);
  // A jump within the same cycle waits for the next one.
  EXPECT_FALSE(DecideFollow(On({120, 10}), On({120, 10}), kPlain, 500, 0, memory).Send);
  EXPECT_TRUE(DecideFollow(On({120, 10}), On({120, 10}), kPlain, 1000, 0, memory).Send);
  // The same position rounded to what is sent: not again.
  memory.LastAim = AzEl{0, 0};
  EXPECT_FALSE(DecideFollow(On({120.001, 10}), On({120.001, 10}), kPlain, 9000, 0, memory).Send);
}

// Crossing north: an overlapping rotator goes on, one without overlap turns
// back a full circle in one move, an unwinding.
TEST(DecideFollow, CrossingNorthWithAndWithoutOverlap) {
  FollowRule overlap = kPlain;
  overlap.Limits = {-180, 540, 0, 90};
  for (const auto& [rule, sent, state] :
       {std::tuple{kPlain, 1.0, "unwinding"}, std::tuple{overlap, 361.0, "tracking"}}) {
    FollowMemory memory{AzEl{358, 10}, AzEl{358, 10}, 0};
    const FollowDecision crossing = DecideFollow(On({1, 10}), On({1, 10}), rule, 5000, 0, memory);
    ASSERT_TRUE(crossing.Send);
    EXPECT_EQ(crossing.Send->AzDeg, sent);
    EXPECT_EQ(crossing.State, state);
  }
}

TEST(DecideFollow, WaitingNoRiseAndOutOfRange) {
  FollowMemory memory;
  const Aim waiting{Aim::Kind::kWaiting, {300, -20}, {60, 0}};
  const FollowDecision wait = DecideFollow(waiting, waiting, kPlain, 0, 0, memory);
  ASSERT_TRUE(wait.Send);
  EXPECT_EQ(*wait.Send, (AzEl{60, 0}));  // not ahead: the rise stands still
  EXPECT_EQ(wait.State, "waiting");
  EXPECT_EQ(DecideFollow(waiting, waiting, kPlain, 5000, 0, memory).State, "waiting");

  const Aim noRise{Aim::Kind::kNoRise, {0, -5}, {0, -5}};
  EXPECT_EQ(DecideFollow(noRise, noRise, kPlain, 0, 0, memory).State, "holding");

  FollowMemory fresh;
  const FollowRule half{{0, 90, 0, 90}, {}, 2, 1000};
  const FollowDecision out = DecideFollow(On({200, 10}), On({200, 10}), half, 0, 0, fresh);
  EXPECT_FALSE(out.Send);
  EXPECT_EQ(out.State, "out-of-range");
}

// Parked once, not again every cycle; the rise then goes out at once and is
// no unwinding, however far from the last position sent before the park.
TEST(DecideFollow, ParksBelowTheMinimum) {
  FollowRule rule = kPlain;
  rule.ParkBelow = true;
  FollowMemory memory{AzEl{350, 10}, AzEl{350, 10}, 0};
  const Aim below{Aim::Kind::kWaiting, {100, -20}, {60, 0}};
  const Aim never{Aim::Kind::kNoRise, {100, -20}, {0, 0}};
  const FollowDecision park = DecideFollow(below, below, rule, 1000, 350, memory);
  EXPECT_TRUE(park.Park);
  EXPECT_FALSE(park.Send);
  EXPECT_EQ(park.State, "parked");
  for (const Aim& still : {below, never}) {
    const FollowDecision again = DecideFollow(still, still, rule, 9000, 0, memory);
    EXPECT_FALSE(again.Park);
    EXPECT_EQ(again.State, "parked");
  }
  const FollowDecision rise = DecideFollow(On({60, 0}), On({60, 0}), rule, 10000, 0, memory);
  ASSERT_TRUE(rise.Send);
  EXPECT_EQ(rise.State, "tracking");
  EXPECT_FALSE(memory.Parked);
}

}  // namespace
}  // namespace varnolt
