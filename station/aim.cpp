#include "station/aim.h"

#include <algorithm>

#include "ephemeris/body_look.h"
#include "ephemeris/ephemeris_error.h"
#include "ephemeris/track.h"
#include "geodesy/topocentric.h"

namespace varnolt {
namespace {

constexpr std::int64_t kRiseSampleS = 600;

double Apparent(double elDeg, const AimSettings& settings) {
  return settings.Refraction ? elDeg + BennettRefractionDeg(elDeg) : elDeg;
}

bool Up(const Target& target, const TGeoPosition& home, std::int64_t unixS,
        const AimSettings& settings) {
  return Apparent(LookAt(target, home, {unixS}).ElDeg, settings) >= settings.MinElDeg;
}

bool SameState(const BodyState& a, const BodyState& b) {
  return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.VX == b.VX && a.VY == b.VY && a.VZ == b.VZ;
}

// Whether `memo` holds a search for this satellite, home and settings that
// began by `tS` and has sampled past it.
bool Applies(const RiseMemo& memo, const Target& target, const TGeoPosition& home, std::int64_t tS,
             const AimSettings& settings) {
  if (!memo.Known || tS < memo.FromS || tS > memo.DownThroughS) return false;
  if (home.Lat != memo.Home.Lat || home.Lon != memo.Home.Lon || home.Height != memo.Home.Height ||
      settings.MinElDeg != memo.Settings.MinElDeg ||
      settings.Refraction != memo.Settings.Refraction)
    return false;
  // Elements read again, or another satellite, place it elsewhere.
  try {
    return SameState(target.Aloft({memo.FromS}), memo.AtFrom);
  } catch (const EphemerisError&) {
    return false;
  }
}

// The first whole second after `t` at which the satellite is up, sampled
// every kSatelliteRiseSampleS up to `endS` and then bisected; with a memo
// that applies, sampled on from where it ends, and the memo kept.
std::optional<UtcInstant> SatelliteRise(const Target& target, const TGeoPosition& home,
                                        UtcInstant t, std::int64_t endS,
                                        const AimSettings& settings, RiseMemo* memo) {
  std::int64_t fromS = t.UnixSeconds, lo = t.UnixSeconds;
  if (memo != nullptr && Applies(*memo, target, home, t.UnixSeconds, settings)) {
    fromS = memo->FromS;
    lo = memo->DownThroughS;
  }
  auto keep = [&](std::int64_t downThroughS) {
    if (memo == nullptr) return;
    const BodyState atFrom =
        fromS == memo->FromS && memo->Known ? memo->AtFrom : target.Aloft({fromS});
    *memo = {true, fromS, downThroughS, home, settings, atFrom};
  };
  while (lo < endS) {
    std::int64_t hi = std::min(lo + kSatelliteRiseSampleS, endS);
    if (Up(target, home, hi, settings)) {
      keep(lo);
      while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (Up(target, home, mid, settings) ? hi : lo) = mid;
      }
      return UtcInstant{hi};
    }
    lo = hi;
  }
  keep(lo);
  return std::nullopt;
}

// The first rise of a body after `t`, up to `endS`.
std::optional<UtcInstant> BodyRise(Body body, const TGeoPosition& home, UtcInstant t,
                                   std::int64_t endS, const AimSettings& settings) {
  const TrackSetup setup{body, home, std::nullopt, settings.MinElDeg, std::nullopt};
  // Every cycle of a wait asks again: stop at the first rise, not at 7 days.
  std::optional<UtcInstant> rise;
  ForEachWindow(setup, t, {endS}, kRiseSampleS, [&](const TrackWindow& window) {
    if (window.Start > t) rise = window.Start;
    return !rise;
  });
  return rise;
}

Aim AimFrom(const Target& target, const TGeoPosition& home, UtcInstant t,
            const AimSettings& settings, RiseMemo* memo) {
  const AzEl look = LookAt(target, home, t);
  const AzEl apparent{look.AzDeg, Apparent(look.ElDeg, settings)};
  if (!RisesAndSets(target))
    return {Aim::Kind::kOnTarget, look, HoldAboveMinimum(apparent, settings.MinElDeg)};
  if (apparent.ElDeg >= settings.MinElDeg) {
    // Up between two samples: the next wait searches afresh.
    if (memo != nullptr) memo->Known = false;
    return {Aim::Kind::kOnTarget, look, apparent};
  }

  const std::int64_t endS = std::min(t.UnixSeconds + kRiseSearchS, kLastBodyInstant.UnixSeconds);
  const std::optional<UtcInstant> rise = target.Aloft
                                             ? SatelliteRise(target, home, t, endS, settings, memo)
                                             : BodyRise(*target.Sky, home, t, endS, settings);
  if (!rise) return {Aim::Kind::kNoRise, look, look};
  const AzEl riseLook = LookAt(target, home, *rise);
  return {Aim::Kind::kWaiting, look, {riseLook.AzDeg, settings.MinElDeg}, rise};
}

}  // namespace

bool RisesAndSets(const Target& target) { return target.Sky || target.Aloft; }

AzEl LookAt(const Target& target, const TGeoPosition& home, UtcInstant t) {
  if (target.Aloft) {
    const BodyLook look = LookAtBody(target.Aloft(t), home);
    return {look.AzimuthDeg, look.ElevationDeg};
  }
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
  return AimFrom(target, home, t, settings, nullptr);
}

Aim AimAt(const Target& target, const TGeoPosition& home, UtcInstant t, const AimSettings& settings,
          RiseMemo& memo) {
  return AimFrom(target, home, t, settings, &memo);
}

}  // namespace varnolt
