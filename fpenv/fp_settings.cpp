#include "fpenv/fp_settings.h"

#include <cfenv>

namespace varnolt {

void SetUpFloatingPoint() {
  std::fesetround(FE_TONEAREST);
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
  // Precision control to 64 bits, round to nearest, every exception masked.
  const unsigned short control = 0x037F;
  __asm__ volatile("fldcw %0" : : "m"(control));
#endif
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace varnolt
