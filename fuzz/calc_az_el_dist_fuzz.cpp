// CalcAzElDist on any six doubles (48 bytes, home latitude, longitude,
// height, then the remote's): either a floating-point error with one of the
// three messages, or three well-formed fields each followed by ";".
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fpenv/fp_settings.h"
#include "fuzz/require.h"
#include "geodesy/geodesy.h"
#include "numtext/parse_number.h"

using varnolt::fuzz::Require;

namespace {

// A number field as FixedText writes it, read back within [low, high].
void CheckNumberField(std::string_view text, std::string_view field, int width, long double low,
                      long double high, const char* what) {
  // The width is a minimum, so longer fields pass here and callers that have a cap test it
  // themselves. A NaN would fail both comparisons.
  Require(static_cast<int>(field.size()) >= width, what, text);
  const varnolt::ParsedNumber number = varnolt::ParseNumber(field);
  Require(number.ErrorPos == 0 && number.Value >= low && number.Value <= high, what, text);
}

}  // namespace

// libFuzzer calls this once before the first input, so that faults set flags to be tested instead
// of trapping.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  varnolt::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double v[6];
  if (size < sizeof v) return 0;
  // Copied because the input has no promised alignment; bit patterns for NaN, infinities and
  // subnormals are passed on as they are.
  std::memcpy(v, data, sizeof v);

  varnolt::ResultText result;
  // Another exception type is not caught here and ends the run as a failure.
  try {
    result = varnolt::CalcAzElDist(v[0], v[1], v[2], v[3], v[4], v[5]);
  } catch (const varnolt::FloatingPointError& error) {
    const std::string_view message = error.what();
    Require(message == varnolt::kInvalidOperationMessage ||
                message == varnolt::kDivisionByZeroMessage || message == varnolt::kOverflowMessage,
            "unknown fault message", message);
    return 0;
  }

  const std::string_view text = result.View();
  Require(text.find_first_not_of(" -.0123456789E+;") == std::string_view::npos,
          "character outside the number texts (nan, inf?)", text);
  Require(!text.empty() && text.back() == ';', "does not end with \";\"", text);
  std::string_view fields[3];
  std::string_view rest = text;
  // For "1.0;2.0;3.0;" each pass takes the text up to the next ";" and drops both, leaving rest
  // empty after the third; a fourth field would remain in it.
  for (std::string_view& field : fields) {
    const std::size_t end = rest.find(';');
    Require(end != std::string_view::npos, "fewer than three fields", text);
    field = rest.substr(0, end);
    rest.remove_prefix(end + 1);
  }
  Require(rest.empty(), "more than three fields", text);

  // The azimuth alone may be this placeholder instead of a number.
  if (fields[0] != "---.-") {
    Require(fields[0].size() <= 7, "azimuth longer than 7 characters", text);
    CheckNumberField(text, fields[0], 4, 0, 360, "azimuth not in 0-360");
  }
  Require(fields[1].size() <= 7, "elevation longer than 7 characters", text);
  CheckNumberField(text, fields[1], 4, -90, 90, "elevation not in -90-90");
  // The distance has no length cap, and its upper bound shuts out only infinity.
  CheckNumberField(text, fields[2], 5, 0, LDBL_MAX, "distance not a length");
  return 0;
}
