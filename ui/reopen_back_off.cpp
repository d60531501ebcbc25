/*
 * Tests and sets the earliest time for another attempt to open a device; the caller keeps the
 * state and passes in the clock.
 */
#include "ui/reopen_back_off.h"

#include <algorithm>

namespace varnolt {
namespace {

constexpr int kLongestDelayS = 30;
constexpr std::int64_t kMsPerS = 1000;

}  // namespace

bool ReopenDue(const ReopenBackOff& backOff, std::int64_t nowMs) { return nowMs >= backOff.AtMs; }

void ReopenFailed(ReopenBackOff& backOff, std::int64_t nowMs) {
  // The first failure clamps 2 * 0 up to 1; later ones give 2, 4, 8, 16, then 32 cut to 30.
  backOff.DelayS = std::clamp(2 * backOff.DelayS, 1, kLongestDelayS);
  backOff.AtMs = nowMs + backOff.DelayS * kMsPerS;
}

}  // namespace varnolt
