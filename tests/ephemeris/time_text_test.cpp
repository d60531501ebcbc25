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

// Each accepted form reads to the instant it names, written back one way:
// offsets taken off, fractions rounded to the nearest millisecond and written
// only when not zero, a leap second kept as second 60.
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
      {"2026-12-24T03:00:00-00:00", "2026-12-24T03:00:00Z"},
      {"2026-12-24T05:00:00+02:00", "2026-12-24T03:00:00Z"},
      {"2026-12-23T22:00:00-05:00", "2026-12-24T03:00:00Z"},
      {"2026-12-24T08:30+05:30", "2026-12-24T03:00:00Z"},
      {"1910-05-01T00:19:32+00:19:32", "1910-05-01T00:00:00Z"},
      {"2026-01-01T00:30:00+01:00", "2025-12-31T23:30:00Z"},
      {"2026-12-24T03:07Z", "2026-12-24T03:07:00Z"},
      // Python: datetime(..., tzinfo=timezone.utc).isoformat() and others.
      {"2026-12-24T03:00:00.250000+00:00", "2026-12-24T03:00:00.250Z"},
      {"2026-12-24T04:00:00.123456+01:00", "2026-12-24T03:00:00.123Z"},
      {"2026-12-24T03:00:00.5Z", "2026-12-24T03:00:00.500Z"},
      {"2026-12-24T03:00:00,25Z", "2026-12-24T03:00:00.250Z"},
      {"2026-12-24T03:00:00.000Z", "2026-12-24T03:00:00Z"},
      {"2026-12-24T03:00:00.0004999Z", "2026-12-24T03:00:00Z"},
      {"2026-12-24T03:00:00.0005Z", "2026-12-24T03:00:00.001Z"},
      {"2026-12-24T03:00:00.9994Z", "2026-12-24T03:00:00.999Z"},
      {"2026-12-31T23:59:59.9996Z", "2027-01-01T00:00:00Z"},
      {"2026-12-24T03:00:00.25+00:00:01", "2026-12-24T02:59:59.250Z"},
      // ERFA's leap seconds: their own instants, rounding runs into them.
      {"2016-12-31T23:59:60Z", "2016-12-31T23:59:60Z"},
      {"2016-12-31T23:59:60.5Z", "2016-12-31T23:59:60.500Z"},
      {"2017-01-01T00:59:60.25+01:00", "2016-12-31T23:59:60.250Z"},
      {"2016-12-31T18:59:60-05:00", "2016-12-31T23:59:60Z"},
      {"2016-12-31T23:59:59.9996Z", "2016-12-31T23:59:60Z"},
      {"2016-12-31T23:59:60.9996Z", "2017-01-01T00:00:00Z"},
      {"1972-06-30T23:59:60Z", "1972-06-30T23:59:60Z"},
      // A tenth of a second more in a day of the 1960s.
      {"1963-10-31T23:59:60.05Z", "1963-10-31T23:59:60.050Z"},
      {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"},
      {"2000-02-29T12:00:00Z", "2000-02-29T12:00:00Z"},
      {"1899-12-31T23:59:59Z", "1899-12-31T23:59:59Z"},
      {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
      {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
  };
  for (const Case& c : cases) EXPECT_EQ(Canonical(c.text), c.written) << c.text;
}

TEST(ParseInstant, CountsSecondsFromTheUnixEpoch) {
  struct Case {
    const char* text;
    UtcInstant instant;
  };
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", {0, 0}},
      {"2026-12-24T03:00:00Z", {1798081200, 0}},
      {"1969-12-31T23:59:59Z", {-1, 0}},
      {"1969-12-31T23:59:59.750Z", {-1, 750}},
      {"1900-01-01T00:00:00Z", {-2208988800, 0}},
      // The leap second carries the count of the second before it.
      {"2016-12-31T23:59:59.5Z", {1483228799, 500}},
      {"2016-12-31T23:59:60.5Z", {1483228799, 1500}},
      {"2017-01-01T00:00:00Z", {1483228800, 0}},
  };
  for (const Case& c : cases) {
    const UtcInstant t = ParseInstant(c.text);
    EXPECT_EQ(t.UnixSeconds, c.instant.UnixSeconds) << c.text;
    EXPECT_EQ(t.Millisecond, c.instant.Millisecond) << c.text;
  }
  EXPECT_LT(ParseInstant("2016-12-31T23:59:59.999Z"), ParseInstant("2016-12-31T23:59:60Z"));
  EXPECT_LT(ParseInstant("2016-12-31T23:59:60.999Z"), ParseInstant("2017-01-01T00:00:00Z"));
}

