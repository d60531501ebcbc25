/*
 * Turns one word into a position, or into a message naming the part that was wrong. The word is
 * split at its commas, its first character decides between a locator and numbers, and ReadNumber
 * takes each number in turn. Position is set only at the very end, so it stays zero after a
 * failure. The numbers as read are views into the word, which must therefore outlive any use of
 * them.
 */
#include "cli/position.h"

#include <cmath>
#include <optional>

#include "ephemeris/body_position.h"
#include "fpenv/floating_point_error.h"
#include "locator/maidenhead.h"
#include "numtext/whole_number.h"

namespace varnolt::cli {
namespace {

constexpr std::string_view kShape = "must be LAT,LON[,HEIGHT] or LOCATOR[,HEIGHT]";

// An empty `field` drops its space too, so the message then starts with `part`.
std::string Message(std::string_view field, std::string_view part, std::string_view text,
                    std::string_view problem) {
  std::string message(field);
  if (!message.empty()) message += ' ';
  message += part;
  message += " \"";
  message += text;
  message += "\" ";
  message += problem;
  return message;
}

// Reads one number of the word; on failure says why in `error`.
std::optional<double> ReadNumber(std::string_view text, std::string_view field,
                                 std::string_view part, std::string& error, NumberAsRead& asRead) {
  try {
    const WholeNumber number = ReadWholeNumber(text);
    if (number.Problem != NumberProblem::kNone) {
      error = Message(field, part, text, "is not a number");
      return std::nullopt;
    }
    // The caller checks the range of this stored double, while the wider value is kept in
    // `asRead`.
    const double stored = StoreDouble(number.Value);
    if (!std::isfinite(stored)) {
      error = Message(field, part, text, "must be finite");
      return std::nullopt;
    }
    asRead = {text, number.Value};
    return stored;
  } catch (const FloatingPointError&) {
    error = Message(field, part, text, "is too large for a double");
    return std::nullopt;
  }
}

// Splits at the commas; a fourth part makes the count 4 and is not kept.
int SplitParts(std::string_view word, std::string_view (&parts)[3]) {
  // The step to the next part runs only after a comma was found, since the last part returns
  // first. "47,8" gives 2, "47,8," gives 3 with an empty last part, and "47,8,400,1" gives 4.
  for (int count = 0;; word.remove_prefix(word.find(',') + 1)) {
    if (count == 3) return 4;
    const std::size_t comma = word.find(',');
    parts[count++] = word.substr(0, comma);
    if (comma == std::string_view::npos) return count;
  }
}

}  // namespace

bool StartsLikeLocator(std::string_view word) {
  if (word.empty()) return false;
  const char c = word.front();
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

PositionReading ReadPosition(std::string_view word, std::string_view field) {
  PositionReading reading{false, {0, 0, 0}, {}};
  std::string_view parts[3];
  const int count = SplitParts(word, parts);

  const bool isLocator = StartsLikeLocator(parts[0]);
  // A locator may be followed by a height only, while numbers need at least two parts, so a lone
  // "47" is refused.
  if (isLocator ? count > 2 : (count < 2 || count > 3)) {
    reading.Error = Message(field, "position", word, kShape);
    return reading;
  }

  TGeoPosition position{0, 0, 0};
  // Where a height would stand: part 2 in "47,8,400", but part 1 after a locator, as in
  // "JN47,400".
  int heightPart = 2;
  if (isLocator) {
    const LocatorReading locator = ReadLocator(parts[0]);
    if (!locator.Ok) {
      reading.Error = Message(field, "locator", parts[0], "is not a locator: ");
      reading.Error += locator.Error.View();
      return reading;
    }
    position.Lat = locator.Cell.LatDeg;
    position.Lon = locator.Cell.LonDeg;
    heightPart = 1;
  } else {
    const std::optional<double> lat =
        ReadNumber(parts[0], field, "latitude", reading.Error, reading.AsRead.Lat);
    if (!lat) return reading;
    if (*lat < -90 || *lat > 90) {
      reading.Error = Message(field, "latitude", parts[0], "must lie between -90 and 90");
      return reading;
    }
    // A longitude only has to be finite: 370 is accepted and kept as it is.
    const std::optional<double> lon =
        ReadNumber(parts[1], field, "longitude", reading.Error, reading.AsRead.Lon);
    if (!lon) return reading;
    position.Lat = *lat;
    position.Lon = *lon;
  }
  // Without this part the height stays 0. An empty one, after a comma at the end, still goes to
  // ReadNumber.
  if (count > heightPart) {
    const std::optional<double> height =
        ReadNumber(parts[heightPart], field, "height", reading.Error, reading.AsRead.Height);
    if (!height) return reading;
    position.Height = *height;
  }
  reading.Ok = true;
  reading.Position = position;
  return reading;
}

PositionReading ReadStation(std::string_view word, std::string_view field,
                            std::string_view station) {
  // Body names are caught first: "moon" starts with a letter, so ReadPosition would take it for a
  // locator and its message would miss the point.
  if (!BodyFromName(word)) return ReadPosition(word, field);
  PositionReading reading{false, {0, 0, 0}, Message(field, "position", word, "is a body: the ")};
  reading.Error += station;
  reading.Error += " station must be on the earth";
  return reading;
}

}  // namespace varnolt::cli
