/*
 * Turns duration texts into seconds and back, both by walking one table of units from days down to
 * seconds. Parsing checks order, repetition and size as it reads, and a refused text leaves
 * through one helper that throws with the text and the reason. Formatting expects a positive
 * count: zero gives an empty text.
 */
#include "ephemeris/duration.h"

#include <charconv>
#include <string>

#include "ephemeris/ephemeris_error.h"

namespace varnolt {
namespace {

struct Unit {
  char Letter;
  std::int64_t Seconds;
};

// Largest first: a text's units must come in this order.
constexpr Unit kUnits[] = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};

[[noreturn]] void ThrowBadDuration(std::string_view text, std::string_view why) {
  throw EphemerisError("\"" + std::string(text) + "\" is not a duration: " + std::string(why) +
                       "; write whole numbers with d, h, m or s, such as 30s, 10m, 1h30m");
}

}  // namespace

std::int64_t ParseDuration(std::string_view text) {
  if (text.empty()) ThrowBadDuration(text, "it is empty");
  std::int64_t total = 0;
  std::size_t next_unit = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::int64_t number = 0;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Past the limit already: stop growing before the count can overflow.
      if (number <= kMaxDurationS) number = number * 10 + (text[pos] - '0');
      ++pos;
    }
    if (pos == start) ThrowBadDuration(text, "each unit needs a whole number before it");
    if (pos == text.size()) ThrowBadDuration(text, "a number has no unit");
    // Setting bit 0x20 lowers an ASCII capital, so "1H" reads as "1h".
    const char letter = static_cast<char>(text[pos] | 0x20);
    // Starting after the last unit used refuses repeats and wrong order alike: in "5m1h" the
    // search for h begins at s and runs out.
    std::size_t u = next_unit;
    while (u < std::size(kUnits) && kUnits[u].Letter != letter) ++u;
    if (u == std::size(kUnits)) {
      ThrowBadDuration(text, "units are d, h, m and s, each once, largest first");
    }
    next_unit = u + 1;
    ++pos;
    // The cap keeps the product within 64 bits yet still over the limit, even when the unit is
    // seconds.
    if (number > kMaxDurationS) number = kMaxDurationS + 1;
    total += number * kUnits[u].Seconds;
    if (total > kMaxDurationS) ThrowBadDuration(text, "it is longer than 1000 days");
  }
  if (total == 0) ThrowBadDuration(text, "it is zero");
  return total;
}

std::string FormatDuration(std::int64_t seconds) {
  std::string text;
  for (const Unit& unit : kUnits) {
    const std::int64_t count = seconds / unit.Seconds;
    if (count == 0) continue;
    seconds -= count * unit.Seconds;
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
    text += unit.Letter;
  }
  return text;
}

}  // namespace varnolt
