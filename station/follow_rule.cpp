#include "station/follow_rule.h"

#include <cmath>

namespace varnolt {

FollowDecision DecideFollow(const Aim& now, const Aim& later, const FollowRule& rule,
                            std::int64_t nowMs, double rotatorAzDeg, FollowMemory& memory) {
  if (rule.ParkBelow && now.What != Aim::Kind::kOnTarget) {
    const bool park = !memory.Parked;
    if (park) memory = {std::nullopt, std::nullopt, std::nullopt, true};
    return {std::nullopt, "parked", park};
  }
  if (now.What == Aim::Kind::kNoRise) return {std::nullopt, "holding"};
  const bool waiting = now.What == Aim::Kind::kWaiting;
  const std::string_view moving = waiting ? "waiting" : "tracking";
  if (!NeedsNewAim(now.Sky, memory.LastAim, rule.ToleranceDeg)) {
    return {std::nullopt, waiting ? "waiting" : "holding"};
  }
  const bool ahead = !waiting && later.What == Aim::Kind::kOnTarget;
  const AzEl aim = ahead ? AimAhead(now.Sky, later.Sky, rule.ToleranceDeg) : now.Sky;
  const double nearAz = memory.LastSent ? memory.LastSent->AzDeg : rotatorAzDeg;
  const std::optional<AzEl> placed =
      PlaceWithinLimits(ToRotatorFrame(aim, rule.Frame), rule.Limits, nearAz);
  if (!placed) return {std::nullopt, "out-of-range"};
  if (!MaySend(memory.LastSendMs, nowMs, rule.CycleMs, memory.LastSent, *placed)) {
    return {std::nullopt, moving};
  }
  const bool unwinding = memory.LastSent && std::abs(placed->AzDeg - nearAz) > 180;
  memory = {aim, placed, nowMs};
  return {placed, unwinding ? "unwinding" : moving};
}

}  // namespace varnolt
