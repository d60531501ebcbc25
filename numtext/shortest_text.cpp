#include "numtext/shortest_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace varnolt {
namespace {

// Digits a double always keeps through text and back. Whole numbers of this
// many digits are below 2^53, where every whole number is a double: beyond
// it to_chars writes a whole double's exact digits, not the shortest ones.
constexpr std::size_t kDoubleDigits = 15;
// Digits ParseNumber sums exactly in the wide format's 64-bit significand.
constexpr std::size_t kExactDigits = 19;
// The bits the wide format's significand has beyond a double's, and the
// pattern of a midpoint between two doubles in them.
constexpr std::uint64_t kExtraBits = 0x7FF;
constexpr std::uint64_t kMidpoint = 0x400;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DecimalDigits(int value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

// Whether the wide value lies exactly halfway between two doubles, where
// storing it may round away from the double nearest the text. The x87
// format keeps its 64-bit significand, leading bit included, in its first
// 8 bytes; reading them spares a conversion through the control word.
bool IsDoubleMidpoint(Wide value) {
  static_assert(std::numeric_limits<Wide>::digits == 64);
  std::uint64_t significand = 0;
  std::memcpy(&significand, &value, sizeof significand);
  return (significand & kExtraBits) == kMidpoint;
}

}  // namespace

std::string_view ShortestTextAsRead(std::string_view text, Wide read) {
  const bool negative = !text.empty() && text.front() == '-';
  std::size_t end = negative ? 1 : 0;
  const std::size_t integerStart = end;
  while (end < text.size() && IsDigit(text[end])) ++end;
  const std::size_t integerDigits = end - integerStart;
  if (integerDigits == 0 || integerDigits > kDoubleDigits ||
      (integerDigits > 1 && text[integerStart] == '0')) {
    return {};
  }
  std::size_t digits = integerDigits;
  std::size_t shown = end;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionStart = ++end;
    while (end < text.size() && IsDigit(text[end])) ++end;
    digits += end - fractionStart;
    shown = end;
    while (shown > fractionStart && text[shown - 1] == '0') --shown;
    if (shown == fractionStart) shown = fractionStart - 1;
  }
  if (end != text.size() || digits > kExactDigits) return {};
  const std::string_view result = text.substr(0, shown);

  // The significant digits and the power of ten of the first of them.
  std::size_t first = integerStart;
  while (first < shown && (result[first] == '0' || result[first] == '.')) ++first;
  if (first == shown) return result;  // a zero, "0" or "-0"
  std::size_t last = shown;
  while (result[last - 1] == '0') --last;
  const std::size_t point = result.find('.');
  const std::size_t pointAt = point == std::string_view::npos ? shown : point;
  const bool pointBetween = first < pointAt && pointAt < last;
  const int significant = static_cast<int>(last - first - (pointBetween ? 1 : 0));
  const int power =
      first < pointAt ? static_cast<int>(pointAt - first) - 1 : -static_cast<int>(first - pointAt);
  if (significant > static_cast<int>(kDoubleDigits)) return {};
  const std::size_t scientific = (negative ? 1 : 0) + 1 + (significant > 1 ? significant : 0) + 2 +
                                 std::max(2, DecimalDigits(power < 0 ? -power : power));
  if (shown > scientific || IsDoubleMidpoint(read)) return {};
  return result;
}

}  // namespace varnolt
