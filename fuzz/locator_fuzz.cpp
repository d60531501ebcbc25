// Locators on any bytes, three ways.
//
// LocatorToLatLon converts exactly the well-formed locators (after cutting to
// 8 characters: six, field letters A-R, square digits, subsquare letters A-X,
// either case) to the centre of their subsquare, and leaves both stored
// values alone for anything else.
//
// ReadLocator takes exactly the texts that are 2 to 10 such characters with
// blanks around and says why in valid UTF-8 for anything else; the centre's
// longitude counted east from 0 to 360 lies within a rounding of it, and
// reading then writing gives the written form back.
//
// WriteLocator, given the first 16 bytes as a latitude and a longitude, writes
// a locator exactly when the position is finite with a latitude from -90 to
// 90, and writing then reading gives a cell that holds the point.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fpenv/fp_settings.h"
#include "fuzz/require.h"
#include "locator/locator.h"
#include "locator/maidenhead.h"

using varnolt::fuzz::Require;

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Within(char c, char first, char last) { return c >= first && c <= last; }

void CheckLocatorToLatLon(std::string_view text) {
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
    return;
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
}

// Decodes code point by code point, by the table of well-formed byte
// sequences in the Unicode standard.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const std::size_t left = text.size() - i;
    std::size_t n = 0;
    if (b(0) <= 0x7F) {
      n = 1;
    } else if (b(0) >= 0xC2 && b(0) <= 0xDF && left >= 2) {
      n = (b(1) & 0xC0) == 0x80 ? 2 : 0;
    } else if (b(0) >= 0xE0 && b(0) <= 0xEF && left >= 3) {
      const unsigned cp = (b(0) & 0x0Fu) << 12 | (b(1) & 0x3Fu) << 6 | (b(2) & 0x3Fu);
      n = (b(1) & 0xC0) == 0x80 && (b(2) & 0xC0) == 0x80 && cp >= 0x800 &&
                  !(cp >= 0xD800 && cp <= 0xDFFF)
              ? 3
              : 0;
    } else if (b(0) >= 0xF0 && b(0) <= 0xF4 && left >= 4) {
      const unsigned cp =
          (b(0) & 0x07u) << 18 | (b(1) & 0x3Fu) << 12 | (b(2) & 0x3Fu) << 6 | (b(3) & 0x3Fu);
      n = (b(1) & 0xC0) == 0x80 && (b(2) & 0xC0) == 0x80 && (b(3) & 0xC0) == 0x80 &&
                  cp >= 0x10000 && cp <= 0x10FFFF
              ? 4
              : 0;
    }
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void CheckReadLocator(std::string_view text) {
  std::string_view locator = text;
  while (!locator.empty() && IsBlank(locator.front())) locator.remove_prefix(1);
  while (!locator.empty() && IsBlank(locator.back())) locator.remove_suffix(1);
  // The written form: upper case field, lower case third and fifth pairs.
  char written[10] = {};
  bool wellFormed = locator.size() >= 2 && locator.size() <= 10 && locator.size() % 2 == 0;
  for (std::size_t i = 0; wellFormed && i < locator.size(); ++i) {
    const char c = Upper(locator[i]);
    const std::size_t pair = i / 2;
    wellFormed = pair == 0  ? Within(c, 'A', 'R')
                 : pair % 2 ? Within(c, '0', '9')
                            : Within(c, 'A', 'X');
    written[i] = pair == 0 ? c : Lower(c);
  }

  const varnolt::LocatorReading r = varnolt::ReadLocator(text);
  Require(r.Ok == wellFormed, wellFormed ? "ReadLocator refused a locator" : "ReadLocator accepted",
          text);
  if (!r.Ok) {
    const std::string_view error = r.Error.View();
    Require(error.substr(0, 10) == "character " || error.substr(0, 14) == "a locator has ",
            "unexpected message", error);
    Require(IsValidUtf8(error), "message is not UTF-8", text);
    return;
  }
  Require(r.Error.Empty() && r.Length == static_cast<int>(locator.size()), "wrong length", text);
  const varnolt::LocatorCell& cell = r.Cell;
  Require(cell.LatDeg > -90 && cell.LatDeg < 90 && cell.LonDeg >= -180 && cell.LonDeg < 180,
          "centre outside the globe", text);

  // Both roundings of the shifted centre stay within one step of 2^-44.
  const double east = varnolt::EastLongitudeDeg(cell);
  Require(east >= 0 && east < 360 &&
              std::fabs(east - (cell.LonDeg < 0 ? cell.LonDeg + 360 : cell.LonDeg)) <= 0x1p-44,
          "east longitude is not the centre's", text);

  const varnolt::LocatorWriting w = varnolt::WriteLocator(cell.LatDeg, cell.LonDeg, r.Length);
  Require(w.Ok && w.Locator.View() == std::string_view(written, locator.size()),
          "reading then writing changed the locator", text);
}

void CheckWriteLocator(std::string_view bytes) {
  if (bytes.size() < 2 * sizeof(double)) return;
  double lat = 0;
  double lon = 0;
  std::memcpy(&lat, bytes.data(), sizeof lat);
  std::memcpy(&lon, bytes.data() + sizeof lat, sizeof lon);

  const bool valid = std::isfinite(lat) && std::isfinite(lon) && lat >= -90 && lat <= 90;
  const varnolt::LocatorWriting refused = varnolt::WriteLocator(lat, lon, 10);
  Require(refused.Ok == valid, valid ? "position refused" : "position accepted", bytes);
  Require(refused.Ok == refused.Error.Empty() && IsValidUtf8(refused.Error.View()), "wrong message",
          bytes);
  if (!std::isfinite(lat) || !std::isfinite(lon)) return;
  // Any finite latitude becomes one of the globe, so every input writes.
  if (std::fabs(lat) > 90) lat = std::fmod(lat, 90.0);
  // Exact, unlike a difference with a huge longitude.
  const double reducedLon = std::remainder(lon, 360.0);

  char longest[10] = {};
  for (int length = 10; length >= 2; length -= 2) {
    const varnolt::LocatorWriting w = varnolt::WriteLocator(lat, lon, length);
    Require(w.Ok && w.Locator.Length() == length, "no locator written", bytes);
    if (length == 10) std::memcpy(longest, w.Locator.View().data(), 10);
    Require(w.Locator.View() == std::string_view(longest, static_cast<std::size_t>(length)),
            "a shorter locator is not a prefix of the longest", bytes);

    const varnolt::LocatorReading r = varnolt::ReadLocator(w.Locator.View());
    Require(r.Ok && r.Length == length, "written locator does not read", w.Locator.View());
    // Less than half a nanodegree south or west of a line counts as on it.
    constexpr double kRounding = 5e-10;
    const double dLat = std::fabs(lat - r.Cell.LatDeg);
    const double dLon = std::fabs(std::remainder(reducedLon - r.Cell.LonDeg, 360.0));
    Require(dLat <= r.Cell.LatSizeDeg / 2 + kRounding, "cell misses the latitude",
            w.Locator.View());
    Require(dLon <= r.Cell.LonSizeDeg / 2 + kRounding, "cell misses the longitude",
            w.Locator.View());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  varnolt::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckLocatorToLatLon(text);
  CheckReadLocator(text);
  CheckWriteLocator(text);
  return 0;
}
