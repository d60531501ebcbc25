#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "geodesy/az_el_chord.h"

namespace varnolt {
namespace {

// The result, or the fault's message, with every double as its bits: a
// shortcut through home's share must not move a single bit, nor turn one
// fault into another.
std::string Outcome(const double h[3], const double r[3], bool shared) {
  try {
    const AzElChord n = shared ? CalcAzElChord(ShareOfHome(h[0], h[1], h[2]), r[0], r[1], r[2])
                               : CalcAzElChord(h[0], h[1], h[2], r[0], r[1], r[2]);
    return std::to_string(n.HasAzimuth) + ' ' +
           std::to_string(std::bit_cast<std::uint64_t>(n.AzimuthDeg)) + ' ' +
           std::to_string(std::bit_cast<std::uint64_t>(n.ElevationDeg)) + ' ' +
           std::to_string(std::bit_cast<std::uint64_t>(n.ChordM));
  } catch (const FloatingPointError& fault) {
    return fault.what();
  }
}

void ExpectSame(const double h[3], const double r[3]) {
  EXPECT_EQ(Outcome(h, r, true), Outcome(h, r, false))
      << "home " << h[0] << '/' << h[1] << '/' << h[2] << " remote " << r[0] << '/' << r[1] << '/'
      << r[2];
}

TEST(HomeShare, SameNumbersBitForBit) {
  struct Case {
    double home[3], remote[3];
  };
  const Case cases[] = {
      {{46.7292, 11.625, 0}, {0, 0, 0}},
      {{46.7292, 11.625, 2000}, {46.5, 11.3, 3500}},
      {{46.7292, 11.625, 0}, {46.7292, 11.625, 0}},
      {{46.7292, 11.625, 1000}, {46.7292, 11.625, 1000}},
      {{90, 0, 0}, {-90, 0, 0}},
      {{-90, 180, 0}, {0, -180, 0}},
      {{0, 0, 0}, {0, 0, 1e150}},
      {{46.7292, 11.625, 0}, {-30, -150, 384400000}},
  };
  for (const Case& c : cases) ExpectSame(c.home, c.remote);

  // Home's share works out the turn from the negated latitude; the calculation
  // without it takes the turn from home's own terms, which is the same only
  // while the wide tangent, arc tangent and sine are odd and the cosine even to
  // the last bit. These homes sit where their code paths change, at 2^-33,
  // 0.1484375, 0.6743, pi/4 and 1 radian.
  std::mt19937_64 random(14);
  std::uniform_real_distribution<double> unit(-1, 1), lon(-180, 180), height(-500, 9000);
  const double degreesPerRadian = 57.29577951308232;
  for (const double lat :
       {0.0, 4.9e-324, 1e-300, 0x1p-33 * degreesPerRadian, 0.1484375 * degreesPerRadian,
        0.6743316650390625 * degreesPerRadian, 45.0, degreesPerRadian, 89.99999999999999, 90.0}) {
    for (const double sign : {1.0, -1.0}) {
      for (int i = 0; i < 50; ++i) {
        const double h[3] = {sign * lat, lon(random), height(random)};
        const double r[3] = {std::asin(unit(random)) * degreesPerRadian, lon(random),
                             height(random)};
        ExpectSame(h, r);
      }
    }
  }

  for (int i = 0; i < 20000; ++i) {
    const double h[3] = {std::asin(unit(random)) * degreesPerRadian, lon(random), height(random)};
    const double r[3] = {std::asin(unit(random)) * degreesPerRadian, lon(random), height(random)};
    ExpectSame(h, r);
  }
}

// A home whose own share faults gives every remote the fault it gave before.
TEST(HomeShare, SameFaults) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double cases[][6] = {
      {inf, 0, 0, 0, 0, 0},
      {0, -inf, 0, 0, 0, 0},
      {0, 0, inf, 0, 0, 0},
      {0, 0, 0, 0, 0, inf},
      {0, 0, 0, nan, 0, 0},
      {nan, 0, 0, 0, 0, 0},
      {0, 0, 1.7e308, 0, 0, -1.7e308},
      {0, 0, 0, 0, 0, 1e155},
      {0, 0, 1e155, 0, 0, 0},
      {46.7292, 11.625, 0, 46.7292, 11.625, -inf},
  };
  for (const auto& c : cases) ExpectSame(c, c + 3);
}

}  // namespace
}  // namespace varnolt
