#include "locator/locator.h"

namespace varnolt {

double LocatorLat = 0.0;
double LocatorLon = 0.0;

namespace {

constexpr int kLocatorLength = 6;

bool InRange(char c, char first, char last) { return c >= first && c <= last; }

bool IsWellFormed(const ShortText<8>& upper) {
  if (upper.Length() != kLocatorLength) return false;
  const std::string_view c = upper.View();
  return InRange(c[0], 'A', 'R') && InRange(c[1], 'A', 'R') && InRange(c[2], '0', '9') &&
         InRange(c[3], '0', '9') && InRange(c[4], 'A', 'X') && InRange(c[5], 'A', 'X');
}

}  // namespace

std::uint8_t LocatorCharValue(const ShortText<1>& c) {
  if (c.Empty()) return 0;
  const auto code = static_cast<unsigned char>(c.At(1));
  return code >= 0x30 && code <= 0x5A ? code : 0;
}

bool LocatorToLatLon(const ShortText<8>& locator) {
  const ShortText<8> upper = UpperText(locator);
  if (!IsWellFormed(upper)) return false;

  int v[kLocatorLength];
  for (int i = 0; i < kLocatorLength; ++i) {
    v[i] = LocatorCharValue(upper.View().substr(static_cast<std::size_t>(i), 1));
  }
  // Character codes go in directly; the constants gather "A" = 65, "0" = 48,
  // the half subsquare that centres the result, and the 180 and 90 offsets.
  long double lon = (20 * v[0] + 2 * v[2]) + v[4] / 12.0L - 1581.375L;
  if (lon < 0) lon += 360;
  const long double lat = (10 * v[1] + v[3]) + v[5] / 24.0L - 790.6875L;
  LocatorLat = static_cast<double>(lat);
  LocatorLon = static_cast<double>(lon);
  return true;
}

}  // namespace varnolt
