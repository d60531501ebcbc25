/*
 * Turns OMM CSV text into ElementSet values, one row at a time. OmmHeader finds the index of each
 * needed column, and ParseOmmRow uses those indices on the rows that follow, so column order is
 * free and extra columns are ignored. Both split their text with CsvCells, and the cells then go
 * through strict number and date readers that refuse trailing characters. Failures come back as a
 * message in the variant, and nothing is kept between rows.
 */
#include "orbit/omm_csv.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace varnolt::orbit {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// Reads a whole cell as one finite number; blanks around it are allowed, anything else left over
// is not.
std::optional<double> Number(std::string_view text) {
  std::string_view s = Trim(text);
  // from_chars takes a leading minus but not a plus, so the plus is removed first: "+0.5" reads as
  // 0.5.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end check refuses "12abc", where from_chars stops after 12. The isfinite check is needed
  // because from_chars also accepts "inf" and "nan".
  if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Digits only: from_chars would take a sign, and "T-4:52" is no hour.
std::optional<int> Whole(std::string_view s) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The day of the year counts from 1, and the fraction is the part of that day gone by, from 0 up
// to but not including 1.
struct Epoch {
  int year, dayOfYear;
  double fraction;
};

// "YYYY-MM-DDThh:mm:ss[.ffffff]".
std::optional<Epoch> EpochOf(std::string_view text) {
  const std::string_view s = Trim(text);
  // The length test has to come first, since the fixed positions below it are indexed without
  // further checks. 19 is the length up to the whole seconds.
  if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') {
    return std::nullopt;
  }
  const auto year = Whole(s.substr(0, 4));
  const auto month = Whole(s.substr(5, 2));
  const auto day = Whole(s.substr(8, 2));
  const auto hour = Whole(s.substr(11, 2));
  const auto minute = Whole(s.substr(14, 2));
  // A sign is no second either.
  const double second = s[17] >= '0' && s[17] <= '9' ? Number(s.substr(17)).value_or(-1.0) : -1.0;
  if (!year || !month || !day || !hour || !minute || *month < 1 || *month > 12 || *hour > 23 ||
      *minute > 59 || second < 0.0 || second >= 60.0) {
    return std::nullopt;
  }
  // Both tables are for common years; the leap day is added separately. They are indexed by month
  // - 1, so the month range must be checked before this point.
  static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  static constexpr int kDaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int leap = IsLeap(*year) ? 1 : 0;
  const int monthDays = kDaysIn[*month - 1] + (*month == 2 ? leap : 0);
  if (*day < 1 || *day > monthDays) return std::nullopt;
  // The leap day counts only after February: 2024-03-01 gives 59 + 1 + 1 = day 61.
  const int dayOfYear = kDaysBefore[*month - 1] + (*month > 2 ? leap : 0) + *day;
  // Noon gives 43200 / 86400 = 0.5.
  return Epoch{*year, dayOfYear, (*hour * 3600.0 + *minute * 60.0 + second) / 86400.0};
}

}  // namespace

// Walks the row once, with `quoted` telling whether commas are data or separators. It starts with
// one empty cell, so an empty row gives one cell and "a,,b" gives three.
std::vector<std::string> CsvCells(std::string_view row) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    if (quoted) {
      // A doubled quote must be tested before a closing one, or the cell would end at its first
      // inner quote. The extra step of `i` passes over the second quote of the pair.
      if (c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else if (c != '\r') {
      // Outside quotes a carriage return is dropped, which keeps the last cell of a CRLF row free
      // of it.
      cells.back() += c;
    }
  }
  return cells;
}

