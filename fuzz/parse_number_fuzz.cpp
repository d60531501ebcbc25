// ParseNumber on any bytes: never crashes, reports a position inside the
// text or just past it, throws nothing but the overflow error, and agrees
// with strtold wherever both read the same plain decimal text.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fpenv/fp_settings.h"
#include "fuzz/require.h"
#include "numtext/parse_number.h"

using varnolt::fuzz::Require;

namespace {

constexpr std::string_view kNumberChars = " +-.0123456789Ee";

bool OnlyNumberChars(std::string_view text) {
  return text.find_first_not_of(kNumberChars) == std::string_view::npos;
}

// The digits run into a wide integer one rounding step at a time, and
// scaling adds up to six roundings more.
long double Tolerance(std::string_view text) {
  const auto mantissaLength =
      static_cast<long double>(std::min(text.find_first_of("Ee"), text.size()));
  return (2 * mantissaLength + 10) * std::ldexp(1.0L, -64);
}

void CompareWithStrtold(std::string_view text, long double value) {
  if (!std::isfinite(value) || value == 0) return;  // the |E| >= 5120 shortcuts
  const std::string terminated(text);
  char* end = nullptr;
  const long double expected = std::strtold(terminated.c_str(), &end);
  if (end != terminated.c_str() + terminated.size()) return;  // strtold reads it otherwise
  if (!std::isfinite(expected) || std::fabs(expected) < LDBL_MIN * 0x1p64L) return;
  Require(std::signbit(value) == std::signbit(expected), "sign differs from strtold", text);
  Require(std::fabs(value - expected) <= Tolerance(text) * std::fabs(expected),
          "value differs from strtold", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  varnolt::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  varnolt::ParsedNumber parsed{};
  try {
    parsed = varnolt::ParseNumber(text);
  } catch (const varnolt::FloatingPointError& error) {
    Require(std::string_view(error.what()) == varnolt::kOverflowMessage,
            "a fault other than overflow", text);
    return 0;
  }

  Require(parsed.ErrorPos >= 0 && static_cast<std::size_t>(parsed.ErrorPos) <= size + 1,
          "error position outside the text", text);
  Require(!std::isnan(parsed.Value), "NaN", text);
  if (parsed.ErrorPos == 0) {
    Require(size > 0 && OnlyNumberChars(text), "accepted a text that is not a number", text);
    CompareWithStrtold(text, parsed.Value);
  } else {
    // Reading stops at the first character it cannot use.
    const std::string_view before = text.substr(0, static_cast<std::size_t>(parsed.ErrorPos - 1));
    Require(OnlyNumberChars(before), "failed after a character it cannot use", text);
    // What is left is the digits read so far, as one unsigned integer.
    Require(!std::signbit(parsed.Value) && std::isfinite(parsed.Value) &&
                parsed.Value == std::floor(parsed.Value),
            "failed reading gives no unsigned integer", text);
  }
  return 0;
}
