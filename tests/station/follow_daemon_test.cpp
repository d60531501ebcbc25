// varnolt-cli follow against rotctld: a replay across north, a body waited
// for below the horizon, and a stop by SIGTERM in real time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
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

#include "cli/position.h"
#include "cli_run.h"
#include "daemon.h"
#include "ephemeris/track.h"
#include "station/aim.h"

namespace varnolt {
namespace {

struct Row {
  std::string Time;
  double SentAz;
  std::string State;
};

// Rows of "time,sent_az_deg,state" csv after its header.
std::vector<Row> Rows(const std::string& csv) {
  std::vector<Row> rows;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    const std::size_t a = line.find(','), b = line.rfind(',');
    rows.push_back(
        {line.substr(0, a), std::strtod(line.c_str() + a + 1, nullptr), line.substr(b + 1)});
  }
  return rows;
}

// The Sun from 78.2 N, 15.6 E crosses north at local midnight in June.
std::vector<Row> ReplayMidnightSun(const Daemon& daemon) {
  const CliRun run = RunCli("follow sun 78.2,15.6 --rotator 2:" + daemon.Address() +
                            " --no-wait --from 2026-06-21T22:00:00Z --to 2026-06-22T00:00:00Z "
                            "--step 60s --format csv --fields time,sent_az_deg,state");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  return Rows(run.Out);
}

// With an overlap no command jumps by more than the target's motion
// between two (2 degrees, aimed a degree ahead): it goes on past north.
TEST(FollowDaemon, CrossingNorthWithAnOverlap) {
  const Daemon daemon("rotctld", {"-C", "min_az=-180,max_az=540"});
  const std::vector<Row> rows = ReplayMidnightSun(daemon);
  ASSERT_GT(rows.size(), 10u);
  bool crossed = false;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LT(std::abs(rows[i].SentAz - rows[i - 1].SentAz), 2.5) << rows[i].Time;
    EXPECT_TRUE(rows[i].State == "tracking" || rows[i].State == "holding") << rows[i].State;
    crossed = crossed || (rows[i - 1].SentAz < 0 && rows[i].SentAz > 0);
  }
  EXPECT_TRUE(crossed);
  EXPECT_LT(rows.front().SentAz, 0);  // -10, not 350: nearer to the rotator at 0
}

// Without one the rotator must turn back at the stop: one move, said so.
TEST(FollowDaemon, CrossingNorthWithoutAnOverlapUnwinds) {
  const Daemon daemon("rotctld", {"-C", "min_az=0,max_az=360"});
  int unwinding = 0;
  for (const Row& row : ReplayMidnightSun(daemon)) unwinding += row.State == "unwinding";
  EXPECT_EQ(unwinding, 1);
}

// Below the horizon the rotator waits where the Moon will rise, at the
// minimum elevation.
TEST(FollowDaemon, WaitsAtTheRiseAzimuth) {
  const Daemon daemon("rotctld");
  const CliRun run = RunCli("follow moon JN56tr --rotator 2:" + daemon.Address() +
                            " --no-wait --from 2026-12-24T08:00:00Z --to 2026-12-24T08:00:00Z "
                            "--format csv --fields time,sent_az_deg,state");
  EXPECT_EQ(run.Status, 0) << run.Err;
  const std::vector<Row> rows = Rows(run.Out);
  ASSERT_EQ(rows.size(), 1u);
  const Aim aim =
      AimAt({Body::Moon, {}}, {46.7292, 11.625, 0}, ParseInstant("2026-12-24T08:00:00Z"), {});
  EXPECT_NEAR(rows[0].SentAz, aim.Sky.AzDeg, 0.005);
  EXPECT_EQ(rows[0].State, "waiting");
}

