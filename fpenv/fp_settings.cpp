#include "fpenv/fp_settings.h"

namespace varnolt {

// The build accepts x86-64 only, where both units are always there. The x87
// flags go first: with a fault unmasked and its flag set, the next waiting
// x87 instruction traps, fldcw included.
void SetUpFloatingPoint() {
  // x87: a 64-bit significand, rounding to nearest, every exception masked.
  const unsigned short x87Control = 0x037F;
  // SSE: rounding to nearest, every exception masked, subnormals kept, no
  // flag set.
  const unsigned sseControl = 0x1F80;
  __asm__ volatile("fnclex" : : : "memory");
  __asm__ volatile("fldcw %0" : : "m"(x87Control) : "memory");
  __asm__ volatile("ldmxcsr %0" : : "m"(sseControl) : "memory");
}

}  // namespace varnolt
