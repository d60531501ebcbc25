#include "cli/satellite_at.h"

#include <string>

#include "orbit/julian_date.h"
#include "orbit/teme_to_earth_fixed.h"

namespace varnolt::cli {

SatelliteFix SatelliteAt(const orbit::ElementSet& set, const orbit::Sgp4Model& model,
                         UtcInstant t) {
  constexpr double kMinutesPerDay = 1440.0;
  const orbit::JulianDateUtc jd = orbit::JulianDateFromUnix(t.UnixSeconds, t.Millisecond / 1000.0);
  const double minutes = orbit::MinutesSinceEpoch(set, jd);
  SatelliteFix fix{orbit::Sgp4Error::None, {0, 0, 0, 0, 0, 0}, minutes / kMinutesPerDay};
  const orbit::Sgp4Result result = orbit::PropagateSgp4(model, minutes);
  fix.Error = result.error;
  if (result.error != orbit::Sgp4Error::None) return fix;
  const orbit::EarthFixedState fixed = orbit::TemeToEarthFixed(result.state, jd);
  fix.State = {fixed.position.x, fixed.position.y, fixed.position.z,
               fixed.velocity.x, fixed.velocity.y, fixed.velocity.z};
  return fix;
}

std::string SatelliteErrorText(orbit::Sgp4Error error, UtcInstant t) {
  return "the model fails at " + std::string(FormatInstant(t).View()) + ": " +
         orbit::Sgp4ErrorText(error) + " (error " + std::to_string(static_cast<int>(error)) + ")";
}

}  // namespace varnolt::cli
