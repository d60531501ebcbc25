// The instants the options --time, --from and --to name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ephemeris/utc_instant.h"

namespace varnolt::cli {

/// The instant `text`, the value of `option` ("--time"), names; `fallback`
/// when the option was not given. Returns false, with a message naming the
/// option in `error`, for an empty text, a text that ParseInstant refuses,
/// or an instant outside the years the Moon and the Sun are computed for
/// (kFirstBodyInstant to kLastBodyInstant): each a usage error, whatever
/// the records would need.
bool ReadTimeOption(const std::optional<std::string>& text, std::string_view option,
                    UtcInstant fallback, UtcInstant& instant, std::string& error);

}  // namespace varnolt::cli
