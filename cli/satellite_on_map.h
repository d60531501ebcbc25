// A satellite named by a sat: target as the map draws it: the point under it
// at the map's instant, its height and its ground track.
#pragma once

#include <string>
#include <string_view>

#include "cli/satellite_catalog.h"
#include "ephemeris/utc_instant.h"
#include "map/build_scene.h"

namespace varnolt::cli {

/// The satellite `target` names in `catalog` at `t`, labelled `label`, or by
/// its name, or as sat:NUMBER when its set has none. Warns once about stale
/// elements. False, with the reason in `error`, for a satellite not loaded
/// or one the model fails on at `t`.
bool PlaceSatelliteOnMap(std::string_view target, std::string_view label,
                         const SatelliteCatalog& catalog, UtcInstant t,
                         map::MapSatellite& satellite, std::string& error);

}  // namespace varnolt::cli
