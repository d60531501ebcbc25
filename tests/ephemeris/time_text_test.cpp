#include <gtest/gtest.h>

#include <string>

#include "ephemeris/duration.h"
#include "ephemeris/ephemeris_error.h"
#include "ephemeris/utc_instant.h"

namespace varnolt {
namespace {

std::string Canonical(std::string_view text) {
  return std::string(FormatInstant(ParseInstant(text)).View());
}

// Each accepted form reads to the instant it names, written back one way.
TEST(ParseInstant, AcceptedForms) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"2026-12-24T03:00:00Z", "2026-12-24T03:00:00Z"},
      {"2026-12-24t03:00:00z", "2026-12-24T03:00:00Z"},
      {"2026-12-24 03:00:00Z", "2026-12-24T03:00:00Z"},
      {"2026-12-24T03:00:00+00:00", "2026-12-24T03:00:00Z"},
      {"2026-12-24T03:07Z", "2026-12-24T03:07:00Z"},
      {"2026-12-24", "2026-12-24T00:00:00Z"},
      {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"},
      {"2000-02-29T12:00:00Z", "2000-02-29T12:00:00Z"},
      {"1899-12-31T23:59:59Z", "1899-12-31T23:59:59Z"},
      {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
      {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
  };
  for (const Case& c : cases) EXPECT_EQ(Canonical(c.text), c.written) << c.text;
}

TEST(ParseInstant, CountsSecondsFromTheUnixEpoch) {
  EXPECT_EQ(ParseInstant("1970-01-01T00:00:00Z").UnixSeconds, 0);
  EXPECT_EQ(ParseInstant("2026-12-24T03:00:00Z").UnixSeconds, 1798081200);
  EXPECT_EQ(ParseInstant("1969-12-31T23:59:59Z").UnixSeconds, -1);
  EXPECT_EQ(ParseInstant("1900-01-01").UnixSeconds, -2208988800);
}

// Local times, offsets and leap seconds would silently shift the instant.
TEST(ParseInstant, RejectsWithTheFormInTheMessage) {
  const char* const texts[] = {
      "",
      "2026-12-24T03:00:00",
      "2026-12-24T03:00:00+01:00",
      "2026-12-24T03:00:00.5Z",
      "2026-12-24T03:00:60Z",
      "2026-12-24T24:00:00Z",
      "2026-02-29T00:00:00Z",
      "1900-02-29",
      "2026-13-01",
      "2026-12-00",
      "26-12-24T03:00:00Z",
      "2026/12/24T03:00:00Z",
      "2026-12-24X03:00:00Z",
      "2026-12-24T3:00Z",
      "2026-12-24T03:00:00Z ",
      "now",
  };
  for (const char* text : texts) {
    try {
      ParseInstant(text);
      ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const EphemerisError& e) {
      EXPECT_NE(std::string(e.what()).find("2026-12-24T03:00:00Z"), std::string::npos) << text;
    }
  }
}

TEST(ParseDuration, UnitsAndSums) {
  struct Case {
    const char* text;
    std::int64_t seconds;
  };
  const Case cases[] = {
      {"30s", 30},  {"10m", 600},    {"1h", 3600},        {"2d", 172800},
      {"1H", 3600}, {"1h30m", 5400}, {"1d1h1m1s", 90061}, {"1000d", kMaxDurationS},
      {"0h1s", 1},  {"007m", 420},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDuration(c.text), c.seconds) << c.text;
}

// A step is written as it is read back: units that are not zero, each below
// the next larger one.
TEST(FormatDuration, WritesWhatParseDurationReads) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  const Case cases[] = {
      {1, "1s"},           {600, "10m"},     {5400, "1h30m"},          {86401, "1d1s"},
      {90061, "1d1h1m1s"}, {3599, "59m59s"}, {kMaxDurationS, "1000d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDuration(c.seconds), c.text);
    EXPECT_EQ(ParseDuration(c.text), c.seconds) << c.text;
  }
}

// Overlong digit strings must not wrap around into an accepted duration.
TEST(ParseDuration, Rejects) {
  const char* const texts[] = {"",    "30",   "s",    "1.5h", "-1h",     "+1h",
                               "0s",  "1m1h", "1h1h", "1w",   "1000d1s", "99999999999999999999999s",
                               " 1h", "1h "};
  for (const char* text : texts) {
    EXPECT_THROW(ParseDuration(text), EphemerisError) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace varnolt
