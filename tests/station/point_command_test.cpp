// varnolt-cli point, rotators and rigs, run as the operator runs them.
#include <gtest/gtest.h>

#include <string>

#include "cli/fields.h"
#include "cli/record_writer.h"
#include "cli/station_fields.h"
#include "cli_run.h"

namespace varnolt {
namespace {

// csv columns are the same whatever the station has: a radio's are null
// without one, as is what was not sent.
TEST(StationFields, DefaultsAndNulls) {
  EXPECT_EQ(cli::DefaultStationFieldNames(),
            "time,target_az_deg,target_el_deg,sent_az_deg,sent_el_deg,rotator_az_deg,"
            "rotator_el_deg,rx_hz,tx_hz,state");
  cli::FieldSelection selection;
  std::string error;
  ASSERT_TRUE(
      cli::SelectFields(cli::StationFields(), cli::DefaultStationFieldNames(), selection, error));
  cli::Record record;
  record.Station = {"2026-12-24T03:00:00Z", {180.5, -0.25}, std::nullopt,  AzEl{179, 0},
                    std::nullopt,           1296e6,         "out-of-range"};
  std::string out;
  cli::RecordWriter(cli::Format::kCsv, selection.Fields, 1).Write(record, out);
  EXPECT_EQ(out, "2026-12-24T03:00:00Z,180.5,-0.25,,,179,0,,1296000000,out-of-range\n");
}

TEST(ModelLists, HamlibsModelsOnePerLine) {
  const CliRun rotators = RunCli("rotators");
  EXPECT_EQ(rotators.Status, 0);
  EXPECT_EQ(rotators.Out.rfind("1\tHamlib\tDummy\t", 0), 0u) << rotators.Out;
  EXPECT_NE(rotators.Out.find("\n2\tHamlib\tNET rotctl\t"), std::string::npos);
  EXPECT_EQ(rotators.Err, "");
  const CliRun rigs = RunCli("rigs");
  EXPECT_EQ(rigs.Status, 0);
  EXPECT_NE(rigs.Out.find("\n2\tHamlib\tNET rigctl\t"), std::string::npos);
}

// Each stops before any device is opened, with one message naming the
// option.
TEST(Point, UsageErrors) {
  struct Case {
    const char* Arguments;
    const char* Message;
  } const cases[] = {
      {"1,0 0,0 --rotator x:1", "varnolt-cli: --rotator \"x:1\": the model must be"},
      {"1,0 0,0 --rotator 1 --rotator-conf a", "varnolt-cli: --rotator-conf \"a\": \"a\" must be"},
      {"91,0 0,0 --rotator 1", "varnolt-cli: target latitude \"91\" must lie"},
      {"1,0 moon --rotator 1", "varnolt-cli: home"},
      {"1,0 0,0 --rotator 1 --tolerance 0", "varnolt-cli: --tolerance must be"},
      {"1,0 0,0 --rotator 1 --fields nope", "varnolt-cli: unknown field \"nope\""},
      {"1,0 0,0 --rotator 1 --rotator-conf no_such=1",
       "varnolt-cli: rotator model 1: no setting \"no_such\""},
      {"1,0 0,0 --rotator 999999", "varnolt-cli: Hamlib knows no rotator model 999999"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(std::string("point ") + c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    EXPECT_EQ(run.Err.rfind(c.Message, 0), 0u) << run.Err;
    EXPECT_EQ(run.Out, "") << c.Arguments;
  }
}

// Exit status 3 and a message naming the model and the port.
TEST(Point, UnreachableRotator) {
  const CliRun run = RunCli("point 1,0 0,0 --rotator 2:127.0.0.1:1");
  EXPECT_EQ(run.Status, 3);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err,
            "varnolt-cli: rotator model 2 at 127.0.0.1:1: cannot open it: cannot reach it "
            "(input/output error, or the port cannot be opened)\n");
}

// Hamlib's own dummy, opened in the program: a station 3 degrees east of
// north, below the horizon, is aimed at on its azimuth at --min-el.
TEST(Point, ReachesAStationHeldAtTheMinimumElevation) {
  const CliRun run = RunCli(
      "point 1,0.05 0,0 --rotator 1 --min-el 2 --format csv --fields "
      "target_az_deg,sent_az_deg,sent_el_deg,state");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out.substr(0, run.Out.find('\n') + 1),
            "target_az_deg,sent_az_deg,sent_el_deg,state\n");
  EXPECT_NE(run.Out.find("2.88,2,reached\n"), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace varnolt
