// One station-step of a Moon track (TrackAt from one home, steps of 1 s)
// against PyEphem's Moon.compute for an observer at the same place, one call
// a step, as a user of that library would. Rounds alternate between the two
// sides in one run; the peer runs in a child /usr/bin/python3 (Debian's
// python3-ephem) and times itself, without start-up. Prints each round's
// ratio and the ratio of the medians.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/peer_seconds.h"
#include "ephemeris/track.h"

namespace {

constexpr int kSteps = 20000;
constexpr int kRounds = 7;

// The peer: the same home (no refraction: pressure 0), the same instants.
constexpr const char* kPeer = R"(
import sys, time, ephem
home = ephem.Observer()
home.lat, home.lon, home.elevation, home.pressure = "46.7292", "11.625", 0, 0
moon = ephem.Moon()
start_date = ephem.Date("2026/12/24 00:00:00")
steps = int(sys.argv[1])
start = time.perf_counter()
for i in range(steps):
    home.date = start_date + i / 86400.0
    moon.compute(home)
    moon.az, moon.alt, moon.earth_distance
print(repr((time.perf_counter() - start) / steps))
)";

std::string Text(double value, int decimals) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, end.ptr);
}

void Print(const std::string& text) { std::fputs(text.c_str(), stdout); }

volatile double sink = 0.0;

// Seconds a step of ours takes, over kSteps steps.
double OursPerStep() {
  using namespace varnolt;
  const TrackSetup setup{Body::Moon, {46.7292, 11.625, 0}, std::nullopt, 0.0, std::nullopt};
  const UtcInstant from = ParseInstant("2026-12-24T00:00:00Z");
  const auto start = std::chrono::steady_clock::now();
  double sum = 0.0;
  for (int i = 0; i < kSteps; ++i) sum += TrackAt(setup, Later(from, i)).Home.ElevationDeg;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  sink = sink + sum;
  return took.count() / kSteps;
}

// Seconds a step of PyEphem's takes; 0 when it could not run.
double PeerPerStep() {
  return varnolt::bench::PeerSeconds("/usr/bin/python3 -c '" + std::string(kPeer) + "' " +
                                     std::to_string(kSteps));
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  std::vector<double> ours, peer;
  Print("Moon track, one home, steps of 1 s: microseconds a step (ours, PyEphem, ratio)\n");
  for (int round = 0; round < kRounds; ++round) {
    ours.push_back(OursPerStep());
    peer.push_back(PeerPerStep());
    if (peer.back() <= 0.0) {
      Print("  PyEphem: not run (is /usr/bin/python3 with python3-ephem installed?)\n");
      return 1;
    }
    Print("  round " + std::to_string(round + 1) + ": " + Text(ours.back() * 1e6, 1) + "  " +
          Text(peer.back() * 1e6, 1) + "  " + Text(ours.back() / peer.back(), 3) + "\n");
  }
  const double o = Median(ours), p = Median(peer);
  Print("  medians: " + Text(o * 1e6, 1) + "  " + Text(p * 1e6, 1) + "  ratio " + Text(o / p, 3) +
        " (target 0.3)\n");
  return 0;
}
