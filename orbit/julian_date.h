// UTC instants as two-part Julian dates, the form ERFA takes them in.
#pragma once

#include <cstdint>

namespace varnolt::orbit {

/// A Julian date (UTC) as a midnight (`whole`, ending in .5) and the
/// `fraction` of a day after it, which keeps the digits of the time of day
/// that one double would lose (40 microseconds, 0.3 m of a low orbit).
struct JulianDateUtc {
  double whole;
  double fraction;
};

/// The instant `unixSeconds` (seconds since 1970-01-01T00:00:00Z, leap
/// seconds not counted, as UtcInstant counts them) plus `extraSeconds`.
inline JulianDateUtc JulianDateFromUnix(std::int64_t unixSeconds, double extraSeconds = 0.0) {
  std::int64_t day = unixSeconds / 86400;
  if (unixSeconds % 86400 < 0) --day;
  const std::int64_t second = unixSeconds - day * 86400;
  return {2440587.5 + static_cast<double>(day),
          (static_cast<double>(second) + extraSeconds) / 86400.0};
}

}  // namespace varnolt::orbit
