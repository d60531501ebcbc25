/*
 * Provokes floating-point faults on purpose and checks which message, if any, they turn into. A
 * helper clears the fault flags, runs one computation and returns the text of the resulting
 * exception. The second test covers narrowing a long double to double.
 */
#include "fpenv/floating_point_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace varnolt {
namespace {

// The flags stay set until cleared, so without the first call a fault from an earlier case would
// be reported here. An empty result means that nothing was thrown.
std::string FaultOf(void (*compute)()) {
  try {
    ClearFloatingPointFaults();
    compute();
    ThrowOnFloatingPointFault();
  } catch (const FloatingPointError& e) {
    return e.what();
  }
  return "";
}

// Volatile operands keep the compiler from folding the faults away.
template <class T>
T Fresh(T value) {
  volatile T v = value;
  return v;
}

TEST(FloatingPointError, FlagsBecomeTheThreeMessages) {
  struct Case {
    const char* name;
    void (*compute)();
    const char* message;
  };
  // The outer Fresh stores the result, so the unused computation is not dropped. Underflow,
  // inexact results and arithmetic on an existing infinity must pass silently.
  const Case cases[] = {
      {"0/0", [] { Fresh(Fresh(0.0) / Fresh(0.0)); }, "Invalid floating point operation"},
      {"sqrt(-1)", [] { Fresh(std::sqrt(Fresh(-1.0L))); }, "Invalid floating point operation"},
      {"cos(inf)", [] { Fresh(std::cos(Fresh(HUGE_VALL))); }, "Invalid floating point operation"},
      {"1/0", [] { Fresh(Fresh(1.0) / Fresh(0.0)); }, "Floating point division by zero"},
      {"double overflow", [] { Fresh(Fresh(1e308) * 10); }, "Floating point overflow"},
      {"wide overflow", [] { Fresh(Fresh(1e4932L) * 10); }, "Floating point overflow"},
      {"underflow", [] { Fresh(Fresh(1e-308) * 1e-100); }, ""},
      {"inexact", [] { Fresh(Fresh(1.0) / 3); }, ""},
      {"infinity arithmetic", [] { Fresh(Fresh(HUGE_VAL) * 2 + 1e308); }, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf(c.compute), c.message) << c.name;
  }
}

TEST(FloatingPointError, StoreDoubleRaisesOverflowOnlyForFiniteValues) {
  EXPECT_EQ(StoreDouble(1.5L), 1.5);
  EXPECT_EQ(StoreDouble(1e-4000L), 0.0);
  EXPECT_TRUE(std::isinf(StoreDouble(std::numeric_limits<long double>::infinity())));
  // 1e309 is finite as a long double but above the largest double, about 1.8e308.
  EXPECT_THROW(StoreDouble(1e309L), FloatingPointError);
  EXPECT_THROW(StoreDouble(-1e309L), FloatingPointError);
  // Just above the largest double still rounds down to it.
  EXPECT_EQ(
      StoreDouble(static_cast<long double>(std::numeric_limits<double>::max()) * (1 + 1e-18L)),
      std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace varnolt
