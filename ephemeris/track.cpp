#include "ephemeris/track.h"

#include <algorithm>

#include "ephemeris/ephemeris_error.h"
#include "ephemeris/radio_path.h"

namespace varnolt {
namespace {

// The span's instants are `from` and the whole seconds after it, by number.
struct Scan {
  const TrackSetup& Setup;
  UtcInstant From;

  // The elevation the windows are judged by at instant `k`: with DX, the
  // lower of the two.
  double Elevation(std::int64_t k) const {
    const BodyState state = BodyAt(Setup.Target, Later(From, k));
    const double home = LookAtBody(state, Setup.Home).ElevationDeg;
    if (!Setup.Dx) return home;
    return std::min(home, LookAtBody(state, *Setup.Dx).ElevationDeg);
  }

  bool Up(std::int64_t k) const { return Elevation(k) >= Setup.MinElevationDeg; }

  // Narrows lo < hi to hi = lo + 1 around the change of Up between them.
  void Bisect(std::int64_t& lo, std::int64_t& hi, bool upAtLo) const {
    while (hi - lo > 1) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      (Up(mid) == upAtLo ? lo : hi) = mid;
    }
  }

  // The highest elevation within [lo, hi], to the second, by a ternary
  // search on a bracket around the culmination.
  double Highest(std::int64_t lo, std::int64_t hi) const {
    while (hi - lo > 2) {
      const std::int64_t m1 = lo + (hi - lo) / 3;
      const std::int64_t m2 = hi - (hi - lo) / 3;
      if (Elevation(m1) < Elevation(m2)) {
        lo = m1;
      } else {
        hi = m2;
      }
    }
    double best = Elevation(lo);
    for (std::int64_t k = lo + 1; k <= hi; ++k) best = std::max(best, Elevation(k));
    return best;
  }
};

// The number of the last whole second after `from` that is not after `to`.
std::int64_t LastSecond(UtcInstant from, UtcInstant to) {
  return to.UnixSeconds - from.UnixSeconds - (from.Millisecond % 1000 > to.Millisecond ? 1 : 0);
}

}  // namespace

TrackRecord TrackAt(const TrackSetup& setup, UtcInstant t) {
  const BodyState state = BodyAt(setup.Target, t);
  TrackRecord r{};
  r.Time = t;
  r.Home = LookAtBody(state, setup.Home);
  r.EchoDelayS = EchoDelayS(r.Home.DistanceM);
  const bool moon = setup.Target == Body::Moon;
  if (moon) r.PathLossDb = MoonPathLossDb(r.Home.DistanceM);
  if (setup.Dx) {
    r.Dx = LookAtBody(state, *setup.Dx);
    r.Common =
        r.Home.ElevationDeg >= setup.MinElevationDeg && r.Dx->ElevationDeg >= setup.MinElevationDeg;
  }
  if (setup.FreqHz) {
    const double f = *setup.FreqHz;
    r.HomeDopplerHz = OneWayDopplerHz(f, r.Home.RangeRateMS);
    r.SelfDopplerHz = SelfEchoDopplerHz(f, r.Home.RangeRateMS);
    if (r.Dx) r.DxDopplerHz = DxEchoDopplerHz(f, r.Home.RangeRateMS, r.Dx->RangeRateMS);
    if (moon) {
      r.EmeLossDb = EmePathLossDb(f, r.Home.DistanceM, r.Home.DistanceM);
      if (r.Dx) r.DxEmeLossDb = EmePathLossDb(f, r.Home.DistanceM, r.Dx->DistanceM);
    }
  }
  return r;
}

std::vector<TrackWindow> FindWindows(const TrackSetup& setup, UtcInstant from, UtcInstant to,
                                     std::int64_t stepS) {
  std::vector<TrackWindow> windows;
  ForEachWindow(setup, from, to, stepS, [&](const TrackWindow& window) {
    windows.push_back(window);
    return true;
  });
  return windows;
}

void ForEachWindow(const TrackSetup& setup, UtcInstant from, UtcInstant to, std::int64_t stepS,
                   const std::function<bool(const TrackWindow&)>& found) {
  if (stepS <= 0) throw EphemerisError("the step must be at least 1 second");
  if (to < from) throw EphemerisError("the end of the span comes before its start");

  // Two passes a step apart must not merge into one window.
  const std::int64_t scanS = std::min(stepS, kLongestWindowScanS);
  const Scan scan{setup, from};
  const std::int64_t last = LastSecond(from, to);
  std::int64_t prev = 0;
  double prevEl = scan.Elevation(prev);
  bool open = prevEl >= setup.MinElevationDeg;
  std::int64_t start = prev;
  std::int64_t bestAt = prev;
  double bestEl = prevEl;

  const auto close = [&](std::int64_t end) {
    const std::int64_t lo = std::max(start, bestAt - scanS);
    const std::int64_t hi = std::min(end, bestAt + scanS);
    return found({Later(from, start), Later(from, end), end - start, scan.Highest(lo, hi)});
  };

  while (prev < last) {
    const std::int64_t next = std::min(prev + scanS, last);
    const double nextEl = scan.Elevation(next);
    const bool up = nextEl >= setup.MinElevationDeg;
    if (up != open) {
      std::int64_t lo = prev, hi = next;
      scan.Bisect(lo, hi, open);
      if (up) {
        start = hi;
        bestAt = hi;
        bestEl = scan.Elevation(hi);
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

}  // namespace varnolt
