/*
 * Turns a body's position into records for one or two stations, and into the intervals in which it
 * stays high enough. A record computes the body once and looks at it from both stations; optional
 * fields whose input is absent stay empty. The window search numbers the seconds from the start of
 * the span and leaves the scanning to ScanWindows, which asks back for elevations by number.
 */
#include "ephemeris/track.h"

#include <algorithm>

#include "ephemeris/ephemeris_error.h"
#include "ephemeris/radio_path.h"
#include "ephemeris/window_scan.h"

namespace varnolt {
namespace {

// The span's instants are `from` and the whole seconds after it, by number.
struct Scan {
  // Held by reference: the setup must outlive the scan.
  const TrackSetup& Setup;
  UtcInstant From;

  // The elevation the windows are judged by at instant `k`: with DX, the
  // lower of the two.
  double Elevation(std::int64_t k) const {
    const BodyState state = BodyAt(Setup.Target, Later(From, k));
    const double home = LookAtBody(state, Setup.Home).ElevationDeg;
    if (!Setup.Dx) return home;
    // One threshold then covers both stations: 12 and 3 degrees give 3, which fails a minimum of
    // 5.
    return std::min(home, LookAtBody(state, *Setup.Dx).ElevationDeg);
  }
};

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
      // An own echo travels the home distance both ways, so it is passed twice.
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
    // Asks for the next window, so the scan runs to the end of the span.
    return true;
  });
  return windows;
}

void ForEachWindow(const TrackSetup& setup, UtcInstant from, UtcInstant to, std::int64_t stepS,
                   const std::function<bool(const TrackWindow&)>& found) {
  if (stepS <= 0) throw EphemerisError("the step must be at least 1 second");
  if (to < from) throw EphemerisError("the end of the span comes before its start");

  const Scan scan{setup, from};
  // Two passes a step apart must not merge into one window.
  ScanWindows([&scan](std::int64_t k) { return scan.Elevation(k); }, setup.MinElevationDeg,
              LastSecond(from, to), std::min(stepS, kLongestWindowScanS),
              [&](const ScannedWindow& w) {
                // Second numbers become instants again, keeping the start's milliseconds: from
                // 12:00:00.250, number 90 is 12:01:30.250. The top's elevation is computed anew
                // from its number.
                return found({Later(from, w.Start), Later(from, w.End), w.End - w.Start,
                              scan.Elevation(w.Top)});
              });
}

}  // namespace varnolt
