// A day of ISS passes from a fixed home against python3-sgp4's, found by
// brute force at every second with ERFA's GMST 1982 and the same look.
#include "cli/satellite_passes.h"

#include <gtest/gtest.h>

#include <variant>

#include "orbit/two_line_set.h"

namespace varnolt::cli {
namespace {

orbit::ElementSet Iss() {
  return std::get<orbit::ElementSet>(orbit::ParseTwoLineSet(
      "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997",
      "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818"));
}

// Every pass, its ends and its culmination to the second: a scan that
// skipped a short pass or a bisection one second off shows here.
TEST(SatellitePasses, AgreeWithTheOracleToTheSecond) {
  const struct Case {
    std::int64_t start, end, top;  // seconds after midnight
    double maxEl, aosAz, losAz;
  } oracle[] = {
      {19572, 19950, 19761, 4.158457560219531, 162.90267118994672, 90.62965490603317},
      {25201, 25830, 25515, 33.75027395069337, 218.45782540105455, 67.54355783463164},
      {30992, 31639, 31315, 52.984992427092465, 257.5277182530893, 65.30027501680331},
      {36828, 37462, 37145, 33.28209067559576, 284.26277728257674, 78.57353458297624},
      {42648, 43297, 42973, 62.341703233144614, 295.2892617499431, 107.34638566545925},
      {48460, 49073, 48767, 26.376084330781644, 290.81958551496245, 148.07263230884445},
      {54378, 54650, 54514, 1.937589518602912, 260.7055394552507, 210.17372687020546},
  };
  const orbit::ElementSet set = Iss();
  const orbit::Sgp4Model model = orbit::InitSgp4(set);
  const UtcInstant day = ParseInstant("2026-12-16T00:00:00Z");
  const SatellitePasses found = FindSatellitePasses(set, model, {46.729166666666664, 11.625, 0},
                                                    std::nullopt, 0, day, Later(day, 86400), 600);
  EXPECT_EQ(found.Error, "");
  ASSERT_EQ(found.Passes.size(), std::size(oracle));
  for (std::size_t i = 0; i < found.Passes.size(); ++i) {
    const SatellitePass& p = found.Passes[i];
    const Case& c = oracle[i];
    EXPECT_EQ(p.Start, Later(day, c.start)) << i;
    EXPECT_EQ(p.End, Later(day, c.end)) << i;
    EXPECT_EQ(p.MaxElevationTime, Later(day, c.top)) << i;
    EXPECT_NEAR(p.MaxElevationDeg, c.maxEl, 1e-8) << i;
    EXPECT_NEAR(*p.AosAzDeg, c.aosAz, 1e-8) << i;
    EXPECT_NEAR(*p.LosAzDeg, c.losAz, 1e-8) << i;
  }
}

// A pass cut by the span has no azimuth at the cut end; the scan stops
// where the model fails.
TEST(SatellitePasses, CutPassesAndFailures) {
  const orbit::ElementSet set = Iss();
  const orbit::Sgp4Model model = orbit::InitSgp4(set);
  const TGeoPosition home{46.729166666666664, 11.625, 0};
  const UtcInstant from = ParseInstant("2026-12-16T07:05:00Z");
  const SatellitePasses cut =
      FindSatellitePasses(set, model, home, std::nullopt, 0, from, Later(from, 120), 60);
  ASSERT_EQ(cut.Passes.size(), 1u);
  EXPECT_FALSE(cut.Passes[0].AosAzDeg);
  EXPECT_FALSE(cut.Passes[0].LosAzDeg);
  const UtcInstant late = ParseInstant("2030-07-01T00:00:00Z");
  const SatellitePasses failed =
      FindSatellitePasses(set, model, home, std::nullopt, 0, late, Later(late, 3600), 60);
  EXPECT_TRUE(failed.Passes.empty());
  EXPECT_EQ(failed.Error, "the model fails at 2030-07-01T00:00:00Z: decayed (error 6)");
}

}  // namespace
}  // namespace varnolt::cli
