// Finding where an elevation stays at or above a minimum, to the second, from
// samples minutes apart: the bodies' windows and the satellites' passes.
#pragma once

#include <cstdint>
#include <functional>

#include "ephemeris/utc_instant.h"

namespace varnolt {

/// A window found by ScanWindows, in whole seconds from the scan's start.
struct ScannedWindow {
  std::int64_t Start;  ///< the first second at or above the minimum
  std::int64_t End;    ///< the last second at or above the minimum
  std::int64_t Top;    ///< the second of the highest elevation
};

/// Scans seconds 0 to `last` of `elevationDeg` (degrees at a second),
/// sampled every `scanS` seconds, bisects each crossing of `minDeg` to the
/// second and finds the culmination by a ternary search around the highest
/// sample. Hands each window to `found` as soon as it ends (a window open at
/// 0 or at `last` is cut there) and stops when `found` returns false. A
/// window that begins and ends between two samples is missed. Whatever
/// `elevationDeg` throws passes through.
void ScanWindows(const std::function<double(std::int64_t)>& elevationDeg, double minDeg,
                 std::int64_t last, std::int64_t scanS,
                 const std::function<bool(const ScannedWindow&)>& found);

/// The number of the last whole second after `from` that is not after `to`.
std::int64_t LastSecond(UtcInstant from, UtcInstant to);

}  // namespace varnolt
