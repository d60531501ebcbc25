// track --windows for satellites: the passes of one or of every loaded
// satellite, sorted by their start.
#pragma once

#include <optional>
#include <span>

#include "cli/record_writer.h"
#include "cli/satellite_catalog.h"
#include "cli/track_output.h"
#include "geodesy/geodesy.h"

namespace varnolt::cli {

/// Writes the passes of the satellites `indices` of `catalog` over `span`,
/// seen from `home` (and `dx`), sorted by start; then, for each satellite
/// the model failed for, one error record (its scan stops there). Returns
/// the exit status.
int WriteSatelliteWindows(const SatelliteCatalog& catalog, std::span<const std::size_t> indices,
                          const TGeoPosition& home, const std::optional<TGeoPosition>& dx,
                          double minElevationDeg, const TrackSpan& span,
                          const RecordWriter& writer);

}  // namespace varnolt::cli
