// States in the true-equator, mean-equinox frame that SGP4 works in.
#pragma once

namespace varnolt::orbit {

/// A position in TEME axes (kilometres).
struct TemeKm {
  double x, y, z;
};

/// A velocity in TEME axes (kilometres per second).
struct TemeKmPerS {
  double x, y, z;
};

/// Where a satellite is and how it moves, both in TEME axes.
struct TemeState {
  TemeKm position;
  TemeKmPerS velocity;
};

}  // namespace varnolt::orbit
