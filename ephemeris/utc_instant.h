// UTC instants as whole seconds, read from and written as ISO 8601 text.
//
// Seconds are counted as the system clock counts them, without leap seconds:
// a leap second (23:59:60) cannot be written, and steps and durations are
// plain differences of the count.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "numtext/short_text.h"

namespace varnolt {

/// A UTC instant: seconds since 1970-01-01T00:00:00Z, leap seconds not counted.
struct UtcInstant {
  std::int64_t UnixSeconds;
  auto operator<=>(const UtcInstant&) const = default;
};

/// The calendar fields of a UTC instant (proleptic Gregorian calendar).
struct CivilTime {
  int Year, Month, Day, Hour, Minute, Second;
};

/// "2026-12-24T03:00:00Z": the one form instants are written in.
using InstantText = ShortText<32>;

/// The system clock's current UTC time, cut to the whole second.
UtcInstant UtcNow();

/// The calendar fields of `t`.
CivilTime ToCivil(UtcInstant t);

/// The instant of valid calendar fields (years 1 to 9999).
UtcInstant FromCivil(const CivilTime& civil);

/// `t` as "YYYY-MM-DDTHH:MM:SSZ".
InstantText FormatInstant(UtcInstant t);

/// Reads an ISO 8601 UTC time: "2026-12-24T03:00:00Z"; the "T" may be "t"
/// or a blank, the "Z" may be "z" or "+00:00", the seconds may be left out,
/// and a date alone means its midnight. Years 0001 to 9999. Throws
/// EphemerisError, naming the accepted forms, for anything else: another
/// offset, no zone, fractions of a second, a date that does not exist.
UtcInstant ParseInstant(std::string_view text);

}  // namespace varnolt
