// The wide format every exact result is computed in: the x87 80-bit extended
// format, with its 64-bit significand.
//
// The shown texts depend on the last bits of wide results, so a long double
// of any other size (the 53 bits of MSVC, the 113 bits of arm64) must stop the
// build rather than change them silently.
#pragma once

#include <limits>

namespace varnolt {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit format with a 64-bit significand");

/// The wide format: an x87 80-bit extended value.
using Wide = long double;

/// Rounds a wide result to the double it is stored as.
inline double Narrow(Wide value) { return static_cast<double>(value); }

}  // namespace varnolt
