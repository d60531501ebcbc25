// Instants as two-part Julian dates, and the model's minutes from an epoch.
#include "orbit/julian_date.h"

#include <gtest/gtest.h>

#include "orbit/element_set.h"

namespace varnolt::orbit {
namespace {

struct Case {
  const char* what;
  std::int64_t unixSeconds;
  double extraSeconds;
  JulianDateUtc expected;
};

// Guards the day boundary (before 1970 too) and the fraction's digits.
TEST(JulianDate, FromUnixSeconds) {
  const Case cases[] = {
      {"J2000.0", 946728000, 0.0, {2451544.5, 0.5}},
      {"a second before 1970", -1, 0.0, {2440586.5, 86399.0 / 86400.0}},
      {"half a second after midnight", 86400, 0.5, {2440588.5, 0.5 / 86400.0}},
  };
  for (const Case& c : cases) {
    const JulianDateUtc got = JulianDateFromUnix(c.unixSeconds, c.extraSeconds);
    EXPECT_EQ(got.whole, c.expected.whole) << c.what;
    EXPECT_EQ(got.fraction, c.expected.fraction) << c.what;
  }
}

// Guards the epoch's calendar (day 179 of the leap year 2000 is June 27)
// and the minutes the model is run at.
TEST(JulianDate, MinutesSinceAnEpoch) {
  ElementSet set{};
  set.epochYear = 2000;
  set.epochDayOfYear = 179;
  set.epochDayFraction = 0.78495062;
  const JulianDateUtc epoch = EpochJulianDate(set);
  EXPECT_EQ(epoch.whole, 2451722.5);
  EXPECT_EQ(epoch.fraction, 0.78495062);
  EXPECT_NEAR(MinutesSinceEpoch(set, {2451722.5, 0.78495062 + 90.0 / 86400.0}), 1.5, 1e-9);
  EXPECT_NEAR(MinutesSinceEpoch(set, {2451721.5, 0.78495062}), -1440.0, 1e-9);
}

}  // namespace
}  // namespace varnolt::orbit
