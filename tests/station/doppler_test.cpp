// The Doppler modes' dials against their table, rounded to the step.
#include "station/doppler.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

TEST(DopplerDials, TheModesTable) {
  const double sked = 1296100000, d = -724.6, s = -2189.7;
  struct Case {
    const char* Name;
    double Rx, Tx;
  } const cases[] = {
      {"none", sked, sked},
      {"full-dx", sked - 725, sked + 725},
      {"constant-moon", sked - 1095, sked + 1095},
      {"own-echo", sked - 2190, sked},
  };
  for (const Case& c : cases) {
    const std::optional<DopplerMode> mode = DopplerModeFromName(c.Name);
    ASSERT_TRUE(mode) << c.Name;
    EXPECT_EQ(DopplerDials(*mode, sked, d, s, 1), (Dials{c.Rx, c.Tx})) << c.Name;
    EXPECT_EQ(NeedsDx(*mode), std::string_view(c.Name) == "full-dx");
  }
  EXPECT_FALSE(DopplerModeFromName("full"));
}

// Corrections go in whole steps, so a dial moves only by a step or more.
TEST(DopplerDials, RoundedToTheStep) {
  EXPECT_EQ(DopplerDials(DopplerMode::kOwnEcho, 1e9, 0, -2189.7, 10).RxHz, 1e9 - 2190);
  EXPECT_EQ(DopplerDials(DopplerMode::kOwnEcho, 1e9, 0, -2184.9, 10).RxHz, 1e9 - 2180);
  EXPECT_EQ(DopplerDials(DopplerMode::kFullDx, 1e9, 149, 0, 100), (Dials{1e9 + 100, 1e9 - 100}));
}

}  // namespace
}  // namespace varnolt
