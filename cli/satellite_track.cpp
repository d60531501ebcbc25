/*
 * Turns one instant into one satellite record and runs that step over a whole span through
 * WriteSteps. The factory passed to WriteSteps gives each fill a SatelliteStepCache of its own, so
 * the Sun cache can change without locks. `setup` is shared by reference and only read.
 */
#include "cli/satellite_track.h"

#include "cli/satellite_at.h"
#include "ephemeris/body_look.h"
#include "ephemeris/earth_shadow.h"
#include "ephemeris/radio_path.h"

namespace varnolt::cli {

SatelliteStepCache::SatelliteStepCache(const SatelliteTrackSetup& setup)
    : Home(FrameOf(setup.Home)),
      Dx(setup.Dx ? std::optional<StationFrame>(FrameOf(*setup.Dx)) : std::nullopt) {}

void FillSatelliteTrackRecord(const SatelliteTrackSetup& setup, SatelliteStepCache& cache,
                              UtcInstant t, Record& record) {
  record.Time = FormatInstant(t);
  const SatelliteFix fix = SatelliteAt(setup.Set, setup.Model, t);
  record.TleAgeDays = fix.AgeDays;
  record.Satellite = true;
  if (fix.Error != orbit::Sgp4Error::None) {
    record.Error = SatelliteErrorText(fix.Error, t);
    return;
  }
  // The record is reused from step to step: without this, one failed instant would mark the good
  // ones after it as errors.
  record.Error.clear();
  const BodyState& s = fix.State;
  TrackRecord& r = record.Track;
  // Drops what the previous step left, so Dx, Common and HomeDopplerHz are not carried over.
  r = {};
  r.Time = t;
  r.Home = LookAtBodyFrom(s, cache.Home);
  if (setup.Dx) {
    r.Dx = LookAtBodyFrom(s, *cache.Dx);
    r.Common =
        r.Home.ElevationDeg >= setup.MinElevationDeg && r.Dx->ElevationDeg >= setup.MinElevationDeg;
  }
  if (setup.FreqHz) r.HomeDopplerHz = OneWayDopplerHz(*setup.FreqHz, r.Home.RangeRateMS);
  record.SatellitePoint = SubPoint(s);
  record.Sunlit = Sunlit(s.X, s.Y, s.Z, cache.Sun.At(t));
}

int WriteSatelliteTrack(const SatelliteTrackSetup& setup, const TrackSpan& span,
                        const RecordWriter& writer) {
  return WriteSteps(span, writer, [&setup]() -> StepFill {
    return [&setup, cache = SatelliteStepCache(setup)](UtcInstant t, Record& record) mutable {
      FillSatelliteTrackRecord(setup, cache, t, record);
    };
  });
}

}  // namespace varnolt::cli