// With --park-below the rotator parks (Hamlib's dummy at 0, 0) instead of
// turning to where the Moon will rise.
TEST(FollowDaemon, ParksBelowTheMinimum) {
  const Daemon daemon("rotctld");
  ASSERT_EQ(AskRaw(daemon, "P 10 5\n", 1), "RPRT 0\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  const CliRun run =
      RunCli("follow moon JN56tr --rotator 2:" + daemon.Address() +
             " --park-below --no-wait --from 2026-12-24T08:00:00Z --to "
             "2026-12-24T08:10:00Z --step 10m --format csv --fields sent_az_deg,state");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "sent_az_deg,state\n,parked\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  const DaemonReading parked = AskDaemon(daemon);
  ASSERT_TRUE(parked.Ok);
  EXPECT_EQ(parked.AzDeg, 0);
  EXPECT_EQ(parked.ElDeg, 0);
}

// A Moon pass from JN56tr through the south, rising at az 52 and setting at
// 307: whether the rotator unwinds in the pass (el above 0) or before the
// next while it waits, and whether it went over the top.
TEST(FollowDaemon, UnwindsBeforeAPassOrFlipsIt) {
  struct Case {
    const char* Name;
    const char* Limits;
    const char* Flip;
    int UnwindingsUp, UnwindingsDown;
    bool OverTheTop;
  } const cases[] = {
      // 52 + 360 would be nearer the last position, but the pass would
      // cross 450: the unwinding comes after the set, at the wait.
      {"overlap of 90", "min_az=0,max_az=450", "", 0, 1, false},
      {"stop in the south", "min_az=-180,max_az=180,max_el=180", "", 1, 0, false},
      {"stop in the south, flipped", "min_az=-180,max_az=180,max_el=180", " --flip", 0, 1, true},
  };
  for (const Case& c : cases) {
    const Daemon daemon("rotctld", {"-C", c.Limits});
    const CliRun run = RunCli("follow moon JN56tr --rotator 2:" + daemon.Address() + c.Flip +
                              " --no-wait --from 2026-12-24T15:30:00Z --to 2026-12-25T09:00:00Z "
                              "--step 30m --format csv --fields target_el_deg,sent_el_deg,state");
    EXPECT_EQ(run.Status, 0) << run.Err;
    int up = 0, down = 0;
    bool overTheTop = false;
    std::istringstream lines(run.Out);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      char* end = nullptr;
      const double targetEl = std::strtod(line.c_str(), &end);
      overTheTop = overTheTop || std::strtod(end + 1, nullptr) > 90;
      if (line.ends_with(",unwinding")) ++(targetEl >= 0 ? up : down);
    }
    EXPECT_EQ(up, c.UnwindingsUp) << c.Name << '\n' << run.Out;
    EXPECT_EQ(down, c.UnwindingsDown) << c.Name << '\n' << run.Out;
    EXPECT_EQ(overTheTop, c.OverTheTop) << c.Name;
  }
}

// Follows in real time, its records in a file: by default a station 90
// degrees east with the rotator of `daemon`.
class LiveFollow {
 public:
  explicit LiveFollow(const Daemon& daemon)
      : LiveFollow({"0,1", "0,0", "--rotator", "2:" + daemon.Address(), "--fields", "state"}) {}

