// A pass planned before it starts: the turn that keeps it within the limits,
// the nearest of those, and the flip only where no turn will do.
#include "station/pass_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnolt {
namespace {

TEST(Flip, OverTheTop) {
  EXPECT_EQ(Flip({10, 30}), (AzEl{190, 150}));
  EXPECT_EQ(Flip({270, 90}), (AzEl{90, 90}));
}

// Each row guards a wrong choice: a turn that leaves the limits mid-pass, a
// far turn when a near one fits, a flip the mount cannot make or needlessly.
TEST(PlanPass, TheTurnAndTheFlip) {
  const std::vector<AzEl> acrossNorth{{350, 10}, {355, 12}, {0, 14}, {5, 12}, {10, 10}};
  const std::vector<AzEl> east{{10, 5}, {30, 20}, {60, 5}};
  const RotatorLimits plain{0, 360, 0, 90}, overhead{0, 360, 0, 180}, overlap{-180, 540, 0, 90},
      small{0, 450, 0, 90};
  struct Case {
    const char* Name;
    const std::vector<AzEl>& Path;
    RotatorLimits Limits;
    double NearAz;
    bool MayFlip;
    std::optional<PassPlan> Plan;
  } const cases[] = {
      {"across the stop, no flip", acrossNorth, plain, 0, false, std::nullopt},
      {"across the stop, flipped", acrossNorth, overhead, 0, true, PassPlan{170, true}},
      {"flip beyond the mount", acrossNorth, plain, 0, true, std::nullopt},
      {"overlap: on past north", acrossNorth, overlap, 0, true, PassPlan{-10, false}},
      {"no flip when a turn fits", east, overhead, 300, true, PassPlan{10, false}},
      {"the nearer turn", east, small, 300, false, PassPlan{370, false}},
      {"the nearer turn, other side", east, small, 100, false, PassPlan{10, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanPass(c.Path, {}, c.Limits, c.NearAz, c.MayFlip), c.Plan) << c.Name;
  }
  EXPECT_EQ(PlanPass(std::vector<AzEl>{}, {}, plain, 0, true), std::nullopt);
}

}  // namespace
}  // namespace varnolt
