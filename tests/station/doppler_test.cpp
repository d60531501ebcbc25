// The Doppler modes' dials against their table, rounded to the step.
#include "station/doppler.h"

#include <gtest/gtest.h>

#include "ephemeris/body_look.h"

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

// A satellite 1000 km straight above 0 N 0 E, moving away at 3 km/s and
// east at 7 km/s: r' = +3000 m/s. Down 437.8 MHz, up 145.99 MHz:
//   RX = 437800000 - 437800000 * 3000 / 299792458 = 437800000 - 4381.03
//   TX = 145990000 + 145990000 * 3000 / 299792458 = 145990000 + 1460.91
// so 437795619 and 145991461 in 1 Hz steps, 437795620 and 145991460 in
// 10 Hz steps; coming closer at the same speed turns both signs.
TEST(SatelliteDials, AHandWorkedPass) {
  const TGeoPosition home{0, 0, 0};
  const double rangeRate = LookAtBody({7378137, 0, 0, 3000, 7000, 0}, home).RangeRateMS;
  EXPECT_NEAR(rangeRate, 3000, 1e-6);
  const Sked sked{437800000, 145990000};
  EXPECT_EQ(SatelliteDials(sked, rangeRate, 1), (Dials{437795619, 145991461}));
  EXPECT_EQ(SatelliteDials(sked, rangeRate, 10), (Dials{437795620, 145991460}));
  const double closing = LookAtBody({7378137, 0, 0, -3000, 7000, 0}, home).RangeRateMS;
  EXPECT_EQ(SatelliteDials(sked, closing, 1), (Dials{437804381, 145988539}));
  EXPECT_EQ(DopplerModeFromName("sat"), DopplerMode::kSatellite);
}

}  // namespace
}  // namespace varnolt
