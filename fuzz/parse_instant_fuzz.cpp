// ParseInstant and FormatInstant on any bytes.
//
// A text either reads or is refused with an EphemerisError that shows the
// accepted form. A text that reads is written back in the one form, with
// milliseconds and a leap second's 60 where they belong, and that text reads
// to the same instant and is written the same way again.
//
// Any instant of the years 0001 to 9999 with its milliseconds, taken from
// the first ten bytes, is written to a text that reads back to it.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "ephemeris/ephemeris_error.h"
#include "ephemeris/utc_instant.h"
#include "fuzz/require.h"

using varnolt::fuzz::Require;

namespace {

// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
constexpr std::int64_t kFirstSecond = -62135596800;
constexpr std::int64_t kLastSecond = 253402300799;

void CheckRoundTrip(varnolt::UtcInstant t, std::string_view input) {
  const varnolt::InstantText written = varnolt::FormatInstant(t);
  const std::string_view text = written.View();
  Require(text.size() == 20 || text.size() == 24, "written in another length", text);
  Require((text.size() == 24) == (t.Millisecond % 1000 != 0), "milliseconds shown wrongly", text);
  Require((text.substr(17, 2) == "60") == (t.Millisecond >= 1000), "leap second shown wrongly",
          text);
  varnolt::UtcInstant again{};
  try {
    again = varnolt::ParseInstant(text);
  } catch (const varnolt::EphemerisError&) {
    Require(false, "the written text does not read", input);
  }
  Require(again == t, "the written text reads to another instant", input);
  Require(varnolt::FormatInstant(again).View() == text, "written differently the second time",
          text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const varnolt::UtcInstant t = varnolt::ParseInstant(text);
    Require(t.Millisecond >= 0 && t.Millisecond < 2000, "milliseconds out of range", text);
    CheckRoundTrip(t, text);
  } catch (const varnolt::EphemerisError& e) {
    // what() ends at a NUL byte the message quotes from the text.
    Require(text.find('\0') != std::string_view::npos ||
                std::string_view(e.what()).find("2026-12-24T03:00:00Z") != std::string_view::npos,
            "the message does not show the form", text);
  }

  if (size >= 10) {
    std::uint64_t bits = 0;
    std::uint16_t ms = 0;
    std::memcpy(&bits, data, sizeof bits);
    std::memcpy(&ms, data + sizeof bits, sizeof ms);
    const std::int64_t span = kLastSecond - kFirstSecond + 1;
    const auto second =
        kFirstSecond + static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(span));
    CheckRoundTrip({second, ms % 1000}, text);
  }
  return 0;
}
