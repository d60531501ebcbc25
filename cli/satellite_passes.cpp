/*
 * Finds when a satellite is high enough by handing the window scan an elevation for any second of
 * the span, then adds the peak and azimuths to each window found. Scan ties the satellite, the
 * stations and the start together, and its k counts seconds from that start.
 */
#include "cli/satellite_passes.h"

#include <algorithm>

#include "cli/satellite_at.h"
#include "ephemeris/body_look.h"
#include "ephemeris/window_scan.h"

namespace varnolt::cli {
namespace {

// Where the model stopped.
struct ModelFailure {
  // Thrown because the scan's callback returns a bare elevation, which leaves no room for an
  // error.
  std::string Text;
};

struct Scan {
  const orbit::ElementSet& Set;
  const orbit::Sgp4Model& Model;
  const TGeoPosition& Home;
  const std::optional<TGeoPosition>& Dx;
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
    // The lower elevation reaches the minimum only when both do: 12 degrees at home and 3 at DX
    // count as 3, too low for a minimum of 5.
    return Dx ? std::min(home, LookAtBody(s, *Dx).ElevationDeg) : home;
  }

  double Azimuth(std::int64_t k) const { return LookAtBody(At(k), Home).AzimuthDeg; }
};

}  // namespace

SatellitePasses FindSatellitePasses(const orbit::ElementSet& set, const orbit::Sgp4Model& model,
                                    const TGeoPosition& home, const std::optional<TGeoPosition>& dx,
                                    double minElevationDeg, UtcInstant from, UtcInstant to,
                                    std::int64_t stepS) {
  SatellitePasses result;
  const Scan scan{set, model, home, dx, from};
  const std::int64_t last = LastSecond(from, to);
  try {
    ScanWindows([&scan](std::int64_t k) { return scan.Elevation(k); }, minElevationDeg, last,
                std::min(stepS, kSatelliteScanS),
                [&](const ScannedWindow& w) {
                  SatellitePass pass{Later(from, w.Start),  Later(from, w.End), w.End - w.Start,
                                     scan.Elevation(w.Top), Later(from, w.Top), std::nullopt,
                                     std::nullopt};
                  // A pass cut by the span's ends has no azimuth there.
                  if (w.Start > 0) pass.AosAzDeg = scan.Azimuth(w.Start);
                  // A window that ends at the last second was cut by the span, so the satellite
                  // has not set there.
                  if (w.End < last) pass.LosAzDeg = scan.Azimuth(w.End);
                  // Added only after the azimuths are computed, so a model failure in them leaves
                  // no half-filled pass.
                  result.Passes.push_back(pass);
                  return true;
                });
  } catch (const ModelFailure& failure) {
    // The passes found before the failure stay in the result beside the error.
    result.Error = failure.Text;
  }
  return result;
}

}  // namespace varnolt::cli
