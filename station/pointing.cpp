#include "station/pointing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varnolt {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180;
constexpr double kLowestRefractedElDeg = -1;
// Enough for the fixed point to settle below 1e-6 degrees: each round
// shrinks the error at least fivefold.
constexpr int kRefractionRounds = 8;
// Whole turns tried either way: an overlap never spans more than two.
constexpr int kTurns = 2;
// Motion below this (degrees) is no direction to aim ahead along.
constexpr double kStill = 1e-9;

double Wrap360(double deg) {
  const double wrapped = std::fmod(deg, 360.0);
  const double turned = wrapped < 0 ? wrapped + 360 : wrapped;
  // A tiny negative angle rounds up to a whole turn.
  return turned >= 360 ? 0.0 : turned;
}

double Wrap180(double deg) {
  const double wrapped = Wrap360(deg);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

// Bennett (1982): refraction (degrees) at an apparent elevation (degrees).
double BennettAtApparent(double apparentDeg) {
  const double h = std::max(apparentDeg, kLowestRefractedElDeg);
  return 1 / std::tan((h + 7.31 / (h + 4.4)) * kRadPerDeg) / 60;
}

}  // namespace

double BennettRefractionDeg(double geometricElDeg) {
  double refraction = 0;
  for (int round = 0; round < kRefractionRounds; ++round) {
    refraction = BennettAtApparent(geometricElDeg + refraction);
  }
  return refraction;
}

double SkyAngleDeg(AzEl a, AzEl b) {
  const double e1 = a.ElDeg * kRadPerDeg, e2 = b.ElDeg * kRadPerDeg;
  const double dAz = (b.AzDeg - a.AzDeg) * kRadPerDeg;
  // Haversine: exact for the small angles the hold rule compares.
  const double sinDe = std::sin((e2 - e1) / 2), sinDa = std::sin(dAz / 2);
  const double h = sinDe * sinDe + std::cos(e1) * std::cos(e2) * sinDa * sinDa;
  return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) / kRadPerDeg;
}

AzEl ToRotatorFrame(AzEl sky, const Mount& mount) {
  return {Wrap360(sky.AzDeg + mount.AzOffsetDeg + (mount.SouthZero ? 180 : 0)),
          sky.ElDeg + mount.ElOffsetDeg};
}

AzEl FromRotatorFrame(AzEl rotator, const Mount& mount) {
  return {Wrap360(rotator.AzDeg - mount.AzOffsetDeg - (mount.SouthZero ? 180 : 0)),
          rotator.ElDeg - mount.ElOffsetDeg};
}

std::optional<double> ChooseAzimuth(double azDeg, const RotatorLimits& limits, double nearAzDeg) {
  const double base = Wrap360(azDeg);
  std::optional<double> best;
  for (int turn = -kTurns; turn <= kTurns; ++turn) {
    const double candidate = base + 360.0 * turn;
    if (candidate < limits.MinAzDeg || candidate > limits.MaxAzDeg) continue;
    if (!best || std::abs(candidate - nearAzDeg) < std::abs(*best - nearAzDeg)) best = candidate;
  }
  return best;
}

std::optional<AzEl> PlaceWithinLimits(AzEl rotator, const RotatorLimits& limits, double nearAzDeg) {
  rotator = RoundToHundredths(rotator);
  if (!(rotator.ElDeg >= limits.MinElDeg && rotator.ElDeg <= limits.MaxElDeg)) return std::nullopt;
  const std::optional<double> az = ChooseAzimuth(rotator.AzDeg, limits, nearAzDeg);
  if (!az) return std::nullopt;
  // Another turn brings back the rounding's last bit; it must not cross a limit.
  return AzEl{std::clamp(RoundToHundredths({*az, 0}).AzDeg, limits.MinAzDeg, limits.MaxAzDeg),
              rotator.ElDeg};
}

AzEl RoundToHundredths(AzEl position) {
  return {std::round(position.AzDeg * 100) / 100, std::round(position.ElDeg * 100) / 100};
}

AzEl HoldAboveMinimum(AzEl target, double minElDeg) {
  return {target.AzDeg, std::max(target.ElDeg, minElDeg)};
}

bool NeedsNewAim(AzEl target, const std::optional<AzEl>& lastAim, double toleranceDeg) {
  return !lastAim || SkyAngleDeg(target, *lastAim) > toleranceDeg / 2;
}

AzEl AimAhead(AzEl now, AzEl later, double toleranceDeg) {
  const double moved = SkyAngleDeg(now, later);
  if (moved < kStill) return now;
  const double share = toleranceDeg / 2 / moved;
  return {Wrap360(now.AzDeg + share * Wrap180(later.AzDeg - now.AzDeg)),
          std::clamp(now.ElDeg + share * (later.ElDeg - now.ElDeg), -90.0, 90.0)};
}

bool MaySend(const std::optional<std::int64_t>& lastSendMs, std::int64_t nowMs,
             std::int64_t cycleMs, const std::optional<AzEl>& lastSent, AzEl position) {
  if (lastSent && *lastSent == position) return false;
  return !lastSendMs || nowMs - *lastSendMs >= cycleMs;
}

}  // namespace varnolt
