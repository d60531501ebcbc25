/*
 * Runs the model at the offset of `t` from the set's epoch and turns the result earth-fixed; on a
 * model error the state stays all zeros.
 */
#include "orbit/earth_fixed_at.h"

namespace varnolt::orbit {

EarthFixedFix EarthFixedAt(const ElementSet& set, const Sgp4Model& model, JulianDateUtc t) {
  const double minutes = MinutesSinceEpoch(set, t);
  EarthFixedFix fix{Sgp4Error::None, {{0, 0, 0}, {0, 0, 0}}, minutes};
  const Sgp4Result result = PropagateSgp4(model, minutes);
  fix.error = result.error;
  if (result.error == Sgp4Error::None) fix.state = TemeToEarthFixed(result.state, t);
  return fix;
}

}  // namespace varnolt::orbit
