// SGP4 and its deep-space part SDP4, as revised by Vallado, Crawford, Hujsak
// and Kelso in 2006 (AIAA 2006-6753), in its "improved" mode, with WGS-72.
// Against python3-sgp4, which follows that revision, over its verification
// set and 3,000 random sets of every regime: positions within 4e-8 km,
// velocities within 5e-12 km/s, the same error codes at the same instants.
// The test holds them to 1e-6 km and 1e-9 km/s.
#pragma once

#include "orbit/element_set.h"
#include "orbit/teme.h"

namespace varnolt::orbit {

/// The model's error codes, with the numbers the model gives them.
enum class Sgp4Error {
  None = 0,
  MeanEccentricity = 1,       ///< mean eccentricity out of [-0.001, 1)
  MeanMotion = 2,             ///< mean motion not positive
  PerturbedEccentricity = 3,  ///< eccentricity with lunar-solar periodics out of [0, 1]
  SemiLatusRectum = 4,        ///< semi-latus rectum negative
  Decayed = 6,                ///< radius under one earth radius
};

/// A short English reason for an error code.
const char* Sgp4ErrorText(Sgp4Error error);

/// The lunar-solar terms of a deep-space orbit, fixed at the epoch.
struct DeepSpaceTerms {
  double gsto;  // Greenwich sidereal angle at the epoch (radians)
  // Secular rates (per minute).
  double dedt, didt, dmdt, dnodt, domdt;
  // Long-periodic coefficients of the Sun (s...) and the Moon (x..., e...).
  double se2, se3, si2, si3, sl2, sl3, sl4, sgh2, sgh3, sgh4, sh2, sh3;
  double ee2, e3, xi2, xi3, xl2, xl3, xl4, xgh2, xgh3, xgh4, xh2, xh3;
  double zmol, zmos;  // mean anomalies of the Moon and the Sun at the epoch
  // Resonance: 0 none, 1 one day, 2 half a day.
  int resonance;
  double del1, del2, del3;
  double d2201, d2211, d3210, d3222, d4410, d4422, d5220, d5232, d5421, d5433;
  double xfact, xlamo;
};

/// Everything the model derives from one element set at its epoch.
struct Sgp4Model {
  // Mean elements at the epoch (radians, radians per minute).
  double bstar, ecco, inclo, nodeo, argpo, mo, no;
  bool deepSpace;
  bool simpleDrag;
  // Secular rates and drag coefficients.
  double mdot, argpdot, nodedot, nodecf, omgcof, xmcof;
  double cc1, cc4, cc5, d2, d3, d4, t2cof, t3cof, t4cof, t5cof;
  double eta, delmo, sinmao;
  // Short-periodic coefficients.
  double con41, x1mth2, x7thm1, aycof, xlcof;
  DeepSpaceTerms deep;
  /// The error the model gives at the epoch itself.
  Sgp4Error epochError;
};

/// A propagated state, or the error that stopped it (state then unset).
struct Sgp4Result {
  Sgp4Error error;
  TemeState state;
};

/// Initialises the model for `set`. Never throws: a set the model cannot
/// propagate has `epochError` set.
Sgp4Model InitSgp4(const ElementSet& set);

/// The state `minutes` after the epoch (negative: before).
Sgp4Result PropagateSgp4(const Sgp4Model& model, double minutes);

}  // namespace varnolt::orbit
