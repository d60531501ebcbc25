// A satellite at a UTC instant, in the earth-fixed form the Moon and the Sun
// take, so that the same topocentric look serves all three.
#pragma once

#include <string>

#include "ephemeris/body_position.h"
#include "ephemeris/utc_instant.h"
#include "orbit/element_set.h"
#include "orbit/sgp4.h"

namespace varnolt::cli {

struct SatelliteFix {
  orbit::Sgp4Error Error;  ///< None: State holds the satellite
  BodyState State;         ///< earth-fixed (metres, metres per second)
  double AgeDays;          ///< the instant minus the set's epoch (days, negative before it)
};

/// The satellite of `set` and its `model` at `t`: SGP4 in TEME, turned to
/// the earth-fixed frame by Greenwich mean sidereal time 1982.
SatelliteFix SatelliteAt(const orbit::ElementSet& set, const orbit::Sgp4Model& model, UtcInstant t);

/// "the model fails at TIME: why (error N)", for a fix with an error.
std::string SatelliteErrorText(orbit::Sgp4Error error, UtcInstant t);

}  // namespace varnolt::cli
