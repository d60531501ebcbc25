// LocatorToLatLon and ReadLocator against Hamlib's locator2longlat,
// WriteLocator against its longlat2locator.
#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <array>

#include "bench/pairs.h"
#include "locator/locator.h"
#include "locator/maidenhead.h"

namespace varnolt::bench {
namespace {

using Locators = std::array<const char*, 8>;

// Both letter cases appear, along with the lowest and highest squares, AA00 and RR99.
constexpr Locators kWellFormed = {"JN56TR", "jn56tr", "FN20XR", "AA00AA",
                                  "RR99XX", "JJ00AA", "II99XX", "IO91wm"};
// Wrong characters, wrong positions, wrong lengths.
constexpr Locators kMalformed = {"JN56T?", "------", "56JNTR", "JN56-R",
                                 "JN56T ", "SS00AA", "JN56T",  "JN56TRX"};

// The array is a template argument because a benchmark function takes nothing but the state. That
// works since the constexpr arrays at namespace scope have static storage, and it gives each list
// its own function.
template <const Locators& kTexts>
void Ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kTexts) {
      // The return value tells only whether the text converted; the coordinates are picked up from
      // LocatorLat and LocatorLon after the loop.
      bool converted = LocatorToLatLon(text);
      benchmark::DoNotOptimize(converted);
    }
  }
  benchmark::DoNotOptimize(LocatorLat);
  benchmark::DoNotOptimize(LocatorLon);
}

// Takes the same list as Ours, so that both sides of a pair convert identical texts.
template <const Locators& kTexts>
void Peer(benchmark::State& state) {
  // Hamlib would otherwise print a warning for each malformed locator.
  rig_set_debug(RIG_DEBUG_NONE);
  double lat = 0, lon = 0;
  for (auto _ : state) {
    for (const char* text : kTexts) {
      // Hamlib takes the longitude before the latitude, here and in longlat2locator; swapping the
      // pointers would still compile.
      int result = locator2longlat(&lon, &lat, text);
      benchmark::DoNotOptimize(result);
    }
  }
  benchmark::DoNotOptimize(lat);
  benchmark::DoNotOptimize(lon);
}

// Ten characters are five pairs, the precision that the writing benchmarks below ask for as well.
constexpr Locators kTenCharacters = {"JN56tr55aa", "jn56TR55AA", "FN20xr31kc", "AA00aa00aa",
                                     "RR99xx99xx", "JJ00bc24aa", "EM97wc84aa", "IO91wm47fx"};

void ReadOurs(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kTenCharacters) {
      // The reading comes back by value, so keeping this one object alive covers the whole result.
      // ReadPeer has to keep the status and both coordinates.
      LocatorReading reading = ReadLocator(text);
      benchmark::DoNotOptimize(reading);
    }
  }
}

void ReadPeer(benchmark::State& state) {
  rig_set_debug(RIG_DEBUG_NONE);
  double lat = 0, lon = 0;
  for (auto _ : state) {
    for (const char* text : kTenCharacters) {
      int result = locator2longlat(&lon, &lat, text);
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(lat);
      benchmark::DoNotOptimize(lon);
    }
  }
}

// Degrees, north and east positive, as both writers are given them.
struct Position {
  double lat, lon;
};

// Grid lines, the poles, the date line and ordinary points.
constexpr std::array<Position, 8> kPositions = {{{46.7292, 11.625},
                                                 {0.1, 0.1},
                                                 {37.1, -80.1},
                                                 {-33.9, 18.4},
                                                 {90, 180},
                                                 {-90, -180},
                                                 {51.5, -0.1},
                                                 {-12.345678, 179.999999}}};

void WriteOurs(benchmark::State& state) {
  for (auto _ : state) {
    for (const Position& p : kPositions) {
      // Here the 10 counts characters, while Hamlib's last argument in WritePeer counts pairs,
      // hence 5 there. The two must change together, or the sides would do unequal work.
      LocatorWriting writing = WriteLocator(p.lat, p.lon, 10);
      benchmark::DoNotOptimize(writing);
    }
  }
}

void WritePeer(benchmark::State& state) {
  rig_set_debug(RIG_DEBUG_NONE);
  // Five pairs make ten characters, and the eleventh place holds the terminator. A higher pair
  // count needs a larger buffer.
  char locator[11] = {};
  for (auto _ : state) {
    for (const Position& p : kPositions) {
      int result = longlat2locator(p.lon, p.lat, locator, 5);
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(locator);
    }
  }
}

const bool kRegistered = [] {
  // The three locator lists share the type Locators, so its size, 8, is the number of calls in an
  // iteration for all of them. Positions have their own array and their own count.
  constexpr int kCalls = static_cast<int>(Locators().size());
  // A target of 0.2 means a fifth of the peer's time: if Hamlib needs 100 ns a call, ours may take
  // 20.
  AddPair("LocatorToLatLon(well-formed)", Ours<kWellFormed>, Peer<kWellFormed>, 0.2, kCalls);
  AddPair("LocatorToLatLon(malformed)", Ours<kMalformed>, Peer<kMalformed>, 0.2, kCalls);
  AddPair("ReadLocator(10 characters)", ReadOurs, ReadPeer, 0.2, kCalls);
  AddPair("WriteLocator(10 characters)", WriteOurs, WritePeer, 0.5,
          static_cast<int>(kPositions.size()));
  return true;
}();

}  // namespace
}  // namespace varnolt::bench
