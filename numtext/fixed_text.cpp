#include "numtext/fixed_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "fpenv/floating_point_error.h"
#include "numtext/power_of_ten.h"

namespace varnolt {
namespace {

constexpr int kDigits = 19;  // lead digit and 18 more
constexpr int kLargestFixedScale = 35;
constexpr int kMaxText = 255;

// "00" to "99": two digits per division halves the dependent divisions.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes `n` (below 10^9) as exactly nine digits.
void WriteNineDigits(char* out, std::uint32_t n) {
  for (int i = 7; i >= 1; i -= 2) {
    const std::uint32_t rest = n / 100;
    std::memcpy(out + i, kDigitPairs + 2 * (n - 100 * rest), 2);
    n = rest;
  }
  out[0] = static_cast<char>('0' + n);
}

// The power-of-two exponent of a finite m >= 10, read from the wide format's
// exponent field; the same as std::ilogb there, without the library call.
int BinaryExponent(Wide m) {
  unsigned char bytes[sizeof(Wide)];
  std::memcpy(bytes, &m, sizeof bytes);
  const unsigned signAndExponent = bytes[8] | (bytes[9] << 8);
  return static_cast<int>(signAndExponent & 0x7FFF) - 16383;
}

// The lead digit ("0" or "1") followed by round(m × 10^17) written as exactly
// 18 digits. The caller guarantees m < 16.
struct DigitString {
  char digit[kDigits];

  explicit DigitString(Wide m) {
    std::uint64_t n = static_cast<std::uint64_t>(std::llrint(m * 1e17L));
    constexpr std::uint64_t kTen18 = 1000000000000000000ULL;
    constexpr std::uint64_t kTen9 = 1000000000ULL;
    digit[0] = '0';
    if (n >= kTen18) {
      n -= kTen18;
      digit[0] = '1';
    }
    const std::uint64_t high = n / kTen9;
    WriteNineDigits(digit + 1, static_cast<std::uint32_t>(high));
    WriteNineDigits(digit + 10, static_cast<std::uint32_t>(n - high * kTen9));
  }

  // Digits past the string read as zeros.
  char operator[](int i) const { return i < kDigits ? digit[i] : '0'; }

  // Adds one at `last` and carries leftwards, at most into the lead digit.
  void RoundUpAt(int last) {
    for (int i = last; i >= 0; --i) {
      if (digit[i] != '9') {
        ++digit[i];
        return;
      }
      digit[i] = '0';
    }
  }
};

void AppendBlanks(ShortText<kMaxText>& text, int count) {
  for (int i = 0; i < count; ++i) text.Append(' ');
}

ShortText<kMaxText> ScientificText(DigitString s, int k, bool negative, int width) {
  const int shown = std::clamp(width - 8, 2, 18);
  int first = s[0] == '1' ? 0 : 1;
  if (s[first + shown] >= '5') {
    s.RoundUpAt(first + shown - 1);
    if (first == 1 && s[0] == '1') first = 0;
  }
  const int exponent = k + (first == 0 ? 1 : 0);

  ShortText<kMaxText> text;
  AppendBlanks(text, std::min(width, kMaxText) - (shown + 8));
  text.Append(negative ? '-' : ' ');
  text.Append(s[first]);
  text.Append('.');
  for (int i = 1; i < shown; ++i) text.Append(s[first + i]);
  text.Append('E');
  text.Append(exponent < 0 ? '-' : '+');
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text.Append(static_cast<char>('0' + magnitude / 1000 % 10));
  text.Append(static_cast<char>('0' + magnitude / 100 % 10));
  text.Append(static_cast<char>('0' + magnitude / 10 % 10));
  text.Append(static_cast<char>('0' + magnitude % 10));
  return text;
}

// Both forms are built in a function of their own with a single named
// result, so that the text is constructed in place instead of copied out.
ShortText<kMaxText> FixedPointText(DigitString s, int k, bool negative, int width, int decimals) {
  const int n = k + 1 + decimals;
  if (n < kDigits - 1 && s[n + 1] >= '5') s.RoundUpAt(n);

  const int first = s[0] == '0' ? 1 : 0;
  const int integerDigits = k + 2 - first;
  const int length = (negative ? 1 : 0) + integerDigits + (decimals > 0 ? 1 + decimals : 0);

  ShortText<kMaxText> text;
  AppendBlanks(text, std::min(width, kMaxText) - length);
  if (negative) text.Append('-');
  for (int i = first; i <= k + 1; ++i) text.Append(s[i]);
  if (decimals > 0) {
    text.Append('.');
    for (int i = k + 2; i < k + 2 + decimals && text.Length() < kMaxText; ++i) text.Append(s[i]);
  }
  return text;
}

}  // namespace

ShortText<kMaxText> FixedText(Wide value, int width, int decimals) {
  // Scaling an infinity never ends, and a NaN has no digits.
  if (!std::isfinite(value)) throw FloatingPointError(kInvalidOperationMessage);
  // Past 255 decimals or width only the cut at 255 characters decides, and a
  // negative width pads as little as 0; the limits keep the lengths below
  // from overflowing.
  decimals = std::clamp(decimals, 0, kMaxText);
  width = std::clamp(width, 0, kMaxText);
  const bool negative = std::signbit(value);

  // Bring m into [1, 16) by powers of ten; s estimates floor(log10(2^e)).
  Wide m = std::fabs(value);
  int k = 0;
  if (m >= 10) {
    for (;;) {
      const int s = BinaryExponent(m) * 19728 / 65536;
      if (s == 0) break;
      m = DivideByPowerOfTen(m, s);
      k += s;
    }
  }

  DigitString s(m);
  if (k > kLargestFixedScale) return ScientificText(s, k, negative, width);
  return FixedPointText(s, k, negative, width, decimals);
}

}  // namespace varnolt
