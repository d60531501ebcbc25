#include "fpenv/fp_settings.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cfenv>
#include <limits>

namespace varnolt {
namespace {

unsigned short X87Control() {
  unsigned short control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  return control;
}

void LoadX87Control(unsigned short control) {
  __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
}

// Volatile operands keep the compiler from folding the faults away.
template <class T>
T Fresh(T value) {
  volatile T v = value;
  return v;
}

// Settings a library or a driver could leave behind: 53-bit precision,
// rounding upward, every fault unmasked, subnormals flushed. A trapped fault
// ends the test program with SIGFPE, which fails the test.
TEST(SetUpFloatingPoint, ReplacesHostileSettingsInBothUnits) {
  constexpr unsigned short kX87Hostile = 0x0A40;     // round up, 53 bits, no mask
  constexpr unsigned kSseHostile = 0x4000 | 0x8040;  // round up, FTZ and DAZ, no mask
  LoadX87Control(kX87Hostile);
  _mm_setcsr(kSseHostile);
  ASSERT_EQ(X87Control(), kX87Hostile);

  SetUpFloatingPoint();

  EXPECT_EQ(X87Control(), 0x037F);
  EXPECT_EQ(_mm_getcsr(), 0x1F80u);
  EXPECT_EQ(fegetexcept(), 0);

  const long double zero = Fresh(0.0L), one = Fresh(1.0L);
  Fresh(zero / zero);
  Fresh(one / zero);
  Fresh(Fresh(std::numeric_limits<long double>::max()) * 2);
  Fresh(Fresh(0.0) / Fresh(0.0));
  Fresh(Fresh(1.0) / Fresh(0.0));
  Fresh(Fresh(std::numeric_limits<double>::max()) * 2);
  EXPECT_TRUE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));

  // The full 64-bit significand: 1 + 2^-63 is a wide value of its own.
  EXPECT_NE(Fresh(1.0L) + Fresh(0x1p-63L), 1.0L);
  // No flag left for the tests that follow.
  SetUpFloatingPoint();
}

}  // namespace
}  // namespace varnolt
