/*
 * Samples a body's pass across the sky and picks the turn of azimuth, and the side, from which a
 * rotator can follow it without unwinding. PassPath yields sky directions in the form PlanPass
 * takes. PlanPass moves them into the rotator's frame, unflipped first, and has Fits test the
 * candidate turns against the limits.
 */
#include "station/pass_plan.h"

#include <algorithm>
#include <cmath>

namespace varnolt {
namespace {

constexpr std::int64_t kPathSampleS = 60;
// Whole turns tried either way: an overlap never spans more than two.
constexpr int kTurns = 2;

double Wrap180(double deg) { return deg - 360 * std::round(deg / 360); }

// The first azimuth in its turn `turn`, if the whole path stays within the
// limits from there.
std::optional<double> Fits(std::span<const AzEl> rotator, const RotatorLimits& limits, int turn) {
  double az = rotator.front().AzDeg + 360.0 * turn;
  const double start = az;
  for (std::size_t i = 0; i < rotator.size(); ++i) {
    // Adding the shortest step unwinds the wrapped azimuths: 350 then 10 becomes 350 then 370,
    // which fails a maximum of 360 but fits one of 450.
    if (i > 0) az += Wrap180(rotator[i].AzDeg - rotator[i - 1].AzDeg);
    if (az < limits.MinAzDeg || az > limits.MaxAzDeg || rotator[i].ElDeg < limits.MinElDeg ||
        rotator[i].ElDeg > limits.MaxElDeg) {
      return std::nullopt;
    }
  }
  return start;
}

}  // namespace

AzEl Flip(AzEl sky) { return {std::fmod(sky.AzDeg + 180, 360.0), 180 - sky.ElDeg}; }

std::optional<PassPlan> PlanPass(std::span<const AzEl> path, const Mount& mount,
                                 const RotatorLimits& limits, double nearAzDeg, bool mayFlip) {
  if (path.empty()) return std::nullopt;
  for (const bool flipped : {false, true}) {
    if (flipped && !mayFlip) break;
    std::vector<AzEl> rotator;
    rotator.reserve(path.size());
    for (const AzEl& sky : path)
      rotator.push_back(ToRotatorFrame(flipped ? Flip(sky) : sky, mount));
    std::optional<double> best;
    for (int turn = -kTurns; turn <= kTurns; ++turn) {
      const std::optional<double> start = Fits(rotator, limits, turn);
      // On a tie the lower turn stays, since only a strictly nearer one replaces it.
      if (start && (!best || std::abs(*start - nearAzDeg) < std::abs(*best - nearAzDeg))) {
        best = start;
      }
    }
    if (best) return PassPlan{*best, flipped};
  }
  return std::nullopt;
}

std::vector<AzEl> PassPath(const Target& target, const TGeoPosition& home, UtcInstant start,
                           const AimSettings& settings) {
  std::vector<AzEl> path;
  const std::int64_t stepS = target.Aloft ? kSatellitePathSampleS : kPathSampleS;
  for (std::int64_t s = 0; s <= kPassSpanS; s += stepS) {
    const AzEl look = LookAt(target, home, {start.UnixSeconds + s});
    const double el =
        settings.Refraction ? look.ElDeg + BennettRefractionDeg(look.ElDeg) : look.ElDeg;
    // The first sample below the minimum after the start ends the pass and is left out, so `start`
    // should precede the rise by less than one step.
    if (!path.empty() && el < settings.MinElDeg) break;
    // The rise, sampled a little early, is aimed at the minimum.
    path.push_back({look.AzDeg, std::max(el, settings.MinElDeg)});
  }
  return path;
}

}  // namespace varnolt
