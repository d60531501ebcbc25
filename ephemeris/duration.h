// Durations such as "30s", "10m", "1h" or "1h30m", in whole seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnolt {

/// The longest duration read: 1000 days (seconds).
inline constexpr std::int64_t kMaxDurationS = 1000 * 86400;

/// Reads whole numbers each followed by a unit, "d", "h", "m" or "s" (any
/// case), units from largest to smallest and each at most once: "30s", "10m",
/// "1h30m". Returns seconds, from 1 to kMaxDurationS. Throws EphemerisError
/// for an empty text, a number without its unit, a fraction, a sign, a zero
/// duration or one beyond the limit.
std::int64_t ParseDuration(std::string_view text);

/// `seconds` (at least 1) as ParseDuration reads it: each unit that is not
/// zero, largest first, all but the days below the next unit: "1h30m" for
/// 5400, "1d1s" for 86401.
std::string FormatDuration(std::int64_t seconds);

}  // namespace varnolt
