// LocatorToLatLon on any bytes: converts exactly the well-formed locators
// (after cutting to 8 characters: six, field letters A-R, square digits,
// subsquare letters A-X, either case) to the centre of their subsquare, and
// leaves both stored values alone for anything else.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fpenv/fp_settings.h"
#include "fuzz/require.h"
#include "locator/locator.h"

using varnolt::fuzz::Require;

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool Within(char c, char first, char last) { return c >= first && c <= last; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  varnolt::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view kept = text.substr(0, 8);
  char c[6] = {};
  for (std::size_t i = 0; i < 6 && i < kept.size(); ++i) c[i] = Upper(kept[i]);
  const bool wellFormed = kept.size() == 6 && Within(c[0], 'A', 'R') && Within(c[1], 'A', 'R') &&
                          Within(c[2], '0', '9') && Within(c[3], '0', '9') &&
                          Within(c[4], 'A', 'X') && Within(c[5], 'A', 'X');

  constexpr double kUntouched = 1e300;
  varnolt::LocatorLat = kUntouched;
  varnolt::LocatorLon = -kUntouched;
  const bool converted = varnolt::LocatorToLatLon(text);
  Require(converted == wellFormed,
          wellFormed ? "well-formed locator refused" : "malformed accepted", text);
  if (!converted) {
    Require(varnolt::LocatorLat == kUntouched && varnolt::LocatorLon == -kUntouched,
            "refused locator changed the stored values", text);
    return 0;
  }

  double lat = 10 * (c[1] - 'A') + (c[3] - '0') + (c[5] - 'A' + 0.5) / 24 - 90;
  double lon = 20 * (c[0] - 'A') + 2 * (c[2] - '0') + (c[4] - 'A' + 0.5) / 12 - 180;
  if (lon < 0) lon += 360;
  // Results sit on a grid of 1/48 degree; rounding is far below that.
  Require(std::fabs(varnolt::LocatorLat - lat) < 1e-9, "wrong latitude", text);
  Require(std::fabs(varnolt::LocatorLon - lon) < 1e-9, "wrong longitude", text);
  Require(varnolt::LocatorLat > -90 && varnolt::LocatorLat < 90 && varnolt::LocatorLon > 0 &&
              varnolt::LocatorLon < 360,
          "outside the globe", text);
  return 0;
}
