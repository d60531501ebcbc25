#include "fpenv/floating_point_error.h"

#include <cfenv>

namespace varnolt {
namespace {

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The library calls save and reload the whole x87 environment, which costs as
// much as parsing a number; reading the two status words directly is almost
// free.
constexpr unsigned kStatusBits = 0x3F;

int RaisedFlags() {
  unsigned short x87 = 0;
  unsigned sse = 0;
  __asm__ volatile("fnstsw %0" : "=am"(x87));
  __asm__ volatile("stmxcsr %0" : "=m"(sse));
  return static_cast<int>((x87 | sse) & kStatusBits);
}

void ClearFlags() {
  unsigned sse = 0;
  __asm__ volatile("fnclex" : : : "memory");
  __asm__ volatile("stmxcsr %0" : "=m"(sse));
  sse &= ~kStatusBits;
  __asm__ volatile("ldmxcsr %0" : : "m"(sse) : "memory");
}

}  // namespace

// Clearing is slow and rarely needed: only a fault flag left set by earlier
// work has to go, the others never raise anything.
void ClearFloatingPointFaults() {
  if (RaisedFlags() & kFaults) ClearFlags();
}

void ThrowOnFloatingPointFault() {
  const int raised = RaisedFlags() & kFaults;
  if (raised == 0) return;
  if (raised & FE_INVALID) throw FloatingPointError(kInvalidOperationMessage);
  if (raised & FE_DIVBYZERO) throw FloatingPointError(kDivisionByZeroMessage);
  throw FloatingPointError(kOverflowMessage);
}

double StoreDouble(Wide value) {
  ClearFloatingPointFaults(value);
  const double stored = static_cast<double>(value);
  CheckFloatingPoint(stored);
  return stored;
}

}  // namespace varnolt
