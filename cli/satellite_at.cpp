/*
 * Runs the orbit model for one instant and repacks its earth-fixed result as a BodyState, with the
 * elements' age in days beside it. A model failure is passed on in Error, which callers check
 * before using State, and SatelliteErrorText words it.
 */
#include "cli/satellite_at.h"

#include <string>

#include "orbit/earth_fixed_at.h"
#include "orbit/julian_date.h"

namespace varnolt::cli {

SatelliteFix SatelliteAt(const orbit::ElementSet& set, const orbit::Sgp4Model& model,
                         UtcInstant t) {
  constexpr double kMinutesPerDay = 1440.0;
  // Dividing by 1000.0 keeps the fraction of a second: 250 ms is 0.25 s, where whole-number
  // division would give 0.
  const orbit::EarthFixedFix fixed = orbit::EarthFixedAt(
      set, model, orbit::JulianDateFromUnix(t.UnixSeconds, t.Millisecond / 1000.0));
  const orbit::EarthFixedState& at = fixed.state;
  return {
      fixed.error,
      {at.position.x, at.position.y, at.position.z, at.velocity.x, at.velocity.y, at.velocity.z},
      fixed.minutesSinceEpoch / kMinutesPerDay};
}

std::string SatelliteErrorText(orbit::Sgp4Error error, UtcInstant t) {
  return "the model fails at " + std::string(FormatInstant(t).View()) + ": " +
         orbit::Sgp4ErrorText(error) + " (error " + std::to_string(static_cast<int>(error)) + ")";
}

}  // namespace varnolt::cli
