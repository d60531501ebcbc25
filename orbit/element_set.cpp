/*
 * Turns an epoch given as year, day of year and fraction into a two-part Julian date, from which
 * both time differences are taken.
 */
#include "orbit/element_set.h"

namespace varnolt::orbit {

namespace {

// Julian date of 1949-12-31 00:00.
constexpr double kJulianDate1950 = 2433281.5;

// Whole days from 1949-12-31 to December 31 of the year before `year`.
std::int64_t DaysToYearStart(int year) {
  const std::int64_t before = year - 1;
  const auto leaps = [](std::int64_t y) { return y / 4 - y / 100 + y / 400; };
  // For 2000: 365 * 50 = 18250, plus 484 - 472 = 12 leap days, gives 18262.
  return 365 * (before - 1949) + leaps(before) - leaps(1949);
}

}  // namespace

JulianDateUtc EpochJulianDate(const ElementSet& set) {
  const std::int64_t days = DaysToYearStart(set.epochYear) + set.epochDayOfYear;
  return {kJulianDate1950 + static_cast<double>(days), set.epochDayFraction};
}

double MinutesSinceEpoch(const ElementSet& set, JulianDateUtc t) {
  const JulianDateUtc epoch = EpochJulianDate(set);
  // Subtracting part by part cancels the large whole days before the small fractions are added.
  return ((t.whole - epoch.whole) + (t.fraction - epoch.fraction)) * 1440.0;
}

double EpochDaysSince1950(const ElementSet& set) {
  const JulianDateUtc epoch = EpochJulianDate(set);
  return (epoch.whole + epoch.fraction) - kJulianDate1950;
}

}  // namespace varnolt::orbit