// A step of the count: a leap second steps on as the second before it.
TEST(Later, AddsSecondsOfTheCount) {
  struct Case {
    const char* from;
    std::int64_t seconds;
    const char* to;
  };
  const Case cases[] = {
      {"2026-12-24T03:00:00.250Z", 600, "2026-12-24T03:10:00.250Z"},
      {"2016-12-31T23:59:59.5Z", 1, "2017-01-01T00:00:00.500Z"},
      {"2016-12-31T23:59:60.5Z", 1, "2017-01-01T00:00:00.500Z"},
      {"2016-12-31T23:59:60.5Z", 0, "2016-12-31T23:59:60.500Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatInstant(Later(ParseInstant(c.from), c.seconds)).View(), c.to) << c.from;
  }
}

// Local times would silently shift the instant by the offset; a second 60
// is read only where UTC had one.
TEST(ParseInstant, RejectsWithTheFormInTheMessage) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"", "YYYY-MM-DD"},
      {"2026-12-24T03:00:00", "no zone"},
      {"2026-12-24T03:00", "no zone"},
      {"2026-12-24T03:00:00.5", "no zone"},
      {"2026-12-24", "no zone"},
      {"2026-12-24T03:00:00+1:00", "offset"},
      {"2026-12-24T03:00:00+0100", "offset"},
      {"2026-12-24T03:00:00+24:00", "offset"},
      {"2026-12-24T03:00:00+01:60", "offset"},
      {"2026-12-24T03:00:00+01:00Z", "offset"},
      {"2026-12-24T03:00:00 Z", "offset"},
      {"2026-12-24T03:00:00.Z", "digits after"},
      {"2026-12-24T03:00.5Z", "offset"},
      {"2026-12-24T03:00:60Z", "no leap second"},
      {"2016-12-31T23:58:60Z", "no leap second"},
      {"2016-12-31T23:59:61Z", "seconds to 59"},
      {"2017-01-01T00:59:60+01:00:01", "whole minutes"},
      // A tenth of a second less in a day of the 1960s.
      {"1968-01-31T23:59:59.95Z", "no such second"},
      {"2026-12-24T24:00:00Z", "hours run to 23"},
      {"2026-02-29T00:00:00Z", "no such date"},
      {"1900-02-29T00:00Z", "no such date"},
      {"2026-13-01T00:00Z", "no such date"},
      {"2026-12-00T00:00Z", "no such date"},
      {"0001-01-01T00:00:00+01:00", "0001 to 9999"},
      {"9999-12-31T23:59:59.9996Z", "0001 to 9999"},
      {"26-12-24T03:00:00Z", "YYYY-MM-DD"},
      {"2026/12/24T03:00:00Z", "YYYY-MM-DD"},
      {"2026-12-24X03:00:00Z", "joined by T"},
      {"2026-12-24T3:00Z", "HH:MM"},
      {"2026-12-24T03:00:0Z", "two digits"},
      {"2026-12-24T03:00:00Z ", "offset"},
      {"now", "YYYY-MM-DD"},
  };
  for (const Case& c : cases) {
    try {
      ParseInstant(c.text);
      ADD_FAILURE() << "accepted \"" << c.text << '"';
    } catch (const EphemerisError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
      EXPECT_NE(message.find("2026-12-24T03:00:00Z"), std::string::npos) << c.text;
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
