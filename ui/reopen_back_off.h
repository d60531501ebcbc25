// When to open a device again after it failed: 1, 2, 4 ... 30 seconds
// apart, as the command line's follow does, so that a dead daemon is not
// asked every cycle.
#pragma once

#include <cstdint>

namespace varnolt {

/// The wait before the next attempt to open a device.
struct ReopenBackOff {
  int DelayS = 0;         ///< (seconds) the last wait; 0 before any failure
  std::int64_t AtMs = 0;  ///< (milliseconds, steady clock) no attempt before then
};

/// Whether an attempt may be made at `nowMs`.
bool ReopenDue(const ReopenBackOff& backOff, std::int64_t nowMs);

/// After an attempt that failed at `nowMs`: the wait doubles, up to 30 s.
void ReopenFailed(ReopenBackOff& backOff, std::int64_t nowMs);

}  // namespace varnolt
