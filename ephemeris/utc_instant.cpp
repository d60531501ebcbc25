#include "ephemeris/utc_instant.h"

#include <charconv>
#include <chrono>
#include <string>

#include "ephemeris/ephemeris_error.h"

namespace varnolt {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil): exact for every year the text can hold.
std::int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = static_cast<int>(y - era * 400);
  const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

[[noreturn]] void ThrowBadInstant(std::string_view text, std::string_view why) {
  throw EphemerisError("\"" + std::string(text) + "\" is not a UTC time: " + std::string(why) +
                       "; write it as 2026-12-24T03:00:00Z");
}

// Reads exactly `width` digits at `pos`; false when they are not all digits.
bool ReadDigits(std::string_view text, std::size_t pos, int width, int& value) {
  if (pos + static_cast<std::size_t>(width) > text.size()) return false;
  value = 0;
  for (int i = 0; i < width; ++i) {
    const char c = text[pos + static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

void AppendPadded(InstantText& out, int value, int width) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  for (int pad = width - static_cast<int>(end - digits); pad > 0; --pad) out.Append('0');
  out.Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

UtcInstant UtcNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return {std::chrono::floor<std::chrono::seconds>(now).count()};
}

CivilTime ToCivil(UtcInstant t) {
  std::int64_t days = t.UnixSeconds / kSecondsPerDay;
  std::int64_t secs = t.UnixSeconds % kSecondsPerDay;
  if (secs < 0) {
    secs += kSecondsPerDay;
    --days;
  }
  // H. Hinnant's civil_from_days.
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = static_cast<int>(z - era * 146097);
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int year = static_cast<int>(yoe + era * 400) + (month <= 2);
  const int s = static_cast<int>(secs);
  return {year, month, day, s / 3600, s / 60 % 60, s % 60};
}

UtcInstant FromCivil(const CivilTime& c) {
  return {DaysFromCivil(c.Year, c.Month, c.Day) * kSecondsPerDay + c.Hour * 3600 + c.Minute * 60 +
          c.Second};
}

InstantText FormatInstant(UtcInstant t) {
  const CivilTime c = ToCivil(t);
  InstantText out;
  AppendPadded(out, c.Year, 4);
  out.Append('-');
  AppendPadded(out, c.Month, 2);
  out.Append('-');
  AppendPadded(out, c.Day, 2);
  out.Append('T');
  AppendPadded(out, c.Hour, 2);
  out.Append(':');
  AppendPadded(out, c.Minute, 2);
  out.Append(':');
  AppendPadded(out, c.Second, 2);
  out.Append('Z');
  return out;
}

UtcInstant ParseInstant(std::string_view text) {
  CivilTime c{0, 0, 0, 0, 0, 0};
  if (!ReadDigits(text, 0, 4, c.Year) || text.size() < 10 || text[4] != '-' ||
      !ReadDigits(text, 5, 2, c.Month) || text[7] != '-' || !ReadDigits(text, 8, 2, c.Day)) {
    ThrowBadInstant(text, "the date must be YYYY-MM-DD");
  }
  if (c.Year < 1 || c.Month < 1 || c.Month > 12 || c.Day < 1 ||
      c.Day > DaysInMonth(c.Year, c.Month)) {
    ThrowBadInstant(text, "no such date");
  }
  if (text.size() == 10) return FromCivil(c);

  const char sep = text[10];
  if (sep != 'T' && sep != 't' && sep != ' ') {
    ThrowBadInstant(text, "the date and the time of day are joined by T");
  }
  std::size_t pos = 11;
  if (!ReadDigits(text, pos, 2, c.Hour) || pos + 2 >= text.size() || text[pos + 2] != ':' ||
      !ReadDigits(text, pos + 3, 2, c.Minute)) {
    ThrowBadInstant(text, "the time of day must be HH:MM or HH:MM:SS");
  }
  pos += 5;
  if (pos < text.size() && text[pos] == ':') {
    if (!ReadDigits(text, pos + 1, 2, c.Second)) {
      ThrowBadInstant(text, "the seconds must be two digits");
    }
    pos += 3;
  }
  if (c.Hour > 23 || c.Minute > 59 || c.Second > 59) {
    ThrowBadInstant(text, "hours run to 23, minutes and seconds to 59");
  }
  const std::string_view zone = text.substr(pos);
  if (!zone.empty() && (zone[0] == '.' || zone[0] == ',')) {
    ThrowBadInstant(text, "whole seconds only");
  }
  if (zone != "Z" && zone != "z" && zone != "+00:00") {
    ThrowBadInstant(text, "the time must end with Z, as it is UTC");
  }
  return FromCivil(c);
}

}  // namespace varnolt
