// Durations such as "30s", "10m", "1h" or "1h30m", in whole seconds.
#pragma once

#include <cstdint>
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

}  // namespace varnolt
