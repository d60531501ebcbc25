// A box's text read as one whole number, or the reason it is not one.
#pragma once

#include <string_view>

namespace varnolt {

/// Why a text is not one whole number.
enum class NumberProblem {
  kNone,          ///< read whole
  kNotANumber,    ///< ParseNumber fails on it, or it holds no digit at all
  kDecimalComma,  ///< not a number, but would read whole with its one "," as "."
                  ///< (looked for in texts of up to 256 bytes)
};

/// The outcome of ReadWholeNumber.
struct WholeNumber {
  long double Value;      ///< as ParseNumber gives it, to be stored by the caller
  NumberProblem Problem;  ///< kNone when Value is the number the text shows
};

/// Reads `text` with ParseNumber, ignoring blanks, tabs and line breaks after
/// the number, and asks for at least one digit: ".", "E5" and "+" are not
/// numbers. Throws the overflow FloatingPointError as ParseNumber does.
WholeNumber ReadWholeNumber(std::string_view text);

}  // namespace varnolt
