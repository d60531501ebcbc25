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
  // Character codes go in directly; 37953 gathers "A" = 65, "0" = 48, the half
  // subsquare that centres the result and the 180 and 90 offsets (1581.375 × 24
  // and 790.6875 × 48). Counting in 24ths and 48ths keeps everything exact until
  // the one final division.
  int lon24 = 24 * (20 * v[0] + 2 * v[2]) + 2 * v[4] - 37953;
  if (lon24 < 0) lon24 += 360 * 24;
  const int lat48 = 48 * (10 * v[1] + v[3]) + 2 * v[5] - 37953;
  LocatorLat = lat48 / 48.0;
  LocatorLon = lon24 / 24.0;
  return true;
}

}  // namespace varnolt
