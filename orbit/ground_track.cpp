/*
 * Samples the track outward from `t`: the point at `t` first, then backwards, then forwards, each
 * side until one period is covered or the model fails. PointAt makes one sample, in geodetic
 * degrees and metres. A failure at `t` itself returns no points.
 */
#include "orbit/ground_track.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>

#include "orbit/earth_fixed_at.h"

namespace varnolt::orbit {
namespace {

constexpr double kMinutesPerDay = 1440.0;

// The point under the satellite `minutes` after `t`, or false where the
// model fails.
bool PointAt(const ElementSet& set, const Sgp4Model& model, JulianDateUtc t, double minutes,
             SubSatellitePoint& point, Sgp4Error& error) {
  const EarthFixedFix fix =
      EarthFixedAt(set, model, {t.whole, t.fraction + minutes / kMinutesPerDay});
  error = fix.error;
  if (error != Sgp4Error::None) return false;
  double xyz[3] = {fix.state.position.x, fix.state.position.y, fix.state.position.z};
  double lon = 0, lat = 0;
  eraGc2gd(ERFA_WGS84, xyz, &lon, &lat, &point.heightM);
  point.latDeg = lat * ERFA_DR2D;
  point.lonDeg = lon * ERFA_DR2D;
  return true;
}

}  // namespace

GroundTrack FindGroundTrack(const ElementSet& set, const Sgp4Model& model, JulianDateUtc t) {
  const double period = kMinutesPerDay / set.meanMotionRevPerDay;
  const double step = period / kTrackPointsPerOrbit;
  GroundTrack track{Sgp4Error::None, {0, 0, 0}, period, step, 0, {}};
  if (!PointAt(set, model, t, 0, track.now, track.error)) return track;
  // Takes the failures on either side, so that track.error keeps telling only of `t` itself.
  Sgp4Error later = Sgp4Error::None;
  SubSatellitePoint point{};
  int first = 0;
  // `first` moves only after a point is stored, so it ends as the step of the earliest one. If the
  // third step back fails, it is -2 and firstMinutes is -2 * step.
  while (first > -kTrackPointsPerOrbit &&
         PointAt(set, model, t, (first - 1) * step, point, later)) {
    track.points.push_back(point);
    --first;
  }
  std::reverse(track.points.begin(), track.points.end());
  track.points.push_back(track.now);
  for (int i = 1; i <= kTrackPointsPerOrbit && PointAt(set, model, t, i * step, point, later);
       ++i) {
    track.points.push_back(point);
  }
  track.firstMinutes = first * step;
  return track;
}

}  // namespace varnolt::orbit
