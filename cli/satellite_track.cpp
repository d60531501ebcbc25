#include "cli/satellite_track.h"

#include "cli/satellite_at.h"
#include "ephemeris/body_look.h"
#include "ephemeris/earth_shadow.h"
#include "ephemeris/radio_path.h"

namespace varnolt::cli {

void FillSatelliteTrackRecord(const SatelliteTrackSetup& setup, SunDirectionCache& sun,
                              UtcInstant t, Record& record) {
  record.Time = FormatInstant(t);
  const SatelliteFix fix = SatelliteAt(setup.Set, setup.Model, t);
  record.TleAgeDays = fix.AgeDays;
  record.Satellite = true;
  if (fix.Error != orbit::Sgp4Error::None) {
    record.Error = SatelliteErrorText(fix.Error, t);
    return;
  }
  record.Error.clear();
  const BodyState& s = fix.State;
  TrackRecord& r = record.Track;
  r = {};
  r.Time = t;
  r.Home = LookAtBody(s, setup.Home);
  if (setup.Dx) {
    r.Dx = LookAtBody(s, *setup.Dx);
    r.Common =
        r.Home.ElevationDeg >= setup.MinElevationDeg && r.Dx->ElevationDeg >= setup.MinElevationDeg;
  }
  if (setup.FreqHz) r.HomeDopplerHz = OneWayDopplerHz(*setup.FreqHz, r.Home.RangeRateMS);
  record.SatellitePoint = SubPoint(s);
  record.Sunlit = Sunlit(s.X, s.Y, s.Z, sun.At(t));
}

int WriteSatelliteTrack(const SatelliteTrackSetup& setup, const TrackSpan& span,
                        const RecordWriter& writer) {
  return WriteSteps(span, writer, [&setup]() -> StepFill {
    return [&setup, sun = SunDirectionCache()](UtcInstant t, Record& record) mutable {
      FillSatelliteTrackRecord(setup, sun, t, record);
    };
  });
}

}  // namespace varnolt::cli
