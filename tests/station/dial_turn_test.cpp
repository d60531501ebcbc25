// The dial turned by hand: at least a step, and the sked moving with it.
#include "station/dial_turn.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

// A reading a hair off what was set is the radio's own rounding, not a turn;
// a turn either way of a whole step is.
TEST(DialTurn, AtLeastAStep) {
  struct Case {
    double Read, ReadBack, Step;
    std::optional<double> Turn;
  } const cases[] = {
      {144100000, 144100000, 1, std::nullopt},
      {144100000.4, 144100000, 1, std::nullopt},
      {144100001, 144100000, 1, 1},
      {144099000, 144100000, 10, -1000},
      {144100009, 144100000, 10, std::nullopt},
      {144100010, 144100000, 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialTurn(c.Read, c.ReadBack, c.Step), c.Turn) << c.Read << ' ' << c.Step;
  }
}

// An inverting transponder's uplink goes the other way.
TEST(MoveSked, UplinkFollowsOrInverts) {
  EXPECT_EQ(MoveSked({1296100000, 1296100000}, 500, false), (Sked{1296100500, 1296100500}));
  EXPECT_EQ(MoveSked({145900000, 435500000}, -300, false), (Sked{145899700, 435499700}));
  EXPECT_EQ(MoveSked({145900000, 435500000}, -300, true), (Sked{145899700, 435500300}));
}

}  // namespace
}  // namespace varnolt
