// Scaling by a power of ten in the wide format.
//
// 10^p is applied as up to three factors, 10^(p mod 32), 10^(32 ((p div 32)
// mod 16)) and 10^(512 (p div 512)), each the power rounded to the wide
// format, each product or quotient rounded. A single correctly rounded 10^p
// would give different last bits, and the shown texts depend on them.
#pragma once

#include "fpenv/wide.h"

namespace varnolt {

/// Largest exponent the factor tables cover.
inline constexpr int kMaxPowerOfTen = 5119;

/// `value` × 10^p, for 0 <= p <= kMaxPowerOfTen.
Wide MultiplyByPowerOfTen(Wide value, int p);

/// `value` ÷ 10^p, for 0 <= p <= kMaxPowerOfTen.
Wide DivideByPowerOfTen(Wide value, int p);

}  // namespace varnolt
