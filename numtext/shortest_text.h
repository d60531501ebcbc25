// The shortest text of a number read from text, without writing it again.
#pragma once

#include <string_view>

#include "fpenv/wide.h"

namespace varnolt {

/// The text std::to_chars writes for the double that `text` is stored as,
/// where that is `text` itself less the trailing zeros of its fraction (and
/// a point they leave bare); empty where it may not be, for the caller to
/// write the double. `read` is ParseNumber's value of `text`. `text` must be
/// a plain decimal ([-]digits[.digits], no leading zero, at most 19 digits,
/// 15 significant ones and 15 before the point) whose value, read exactly and divided once by a
/// power of ten, rounds to the double in one step, not through a midpoint
/// between two doubles; and to_chars must not find the scientific form
/// shorter. Most coordinates and heights as people write them qualify.
std::string_view ShortestTextAsRead(std::string_view text, Wide read);

}  // namespace varnolt
