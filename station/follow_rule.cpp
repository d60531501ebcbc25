/*
 * Decides in each cycle whether the rotator gets a new position, parks or stays. KeepPassPlan
 * stores a plan for the pass in FollowMemory, and DecideFollow uses it to choose the turn and the
 * flip, marking it started once a position goes out.
 */
#include "station/follow_rule.h"

#include <cmath>

namespace varnolt {

FollowDecision DecideFollow(const Aim& now, const Aim& later, const FollowRule& rule,
                            std::int64_t nowMs, double rotatorAzDeg, FollowMemory& memory) {
  if (rule.ParkBelow && now.What != Aim::Kind::kOnTarget) {
    const bool park = !memory.Parked;
    if (park) {
      // With these cleared, the next position is placed from the rotator's reading, or from the
      // plan's start, and not from where it pointed before parking.
      memory.LastAim.reset();
      memory.LastSent.reset();
      memory.LastSendMs.reset();
      memory.Parked = true;
      memory.PlanStarted = false;
    }
    return {std::nullopt, "parked", park};
  }
  if (now.What == Aim::Kind::kNoRise) return {std::nullopt, "holding"};
  const bool waiting = now.What == Aim::Kind::kWaiting;
  const std::string_view moving = waiting ? "waiting" : "tracking";
  if (!NeedsNewAim(now.Sky, memory.LastAim, rule.ToleranceDeg)) {
    return {std::nullopt, waiting ? "waiting" : "holding"};
  }
  // The later direction counts only if the target is still up then; otherwise its Sky is a rise
  // point or meaningless.
  const bool ahead = !waiting && later.What == Aim::Kind::kOnTarget;
  const AzEl aim = ahead ? AimAhead(now.Sky, later.Sky, rule.ToleranceDeg) : now.Sky;
  const std::optional<PassPlan>& plan = memory.Plan;
  const double nearAz = plan && !memory.PlanStarted ? plan->StartAzDeg
                        : memory.LastSent           ? memory.LastSent->AzDeg
                                                    : rotatorAzDeg;
  const AzEl pointed = plan && plan->Flipped ? Flip(aim) : aim;
  const std::optional<AzEl> placed =
      PlaceWithinLimits(ToRotatorFrame(pointed, rule.Frame), rule.Limits, nearAz);
  if (!placed) return {std::nullopt, "out-of-range"};
  // Returning before `memory` changes lets the next cycle try this move again.
  if (!MaySend(memory.LastSendMs, nowMs, rule.CycleMs, memory.LastSent, *placed)) {
    return {std::nullopt, moving};
  }
  // From 350 to 10 is a move of 340 and unwinds; from 350 to 370 is only 20.
  const bool unwinding = memory.LastSent && std::abs(placed->AzDeg - memory.LastSent->AzDeg) > 180;
  memory.LastAim = aim;
  memory.LastSent = placed;
  memory.LastSendMs = nowMs;
  memory.Parked = false;
  memory.PlanStarted = plan.has_value();
  return {placed, unwinding ? "unwinding" : moving};
}

void KeepPassPlan(const Aim& now, UtcInstant t, const Target& target, const TGeoPosition& home,
                  const AimSettings& settings, const FollowRule& rule, double rotatorAzDeg,
                  FollowMemory& memory) {
  if (!RisesAndSets(target)) return;
  const bool up = now.What == Aim::Kind::kOnTarget;
  // A plan made while waiting also sees the target down, so it is dropped only after its pass has
  // begun.
  if (memory.Planned && !up && memory.PassUnderway) {
    memory.Planned = false;
    memory.Plan.reset();
    memory.PassUnderway = false;
  }
  if (memory.Planned) {
    memory.PassUnderway = memory.PassUnderway || up;
    return;
  }
  if (!up && !now.Rise) return;
  const std::vector<AzEl> path = PassPath(target, home, up ? t : *now.Rise, settings);
  const double nearAz = memory.LastSent ? memory.LastSent->AzDeg : rotatorAzDeg;
  memory.Plan = PlanPass(path, rule.Frame, rule.Limits, nearAz, rule.MayFlip);
  // Set even when PlanPass finds no plan, so the path is not computed again each cycle.
  memory.Planned = true;
  memory.PlanStarted = false;
  memory.PassUnderway = up;
}

}  // namespace varnolt
