#include "numtext/parse_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numtext/power_of_ten.h"

namespace varnolt {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Beyond this the exponent is only "huge": no text is long enough to bring
// it back below the scaling limit with fraction digits.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 60;

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return text_[pos_]; }
  void Skip() { ++pos_; }
  bool Take(char c) {
    if (AtEnd() || Peek() != c) return false;
    ++pos_;
    return true;
  }
  bool PeekDigit() const { return !AtEnd() && IsDigit(Peek()); }
  int TakeDigit() { return text_[pos_++] - '0'; }
  // 1-based position of the next character; the end is length + 1. Past the
  // int range the position saturates instead of wrapping around.
  int Position() const {
    return static_cast<int>(std::min<std::size_t>(pos_, std::numeric_limits<int>::max() - 1) + 1);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Reading only multiplies and adds non-negative finite numbers, and scaling
// multiplies or divides by powers of ten, so the one fault either can raise
// is an overflow, and an overflow always leaves an infinity behind (nothing
// here brings an infinity back). Testing for that infinity gives the same
// outcome as clearing and reading the status flags, whose read waits for the
// x87 unit to drain and costs twice the whole parse.
void ThrowOnOverflow(Wide computed) {
  if (std::isinf(computed)) throw FloatingPointError(kOverflowMessage);
}

ParsedNumber Fail(Wide mantissa, const Reader& reader) { return {mantissa, reader.Position()}; }

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  if (text.empty()) return {0.0L, 1};

  Reader reader(text);
  while (reader.Take(' ')) {
  }
  bool negative = false;
  if (!reader.Take('+')) negative = reader.Take('-');
  if (reader.AtEnd()) return Fail(0.0L, reader);

  Wide mantissa = 0.0L;
  std::int64_t fractionDigits = 0;
  while (reader.PeekDigit()) mantissa = mantissa * 10 + reader.TakeDigit();
  if (reader.Take('.')) {
    while (reader.PeekDigit()) {
      mantissa = mantissa * 10 + reader.TakeDigit();
      ++fractionDigits;
    }
  }
  // Too many digits overflow even when reading fails later.
  ThrowOnOverflow(mantissa);

  std::int64_t exponent = 0;
  if (reader.Take('E') || reader.Take('e')) {
    bool negativeExponent = false;
    if (!reader.Take('+')) negativeExponent = reader.Take('-');
    if (!reader.PeekDigit()) return Fail(mantissa, reader);
    while (reader.PeekDigit()) {
      // Saturate before multiplying: a 19th digit would already overflow.
      const int digit = reader.TakeDigit();
      exponent = exponent > (kExponentCap - digit) / 10 ? kExponentCap : exponent * 10 + digit;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (!reader.AtEnd()) return Fail(mantissa, reader);

  const std::int64_t scale = exponent - fractionDigits;
  Wide value = mantissa;
  if (scale >= kMaxPowerOfTen + 1) {
    if (mantissa != 0) value = std::numeric_limits<Wide>::infinity();
  } else if (scale <= -(kMaxPowerOfTen + 1)) {
    value = 0.0L;
  } else if (scale > 0) {
    value = MultiplyByPowerOfTen(mantissa, static_cast<int>(scale));
    ThrowOnOverflow(value);
  } else if (scale < 0) {
    value = DivideByPowerOfTen(mantissa, static_cast<int>(-scale));
  }
  if (negative) value = -value;
  return {value, 0};
}

}  // namespace varnolt