  explicit LiveFollow(std::vector<std::string> arguments)
      : out_(testing::TempDir() + "varnolt_follow_" + std::to_string(getpid())) {
    arguments.insert(arguments.begin(), {VARNOLT_CLI, "follow", "--format", "csv"});
    pid_ = fork();
    if (pid_ == 0) {
      std::vector<char*> argv;
      for (std::string& word : arguments) argv.push_back(word.data());
      argv.push_back(nullptr);
      if (freopen(out_.c_str(), "w", stdout) == nullptr) _exit(126);
      if (freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
      execv(VARNOLT_CLI, argv.data());
      _exit(127);
    }
  }
  ~LiveFollow() { std::remove(out_.c_str()); }

  // Waits up to 20 seconds for `lines` to appear in the records from the
  // last sighting's last line on. A state may last less than a poll on a
  // busy machine (tracking, then holding a second later), so the last
  // record alone would miss it.
  bool WaitFor(const std::string& lines) {
    for (int i = 0; i < 400; ++i) {
      Read();
      const std::size_t at = text_.find(lines, seen_);
      if (at != std::string::npos) {
        seen_ = text_.rfind('\n', at + lines.size() - 2) + 1;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Whether the records written so far end with `tail`.
  bool EndsWith(const std::string& tail) {
    Read();
    return text_.size() >= tail.size() &&
           text_.compare(text_.size() - tail.size(), tail.size(), tail) == 0;
  }

  const std::string& Text() const { return text_; }

  // SIGTERM; the exit status.
  int Terminate() {
    kill(pid_, SIGTERM);
    int status = -1;
    waitpid(pid_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  void Read() {
    std::ifstream in(out_);
    text_.assign(std::istreambuf_iterator<char>(in), {});
  }

  std::string out_, text_;
  std::size_t seen_ = 0;
  pid_t pid_ = -1;
};

// SIGTERM in the middle of a 90 degree turn: the rotator stops where it is
// and the program ends cleanly.
TEST(FollowDaemon, SigtermStopsTheRotator) {
  const Daemon daemon("rotctld");
  LiveFollow follow(daemon);
  ASSERT_TRUE(follow.WaitFor("state\ntracking\n")) << follow.Text();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(follow.Terminate(), 0);
  const DaemonReading first = AskDaemon(daemon);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const DaemonReading second = AskDaemon(daemon);
  ASSERT_TRUE(first.Ok && second.Ok);
  EXPECT_EQ(first.AzDeg, second.AzDeg);
  EXPECT_LT(second.AzDeg, 80);
}

// A daemon killed while following, then started again: reconnecting
// records, then the position goes out again.
TEST(FollowDaemon, ReconnectsToADaemonThatCameBack) {
  Daemon daemon("rotctld");
  LiveFollow follow(daemon);
  ASSERT_TRUE(follow.WaitFor("tracking\n")) << follow.Text();
  daemon.Stop();
  ASSERT_TRUE(follow.WaitFor("reconnecting\nreconnecting\n")) << follow.Text();
  daemon.Start();
  ASSERT_TRUE(follow.WaitFor("reconnecting\ntracking\n")) << follow.Text();
  EXPECT_EQ(follow.Terminate(), 0);
}

// A radio without a rotator, its daemon killed and started again: the
// same reconnecting as the rotator's, then the dials go out again.
TEST(FollowDaemon, RadioAloneReconnects) {
  Daemon rig("rigctld");
  LiveFollow follow({"moon", "JN56tr", "--rig", "2:" + rig.Address(), "--freq", "144.1",
                     "--doppler", "own-echo", "--min-el", "-90", "--fields", "state"});
  ASSERT_TRUE(follow.WaitFor("tracking\n")) << follow.Text();
  rig.Stop();
  ASSERT_TRUE(follow.WaitFor("reconnecting\nreconnecting\n")) << follow.Text();
  rig.Start();
  ASSERT_TRUE(follow.WaitFor("reconnecting\ntracking\n")) << follow.Text();
  EXPECT_EQ(follow.Terminate(), 0);
  const CliRun neither = RunCli("follow moon JN56tr");
  EXPECT_EQ(neither.Status, 2);
  EXPECT_EQ(neither.Err,
            "varnolt-cli: follow drives a rotator, a radio or both: give --rotator, --rig or "
            "both\n");
}

// The operator turns the dial through a second connection to the daemon:
// the sked, and with it the transmitter, moves by as much, and stays there.
TEST(FollowDaemon, TheDialTurnedByHand) {
  const Daemon rig("rigctld");
  LiveFollow follow({"0,1", "0,0", "--rig", "2:" + rig.Address(), "--freq", "144.1", "--fields",
                     "rx_hz,tx_hz,state"});
  ASSERT_TRUE(follow.WaitFor("144100000,144100000,tracking\n")) << follow.Text();
  std::string answer;
  for (int i = 0; i < 10 && answer.empty(); ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    answer = AskRaw(rig, "F 144101500\n", 1);
  }
  ASSERT_EQ(answer, "RPRT 0\n");
  ASSERT_TRUE(follow.WaitFor("144101500,144101500,tracking\n")) << follow.Text();
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_TRUE(follow.EndsWith("144101500,144101500,tracking\n")) << follow.Text();
  EXPECT_EQ(follow.Terminate(), 0);
}

// The Moon from JN56tr with FN30as as DX on 1296.1 MHz, at one instant:
// each mode's dials as its table says, on the daemon's VFO and in split.
TEST(FollowDaemon, DopplerModesThroughRigctld) {
  const Daemon rig("rigctld");
  const double sked = 1296100000;
  const TrackRecord moon =
      TrackAt({Body::Moon, {46.7292, 11.625, 0}, cli::ReadPosition("FN30as", "").Position, 0, sked},
              ParseInstant("2026-12-24T04:00:00Z"));
  const double d = std::round(*moon.DxDopplerHz), s = *moon.SelfDopplerHz;
  struct Case {
    const char* Mode;
    double Rx, Tx;
  } const cases[] = {
      {"none", sked, sked},
      {"full-dx", sked + d, sked - d},
      {"constant-moon", sked + std::round(s / 2), sked - std::round(s / 2)},
      {"own-echo", sked + std::round(s), sked},
  };
  for (const Case& c : cases) {
    const CliRun run =
        RunCli(std::string("follow moon JN56tr FN30as --rotator 1 --rig 2:") + rig.Address() +
               " --freq 1296.1 --doppler " + c.Mode +
               " --no-wait --from 2026-12-24T04:00:00Z --to 2026-12-24T04:00:00Z --format csv "
               "--fields rx_hz,tx_hz");
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::string rx = std::to_string(std::llround(c.Rx)),
                      tx = std::to_string(std::llround(c.Tx));
    EXPECT_EQ(run.Out, "rx_hz,tx_hz\n" + rx + ',' + tx + '\n') << c.Mode;
    // Both dials in one exchange; a daemon still closing the program's
    // connection may drop a new one, so it is asked again.
    std::string dials;
    for (int i = 0; i < 10 && std::count(dials.begin(), dials.end(), '\n') < 2; ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      dials = AskRaw(rig, "f\ni\n", 2);
    }
    char* end = nullptr;
    EXPECT_EQ(std::strtod(dials.c_str(), &end), c.Rx) << c.Mode << " [" << dials << "]";
    EXPECT_EQ(std::strtod(end, nullptr), c.Tx) << c.Mode << " [" << dials << "]";
  }
  const CliRun noDx =
      RunCli("follow moon JN56tr --rotator 1 --rig 2:" + rig.Address() +
             " --freq 1296.1 --doppler full-dx --no-wait --from 2026-12-24T00:00:00Z --to "
             "2026-12-24T00:00:00Z");
  EXPECT_EQ(noDx.Status, 2);
  EXPECT_EQ(noDx.Err, "varnolt-cli: --doppler full-dx needs the DX station's position\n");
}

}  // namespace
}  // namespace varnolt