std::variant<OmmColumns, std::string> OmmHeader(std::string_view header) {
  const std::vector<std::string> cells = CsvCells(header);
  OmmColumns columns{};
  // Each entry ties a header name to the member that receives its index, so one loop can fill and
  // check them all. A new column needs an entry here, or its index stays 0 and points at the first
  // cell.
  const struct {
    const char* name;
    int* index;
  } wanted[] = {
      {"OBJECT_NAME", &columns.name},
      {"EPOCH", &columns.epoch},
      {"MEAN_MOTION", &columns.meanMotion},
      {"ECCENTRICITY", &columns.eccentricity},
      {"INCLINATION", &columns.inclination},
      {"RA_OF_ASC_NODE", &columns.raan},
      {"ARG_OF_PERICENTER", &columns.argPerigee},
      {"MEAN_ANOMALY", &columns.meanAnomaly},
      {"NORAD_CAT_ID", &columns.catalogNumber},
      {"BSTAR", &columns.bstar},
      {"MEAN_MOTION_DOT", &columns.meanMotionDot},
      {"MEAN_MOTION_DDOT", &columns.meanMotionDdot},
  };
  for (const auto& column : wanted) {
    *column.index = -1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The search does not stop at a match, so the last of several columns with the same name is
      // used. Case matters, blanks around the name do not.
      if (Trim(cells[i]) == column.name) *column.index = static_cast<int>(i);
    }
    if (*column.index < 0) return std::string("OMM header has no ") + column.name + " column";
  }
  return columns;
}

// The indices must be zero or more, as OmmHeader returns them. The first cell that fails ends the
// parse, and no partly filled set is returned.
std::variant<ElementSet, std::string> ParseOmmRow(const OmmColumns& columns, std::string_view row) {
  const std::vector<std::string> cells = CsvCells(row);
  ElementSet set{};
  // Both limits are inclusive. Mean motion starts above zero and eccentricity stays below 1
  // because the SGP4 initialisation divides by the motion and by 1 - e * e.
  const struct {
    int column;
    const char* name;
    double* target;
    double smallest, largest;
  } numbers[] = {
      {columns.meanMotion, "MEAN_MOTION", &set.meanMotionRevPerDay, 1e-9, 1e9},
      {columns.eccentricity, "ECCENTRICITY", &set.eccentricity, 0.0, 0.9999999},
      {columns.inclination, "INCLINATION", &set.inclinationDeg, 0.0, 180.0},
      {columns.raan, "RA_OF_ASC_NODE", &set.raanDeg, 0.0, 360.0},
      {columns.argPerigee, "ARG_OF_PERICENTER", &set.argPerigeeDeg, 0.0, 360.0},
      {columns.meanAnomaly, "MEAN_ANOMALY", &set.meanAnomalyDeg, 0.0, 360.0},
      {columns.bstar, "BSTAR", &set.bstar, -1e9, 1e9},
      {columns.meanMotionDot, "MEAN_MOTION_DOT", &set.meanMotionDot, -1e9, 1e9},
      {columns.meanMotionDdot, "MEAN_MOTION_DDOT", &set.meanMotionDdot, -1e9, 1e9},
  };
  // A row shorter than the header yields an empty cell here. Number and EpochOf refuse that, while
  // a missing name just becomes an empty name. The views point into `cells`, which must outlive
  // them.
  const auto cell = [&](int column) -> std::string_view {
    return column < static_cast<int>(cells.size()) ? std::string_view(cells[column]) : "";
  };
  set.name = std::string(Trim(cell(columns.name)));
  for (const auto& number : numbers) {
    const auto value = Number(cell(number.column));
    if (!value || *value < number.smallest || *value > number.largest) {
      return std::string(number.name) + " is not a number in range";
    }
    *number.target = *value;
  }
  const auto catalog = Number(cell(columns.catalogNumber));
  // The range is tested before the cast, so the value fits a long. The cast drops any fraction:
  // 25544.5 becomes 25544, differs, and is refused.
  if (!catalog || *catalog < 1.0 || *catalog > 999999999.0 ||
      *catalog != static_cast<long>(*catalog)) {
    return std::string("NORAD_CAT_ID is not a whole number 1-999999999");
  }
  set.catalogNumber = static_cast<long>(*catalog);
  const auto epoch = EpochOf(cell(columns.epoch));
  if (!epoch) return std::string("EPOCH is not YYYY-MM-DDThh:mm:ss");
  set.epochYear = epoch->year;
  set.epochDayOfYear = epoch->dayOfYear;
  set.epochDayFraction = epoch->fraction;
  return set;
}

}  // namespace varnolt::orbit
