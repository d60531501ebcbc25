/*
 * Samples an elevation function in coarse steps and bisects each change of side between
 * neighbouring samples. A rise sets the start, later samples track the highest, and a fall refines
 * the peak around it and reports the window. Seconds are asked for out of order.
 */
#include "ephemeris/window_scan.h"

#include <algorithm>

namespace varnolt {
namespace {

using Elevation = std::function<double(std::int64_t)>;

// Narrows lo < hi to hi = lo + 1 around the crossing of the minimum.
void Bisect(const Elevation& elevationDeg, double minDeg, bool upAtLo, std::int64_t& lo,
            std::int64_t& hi) {
  // lo keeps the side upAtLo and hi the opposite: if second 25 is the first one up, 0 and 60
  // narrow to 24 and 25.
  while (hi - lo > 1) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    ((elevationDeg(mid) >= minDeg) == upAtLo ? lo : hi) = mid;
  }
}

// The second of the highest elevation within [lo, hi], on a bracket around
// a single culmination.
std::int64_t Highest(const Elevation& elevationDeg, std::int64_t lo, std::int64_t hi) {
  // At a width of 2 a third rounds to 0 and the bracket would stop shrinking.
  while (hi - lo > 2) {
    const std::int64_t m1 = lo + (hi - lo) / 3;
    const std::int64_t m2 = hi - (hi - lo) / 3;
    if (elevationDeg(m1) < elevationDeg(m2)) {
      lo = m1;
    } else {
      hi = m2;
    }
  }
  std::int64_t best = lo;
  double bestEl = elevationDeg(lo);
  for (std::int64_t k = lo + 1; k <= hi; ++k) {
    const double el = elevationDeg(k);
    if (el > bestEl) {
      best = k;
      bestEl = el;
    }
  }
  return best;
}

}  // namespace

void ScanWindows(const Elevation& elevationDeg, double minDeg, std::int64_t last,
                 std::int64_t scanS, const std::function<bool(const ScannedWindow&)>& found) {
  std::int64_t prev = 0;
  double prevEl = elevationDeg(prev);
  bool open = prevEl >= minDeg;
  std::int64_t start = prev, bestAt = prev;
  double bestEl = prevEl;

  const auto close = [&](std::int64_t end) {
    const std::int64_t top =
        Highest(elevationDeg, std::max(start, bestAt - scanS), std::min(end, bestAt + scanS));
    return found({start, end, top});
  };

  while (prev < last) {
    const std::int64_t next = std::min(prev + scanS, last);
    const double nextEl = elevationDeg(next);
    const bool up = nextEl >= minDeg;
    if (up != open) {
      std::int64_t lo = prev, hi = next;
      Bisect(elevationDeg, minDeg, open, lo, hi);
      // A rise starts at hi, a fall ends at lo: the seconds that are up.
      if (up) {
        start = hi;
        bestAt = hi;
        bestEl = elevationDeg(hi);
      } else if (!close(lo)) {
        return;
      }
      open = up;
    }
    if (up && nextEl > bestEl) {
      bestAt = next;
      bestEl = nextEl;
    }
    prev = next;
  }
  if (open) close(last);
}

std::int64_t LastSecond(UtcInstant from, UtcInstant to) {
  // From 10.500 to 20.250 gives 9, as 10 steps would reach 20.500; the remainder drops a leap
  // second's extra 1000.
  return to.UnixSeconds - from.UnixSeconds - (from.Millisecond % 1000 > to.Millisecond ? 1 : 0);
}

}  // namespace varnolt
