// FixedText against printf-style formatting, ParseNumber against strtold.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/pairs.h"
#include "numtext/fixed_text.h"
#include "numtext/parse_number.h"

namespace varnolt::bench {
namespace {

using Values = std::array<double, 16>;

// What each format meets in the program: azimuths and elevations, distances
// in kilometres, latitudes and longitudes from locators.
constexpr Values kAngles = {224.4677734556, 2.2502047340,   348.5394465800,
                            -43.4941097756, 195.8247718685, 41.4767873033,
                            312.7799350310, -68.3743982943, 0.0,
                            90.0,           -89.8,          359.9999989,
                            5.25,           -0.04,          99.95,
                            180.0};
// The sizes run from 0.0123 to 123456789, so the peer's width of 5 sometimes pads and sometimes is
// exceeded: 0.5 gives "  0.5", 386516.95 gives "386517.0".
constexpr Values kDistances = {35.6689927558,
                               8733.2150270613,
                               386516.9529332259,
                               396689.8745430668,
                               0.0,
                               1.0,
                               9004.9,
                               12733.7,
                               5034.8,
                               363.7,
                               6378.137,
                               123456789.0,
                               0.5,
                               12345.65,
                               1234567.8,
                               0.0123};
// With four decimals even the shortest text, such as "0.0208", has six characters, so printf's
// minimum width of 3 adds no padding here.
constexpr Values kDegrees = {46.72916666666667,
                             11.625,
                             40.72916666666667,
                             285.9583333333333,
                             -89.97916666666667,
                             180.04166666666666,
                             89.97916666666667,
                             179.95833333333334,
                             0.020833333333333332,
                             0.041666666666666664,
                             -0.020833333333333332,
                             359.9583333333333,
                             -90.0,
                             -790.6875,
                             0.00015,
                             4.625};

// Values, width and decimals are template arguments, which turns each format into a plain function
// that AddPair can take. An iteration formats all 16 values.
template <const Values& kValues, int kWidth, int kDecimals>
void OursFixed(benchmark::State& state) {
  for (auto _ : state) {
    for (const double v : kValues) {
      auto text = FixedText(v, kWidth, kDecimals);
      benchmark::DoNotOptimize(text);
    }
  }
}

template <const Values& kValues, int kWidth, int kDecimals>
void PeerFixed(benchmark::State& state) {
  // Far more room than the longest text needs: 123456789.0 takes eleven characters.
  char buffer[256];
  for (auto _ : state) {
    for (const double v : kValues) {
      // The stars take width and decimals from the arguments. The cast is required because %Lf
      // reads a long double, and passing a double there is undefined. With 4 and 1, -0.04 becomes
      // "-0.0", sign kept.
      std::snprintf(buffer, sizeof buffer, "%*.*Lf", kWidth, kDecimals,
                    static_cast<long double>(v));
      benchmark::DoNotOptimize(buffer);
      benchmark::ClobberMemory();
    }
  }
}

// A string literal cannot be a template argument, so the texts are named arrays with static
// storage. One iteration parses one text.
template <const char* kText>
void OursParse(benchmark::State& state) {
  for (auto _ : state) {
    auto parsed = ParseNumber(kText);
    benchmark::DoNotOptimize(parsed);
  }
}

template <const char* kText>
void PeerParse(benchmark::State& state) {
  for (auto _ : state) {
    // strtold sets this to the first character it did not use; after a full parse that is the
    // terminator. Keeping it alive makes the stopping place part of the result.
    char* end = nullptr;
    long double value = std::strtold(kText, &end);
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(end);
  }
}

// The four texts cover a plain fraction, a sign, digits without a point, and an exponent (1e-2 is
// 0.01).
constexpr char kLatitude[] = "46.7292";
constexpr char kLongitude[] = "-0.1";
constexpr char kHeight[] = "384400000";
constexpr char kExponent[] = "1e-2";

// Puts the text itself into the subject, as in ParseNumber("46.7292"), which keeps the four names
// distinct. The summary finds its times by name, so equal names would mix.
template <const char* kText>
void AddParsePair() {
  AddPair("ParseNumber(\"" + std::string(kText) + "\")", OursParse<kText>, PeerParse<kText>, 0.5,
          1);
}

const bool kRegistered = [] {
  // Each value list has the type Values, so one count of 16 serves the three formats.
  constexpr int kCalls = static_cast<int>(Values().size());
  // The list, width and decimals must be the same on both sides, and the name repeats the last two
  // by hand.
  AddPair("FixedText(v,4,1)", OursFixed<kAngles, 4, 1>, PeerFixed<kAngles, 4, 1>, 0.5, kCalls);
  AddPair("FixedText(v,5,1)", OursFixed<kDistances, 5, 1>, PeerFixed<kDistances, 5, 1>, 0.5,
          kCalls);
  AddPair("FixedText(v,3,4)", OursFixed<kDegrees, 3, 4>, PeerFixed<kDegrees, 3, 4>, 0.5, kCalls);
  AddParsePair<kLatitude>();
  AddParsePair<kLongitude>();
  AddParsePair<kHeight>();
  AddParsePair<kExponent>();
  return true;
}();

}  // namespace
}  // namespace varnolt::bench
