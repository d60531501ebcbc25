// --time, --from and --to: what each value gives, and the usage errors.
#include "cli/time_option.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace varnolt::cli {
namespace {

// An empty value is no "now", and a time the bodies are not computed for is
// refused for every command, not only where a body is asked for.
TEST(ReadTimeOption, GivenMissingEmptyOrOutOfRange) {
  const UtcInstant fallback = ParseInstant("2026-12-24T03:00:00Z");
  struct Case {
    std::optional<std::string> text;
    const char* instant;  // nullptr: refused
    const char* error;
  };
  const Case cases[] = {
      {std::nullopt, "2026-12-24T03:00:00Z", ""},
      {"2026-12-24T04:00:00.250+01:00", "2026-12-24T03:00:00.250Z", ""},
      {"1900-01-01T00:00:00Z", "1900-01-01T00:00:00Z", ""},
      {"2100-12-31T23:59:59.999Z", "2100-12-31T23:59:59.999Z", ""},
      {"", nullptr, "--time is empty; write a UTC time such as 2026-12-24T03:00:00Z"},
      {"1899-12-31T23:59:59.999Z", nullptr,
       "--time \"1899-12-31T23:59:59.999Z\" must lie between 1900 and 2100, the years the Moon "
       "and the Sun are computed for"},
      {"2101-01-01T01:00:00+01:00", nullptr,
       "--time \"2101-01-01T01:00:00+01:00\" must lie between 1900 and 2100, the years the Moon "
       "and the Sun are computed for"},
      {"2026-12-24T03:00:00", nullptr,
       "--time \"2026-12-24T03:00:00\" is not a UTC time: it has no zone, and a local time "
       "would be read wrong by the offset; write it as 2026-12-24T03:00:00Z, or with an offset "
       "as 2026-12-24T04:00:00+01:00"},
  };
  for (const Case& c : cases) {
    UtcInstant instant{0};
    std::string error;
    const bool ok = ReadTimeOption(c.text, "--time", fallback, instant, error);
    const std::string shown = c.text.value_or("(not given)");
    EXPECT_EQ(ok, c.instant != nullptr) << shown;
    EXPECT_EQ(error, c.error) << shown;
    if (ok && c.instant != nullptr) {
      EXPECT_EQ(FormatInstant(instant).View(), c.instant) << shown;
    }
  }
}

}  // namespace
}  // namespace varnolt::cli
