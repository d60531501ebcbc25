// varnolt-cli follow with a satellite: an ISS pass from JN56tr replayed
// against rotctld and rigctld, the uplink on a second radio, and the
// options that do not go with a satellite.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_run.h"
#include "daemon.h"

namespace varnolt {
namespace {

constexpr double kDownHz = 437800000, kUpHz = 145990000;

// The ISS's elements of 2026-12-10 in a file of their own.
std::string IssFile() {
  const std::string path = testing::TempDir() + "varnolt_iss_" + std::to_string(getpid()) + ".tle";
  std::ofstream(path) << "ISS (ZARYA)\n"
                         "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997\n"
                         "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\n";
  return path;
}

struct Row {
  double TargetAz, TargetEl, SentAz, Rx, Tx;
  std::string State;
};

// Rows of "target_az_deg,target_el_deg,sent_az_deg,rx_hz,tx_hz,state" csv.
std::vector<Row> Rows(const std::string& csv) {
  std::vector<Row> rows;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    Row row{};
    char* at = line.data();
    for (double* value : {&row.TargetAz, &row.TargetEl, &row.SentAz, &row.Rx, &row.Tx}) {
      *value = std::strtod(at, &at);
      ++at;  // the comma
    }
    row.State = at;
    rows.push_back(row);
  }
  return rows;
}

double Wrap180(double deg) { return deg - 360 * std::round(deg / 360); }

// The first two lines a daemon answers to `command`, asked again while it
// is still closing the program's connection.
std::string Ask(const Daemon& daemon, const char* command) {
  std::string answer;
  for (int i = 0; i < 10 && std::count(answer.begin(), answer.end(), '\n') < 2; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    answer = AskRaw(daemon, command, 2);
  }
  return answer;
}

// The pass of 2026-12-16 from 11:50:48 to 12:01:37, up to 62 degrees and
// over the north, every 5 s. With the overlap of Hamlib's dummy the plan
// starts it at -65, not 295, and goes on past 0 to 107 without unwinding:
// no command jumps by more than the target's motion. RX falls through the
// pass from above the downlink to below it; TX mirrors it on the uplink.
TEST(FollowSatellite, AnIssPassWithDoppler) {
  const std::string elements = IssFile();
  const Daemon rotator("rotctld", {"-C", "min_az=-180,max_az=450"});
  const Daemon rig("rigctld");
  const CliRun run = RunCli(
      "follow sat:25544 JN56tr --elements " + elements + " --rotator 2:" + rotator.Address() +
      " --rig 2:" + rig.Address() +
      " --doppler sat --freq 437.8 --uplink 145.99 --no-wait --from 2026-12-16T11:45:00Z --to "
      "2026-12-16T12:01:35Z --step 5s --format csv --fields "
      "target_az_deg,target_el_deg,sent_az_deg,rx_hz,tx_hz,state");
  std::remove(elements.c_str());
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const std::vector<Row> rows = Rows(run.Out);
  ASSERT_GT(rows.size(), 50u);
  EXPECT_EQ(rows.front().State, "waiting");
  EXPECT_NEAR(rows.front().SentAz, 295.3 - 360, 0.1);
  int up = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const Row &before = rows[i - 1], &now = rows[i];
    EXPECT_NE(now.State, "unwinding") << i;
    EXPECT_LE(std::abs(now.SentAz - before.SentAz),
              std::abs(Wrap180(now.TargetAz - before.TargetAz)) + 2)
        << i;
    if (before.TargetEl >= 0 && now.TargetEl >= 0) {
      ++up;
      EXPECT_LE(now.Rx, before.Rx) << i;
      EXPECT_GE(now.Tx, before.Tx) << i;
    }
    // The same Doppler ratio on both links, to the hertz of rounding.
    EXPECT_NEAR((now.Tx - kUpHz) / kUpHz, -(now.Rx - kDownHz) / kDownHz, 2 / kUpHz) << i;
  }
  EXPECT_GT(up, 100);
  EXPECT_GT(rows.front().Rx, kDownHz + 9000);  // coming at about 6 km/s
  EXPECT_LT(rows.back().Rx, kDownHz - 9000);
  EXPECT_NEAR(rows.back().SentAz, 107.2, 0.5);
  EXPECT_EQ(std::strtod(Ask(rig, "f\nf\n").c_str(), nullptr), rows.back().Rx);
}

