/*
 * Splits the text into lines, picks the OMM or the two-line reader from the first non-blank line,
 * and passes each parsed set to Accept, which tries the model at the epoch before keeping it.
 * Failures become problems with 1-based line numbers, and reading goes on after them, except that
 * a bad OMM header ends it. NewestPerSatellite stands apart and works on sets already read.
 */
#include "orbit/element_file.h"

#include <cmath>
#include <unordered_map>
#include <variant>

#include "orbit/omm_csv.h"
#include "orbit/sgp4.h"
#include "orbit/two_line_set.h"

namespace varnolt::orbit {

namespace {

constexpr std::size_t kLongestName = 24;

// The views point into `text`, which must outlive them. Empty lines are kept so that index + 1 is
// the line number, and a final newline adds no extra line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Keeps `set` unless the model fails at its epoch.
void Accept(ElementSet set, int line, ElementFile& file) {
  // Negated rather than written as <= 0 so that a NaN is rejected too.
  if (!(set.meanMotionRevPerDay > 0.0)) {
    file.problems.push_back({line, "mean motion is not positive"});
    return;
  }
  const Sgp4Model model = InitSgp4(set);
  const Sgp4Error error = model.epochError;
  const TemeKm at = PropagateSgp4(model, 0.0).state.position;
  // One sum tests all three coordinates: a NaN or an infinity in one leaves the sum non-finite,
  // even where infinities of opposite sign meet.
  if (error == Sgp4Error::None && !std::isfinite(at.x + at.y + at.z)) {
    file.problems.push_back({line, "the model gives no finite position at the epoch"});
    return;
  }
  if (error != Sgp4Error::None) {
    file.problems.push_back({line, std::string("the model fails at the epoch: ") +
                                       Sgp4ErrorText(error) + " (error " +
                                       std::to_string(static_cast<int>(error)) + ")"});
    return;
  }
  file.sets.push_back(std::move(set));
}

void ReadOmm(const std::vector<std::string_view>& lines, std::size_t headerIndex,
             ElementFile& file) {
  const auto header = OmmHeader(lines[headerIndex]);
  if (const auto* why = std::get_if<std::string>(&header)) {
    file.problems.push_back({static_cast<int>(headerIndex + 1), *why});
    return;
  }
  const OmmColumns& columns = std::get<OmmColumns>(header);
  for (std::size_t i = headerIndex + 1; i < lines.size(); ++i) {
    if (IsBlank(lines[i])) continue;
    const int lineNumber = static_cast<int>(i + 1);
    auto row = ParseOmmRow(columns, lines[i]);
    if (auto* why = std::get_if<std::string>(&row)) {
      file.problems.push_back({lineNumber, std::move(*why)});
    } else {
      Accept(std::move(std::get<ElementSet>(row)), lineNumber, file);
    }
  }
}

void ReadTwoLine(const std::vector<std::string_view>& lines, ElementFile& file) {
  std::string_view name;
  // Zero while no name is waiting for its element lines; otherwise the line at which a leftover
  // name, or a named set that Accept rejects, is reported.
  int nameLine = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const int lineNumber = static_cast<int>(i + 1);
    if (IsBlank(line)) continue;
    if (StartsWith(line, "1 ")) {
      if (i + 1 >= lines.size() || !StartsWith(lines[i + 1], "2 ")) {
        file.problems.push_back({lineNumber, "line 1 is not followed by its line 2"});
      } else {
        auto parsed = ParseTwoLineSet(line, lines[i + 1]);
        if (const auto* error = std::get_if<TwoLineError>(&parsed)) {
          file.problems.push_back({lineNumber + error->line - 1, error->reason});
        } else {
          ElementSet set = std::move(std::get<ElementSet>(parsed));
          set.name = std::string(name);
          Accept(std::move(set), nameLine != 0 ? nameLine : lineNumber, file);
        }
        ++i;
      }
      name = {};
      nameLine = 0;
      continue;
    }
    if (StartsWith(line, "2 ")) {
      file.problems.push_back({lineNumber, "line 2 without its line 1"});
      name = {};
      nameLine = 0;
      continue;
    }
    if (nameLine != 0) file.problems.push_back({nameLine, "name line without element lines"});
    std::string_view candidate = TrimRight(line);
    // Trailing blanks and the prefix go before the length check, so neither counts towards the
    // limit.
    if (StartsWith(candidate, "0 ")) candidate.remove_prefix(2);
    if (candidate.size() > kLongestName) {
      file.problems.push_back({lineNumber, "name is longer than 24 characters"});
      name = {};
      nameLine = 0;
      // The set after it is still read, without a name.
      continue;
    }
    name = candidate;
    nameLine = lineNumber;
  }
  if (nameLine != 0) file.problems.push_back({nameLine, "name line without element lines"});
}

}  // namespace

ElementFile ReadElementText(std::string_view text) {
  ElementFile file;
  const std::vector<std::string_view> lines = Lines(text);
  std::size_t first = 0;
  while (first < lines.size() && IsBlank(lines[first])) ++first;
  // Empty or blank text gives neither sets nor problems.
  if (first == lines.size()) return file;
  // A CSV header names its columns; no two-line set or name has these.
  const std::string_view head = lines[first];
  if (head.find(',') != std::string_view::npos &&
      head.find("NORAD_CAT_ID") != std::string_view::npos) {
    ReadOmm(lines, first, file);
  } else {
    ReadTwoLine(lines, file);
  }
  return file;
}

std::vector<ElementSet> NewestPerSatellite(const std::vector<ElementSet>& sets) {
  std::vector<ElementSet> kept;
  std::unordered_map<std::int64_t, std::size_t> where;
  for (const ElementSet& set : sets) {
    // `where` holds indexes into `kept`, which stay right when the vector grows; kept.size() is
    // the slot the push_back below fills.
    const auto [it, inserted] = where.try_emplace(set.catalogNumber, kept.size());
    if (inserted) {
      kept.push_back(set);
    } else if (EpochDaysSince1950(set) >= EpochDaysSince1950(kept[it->second])) {
      kept[it->second] = set;
    }
  }
  return kept;
}

}  // namespace varnolt::orbit
