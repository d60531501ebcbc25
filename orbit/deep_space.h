// The deep-space (SDP4) parts of the model: lunar-solar terms and the
// geopotential resonances of 12 h and 24 h orbits. Internal to sgp4*.cpp.
#pragma once

#include "orbit/sgp4.h"

namespace varnolt::orbit::detail {

/// Greenwich mean sidereal angle (radians, [0, 2 pi)) of the 1982 model at a
/// Julian date in UT1, as the model computes it.
double ModelSiderealAngle(double julianDateUt1);

/// The lunar-solar and resonance terms at the epoch of a model whose mean
/// elements, rates and mean motion are set.
DeepSpaceTerms InitDeepSpace(const Sgp4Model& model, double epochDays1950);

/// Mean elements a deep-space orbit carries into the periodics.
struct MeanState {
  double em, inclm, nodem, argpm, mm, nm;
};

/// Adds the secular lunar-solar rates and the resonance integration to
/// `mean`, `minutes` after the epoch.
void ApplyDeepSecular(const Sgp4Model& model, double minutes, MeanState& mean);

/// Osculating-ish elements the long periodics act on.
struct PeriodicState {
  double ep, inclp, nodep, argpp, mp;
};

/// Adds the lunar-solar long periodics, `minutes` after the epoch.
void ApplyDeepPeriodics(const DeepSpaceTerms& deep, double minutes, PeriodicState& elements);

}  // namespace varnolt::orbit::detail
