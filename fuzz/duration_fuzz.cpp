// The step reader on any bytes.
//
// ParseDuration accepts only digits and the unit letters d, h, m and s,
// gives 1 to kMaxDurationS seconds, and refuses anything else with an
// EphemerisError. The written form of an accepted step reads back as the
// same step and is written again the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "ephemeris/duration.h"
#include "ephemeris/ephemeris_error.h"
#include "fuzz/require.h"

using varnolt::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::int64_t seconds = 0;
  try {
    seconds = varnolt::ParseDuration(text);
  } catch (const varnolt::EphemerisError&) {
    return 0;
  }
  Require(text.find_first_not_of("0123456789dhmsDHMS") == std::string_view::npos,
          "accepted a character that is no digit or unit", text);
  Require(seconds >= 1 && seconds <= varnolt::kMaxDurationS, "a step out of range", text);
  const std::string written = varnolt::FormatDuration(seconds);
  std::int64_t again = 0;
  try {
    again = varnolt::ParseDuration(written);
  } catch (const varnolt::EphemerisError&) {
    Require(false, "the written form does not read", written);
  }
  Require(again == seconds, "the written form reads as another step", written);
  Require(varnolt::FormatDuration(again) == written, "written twice differently", written);
  return 0;
}
