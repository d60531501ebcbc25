#include "numtext/whole_number.h"

#include <algorithm>
#include <cstddef>

#include "numtext/parse_number.h"

namespace varnolt {
namespace {

bool IsTrailingBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// ParseNumber reads every character; the digits before any exponent belong
// to the number itself.
bool HasMantissaDigit(std::string_view text) {
  for (const char c : text) {
    if (c == 'E' || c == 'e') return false;
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

bool ReadsWhole(std::string_view text) {
  return ParseNumber(text).ErrorPos == 0 && HasMantissaDigit(text);
}

// Longer texts get no hint: the probe copies the text onto the stack.
constexpr std::size_t kCommaProbeLimit = 256;

// Whether `text` would read whole with its one "," (and no ".") taken as the
// decimal point. Never throws: a probe that overflows does not read.
bool ReadsWithDecimalComma(std::string_view text) {
  if (text.size() > kCommaProbeLimit || std::count(text.begin(), text.end(), ',') != 1 ||
      text.find('.') != std::string_view::npos) {
    return false;
  }
  char probe[kCommaProbeLimit];
  std::replace_copy(text.begin(), text.end(), probe, ',', '.');
  try {
    return ReadsWhole(std::string_view(probe, text.size()));
  } catch (const FloatingPointError&) {
    return false;
  }
}

}  // namespace

WholeNumber ReadWholeNumber(std::string_view text) {
  while (!text.empty() && IsTrailingBlank(text.back())) text.remove_suffix(1);
  const ParsedNumber number = ParseNumber(text);
  if (number.ErrorPos == 0 && HasMantissaDigit(text)) return {number.Value, NumberProblem::kNone};
  return {number.Value,
          ReadsWithDecimalComma(text) ? NumberProblem::kDecimalComma : NumberProblem::kNotANumber};
}

}  // namespace varnolt
