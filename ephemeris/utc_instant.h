// UTC instants to the millisecond, read from and written as ISO 8601 text.
//
// Seconds are counted as the system clock counts them, without leap seconds:
// steps and durations are plain differences of the count. A leap second
// (23:59:60 on a day ERFA knows to end with one) is still an instant of its
// own: it carries the count of the second before it, and its milliseconds run
// on past 999.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "numtext/short_text.h"

namespace varnolt {

/// A UTC instant: seconds since 1970-01-01T00:00:00Z, leap seconds not
/// counted, and milliseconds after them.
struct UtcInstant {
  std::int64_t UnixSeconds;
  /// 0 to 999; from 1000 on in the leap second that follows UnixSeconds.
  int Millisecond = 0;
  auto operator<=>(const UtcInstant&) const = default;
};

/// The calendar fields of a UTC instant (proleptic Gregorian calendar).
struct CivilTime {
  int Year, Month, Day, Hour, Minute, Second;  ///< Second 60 in a leap second
  int Millisecond = 0;
};

/// "2026-12-24T03:00:00Z", "2026-12-24T03:00:00.250Z", "2016-12-31T23:59:60Z":
/// the one form instants are written in.
using InstantText = ShortText<32>;

/// The system clock's current UTC time, cut to the whole second.
UtcInstant UtcNow();

/// The calendar fields of `t`.
CivilTime ToCivil(UtcInstant t);

/// The instant of valid calendar fields (years 1 to 9999).
UtcInstant FromCivil(const CivilTime& civil);

/// `t` plus `seconds` of the count: a leap second steps on as the second
/// before it does, so one second after 23:59:60.5 is 00:00:00.5.
UtcInstant Later(UtcInstant t, std::int64_t seconds);

/// `t` as "YYYY-MM-DDTHH:MM:SS[.mmm]Z": milliseconds only when they are not
/// zero, a leap second as second 60.
InstantText FormatInstant(UtcInstant t);

/// Reads an ISO 8601 time with its zone, as Python's isoformat() writes an
/// aware one: "2026-12-24T03:00:00Z", "2026-12-24T04:00:00.250+01:00". The
/// "T" may be "t" or a blank; the seconds may be left out and may have a
/// fraction (rounded to the nearest millisecond); the zone is "Z", "z" or an
/// offset ±HH:MM[:SS]. Second 60 is read
/// on the days ERFA knows to end with a leap second. The instant must fall in
/// the years 0001 to 9999. Throws EphemerisError, naming the accepted form,
/// for anything else: a time or a date alone without a zone (it would be
/// local), a date or a
/// second that does not exist.
UtcInstant ParseInstant(std::string_view text);

}  // namespace varnolt
