// The WGS-72 constants that element sets are fitted with; propagating with
// any other set moves a low orbit by metres.
#pragma once

#include <cmath>

namespace varnolt::orbit::wgs72 {

inline constexpr double kMuKm3PerS2 = 398600.8;
inline constexpr double kEarthRadiusKm = 6378.135;
inline constexpr double kJ2 = 0.001082616;
inline constexpr double kJ3 = -0.00000253881;
inline constexpr double kJ4 = -0.00000165597;

/// sqrt(mu) in earth radii^1.5 per minute. The older rounded constant
/// 0.0743669161 moves positions by about 1e-6 km.
inline double Xke() {
  return 60.0 / std::sqrt(kEarthRadiusKm * kEarthRadiusKm * kEarthRadiusKm / kMuKm3PerS2);
}

}  // namespace varnolt::orbit::wgs72
