// Numbers in the station's messages, written the same under any locale.
#pragma once

#include <string>

namespace varnolt {

/// `value` in decimal digits.
std::string NumberText(long long value);

/// `value` as the shortest text that reads back as the same double.
std::string NumberText(double value);

}  // namespace varnolt
