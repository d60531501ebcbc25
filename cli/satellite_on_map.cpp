/*
 * Takes a sat: target through reading, lookup, the age warning and the ground track, and fills in
 * what the map draws. The first step that fails leaves its reason in error, and satellite is
 * written only once all have succeeded.
 */
#include "cli/satellite_on_map.h"

#include "cli/satellite_at.h"
#include "cli/satellite_lookup.h"
#include "cli/satellite_name.h"
#include "orbit/ground_track.h"

namespace varnolt::cli {

bool PlaceSatelliteOnMap(std::string_view target, std::string_view label,
                         const SatelliteCatalog& catalog, UtcInstant t,
                         map::MapSatellite& satellite, std::string& error) {
  SatelliteName name;
  // The lookup runs only if the name was read, so it cannot replace the reader's message.
  const std::optional<std::size_t> index = ReadSatelliteName(target, name, error)
                                               ? FindSatellite(catalog.Sets(), name, error)
                                               : std::nullopt;
  if (!index) return false;
  const orbit::ElementSet& set = catalog.Sets()[*index];
  const orbit::JulianDateUtc jd = orbit::JulianDateFromUnix(t.UnixSeconds, t.Millisecond / 1000.0);
  // Warns before the model runs, so stale elements are reported even when the model then fails on
  // them.
  catalog.WarnIfStale(*index, orbit::MinutesSinceEpoch(set, jd) / 1440.0);
  const orbit::GroundTrack track = orbit::FindGroundTrack(set, catalog.Model(*index), jd);
  if (track.error != orbit::Sgp4Error::None) {
    error = SatelliteErrorText(track.error, t);
    return false;
  }
  satellite.At = {track.now.latDeg, track.now.lonDeg};
  satellite.HeightM = track.now.heightM;
  satellite.Label = !label.empty()      ? std::string(label)
                    : !set.name.empty() ? set.name
                                        : "sat:" + std::to_string(set.catalogNumber);
  // The caller's object may still hold an earlier track, which the new points would otherwise
  // extend.
  satellite.Track.clear();
  for (const orbit::SubSatellitePoint& p : track.points) {
    satellite.Track.push_back({p.latDeg, p.lonDeg});
  }
  return true;
}

}  // namespace varnolt::cli
