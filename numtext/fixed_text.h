// Numbers as fixed-point text.
#pragma once

#include "fpenv/wide.h"
#include "numtext/short_text.h"

namespace varnolt {

/// `value` with `decimals` digits after the point, padded with leading blanks
/// to at least `width` characters (at most 255). Rounds half away from zero,
/// judged on the value already rounded to 18 or 19 significant digits; digits
/// beyond those are written as zeros. Magnitudes from 2^120 on are written in
/// scientific form, " d.ddE+dddd", with width - 8 digits (2 to 18).
/// A NaN or an infinity throws the invalid-operation FloatingPointError.
ShortText<255> FixedText(Wide value, int width, int decimals);

}  // namespace varnolt
