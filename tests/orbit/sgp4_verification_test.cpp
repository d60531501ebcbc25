// SGP4/SDP4 against the 2006 verification set as python3-sgp4 runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <variant>

#include "orbit/sgp4.h"
#include "orbit/two_line_set.h"

namespace varnolt::orbit {
namespace {

struct VerificationSet {
  const char* line1;
  const char* line2;
  int error;            // the first error code, 0 for none
  double errorMinutes;  // its time from the epoch
};

struct VerificationState {
  int set;
  double minutes;
  double x, y, z, vx, vy, vz;
};

#include "sgp4_fixtures.inc"

constexpr double kPositionToleranceKm = 1e-6;
constexpr double kVelocityToleranceKmPerS = 1e-9;

std::string Text(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

Sgp4Model ModelOf(const VerificationSet& set) {
  // The set's error cases were edited by hand and carry wrong checksums.
  const auto parsed = ParseTwoLineSet(set.line1, set.line2, Checksum::Ignore);
  const auto* elements = std::get_if<ElementSet>(&parsed);
  EXPECT_NE(elements, nullptr) << set.line1;
  return InitSgp4(elements ? *elements : ElementSet{});
}

// Guards the whole model: near-earth drag (full and simple), deep space with
// the 12 h and 24 h resonances, Lyddane's low-inclination periodics, and
// decay, each at every instant the set lists.
TEST(Sgp4Verification, StatesMatchTheReference) {
  double worstKm = 0.0;
  double worstKmPerS = 0.0;
  for (const VerificationState& row : kVerificationStates) {
    const VerificationSet& set = kVerificationSets[row.set];
    const Sgp4Result result = PropagateSgp4(ModelOf(set), row.minutes);
    ASSERT_EQ(result.error, Sgp4Error::None) << set.line1 << " at " << row.minutes;
    const TemeKm& r = result.state.position;
    const TemeKmPerS& v = result.state.velocity;
    const double dr = std::hypot(r.x - row.x, r.y - row.y, r.z - row.z);
    const double dv = std::hypot(v.x - row.vx, v.y - row.vy, v.z - row.vz);
    EXPECT_LE(dr, kPositionToleranceKm) << set.line1 << " at " << row.minutes;
    EXPECT_LE(dv, kVelocityToleranceKmPerS) << set.line1 << " at " << row.minutes;
    worstKm = std::max(worstKm, dr);
    worstKmPerS = std::max(worstKmPerS, dv);
  }
  RecordProperty("worst_km", Text(worstKm));
  RecordProperty("worst_km_per_s", Text(worstKmPerS));
}

// Guards the error codes: the same code at the same instant, including at
// the epoch itself.
TEST(Sgp4Verification, ErrorsMatchTheReference) {
  for (const VerificationSet& set : kVerificationSets) {
    if (set.error == 0) continue;
    const Sgp4Model model = ModelOf(set);
    EXPECT_EQ(static_cast<int>(PropagateSgp4(model, set.errorMinutes).error), set.error)
        << set.line1;
    EXPECT_EQ(model.epochError == Sgp4Error::None, set.errorMinutes != 0.0) << set.line1;
  }
}

}  // namespace
}  // namespace varnolt::orbit
