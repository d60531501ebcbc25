// How a rotator takes a whole pass: the turn of the azimuth it starts in and,
// for a mount whose elevation reaches 180 degrees, whether it goes over the
// top instead. Chosen once, before the pass, so that it never unwinds in one.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "station/aim.h"
#include "station/pointing.h"

namespace varnolt {

/// The plan for one pass.
struct PassPlan {
  double StartAzDeg;  ///< the first position's azimuth in the rotator's frame, in its turn
  bool Flipped;       ///< every position flipped
  bool operator==(const PassPlan&) const = default;
};

/// The flipped direction of `sky` (degrees): (az + 180, 180 - el), the same
/// line of sight for a mount that tilts over the zenith.
AzEl Flip(AzEl sky);

/// The plan for a pass along `path` (on the sky, in time order, steps of
/// less than half a turn in azimuth), followed without a jump from its first
/// position: the turn of that position, among those within `limits`, that
/// keeps every position within them, the one nearest `nearAzDeg` (the
/// rotator's azimuth). Flipped only with `mayFlip` and only when no unflipped
/// turn keeps it within the limits. Nothing when neither does: the rotator
/// then unwinds where it must. Never throws.
std::optional<PassPlan> PlanPass(std::span<const AzEl> path, const Mount& mount,
                                 const RotatorLimits& limits, double nearAzDeg, bool mayFlip);

/// How far ahead a pass is sampled (seconds): a Sun that never sets is
/// planned a day at a time.
inline constexpr std::int64_t kPassSpanS = 24 * 3600;

/// How often a satellite's pass is sampled (seconds): it may cross the
/// sky in minutes.
inline constexpr std::int64_t kSatellitePathSampleS = 10;

/// A body's pass from `start` on the sky, refraction added as AimAt adds it,
/// sampled every minute (a satellite's every kSatellitePathSampleS) until it is below the minimum
/// again (the first sample whatever its elevation, raised to the minimum), at most kPassSpanS.
/// Throws EphemerisError as LookAt does.
std::vector<AzEl> PassPath(const Target& target, const TGeoPosition& home, UtcInstant start,
                           const AimSettings& settings);

}  // namespace varnolt
