// One cycle of following: whether to send a position, and the state the
// records show.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "station/aim.h"
#include "station/pass_plan.h"
#include "station/pointing.h"

namespace varnolt {

/// What following remembers from cycle to cycle.
struct FollowMemory {
  std::optional<AzEl> LastAim;             ///< on the sky
  std::optional<AzEl> LastSent;            ///< in the rotator's frame
  std::optional<std::int64_t> LastSendMs;  ///< when it was sent (milliseconds)
  bool Parked = false;                     ///< parked, and nothing sent since
  bool Planned = false;                    ///< the pass now or next was planned
  std::optional<PassPlan> Plan{};          ///< how, when a plan keeps it within the limits
  bool PlanStarted = false;                ///< its first position was sent
  bool PassUnderway = false;               ///< the planned pass has begun
};

/// A cycle's outcome.
struct FollowDecision {
  std::optional<AzEl> Send;  ///< the position to send now, in the rotator's frame
  std::string_view State;    ///< tracking, holding, waiting, unwinding, parked or out-of-range
  bool Park = false;         ///< park the rotator now, instead of sending a position
};

/// How following aims and sends.
struct FollowRule {
  RotatorLimits Limits;
  Mount Frame;
  double ToleranceDeg;
  std::int64_t CycleMs;
  bool ParkBelow = false;  ///< park while a body is below the minimum, instead of waiting
  bool MayFlip = false;    ///< the elevation reaches 180: a pass may go over the top
};

/// The cycle at `nowMs` for the aim now and a little later (the target's
/// motion). A new position goes out only when the target has left half the
/// tolerance around the last aim, aimed half a tolerance ahead, at most once
/// a cycle and never the same twice, in the turn nearest the last position
/// sent (`rotatorAzDeg`, the rotator's reading, before the first). A move of
/// more than half a turn after the first is an unwinding. A pass planned in
/// `memory` starts in its turn, flipped if the plan says so. With ParkBelow a
/// body below the minimum parks the rotator, once; the next position sent
/// after it is not an unwinding. Updates `memory` when it sends or parks.
FollowDecision DecideFollow(const Aim& now, const Aim& later, const FollowRule& rule,
                            std::int64_t nowMs, double rotatorAzDeg, FollowMemory& memory);

/// Plans the pass under way, or while the body is below the minimum the next
/// one, once: the rotator then unwinds, when it must, while it waits. The
/// plan goes when its pass ends. A point on the earth makes no passes.
/// Throws EphemerisError as LookAt does.
void KeepPassPlan(const Aim& now, UtcInstant t, const Target& target, const TGeoPosition& home,
                  const AimSettings& settings, const FollowRule& rule, double rotatorAzDeg,
                  FollowMemory& memory);

}  // namespace varnolt
