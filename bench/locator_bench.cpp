// LocatorToLatLon against Hamlib's locator2longlat.
#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <array>

#include "bench/pairs.h"
#include "locator/locator.h"

namespace varnolt::bench {
namespace {

using Locators = std::array<const char*, 8>;

constexpr Locators kWellFormed = {"JN56TR", "jn56tr", "FN20XR", "AA00AA",
                                  "RR99XX", "JJ00AA", "II99XX", "IO91wm"};
// Wrong characters, wrong positions, wrong lengths.
constexpr Locators kMalformed = {"JN56T?", "------", "56JNTR", "JN56-R",
                                 "JN56T ", "SS00AA", "JN56T",  "JN56TRX"};

template <const Locators& kTexts>
void Ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kTexts) {
      bool converted = LocatorToLatLon(text);
      benchmark::DoNotOptimize(converted);
    }
  }
  benchmark::DoNotOptimize(LocatorLat);
  benchmark::DoNotOptimize(LocatorLon);
}

template <const Locators& kTexts>
void Peer(benchmark::State& state) {
  // Hamlib would otherwise print a warning for each malformed locator.
  rig_set_debug(RIG_DEBUG_NONE);
  double lat = 0, lon = 0;
  for (auto _ : state) {
    for (const char* text : kTexts) {
      int result = locator2longlat(&lon, &lat, text);
      benchmark::DoNotOptimize(result);
    }
  }
  benchmark::DoNotOptimize(lat);
  benchmark::DoNotOptimize(lon);
}

const bool kRegistered = [] {
  constexpr int kCalls = static_cast<int>(Locators().size());
  AddPair("LocatorToLatLon(well-formed)", Ours<kWellFormed>, Peer<kWellFormed>, 0.2, kCalls);
  AddPair("LocatorToLatLon(malformed)", Ours<kMalformed>, Peer<kMalformed>, 0.2, kCalls);
  return true;
}();

}  // namespace
}  // namespace varnolt::bench
