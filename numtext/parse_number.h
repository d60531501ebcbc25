// Numbers from the text of an edit box.
#pragma once

#include <string_view>

#include "fpenv/floating_point_error.h"
#include "fpenv/wide.h"

namespace varnolt {

/// A parsed number and the 1-based position where reading failed (0: none).
struct ParsedNumber {
  Wide Value;
  int ErrorPos;
};

/// Reads [blanks][sign][digits][.digits][(E|e)[sign]digits], nothing after.
/// No digit is required before or after the point, nor at all ("." and "E5"
/// read as zero). On failure Value holds every digit read so far as one
/// unsigned integer, and the end of the text counts as position length + 1.
/// Positions beyond the int range read as the largest int.
/// Exponents of 5120 and more give infinity or zero without scaling.
/// Throws the overflow FloatingPointError when the digits or the scaling
/// exceed the wide format, even when reading fails later.
ParsedNumber ParseNumber(std::string_view text);

}  // namespace varnolt
