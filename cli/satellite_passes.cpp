#include "cli/satellite_passes.h"

#include <algorithm>

#include "cli/satellite_at.h"
#include "ephemeris/body_look.h"

namespace varnolt::cli {
namespace {

// Where the model stopped.
struct ModelFailure {
  std::string Text;
};

struct Scan {
  const orbit::ElementSet& Set;
  const orbit::Sgp4Model& Model;
  const TGeoPosition& Home;
  const std::optional<TGeoPosition>& Dx;
  double MinDeg;
  UtcInstant From;

  BodyState At(std::int64_t k) const {
    const UtcInstant t = Later(From, k);
    const SatelliteFix fix = SatelliteAt(Set, Model, t);
    if (fix.Error != orbit::Sgp4Error::None) throw ModelFailure{SatelliteErrorText(fix.Error, t)};
    return fix.State;
  }

  double Elevation(std::int64_t k) const {
    const BodyState s = At(k);
    const double home = LookAtBody(s, Home).ElevationDeg;
    return Dx ? std::min(home, LookAtBody(s, *Dx).ElevationDeg) : home;
  }

  double Azimuth(std::int64_t k) const { return LookAtBody(At(k), Home).AzimuthDeg; }

  bool Up(std::int64_t k) const { return Elevation(k) >= MinDeg; }

  // Narrows lo < hi to hi = lo + 1 around the change of Up between them.
  void Bisect(std::int64_t& lo, std::int64_t& hi, bool upAtLo) const {
    while (hi - lo > 1) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      (Up(mid) == upAtLo ? lo : hi) = mid;
    }
  }

  // The second of the highest elevation within [lo, hi].
  std::int64_t Highest(std::int64_t lo, std::int64_t hi) const {
    while (hi - lo > 2) {
      const std::int64_t m1 = lo + (hi - lo) / 3;
      const std::int64_t m2 = hi - (hi - lo) / 3;
      if (Elevation(m1) < Elevation(m2)) {
        lo = m1;
      } else {
        hi = m2;
      }
    }
    std::int64_t best = lo;
    for (std::int64_t k = lo + 1; k <= hi; ++k) {
      if (Elevation(k) > Elevation(best)) best = k;
    }
    return best;
  }
};

std::int64_t LastSecond(UtcInstant from, UtcInstant to) {
  return to.UnixSeconds - from.UnixSeconds - (from.Millisecond % 1000 > to.Millisecond ? 1 : 0);
}

}  // namespace

SatellitePasses FindSatellitePasses(const orbit::ElementSet& set, const orbit::Sgp4Model& model,
                                    const TGeoPosition& home, const std::optional<TGeoPosition>& dx,
                                    double minElevationDeg, UtcInstant from, UtcInstant to,
                                    std::int64_t stepS) {
  SatellitePasses result;
  const Scan scan{set, model, home, dx, minElevationDeg, from};
  const std::int64_t scanS = std::min(stepS, kSatelliteScanS);
  const std::int64_t last = LastSecond(from, to);
  try {
    std::int64_t prev = 0;
    double prevEl = scan.Elevation(prev);
    bool open = prevEl >= minElevationDeg;
    std::int64_t start = 0, bestAt = 0;
    double bestEl = prevEl;
    const auto close = [&](std::int64_t end, bool cut) {
      const std::int64_t top =
          scan.Highest(std::max(start, bestAt - scanS), std::min(end, bestAt + scanS));
      SatellitePass pass{Later(from, start), Later(from, end), end - start, scan.Elevation(top),
                         Later(from, top),   std::nullopt,     std::nullopt};
      if (start > 0) pass.AosAzDeg = scan.Azimuth(start);
      if (!cut) pass.LosAzDeg = scan.Azimuth(end);
      result.Passes.push_back(pass);
    };
    while (prev < last) {
      const std::int64_t next = std::min(prev + scanS, last);
      const double nextEl = scan.Elevation(next);
      const bool up = nextEl >= minElevationDeg;
      if (up != open) {
        std::int64_t lo = prev, hi = next;
        scan.Bisect(lo, hi, open);
        if (up) {
          start = hi;
          bestAt = hi;
          bestEl = scan.Elevation(hi);
        } else {
          close(lo, false);
        }
        open = up;
      }
      if (up && nextEl > bestEl) {
        bestAt = next;
        bestEl = nextEl;
      }
      prev = next;
    }
    if (open) close(last, true);
  } catch (const ModelFailure& failure) {
    result.Error = failure.Text;
  }
  return result;
}

}  // namespace varnolt::cli
