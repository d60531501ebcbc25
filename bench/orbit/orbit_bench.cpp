// One day of an ISS element set at 1 s (86,401 instants), propagated by our
// SGP4 and by python3-sgp4 one call at a time, as a user of that library
// would, in one run. Each side's time is the best of its rounds and excludes
// start-up; the peer runs in a child /usr/bin/python3 (Debian's
// python3-sgp4). Prints the times and ours/peer.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <variant>

#include "bench/peer_seconds.h"
#include "orbit/element_set.h"
#include "orbit/sgp4.h"
#include "orbit/teme_to_earth_fixed.h"
#include "orbit/two_line_set.h"

namespace {

using varnolt::orbit::ElementSet;

constexpr const char* kLine1 =
    "1 25544U 98067A   26349.50000000  .00012345  00000-0  22000-3 0  9991";
constexpr const char* kLine2 =
    "2 25544  51.6400 120.0000 0005000  80.0000 280.0000 15.50000000 12345";
constexpr int kSteps = 86401;
constexpr int kRounds = 5;

// The peer: the same instants as Julian dates, one Satrec.sgp4 call each.
constexpr const char* kPeer = R"(
import sys, time
from sgp4.api import Satrec, WGS72
sat = Satrec.twoline2rv(sys.argv[1], sys.argv[2], WGS72)
jd, fr = sat.jdsatepoch, sat.jdsatepochF
fractions = [fr + i / 86400.0 for i in range(int(sys.argv[3]))]
best = float("inf")
for _ in range(int(sys.argv[4])):
    start = time.perf_counter()
    for f in fractions:
        e, r, v = sat.sgp4(jd, f)
    best = min(best, time.perf_counter() - start)
print(repr(best))
)";

std::string Text(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void Print(const std::string& text) { std::fputs(text.c_str(), stdout); }

// Where the results go, so that the work is not optimised away.
volatile double sink = 0.0;

// Best time (seconds) of `rounds` runs of `job`.
template <typename Job>
double BestOf(int rounds, Job job) {
  double best = 1e300;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    sink = sink + job();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
  }
  return best;
}

double PeerSeconds(int rounds) {
  std::string command = "/usr/bin/python3 -c '";
  command += kPeer;
  command += "' '" + std::string(kLine1) + "' '" + std::string(kLine2) + "' " +
             std::to_string(kSteps) + " " + std::to_string(rounds);
  return varnolt::bench::PeerSeconds(command);
}

}  // namespace

int main() {
  using namespace varnolt::orbit;
  const auto parsed = ParseTwoLineSet(kLine1, kLine2);
  const ElementSet set = std::get<ElementSet>(parsed);
  const Sgp4Model model = InitSgp4(set);
  const JulianDateUtc epoch = EpochJulianDate(set);

  const double teme = BestOf(kRounds, [&] {
    double sum = 0.0;
    for (int i = 0; i < kSteps; ++i) sum += PropagateSgp4(model, i / 60.0).state.position.x;
    return sum;
  });
  const double fixed = BestOf(kRounds, [&] {
    double sum = 0.0;
    for (int i = 0; i < kSteps; ++i) {
      const TemeState state = PropagateSgp4(model, i / 60.0).state;
      sum += TemeToEarthFixed(state, {epoch.whole, epoch.fraction + i / 86400.0}).position.x;
    }
    return sum;
  });
  const double peer = PeerSeconds(3);

  Print("SGP4, one ISS set, 86401 steps of 1 s (best of rounds)\n");
  Print("  ours, TEME:                      " + Text(teme * 1e3) + " ms\n");
  Print("  ours, TEME then earth-fixed:     " + Text(fixed * 1e3) + " ms\n");
  if (peer <= 0.0) {
    Print("  python3-sgp4: not run (is /usr/bin/python3 with python3-sgp4 installed?)\n");
    return 1;
  }
  Print("  python3-sgp4, one call each:     " + Text(peer * 1e3) + " ms\n");
  Print("  ratio ours/peer, TEME:           " + Text(teme / peer) + "\n");
  Print("  ratio ours/peer, earth-fixed:    " + Text(fixed / peer) + "\n");
  return 0;
}
