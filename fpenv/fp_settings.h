// The process-wide floating-point settings the calculations are written for.
#pragma once

namespace varnolt {

/// Rounding to nearest with ties to even, and on x87 a 64-bit significand for
/// intermediate results. Faults stay masked: they are read from the flags.
void SetUpFloatingPoint();

}  // namespace varnolt
