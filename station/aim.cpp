#include "station/aim.h"

#include <algorithm>

#include "ephemeris/body_look.h"
#include "ephemeris/track.h"
#include "geodesy/topocentric.h"

namespace varnolt {
namespace {

constexpr std::int64_t kRiseSampleS = 600;

double Apparent(double elDeg, const AimSettings& settings) {
  return settings.Refraction ? elDeg + BennettRefractionDeg(elDeg) : elDeg;
}

}  // namespace

AzEl LookAt(const Target& target, const TGeoPosition& home, UtcInstant t) {
  if (target.Sky) {
    const BodyLook look = LookAtBody(*target.Sky, t, home);
    return {look.AzimuthDeg, look.ElevationDeg};
  }
  const TEarthVector point = EarthCentred(target.Point);
  const TopocentricLook look = LookAtPoint(home, point.X, point.Y, point.Z);
  return {look.AzimuthDeg, look.ElevationDeg};
}

Aim AimAt(const Target& target, const TGeoPosition& home, UtcInstant t,
          const AimSettings& settings) {
  const AzEl look = LookAt(target, home, t);
  const AzEl apparent{look.AzDeg, Apparent(look.ElDeg, settings)};
  if (!target.Sky)
    return {Aim::Kind::kOnTarget, look, HoldAboveMinimum(apparent, settings.MinElDeg)};
  if (apparent.ElDeg >= settings.MinElDeg) return {Aim::Kind::kOnTarget, look, apparent};

  const TrackSetup setup{*target.Sky, home, std::nullopt, settings.MinElDeg, std::nullopt};
  const UtcInstant end{std::min(t.UnixSeconds + kRiseSearchS, kLastBodyInstant.UnixSeconds)};
  // Every cycle of a wait asks again: stop at the first rise, not at 7 days.
  std::optional<UtcInstant> rise;
  ForEachWindow(setup, t, end, kRiseSampleS, [&](const TrackWindow& window) {
    if (window.Start > t) rise = window.Start;
    return !rise;
  });
  if (!rise) return {Aim::Kind::kNoRise, look, look};
  const AzEl riseLook = LookAt(target, home, *rise);
  return {Aim::Kind::kWaiting, look, {riseLook.AzDeg, settings.MinElDeg}, rise};
}

}  // namespace varnolt