// At 11:56:30, after the top, track gives home_range_rate_m_s 1744.03:
// RX 437800000 - 2546.9, TX 145990000 + 849.3. The uplink goes through
// split, to the SUB VFO (rigctld in VFO mode), or to a second radio's
// current VFO; without --uplink there is no TX at all.
TEST(FollowSatellite, WhereTheUplinkGoes) {
  const std::string elements = IssFile();
  const Daemon rig("rigctld"), vfoRig("rigctld", {"--vfo"}), txRig("rigctld");
  auto follow = [&](const Daemon& daemon, const std::string& more) {
    return RunCli("follow sat:25544 JN56tr --elements " + elements +
                  " --rig 2:" + daemon.Address() + " --doppler sat --freq 437.8" + more +
                  " --no-wait --from 2026-12-16T11:56:30Z --to 2026-12-16T11:56:30Z --format csv "
                  "--fields rx_hz,tx_hz");
  };
  const std::string dials = "rx_hz,tx_hz\n437797453,145990849\n";
  const CliRun split = follow(rig, " --uplink 145.99");
  EXPECT_EQ(split.Status, 0) << split.Err;
  EXPECT_EQ(split.Out, dials);
  EXPECT_EQ(Ask(rig, "f\ni\n"), "437797453\n145990849\n");
  const CliRun sub = follow(vfoRig, " --uplink 145.99 --tx-vfo sub");
  EXPECT_EQ(sub.Status, 0) << sub.Err;
  EXPECT_EQ(sub.Out, dials);
  EXPECT_EQ(Ask(vfoRig, "f Main\nf Sub\n"), "437797453\n145990849\n");
  const CliRun second = follow(rig, " --uplink 145.99 --tx-rig 2:" + txRig.Address());
  EXPECT_EQ(second.Status, 0) << second.Err;
  EXPECT_EQ(second.Out, dials);
  EXPECT_EQ(Ask(txRig, "f\nf\n"), "145990849\n145990849\n");
  const CliRun downOnly = follow(rig, "");
  std::remove(elements.c_str());
  EXPECT_EQ(downOnly.Status, 0) << downOnly.Err;
  EXPECT_EQ(downOnly.Out, "rx_hz,tx_hz\n437797453,\n");
}

// Each is a usage error that names the option or the argument.
TEST(FollowSatellite, OptionsThatDoNotFit) {
  const std::string elements = IssFile();
  const struct Case {
    std::string Arguments, Error;
  } cases[] = {
      {"follow moon JN56tr --rig 1 --freq 437.8 --doppler sat",
       "--doppler sat is for a satellite: give a sat: TARGET"},
      {"follow sat:25544 JN56tr --elements " + elements +
           " --rig 1 --freq 437.8 --doppler constant-moon",
       "--doppler constant-moon is for the Moon: a sat: TARGET takes --doppler sat"},
      {"follow moon JN56tr --rig 1 --freq 437.8 --uplink 145.9",
       "--uplink and --inverting are for --doppler sat"},
      {"follow sat:25544 JN56tr --elements " + elements +
           " --rig 1 --freq 437.8 --doppler sat --tx-rig 1",
       "--tx-vfo and --tx-rig say where the uplink goes: give --uplink"},
      {"follow sat:25544 JN56tr --elements " + elements +
           " --rig 1 --freq 437.8 --doppler sat --uplink 145.9 --tx-rig 1 --tx-vfo sub",
       "--tx-vfo is for one radio: with --tx-rig the uplink goes to the second"},
      {"follow sat:25544 JN56tr --rotator 1", "TARGET sat:25544 needs --elements FILE"},
      {"point sat:iss JN56tr --rotator 1", "TARGET sat:iss needs --elements FILE"},
      {"point sat:99999 JN56tr --rotator 1 --elements " + elements,
       "satellite 99999 is in no element file given"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    EXPECT_EQ(run.Err, "varnolt-cli: " + c.Error + "\n") << c.Arguments;
  }
  std::remove(elements.c_str());
}

}  // namespace
}  // namespace varnolt
