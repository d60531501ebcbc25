// varnolt-cli point against rotctld serving Hamlib's dummy rotator, which
// turns 6 degrees a second from az 0, el 0: each move here is a few degrees.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "daemon.h"

namespace varnolt {
namespace {

// From 0,0, stations 2.88 degrees either side of north and of south, all
// about half a degree below the horizon.
constexpr char kEastOfNorth[] = "1,0.05 0,0";
constexpr char kWestOfNorth[] = "1,-0.05 0,0";
constexpr char kEastOfSouth[] = "-1,0.05 0,0";
constexpr char kWestOfSouth[] = "-1,-0.05 0,0";
constexpr char kFields[] = " --min-el 2 --format csv --fields sent_az_deg,sent_el_deg,state";

std::string Point(const Daemon& daemon, const char* where, const std::string& more = "") {
  const CliRun run =
      RunCli(std::string("point ") + where + " --rotator 2:" + daemon.Address() + kFields + more);
  return std::to_string(run.Status) + ' ' + run.Out.substr(run.Out.find('\n') + 1) + run.Err;
}

// The daemon itself ends within half the tolerance of the position sent.
TEST(PointDaemon, ReachesTheTargetWithinTheTolerance) {
  const Daemon daemon("rotctld");
  EXPECT_EQ(Point(daemon, kEastOfNorth, " --tolerance 0.5"), "0 2.88,2,reached\n");
  const DaemonReading at = AskDaemon(daemon);
  ASSERT_TRUE(at.Ok);
  EXPECT_NEAR(at.AzDeg, 2.88, 0.25);
  EXPECT_NEAR(at.ElDeg, 2, 0.25);
}

// The daemon's limits, not the client's, and nothing sent outside them.
TEST(PointDaemon, OutOfRangeIsRefusedAndReported) {
  const Daemon daemon("rotctld", {"-C", "max_az=90"});
  EXPECT_EQ(Point(daemon, kEastOfSouth),
            "1 ,,out-of-range\n"
            "varnolt-cli: the target, at az 177.1186284896492 el 2 in the rotator's frame, lies "
            "outside its limits (az -180 to 90, el 0 to 90); nothing sent\n");
  const DaemonReading at = AskDaemon(daemon);
  ASSERT_TRUE(at.Ok);
  EXPECT_EQ(at.AzDeg, 0);
  EXPECT_EQ(at.ElDeg, 0);
}

// An overlapping rotator goes 2.88 degrees west of north by way of -2.88,
// not around to 357.12.
TEST(PointDaemon, OverlapTakesTheNearerTurn) {
  const Daemon daemon("rotctld", {"-C", "min_az=-180,max_az=540"});
  EXPECT_EQ(Point(daemon, kWestOfNorth), "0 -2.88,2,reached\n");
}

// The daemon's south_zero counts once: its limits hold in its turned frame,
// where south is 0, and it reads the sky's azimuth back.
TEST(PointDaemon, TheDaemonsSouthZeroCountsOnce) {
  const Daemon daemon("rotctld", {"-C", "south_zero=1,max_az=90"});
  EXPECT_EQ(Point(daemon, kEastOfSouth), "0 -2.88,2,reached\n");
  const DaemonReading at = AskDaemon(daemon);
  ASSERT_TRUE(at.Ok);
  EXPECT_NEAR(at.AzDeg, 177.12, 1);  // half the default tolerance
}

// Asked for on the command line, against a daemon without it, south zero is
// applied on our side, after the offset.
TEST(PointDaemon, SouthZeroOfTheMountThroughADaemon) {
  const Daemon daemon("rotctld", {"-C", "min_az=0,max_az=360"});
  EXPECT_EQ(Point(daemon, kWestOfSouth, " --south-zero"), "0 2.88,2,reached\n");
  EXPECT_EQ(Point(daemon, kWestOfSouth, " --south-zero --az-offset 1"), "0 3.88,2,reached\n");
}

// A daemon that has gone away: exit status 3, and a message that names the
// model and the port.
TEST(PointDaemon, UnreachableDaemon) {
  Daemon daemon("rotctld");
  daemon.Stop();
  EXPECT_EQ(Point(daemon, kEastOfNorth), "3 varnolt-cli: rotator model 2 at " + daemon.Address() +
                                             ": cannot open it: cannot reach it (input/output "
                                             "error, or the port cannot be opened)\n");
}

}  // namespace
}  // namespace varnolt
