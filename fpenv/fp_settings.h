// The floating-point settings the calculations are written for.
#pragma once

namespace varnolt {

/// Sets up the calling thread (threads started later inherit it): rounding to
/// nearest with ties to even, a 64-bit significand for x87 intermediate
/// results, subnormals kept, and every fault masked in the x87 and the SSE
/// unit, to be read from the flags. Clears every flag.
void SetUpFloatingPoint();

}  // namespace varnolt
