// A satellite's track: one record per step, as the Moon's and the Sun's,
// with where the satellite is, whether the Sun lights it, and an error
// record at an instant the model fails at.
#pragma once

#include <optional>

#include "cli/record.h"
#include "cli/record_writer.h"
#include "cli/track_output.h"
#include "ephemeris/sun_direction_cache.h"
#include "geodesy/geodesy.h"
#include "geodesy/topocentric.h"
#include "orbit/element_set.h"
#include "orbit/sgp4.h"

namespace varnolt::cli {

/// What to follow, from where. The set and the model must outlive it.
struct SatelliteTrackSetup {
  const orbit::ElementSet& Set;
  const orbit::Sgp4Model& Model;
  TGeoPosition Home;               ///< degrees, degrees, metres above the ellipsoid
  std::optional<TGeoPosition> Dx;  ///< the other station, when there is one
  double MinElevationDeg = 0;      ///< degrees, for common
  std::optional<double> FreqHz;    ///< hertz, for home_doppler_hz
};

/// What one thread keeps from step to step of a setup: the Sun's knots, and
/// home and DX placed once.
struct SatelliteStepCache {
  explicit SatelliteStepCache(const SatelliteTrackSetup& setup);
  SunDirectionCache Sun;
  StationFrame Home;
  std::optional<StationFrame> Dx;
};

/// Fills `record` with the step at `t`: the looks from home (and DX), the
/// point under the satellite, sunlit and the elements' age; or, where the
/// model fails, the error. `cache` is made for `setup`. Throws
/// EphemerisError as BodyAt does for the Sun.
void FillSatelliteTrackRecord(const SatelliteTrackSetup& setup, SatelliteStepCache& cache,
                              UtcInstant t, Record& record);

/// WriteTrack for a satellite.
int WriteSatelliteTrack(const SatelliteTrackSetup& setup, const TrackSpan& span,
                        const RecordWriter& writer);

}  // namespace varnolt::cli
