#include "ephemeris/utc_instant.h"

#include <erfa.h>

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
                       "; write it as 2026-12-24T03:00:00Z, or with an offset as "
                       "2026-12-24T04:00:00+01:00");
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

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

// A fraction of a second after its point, to the nearest millisecond (ties
// up): 0 to 1000.
struct Millis {
  int Value = 0;
  bool RoundedUp = false;
};

Millis ReadFraction(std::string_view text, std::size_t& pos) {
  Millis m;
  int digits = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
    const int d = text[pos] - '0';
    if (digits < 3) m.Value = m.Value * 10 + d;
    if (digits == 3) m.RoundedUp = d >= 5;
  }
  if (digits == 0) ThrowBadInstant(text, "a decimal point needs digits after it");
  for (; digits < 3; ++digits) m.Value *= 10;
  m.Value += m.RoundedUp;
  return m;
}

// The zone after the time of day: seconds east of UTC.
std::int64_t ReadZone(std::string_view text, std::size_t pos) {
  const std::string_view zone = text.substr(pos);
  if (zone == "Z" || zone == "z") return 0;
  if (zone.empty()) {
    ThrowBadInstant(text, "it has no zone, and a local time would be read wrong by the offset");
  }
  int hours = 0, minutes = 0, seconds = 0;
  const bool offset =
      (zone[0] == '+' || zone[0] == '-') && ReadDigits(zone, 1, 2, hours) && zone.size() >= 6 &&
      zone[3] == ':' && ReadDigits(zone, 4, 2, minutes) &&
      (zone.size() == 6 || (zone.size() == 9 && zone[6] == ':' && ReadDigits(zone, 7, 2, seconds)));
  if (!offset || hours > 23 || minutes > 59 || seconds > 59) {
    ThrowBadInstant(text, "the zone must be Z or an offset such as +01:00 or -05:00");
  }
  const std::int64_t east = hours * 3600 + minutes * 60 + seconds;
  return zone[0] == '-' ? -east : east;
}

// Whether UTC's minute at `minute` (seconds of the count) lasts past
// `elapsedMs`: 60 s, but ERFA's leap-second days end a second later (and
// some days of the 1960s' rubber seconds a fraction earlier or later).
bool SecondExists(std::int64_t minute, std::int64_t elapsedMs) {
  const CivilTime c = ToCivil({minute});
  double d1 = 0, d2 = 0;
  const int status = eraDtf2d("UTC", c.Year, c.Month, c.Day, c.Hour, c.Minute,
                              static_cast<double>(elapsedMs) / 1000, &d1, &d2);
  // +1 is a year leap seconds are not known for, +2 a time past the day's end.
  return status >= 0 && (status & 2) == 0;
}

}  // namespace

UtcInstant UtcNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return {std::chrono::floor<std::chrono::seconds>(now).count()};
}

CivilTime ToCivil(UtcInstant t) {
  std::int64_t days = FloorDiv(t.UnixSeconds, kSecondsPerDay);
  const int secs = static_cast<int>(t.UnixSeconds - days * kSecondsPerDay);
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
  return {year,
          month,
          day,
          secs / 3600,
          secs / 60 % 60,
          secs % 60 + t.Millisecond / 1000,
          t.Millisecond % 1000};
}

UtcInstant FromCivil(const CivilTime& c) {
  const int second = c.Second < 59 ? c.Second : 59;
  return {DaysFromCivil(c.Year, c.Month, c.Day) * kSecondsPerDay + c.Hour * 3600 + c.Minute * 60 +
              second,
          (c.Second - second) * 1000 + c.Millisecond};
}

UtcInstant Later(UtcInstant t, std::int64_t seconds) {
  if (seconds == 0) return t;
  return {t.UnixSeconds + seconds, t.Millisecond % 1000};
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
  if (c.Millisecond != 0) {
    out.Append('.');
    AppendPadded(out, c.Millisecond, 3);
  }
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
  // A date alone names a day that starts at a different instant in every zone.
  if (text.size() == 10) {
    ThrowBadInstant(text, "it has no zone, and a local time would be read wrong by the offset");
  }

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
  Millis fraction;
  if (pos < text.size() && text[pos] == ':') {
    if (!ReadDigits(text, pos + 1, 2, c.Second)) {
      ThrowBadInstant(text, "the seconds must be two digits");
    }
    pos += 3;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
      fraction = ReadFraction(text, ++pos);
    }
  }
  if (c.Hour > 23 || c.Minute > 59 || c.Second > 60) {
    ThrowBadInstant(text, "hours run to 23, minutes to 59, seconds to 59 (60 in a leap second)");
  }
  const std::int64_t east = ReadZone(text, pos);

  // The UTC minute the text names, and the milliseconds into it: past 59,999
  // only in a leap second, which only an offset of whole minutes can name.
  const std::int64_t localMinute =
      FromCivil({c.Year, c.Month, c.Day, c.Hour, c.Minute, 0}).UnixSeconds;
  std::int64_t minute = localMinute - east;
  std::int64_t elapsedMs = c.Second * 1000 + fraction.Value;
  if (east % 60 != 0) {
    if (c.Second == 60) ThrowBadInstant(text, "a leap second needs an offset of whole minutes");
    const std::int64_t ms = minute * 1000 + elapsedMs;
    minute = FloorDiv(ms, 60000) * 60;
    elapsedMs = ms - minute * 1000;
  }
  UtcInstant t{minute + elapsedMs / 1000, static_cast<int>(elapsedMs % 1000)};
  if (elapsedMs >= 60000) t = {minute + 59, static_cast<int>(elapsedMs - 59000)};
  if (!SecondExists(minute, elapsedMs)) {
    // Rounding up may reach the end of the minute, which is the next one's start.
    if (!fraction.RoundedUp || !SecondExists(minute, elapsedMs - 1)) {
      ThrowBadInstant(text, c.Second == 60 ? "UTC had no leap second then" : "no such second");
    }
    t = {minute + 60, 0};
  }
  const int year = ToCivil(t).Year;
  if (year < 1 || year > 9999) ThrowBadInstant(text, "the years run from 0001 to 9999");
  return t;
}

}  // namespace varnolt
