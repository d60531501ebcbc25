/*
 * Fills one slot per body under a lock; a throw leaves the slot empty.
 */
#include "cli/bodies_at.h"

namespace varnolt::cli {

BodyState BodiesAt::Get(Body body) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<BodyState>& state = states_[body == Body::Moon ? 0 : 1];
  if (!state) state = BodyAt(body, time_);
  return *state;
}

}  // namespace varnolt::cli
