#include "orbit/element_set.h"

namespace varnolt::orbit {

namespace {

// Julian date of 1949-12-31 00:00.
constexpr double kJulianDate1950 = 2433281.5;

// Whole days from 1949-12-31 to December 31 of the year before `year`.
std::int64_t DaysToYearStart(int year) {
  const std::int64_t before = year - 1;
  const auto leaps = [](std::int64_t y) { return y / 4 - y / 100 + y / 400; };
  return 365 * (before - 1949) + leaps(before) - leaps(1949);
}

}  // namespace

double EpochJulianDate(const ElementSet& set) {
  const double midnight =
      kJulianDate1950 + static_cast<double>(DaysToYearStart(set.epochYear) + set.epochDayOfYear);
  return midnight + set.epochDayFraction;
}

double EpochDaysSince1950(const ElementSet& set) { return EpochJulianDate(set) - kJulianDate1950; }

}  // namespace varnolt::orbit
