// A satellite at an instant in the earth-fixed frame: the model in TEME, then
// the turn by Greenwich mean sidereal time, as every front-end needs it.
#pragma once

#include "orbit/element_set.h"
#include "orbit/julian_date.h"
#include "orbit/sgp4.h"
#include "orbit/teme_to_earth_fixed.h"

namespace varnolt::orbit {

struct EarthFixedFix {
  Sgp4Error error;           ///< None: `state` holds the satellite
  EarthFixedState state;     ///< metres, metres per second
  double minutesSinceEpoch;  ///< the instant minus the set's epoch (minutes)
};

/// The satellite of `set` and its `model` at `t`. Throws nothing.
EarthFixedFix EarthFixedAt(const ElementSet& set, const Sgp4Model& model, JulianDateUtc t);

}  // namespace varnolt::orbit
