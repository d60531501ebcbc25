// What Hamlib is given and gives back, against the position in the frame
// where it checks the limits: its offsets are added first, then south_zero
// moves the azimuth half a turn into [0, 360).
#include "station/hamlib_frame.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

// What Hamlib 4.5 checks against the limits for a rot_set_position of
// `given`, as its source and its debug text show.
AzEl Checked(AzEl given, const HamlibFrame& frame) {
  double az = given.AzDeg + frame.AzOffsetDeg;
  if (frame.SouthZero) az += az >= 180 ? -180 : 180;
  return {az, given.ElDeg + frame.ElOffsetDeg};
}

// What rot_get_position gives for a rotator standing at `at`.
AzEl Reported(AzEl at, const HamlibFrame& frame) {
  double az = at.AzDeg;
  if (frame.SouthZero) az += az >= 180 ? -180 : 180;
  return {az - frame.AzOffsetDeg, at.ElDeg - frame.ElOffsetDeg};
}

// Every azimuth of an overlapping range, negative ones and those past a
// turn among them, comes out where it was asked for.
TEST(HamlibFrame, GivenAndReadBackInTheLimitsFrame) {
  const HamlibFrame frames[] = {{}, {0, 0, true}, {3, -1, false}, {3, -1, true}};
  const double azimuths[] = {-180, -10, 0, 10, 179.5, 180, 200, 359.99, 360, 400, 540};
  for (const HamlibFrame& frame : frames) {
    for (const double az : azimuths) {
      const AzEl at{az, 30};
      const AzEl checked = Checked(ToHamlib(at, frame), frame);
      EXPECT_NEAR(checked.AzDeg, at.AzDeg, 1e-9) << az << ' ' << frame.SouthZero;
      EXPECT_NEAR(checked.ElDeg, at.ElDeg, 1e-9) << az << ' ' << frame.SouthZero;
      const AzEl back = FromHamlib(Reported(at, frame), frame, az + 100);
      EXPECT_NEAR(back.AzDeg, at.AzDeg, 1e-9) << az << ' ' << frame.SouthZero;
      EXPECT_NEAR(back.ElDeg, at.ElDeg, 1e-9) << az << ' ' << frame.SouthZero;
    }
  }
}

// South zero folds the reading into one turn; the turn nearest the last
// known azimuth is taken.
TEST(HamlibFrame, FoldedReadingTakesTheNearestTurn) {
  const HamlibFrame south{0, 0, true};
  EXPECT_EQ(FromHamlib({170, 0}, south, -20).AzDeg, -10);
  EXPECT_EQ(FromHamlib({170, 0}, south, 300).AzDeg, 350);
  EXPECT_EQ(FromHamlib({220, 0}, south, 380).AzDeg, 400);
}

}  // namespace
}  // namespace varnolt
