/*
 * Formats numbers with std::to_chars, which ignores the locale, so the decimal sign is a point
 * everywhere.
 */
#include "ui/station_text.h"

#include <charconv>

namespace varnolt {
namespace {

constexpr double kHzPerMhz = 1e6;

QString Fixed(double value, int decimals) {
  char text[64];
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return QString::fromLatin1(text, end.ptr - text);
}

}  // namespace

QString DegreesText(double deg) { return Fixed(deg, 1); }

// Six decimals of a megahertz show single hertz.
QString MhzText(double hz) { return Fixed(hz / kHzPerMhz, 6); }

}  // namespace varnolt
