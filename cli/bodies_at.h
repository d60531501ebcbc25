// The Moon and the Sun at a run's one instant, each computed once, on first
// use, from any thread.
#pragma once

#include <mutex>
#include <optional>

#include "ephemeris/body_position.h"
#include "ephemeris/utc_instant.h"

namespace varnolt::cli {

class BodiesAt {
 public:
  explicit BodiesAt(UtcInstant time) : time_(time) {}

  UtcInstant Time() const { return time_; }

  /// `body`'s state at Time(). Throws EphemerisError, at every call, for an
  /// instant outside the years BodyAt covers.
  BodyState Get(Body body) const;

 private:
  UtcInstant time_;
  mutable std::mutex mutex_;
  mutable std::optional<BodyState> states_[2];
};

}  // namespace varnolt::cli
