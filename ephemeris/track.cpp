#include "ephemeris/track.h"

#include <algorithm>

#include "ephemeris/ephemeris_error.h"
#include "ephemeris/radio_path.h"

namespace varnolt {
namespace {

// The elevation the windows are judged by: with DX, the lower of the two.
double WindowElevation(const TrackSetup& setup, std::int64_t t) {
  const BodyState state = BodyAt(setup.Target, {t});
  const double home = LookAtBody(state, setup.Home).ElevationDeg;
  if (!setup.Dx) return home;
  return std::min(home, LookAtBody(state, *setup.Dx).ElevationDeg);
}

// The two whole seconds lo < hi, hi = lo + 1, around the change of `up`
// between `lo` and `hi`.
void Bisect(const TrackSetup& setup, std::int64_t& lo, std::int64_t& hi, bool upAtLo) {
  while (hi - lo > 1) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    const bool up = WindowElevation(setup, mid) >= setup.MinElevationDeg;
    (up == upAtLo ? lo : hi) = mid;
  }
}

// The highest elevation within [lo, hi], to the second, by a ternary search
// on a bracket around the culmination.
double Highest(const TrackSetup& setup, std::int64_t lo, std::int64_t hi) {
  while (hi - lo > 2) {
    const std::int64_t m1 = lo + (hi - lo) / 3;
    const std::int64_t m2 = hi - (hi - lo) / 3;
    if (WindowElevation(setup, m1) < WindowElevation(setup, m2)) {
      lo = m1;
    } else {
      hi = m2;
    }
  }
  double best = WindowElevation(setup, lo);
  for (std::int64_t t = lo + 1; t <= hi; ++t) best = std::max(best, WindowElevation(setup, t));
  return best;
}

}  // namespace

TrackRecord TrackAt(const TrackSetup& setup, UtcInstant t) {
  const BodyState state = BodyAt(setup.Target, t);
  TrackRecord r{};
  r.Time = t;
  r.Home = LookAtBody(state, setup.Home);
  r.EchoDelayS = EchoDelayS(r.Home.DistanceM);
  if (setup.Target == Body::Moon) r.PathLossDb = MoonPathLossDb(r.Home.DistanceM);
  if (setup.Dx) {
    r.Dx = LookAtBody(state, *setup.Dx);
    r.Common =
        r.Home.ElevationDeg >= setup.MinElevationDeg && r.Dx->ElevationDeg >= setup.MinElevationDeg;
  }
  if (setup.FreqHz) {
    r.HomeDopplerHz = OneWayDopplerHz(*setup.FreqHz, r.Home.RangeRateMS);
    r.SelfDopplerHz = SelfEchoDopplerHz(*setup.FreqHz, r.Home.RangeRateMS);
    if (r.Dx) r.DxDopplerHz = DxEchoDopplerHz(*setup.FreqHz, r.Home.RangeRateMS, r.Dx->RangeRateMS);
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

  std::int64_t prev = from.UnixSeconds;
  double prevEl = WindowElevation(setup, prev);
  bool open = prevEl >= setup.MinElevationDeg;
  std::int64_t start = prev;
  std::int64_t bestAt = prev;
  double bestEl = prevEl;

  const auto close = [&](std::int64_t end) {
    const std::int64_t lo = std::max(start, bestAt - stepS);
    const std::int64_t hi = std::min(end, bestAt + stepS);
    return found({{start}, {end}, end - start, Highest(setup, lo, hi)});
  };

  while (prev < to.UnixSeconds) {
    const std::int64_t next = to.UnixSeconds - prev > stepS ? prev + stepS : to.UnixSeconds;
    const double nextEl = WindowElevation(setup, next);
    const bool up = nextEl >= setup.MinElevationDeg;
    if (up != open) {
      std::int64_t lo = prev, hi = next;
      Bisect(setup, lo, hi, open);
      if (up) {
        start = hi;
        bestAt = hi;
        bestEl = WindowElevation(setup, hi);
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
  if (open) close(to.UnixSeconds);
}

}  // namespace varnolt
