// Where the antenna should point for a target at an instant: the target's
// own direction, and the rules for one below the minimum elevation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ephemeris/body_position.h"
#include "ephemeris/utc_instant.h"
#include "geodesy/geodesy.h"
#include "station/pointing.h"

namespace varnolt {

/// Where something aloft is at an instant, earth-fixed as BodyAt gives it.
/// May throw EphemerisError where it cannot say.
using AloftState = std::function<BodyState(UtcInstant)>;

/// What to point at: the Moon, the Sun, a satellite, or a point on or above
/// the earth.
struct Target {
  std::optional<Body> Sky;  ///< the body, when it is one
  TGeoPosition Point;       ///< a point, when neither Sky nor Aloft is set
  AloftState Aloft{};       ///< a satellite, whose passes last minutes
};

/// Whether the target rises and sets: a body or a satellite.
bool RisesAndSets(const Target& target);

/// How the station aims.
struct AimSettings {
  double MinElDeg = 0;      ///< the lowest elevation to point at (degrees)
  bool Refraction = false;  ///< add the standard atmosphere's refraction
};

/// The outcome of AimAt.
struct Aim {
  enum class Kind {
    kOnTarget,  ///< Sky follows the target (a point below the minimum held at it)
    kWaiting,   ///< a body below the minimum: Sky is where it will rise to it
    kNoRise,    ///< a body that does not rise to the minimum within 7 days: no Sky
  } What;
  AzEl Target;  ///< the target's geometric direction about home's ellipsoid normal
  AzEl Sky;     ///< where to point, refraction added; meaningless for kNoRise
  std::optional<UtcInstant> Rise{};  ///< kWaiting: when it rises to the minimum
};

/// The target's geometric direction from `home` at `t`, about home's
/// ellipsoid normal, as track and topo_az_deg give it. Throws EphemerisError
/// for a body at an instant BodyAt does not cover.
AzEl LookAt(const Target& target, const TGeoPosition& home, UtcInstant t);

/// How far ahead a body's rise is looked for (seconds): 7 days.
inline constexpr std::int64_t kRiseSearchS = 7 * 24 * 3600;

/// How often a satellite's rise is sampled (seconds); the rise found is
/// then narrowed to the second.
inline constexpr std::int64_t kSatelliteRiseSampleS = 30;

/// Where to point at `t`. A point on the earth, nearly always below the
/// geometric horizon, is aimed at its azimuth and no lower than the minimum.
/// A body below the minimum is waited for at the azimuth where it will next
/// rise to it, sampled every 10 minutes, a satellite every
/// kSatelliteRiseSampleS: a pass shorter than that may be missed. Throws
/// EphemerisError as LookAt does.
Aim AimAt(const Target& target, const TGeoPosition& home, UtcInstant t,
          const AimSettings& settings);

/// A satellite's last rise search, kept by a follower from one cycle to the
/// next. Searching 7 days ahead afresh each second costs tens of
/// milliseconds for a satellite that never rises; with the memo a cycle
/// samples only beyond the last one's samples. Start with it empty; it is
/// used only for the satellite, home and settings it was made for.
struct RiseMemo {
  bool Known = false;
  std::int64_t FromS = 0;         ///< where the search began
  std::int64_t DownThroughS = 0;  ///< it and every sample before it were below the minimum
  TGeoPosition Home{};
  AimSettings Settings{};
  BodyState AtFrom{};  ///< the satellite at FromS: its elements' fingerprint
};

/// AimAt, the rise search of a satellite carried on from `memo` where it
/// applies and kept in it. The same aim, up to passes shorter than
/// kSatelliteRiseSampleS, which either may miss.
Aim AimAt(const Target& target, const TGeoPosition& home, UtcInstant t, const AimSettings& settings,
          RiseMemo& memo);

}  // namespace varnolt
