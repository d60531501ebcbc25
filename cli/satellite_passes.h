// A satellite's passes over a span: the intervals in which it is at or above
// the minimum elevation (with DX, both stations are).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/utc_instant.h"
#include "geodesy/geodesy.h"
#include "orbit/element_set.h"
#include "orbit/sgp4.h"

namespace varnolt::cli {

/// The longest time between two elevations the scan compares (seconds):
/// a pass shorter than this may be missed.
inline constexpr std::int64_t kSatelliteScanS = 30;

struct SatellitePass {
  UtcInstant Start, End;           ///< whole seconds after the span's start
  std::int64_t DurationS;          ///< End − Start (seconds)
  double MaxElevationDeg;          ///< degrees, to the second
  UtcInstant MaxElevationTime;     ///< when
  std::optional<double> AosAzDeg;  ///< home's azimuth at Start; none when the span cuts it
  std::optional<double> LosAzDeg;  ///< home's azimuth at End; none when the span cuts it
};

/// The passes, and the model's failure that ended the scan early, if any.
struct SatellitePasses {
  std::vector<SatellitePass> Passes;
  std::string Error;  ///< empty: the whole span was scanned
};

/// Scans from `from` to `to` every `stepS` seconds but at most
/// kSatelliteScanS apart, and bisects each crossing of `minElevationDeg` to
/// the second. The elevation is home's, or with `dx` the lower of the two.
SatellitePasses FindSatellitePasses(const orbit::ElementSet& set, const orbit::Sgp4Model& model,
                                    const TGeoPosition& home, const std::optional<TGeoPosition>& dx,
                                    double minElevationDeg, UtcInstant from, UtcInstant to,
                                    std::int64_t stepS);

}  // namespace varnolt::cli
