// FixedText on any finite value, width 0-300 and 0-40 decimals.
//
// Input: one byte choosing the value's format (even: double, odd: wide),
// two bytes of width, one of decimals, then the value's bytes (8 for a
// double; for a wide value 8 of significand, then 2 of sign and exponent).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fpenv/fp_settings.h"
#include "fuzz/require.h"
#include "numtext/fixed_text.h"
#include "numtext/parse_number.h"

using varnolt::fuzz::Require;

namespace {

constexpr int kMaxText = 255;

// Any finite value of the wide format, with its explicit integer bit set as
// the hardware expects (the other encodings are not numbers).
bool DecodeValue(const std::uint8_t* data, std::size_t size, bool wide, long double& value) {
  if (!wide) {
    if (size < 8) return false;
    double d;
    std::memcpy(&d, data, sizeof d);
    value = d;
    return std::isfinite(d);
  }
  if (size < 10) return false;
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, data, 8);
  std::memcpy(&signAndExponent, data + 8, 2);
  if ((signAndExponent & 0x7FFF) == 0x7FFF) return false;
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  significand =
      (signAndExponent & 0x7FFF) != 0 ? significand | kIntegerBit : significand & ~kIntegerBit;
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  std::memcpy(&value, bytes, sizeof value);
  return true;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits string rounded at 18 or 19 significant digits, digits beyond them
// written as zeros, and the reading back itself: a few parts in 10^17.
long double SignificantDigitsError(long double value) {
  return 3e-17L * std::max(1.0L, std::fabs(value));
}

void CheckFixedForm(std::string_view text, std::string_view body, long double value, int decimals) {
  const std::size_t point = body.find('.');
  const std::string_view integer = body.substr(0, point);
  Require(AllDigits(integer), "integer part is not digits", text);
  Require(integer.size() == 1 || integer[0] != '0', "leading zero", text);
  if (decimals == 0) {
    Require(point == std::string_view::npos, "point without decimals", text);
  } else {
    Require(point != std::string_view::npos, "no point", text);
    const std::string_view fraction = body.substr(point + 1);
    Require(AllDigits(fraction) && static_cast<int>(fraction.size()) == decimals,
            "not exactly the requested decimals", text);
  }

  const varnolt::ParsedNumber back = varnolt::ParseNumber(text);
  Require(back.ErrorPos == 0, "does not read back", text);
  const long double halfUnit = 0.5L * std::pow(10.0L, -decimals);
  Require(std::fabs(back.Value - value) <= halfUnit * (1 + 1e-15L) + SignificantDigitsError(value),
          "reads back to a value not rounded at the requested decimals", text);
}

void CheckScientificForm(std::string_view text, std::string_view body, long double value,
                         int width) {
  const int shown = std::clamp(width - 8, 2, 18);
  Require(static_cast<int>(body.size()) == shown + 7, "wrong number of shown digits", text);
  Require(AllDigits(body.substr(0, 1)) && body[1] == '.' &&
              AllDigits(body.substr(2, static_cast<std::size_t>(shown - 1))),
          "malformed digits", text);
  const std::string_view exponent = body.substr(static_cast<std::size_t>(shown + 1));
  Require(exponent[0] == 'E' && (exponent[1] == '+' || exponent[1] == '-') &&
              AllDigits(exponent.substr(2)) && exponent.size() == 6,
          "malformed exponent", text);
  Require(body[0] != '0', "leading zero", text);

  const int power = std::atoi(std::string(exponent.substr(1)).c_str());
  varnolt::ParsedNumber back{};
  try {
    back = varnolt::ParseNumber(text);
  } catch (const varnolt::FloatingPointError&) {
    // Rounding the shown digits up can pass the largest wide value.
    Require(power == 4932, "reading back overflows", text);
    return;
  }
  Require(back.ErrorPos == 0, "does not read back", text);
  const long double halfUnit = 0.5L * std::pow(10.0L, static_cast<long double>(power - shown + 1));
  Require(std::fabs(back.Value - value) <= halfUnit * (1 + 1e-15L) + SignificantDigitsError(value),
          "reads back to a value not rounded at the shown digits", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  varnolt::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const bool wide = (data[0] & 1) != 0;
  const int width = (data[1] | data[2] << 8) % 301;
  const int decimals = data[3] % 41;
  long double value;
  if (!DecodeValue(data + 4, size - 4, wide, value)) return 0;

  const auto rendered = varnolt::FixedText(value, width, decimals);
  const std::string_view text = rendered.View();
  Require(text.size() <= kMaxText, "longer than 255 characters", text);
  Require(static_cast<int>(text.size()) >= std::min(width, kMaxText), "narrower than the width",
          text);
  Require(text.find_first_not_of(" -.0123456789E+") == std::string_view::npos,
          "character outside \" -.0123456789E+\"", text);

  // Blanks, then the sign slot: "-" when the sign bit is set; the scientific
  // form keeps a blank there otherwise.
  std::string_view body = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  Require(!body.empty() && body.find(' ') == std::string_view::npos, "blank inside", text);
  Require((body[0] == '-') == std::signbit(value), "sign does not match the sign bit", text);
  if (body[0] == '-') body.remove_prefix(1);

  const bool scientific = std::fabs(value) >= 0x1p120L;
  Require(scientific == (text.find('E') != std::string_view::npos),
          "scientific form not exactly from 2^120 on", text);
  if (scientific) {
    Require(std::signbit(value) || text.size() > body.size(), "no blank in the sign slot", text);
    CheckScientificForm(text, body, value, width);
  } else {
    CheckFixedForm(text, body, value, decimals);
  }
  return 0;
}
