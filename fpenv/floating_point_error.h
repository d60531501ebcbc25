// Floating-point faults as one exception type, detected from the status flags.
//
// Faults are never trapped: the toolkit computes with NaN and infinity on its
// own and must not be interrupted. Our code clears the flags, computes, and
// tests them. The flags belong to the calling thread: each thread that
// computes clears, computes and tests on its own.
#pragma once

#include <stdexcept>

#include "fpenv/wide.h"

namespace varnolt {

inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

/// An invalid operation, a division by zero or an overflow.
class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Leaves none of the invalid, division-by-zero and overflow flags set in the
/// calling thread.
void ClearFloatingPointFaults();

/// Throws FloatingPointError for the first of invalid, division by zero and
/// overflow whose flag is set.
void ThrowOnFloatingPointFault();

/// Makes sure `value` is computed before the flags are tested.
template <class T>
inline void MarkComputed(const T& value) {
#if defined(__GNUC__) || defined(__clang__)
  __asm__ volatile("" : : "m"(value) : "memory");
#else
  static_cast<void>(value);
#endif
}

/// Makes the compiler treat `operand` as written here, so that nothing
/// computed from it can move above this point.
template <class T>
inline void PinOperand(T& operand) {
#if defined(__GNUC__) || defined(__clang__)
  __asm__ volatile("" : "+m"(operand) : : "memory");
#else
  static_cast<void>(operand);
#endif
}

/// Clears the flags as above, then pins `operands`: without FENV_ACCESS the
/// compiler could otherwise start computing with them before the clearing.
template <class... T>
inline void ClearFloatingPointFaults(T&... operands) {
  ClearFloatingPointFaults();
  (PinOperand(operands), ...);
}

/// Tests the flags once every value passed in has been computed.
template <class... T>
inline void CheckFloatingPoint(const T&... computed) {
  (MarkComputed(computed), ...);
  ThrowOnFloatingPointFault();
}

/// Rounds `value` to a double. A finite value beyond the double range throws
/// the overflow error, so the caller's destination keeps its old value.
/// Infinities and values too small for a double pass silently.
double StoreDouble(Wide value);

}  // namespace varnolt
