#include "locator/maidenhead.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "numtext/utf8.h"

namespace varnolt {
namespace {

// One row per pair of characters, the longitude's first. Cells are counted in
// units of 1/5760 degree of longitude and 1/11520 degree of latitude: a cell
// has as many units across as up, and the centre of the smallest cell is a
// whole unit.
struct Pair {
  char first;    // the first character allowed, as read (letters in any case)
  char written;  // the first character as written
  int count;     // characters allowed
  int units;     // the cell's width and height in units
};

constexpr Pair kPairs[] = {
    {'A', 'A', 18, 115200},  // field: 20 x 10 degrees
    {'0', '0', 10, 11520},   // square: 2 x 1 degrees
    {'A', 'a', 24, 480},     // subsquare: 1/12 x 1/24 degree
    {'0', '0', 10, 48},      // extended square: 1/120 x 1/240 degree
    {'A', 'a', 24, 2},       // fifth pair: 1/2880 x 1/5760 degree
};
constexpr int kMaxLength = 2 * static_cast<int>(std::size(kPairs));

constexpr std::int64_t kLonUnitsPerDeg = 5760;
constexpr std::int64_t kLatUnitsPerDeg = 11520;
// Half a nanodegree is 1 / kTwiceNanoPerDeg degree.
constexpr std::int64_t kTwiceNanoPerDeg = 2'000'000'000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The place of `c` among the pair's characters, or -1.
int IndexIn(const Pair& pair, char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const int index = c - pair.first;
  return index >= 0 && index < pair.count ? index : -1;
}

template <class Number>
void AppendNumber(LocatorError& error, Number value) {
  // As long as a whole message, so no compiler sees a copy past its end.
  char digits[LocatorError::kCapacity];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  error.Append(std::string_view(digits, end));
}

// `character 6 "Y" must be a letter A to X`
LocatorError CharacterError(long long position, std::string_view character, const Pair& pair) {
  LocatorError error = "character ";
  AppendNumber(error, position);
  error.Append(" \"");
  error.Append(character);
  error.Append(pair.first == '0' ? "\" must be a digit " : "\" must be a letter ");
  error.Append(pair.first);
  error.Append(" to ");
  error.Append(static_cast<char>(pair.first + pair.count - 1));
  return error;
}

bool IsLocatorLength(long long length) {
  return length >= 2 && length <= kMaxLength && length % 2 == 0;
}

LocatorError LengthError(long long length) {
  LocatorError error = "a locator has 2, 4, 6, 8 or 10 characters, not ";
  AppendNumber(error, length);
  return error;
}

LocatorReading NotALocator(const LocatorError& error) { return {false, 0, {}, error}; }

LocatorWriting NoLocator(const LocatorError& error) { return {false, {}, error}; }

// The unit of 1/`unitsPerDeg` degree, counted from 0, that holds `degrees`
// (|degrees| <= 180); a point on a line between units, or less than half a
// nanodegree below it, belongs to the upper one. Exact: the double is
// `mantissa` / 2^shift with a 53-bit `mantissa`, so the point plus half a
// nanodegree, in units times 2e9 and times 2^shift, is a whole number below
// 2^107; shifting it back rounds down, and so does the division after it.
std::int64_t UnitOf(double degrees, std::int64_t unitsPerDeg) {
  int exponent = 0;
  const double fraction = std::frexp(degrees, &exponent);
  // Below 2^-40 degree a point lies within half a nanodegree of 0, in the
  // unit that starts there.
  if (degrees == 0 || exponent < -39) return 0;
  const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;  // 45 to 92
  const __int128 scaled =
      (static_cast<__int128>(mantissa) * kTwiceNanoPerDeg + (static_cast<__int128>(1) << shift)) *
      unitsPerDeg;
  // Below 2^52 in magnitude: 180 degrees in units times 2e9.
  const auto halfNanoUnits = static_cast<std::int64_t>(scaled >> shift);
  const std::int64_t unit = halfNanoUnits / kTwiceNanoPerDeg;
  return halfNanoUnits % kTwiceNanoPerDeg < 0 ? unit - 1 : unit;
}

// Into [-180, 180): fmod is exact, and so is the one shift by 360 (Sterbenz).
double ReduceLongitude(double lonDeg) {
  double reduced = std::fmod(lonDeg, 360.0);
  if (reduced >= 180) {
    reduced -= 360;
  } else if (reduced < -180) {
    reduced += 360;
  }
  return reduced;
}

}  // namespace

LocatorReading ReadLocator(std::string_view text) {
  const std::string_view locator = Trim(text);
  std::int64_t units[2] = {0, 0};  // longitude, latitude
  long long length = 0;
  for (std::size_t at = 0; at < locator.size(); ++length) {
    const std::size_t bytes = Utf8CharacterBytes(locator.substr(at));
    if (length < kMaxLength) {
      const Pair& pair = kPairs[length / 2];
      const int index = bytes == 1 ? IndexIn(pair, locator[at]) : -1;
      if (index < 0) {
        const std::string_view shown =
            bytes == 0 ? kReplacementCharacter : locator.substr(at, bytes);
        return NotALocator(CharacterError(length + 1, shown, pair));
      }
      units[length % 2] += std::int64_t{index} * pair.units;
    }
    at += bytes == 0 ? 1 : bytes;
  }
  if (!IsLocatorLength(length)) return NotALocator(LengthError(length));

  const int cellUnits = kPairs[length / 2 - 1].units;
  const std::int64_t lon = units[0] + cellUnits / 2 - 180 * kLonUnitsPerDeg;
  const std::int64_t lat = units[1] + cellUnits / 2 - 90 * kLatUnitsPerDeg;
  // Each a whole number below 2^53 divided once: the nearest double.
  const LocatorCell cell = {static_cast<double>(lat) / kLatUnitsPerDeg,
                            static_cast<double>(lon) / kLonUnitsPerDeg,
                            static_cast<double>(cellUnits) / kLatUnitsPerDeg,
                            static_cast<double>(cellUnits) / kLonUnitsPerDeg};
  return {true, static_cast<int>(length), cell, {}};
}

double EastLongitudeDeg(const LocatorCell& cell) {
  // LonDeg is a whole number of units divided once, so the units come back
  // exactly.
  std::int64_t units = std::llround(cell.LonDeg * kLonUnitsPerDeg);
  if (units < 0) units += 360 * kLonUnitsPerDeg;
  return static_cast<double>(units) / kLonUnitsPerDeg;
}

LocatorWriting WriteLocator(double latDeg, double lonDeg, int length) {
  if (!IsLocatorLength(length)) return NoLocator(LengthError(length));
  if (!std::isfinite(latDeg)) return NoLocator("latitude is not a finite number");
  if (latDeg < -90 || latDeg > 90) {
    LocatorError error = "latitude ";
    AppendNumber(error, latDeg);
    error.Append(" is not within -90 to 90");
    return NoLocator(error);
  }
  if (!std::isfinite(lonDeg)) return NoLocator("longitude is not a finite number");

  constexpr std::int64_t kLatUnits = 180 * kLatUnitsPerDeg;
  constexpr std::int64_t kLonUnits = 360 * kLonUnitsPerDeg;
  const std::int64_t units[2] = {
      // A longitude within half a nanodegree below 180 is -180; latitude 90
      // is in the top row.
      (180 * kLonUnitsPerDeg + UnitOf(ReduceLongitude(lonDeg), kLonUnitsPerDeg)) % kLonUnits,
      std::min(90 * kLatUnitsPerDeg + UnitOf(latDeg, kLatUnitsPerDeg), kLatUnits - 1),
  };
  LocatorWriting writing = {true, {}, {}};
  for (int i = 0; i < length; ++i) {
    const Pair& pair = kPairs[i / 2];
    const auto index = static_cast<int>(units[i % 2] / pair.units % pair.count);
    writing.Locator.Append(static_cast<char>(pair.written + index));
  }
  return writing;
}

}  // namespace varnolt
