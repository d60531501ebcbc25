/*
 * Reads a two-line element set by its fixed columns into an ElementSet. ParseTwoLineSet first
 * cleans both lines and checks their length, line number and, if asked, checksum; only then does
 * it cut out fields, because the column positions rely on 69 characters. Small strict readers turn
 * each field into a number and return nothing when it is malformed. The first fault ends the parse
 * with the number of its line and a message.
 */
#include "orbit/two_line_set.h"

#include <charconv>
#include <cmath>

namespace varnolt::orbit {

namespace {

constexpr std::size_t kLineLength = 69;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Columns first..last, 1-based and inclusive, as the format is documented.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  // Columns 3 to 7 become substr(2, 5). substr throws when the start lies past the end, so the
  // length of a line must be checked before its fields are cut.
  return line.substr(first - 1, last - first + 1);
}

bool IsDigits(std::string_view s) {
  // Empty text counts as not digits, which lets callers refuse blank fields with this one test.
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A plain decimal number: optional sign, digits, at most one point.
std::optional<double> Decimal(std::string_view field) {
  std::string_view s = Trim(field);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // A second sign must be refused here, since from_chars accepts a minus itself and "--5" would
  // read as 5.
  if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
  for (const char c : s) {
    // Letters are refused before from_chars sees them, because it would accept exponents, "inf"
    // and "nan".
    if ((c < '0' || c > '9') && c != '.') return std::nullopt;
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // A second point stops from_chars early, so "1.2.3" fails the end check; a lone point fails as
  // an error.
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return negative ? -value : value;
}

// An 8-column field with an assumed point and a power of ten: " 12345-4"
// is 0.12345e-4. All blank is zero.
std::optional<double> AssumedPointExponent(std::string_view field) {
  // The field must have 8 characters, as they are indexed directly: sign, five digits, sign of the
  // exponent, one digit.
  if (Trim(field).empty()) return 0.0;
  const char sign = field[0];
  const std::string_view mantissa = Columns(field, 2, 6);
  const char exponentSign = field[6];
  const char exponent = field[7];
  // A blank counts as plus in either sign position.
  if ((sign != ' ' && sign != '+' && sign != '-') || !IsDigits(mantissa) ||
      (exponentSign != '+' && exponentSign != '-' && exponentSign != ' ') || exponent < '0' ||
      exponent > '9') {
    return std::nullopt;
  }
  std::string text = "0.";
  text += mantissa;
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  const int power = (exponentSign == '-' ? -1 : 1) * (exponent - '0');
  // For " 12345-4" this is 0.12345 * 0.0001 = 0.000012345.
  value = value * std::pow(10.0, power);
  return sign == '-' ? -value : value;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// A line without its CR and the blanks after column 69.
std::string_view CleanLine(std::string_view line) {
  // The carriage return goes first, because it stands after any trailing blanks and would stop
  // their removal. Short lines are not padded and fail the length check later.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  while (line.size() > kLineLength && line.back() == ' ') line.remove_suffix(1);
  return line;
}

struct Field {
  std::size_t first, last;
  const char* name;
  double* target;
  double largest;
};

}  // namespace

// Digits count as their value and a minus as 1; all else counts as nothing. "1 25544U" adds up to
// 21, which alone would give 1. Column 69 holds the checksum itself and is left out.
int TwoLineChecksum(std::string_view line) {
  int sum = 0;
  for (const char c : line.substr(0, 68)) {
    if (c >= '0' && c <= '9') sum += c - '0';
    if (c == '-') sum += 1;
  }
  return sum % 10;
}

// Accepts five digits or a letter followed by four digits, which extends the range: "A0000" is
// 100000 and "Z9999" is 339999.
std::optional<long> CatalogNumber(std::string_view field) {
  if (field.size() != 5) return std::nullopt;
  const char first = field[0];
  const std::string_view rest = field.substr(1);
  if (first >= 'A' && first <= 'Z' && first != 'I' && first != 'O' && IsDigits(rest)) {
    // A..H are 10..17; I is skipped, J..N are 18..22; O is skipped, P..Z are 23..33.
    int lead = first - 'A' + 10;
    if (first > 'I') --lead;
    if (first > 'O') --lead;
    long tail = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), tail);
    return lead * 10000L + tail;
  }
  // Right-aligned digits; leading blanks stand for zeros.
  const std::string_view digits = Trim(field);
  // The last column must hold a digit, so "    5" is 5 but a number pushed to the left is refused.
  // Trim alone would hide that difference.
  if (!IsDigits(digits) || field.back() == ' ') return std::nullopt;
  long value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (value < 1) return std::nullopt;
  return value;
}

// Fields are checked in a fixed order, so a set with several faults reports only the first one
// met. `set` is returned only after every field has passed.
std::variant<ElementSet, TwoLineError> ParseTwoLineSet(std::string_view line1,
                                                       std::string_view line2, Checksum checksum) {
  const std::string_view lines[2] = {CleanLine(line1), CleanLine(line2)};
  for (int i = 0; i < 2; ++i) {
    const std::string_view line = lines[i];
    const char number = static_cast<char>('1' + i);
    if (line.size() != kLineLength) {
      return TwoLineError{i + 1, "line " + std::string(1, number) + " has " +
                                     std::to_string(line.size()) + " columns, not 69"};
    }
    if (line[0] != number || line[1] != ' ') {
      return TwoLineError{i + 1, std::string("line does not start with '") + number + " '"};
    }
    // The sum covers the line as given, so this has to be the same text the fields are cut from.
    if (checksum == Checksum::Verify) {
      const char given = line[68];
      if (given < '0' || given > '9' || given - '0' != TwoLineChecksum(line)) {
        return TwoLineError{i + 1, "checksum in column 69 is '" + std::string(1, given) +
                                       "', the line sums to " +
                                       std::to_string(TwoLineChecksum(line))};
      }
    }
  }
  const std::string_view l1 = lines[0];
  const std::string_view l2 = lines[1];

  ElementSet set{};
  const auto catalog = CatalogNumber(Columns(l1, 3, 7));
  if (!catalog) return TwoLineError{1, "catalogue number in columns 3-7 is not 1-99999 or Alpha-5"};
  const auto catalog2 = CatalogNumber(Columns(l2, 3, 7));
  if (catalog2 != catalog) return TwoLineError{2, "catalogue number differs from line 1"};
  set.catalogNumber = *catalog;

  const std::string_view year = Columns(l1, 19, 20);
  if (!IsDigits(year)) return TwoLineError{1, "epoch year in columns 19-20 is not two digits"};
  const int yy = (year[0] - '0') * 10 + (year[1] - '0');
  // Two-digit years split at 57: 57 is 1957 and 56 is 2056. This must be settled before the length
  // of the year is looked up.
  set.epochYear = yy < 57 ? 2000 + yy : 1900 + yy;
  const std::string_view dayField = Trim(Columns(l1, 21, 32));
  const std::size_t point = dayField.find('.');
  // Without a point, find returns npos and substr takes the whole field, so a day with no fraction
  // is accepted.
  const std::string_view wholeDays = dayField.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : dayField.substr(point + 1);
  const int daysInYear = IsLeapYear(set.epochYear) ? 366 : 365;
  int dayOfYear = 0;
  // The result code can be ignored: when nothing is read or the number overflows, `dayOfYear`
  // stays 0 and the range test refuses it.
  std::from_chars(wholeDays.data(), wholeDays.data() + wholeDays.size(), dayOfYear);
  if (!IsDigits(wholeDays) || (!fraction.empty() && !IsDigits(fraction)) || dayOfYear < 1 ||
      dayOfYear > daysInYear) {
    return TwoLineError{1, "epoch day in columns 21-32 is not a day of the year"};
  }
  set.epochDayOfYear = dayOfYear;
  // The day and its fraction are read separately, so "264.51782528" gives 264 and 0.51782528
  // without a subtraction that would lose digits. The fraction holds only digits by now, so
  // Decimal returns a value.
  set.epochDayFraction = fraction.empty() ? 0.0 : *Decimal("0." + std::string(fraction));

  const auto ndot = Decimal(Columns(l1, 34, 43));
  if (!ndot) return TwoLineError{1, "first derivative of mean motion in columns 34-43 unreadable"};
  set.meanMotionDot = *ndot;
  const auto nddot = AssumedPointExponent(Columns(l1, 45, 52));
  if (!nddot)
    return TwoLineError{1, "second derivative of mean motion in columns 45-52 unreadable"};
  set.meanMotionDdot = *nddot;
  const auto bstar = AssumedPointExponent(Columns(l1, 54, 61));
  if (!bstar) return TwoLineError{1, "drag term in columns 54-61 unreadable"};
  set.bstar = *bstar;

  // The loop below applies a lower limit of zero to each of these. HUGE_VAL leaves the mean motion
  // without an upper limit.
  const Field angles[] = {
      {9, 16, "inclination", &set.inclinationDeg, 180.0},
      {18, 25, "right ascension of the node", &set.raanDeg, 360.0},
      {35, 42, "argument of perigee", &set.argPerigeeDeg, 360.0},
      {44, 51, "mean anomaly", &set.meanAnomalyDeg, 360.0},
      {53, 63, "mean motion", &set.meanMotionRevPerDay, HUGE_VAL},
  };
  for (const Field& field : angles) {
    const auto value = Decimal(Columns(l2, field.first, field.last));
    if (!value || *value < 0.0 || *value > field.largest) {
      return TwoLineError{2, std::string(field.name) + " in columns " +
                                 std::to_string(field.first) + "-" + std::to_string(field.last) +
                                 " unreadable or out of range"};
    }
    *field.target = *value;
  }
  const std::string_view eccentricity = Columns(l2, 27, 33);
  if (!IsDigits(eccentricity)) {
    return TwoLineError{2, "eccentricity in columns 27-33 is not seven digits"};
  }
  // The point is implied before the first digit: "0006703" is 0.0006703. Seven digits can reach at
  // most 0.9999999, so the eccentricity stays below 1.
  set.eccentricity = *Decimal("0." + std::string(eccentricity));
  return set;
}

}  // namespace varnolt::orbit
