/*
 * Recognises sat: targets and sorts what follows the prefix into all satellites, a catalogue
 * number or a name. The forms are tried from the strictest to the loosest, so a word that fits no
 * other form ends up as a name.
 */
#include "cli/satellite_name.h"

#include <algorithm>

#include "orbit/two_line_set.h"

namespace varnolt::cli {
namespace {

constexpr std::string_view kPrefix = "sat:";
constexpr std::size_t kMostDigits = 9;
constexpr std::size_t kAlpha5Length = 5;

// Changes ASCII letters only, whatever the locale; the bytes of other UTF-8 characters stay as
// they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

bool IsSatelliteTarget(std::string_view text) {
  return text.size() >= kPrefix.size() && SameIgnoringCase(text.substr(0, kPrefix.size()), kPrefix);
}

bool ReadSatelliteName(std::string_view text, SatelliteName& name, std::string& error) {
  // Cuts the prefix off unchecked, so the text has to have passed IsSatelliteTarget; substr throws
  // on one shorter than the prefix.
  const std::string_view word = text.substr(kPrefix.size());
  name = {SatelliteKind::kName, 0, {}};
  if (word.empty()) {
    error = "satellite \"";
    error += text;
    error += "\" has no number or name after sat:";
    return false;
  }
  if (SameIgnoringCase(word, "all")) {
    name.Kind = SatelliteKind::kAll;
    return true;
  }
  if (std::all_of(word.begin(), word.end(), IsDigit)) {
    std::int64_t number = 0;
    for (const char c : word) number = number * 10 + (c - '0');
    if (word.size() > kMostDigits || number == 0) {
      error = "satellite \"";
      error += text;
      error += "\": a catalogue number has 1 to 9 digits and is not 0";
      return false;
    }
    name.Kind = SatelliteKind::kNumber;
    name.Number = number;
    return true;
  }
  // An Alpha-5 number has a letter for its first two digits: b1234 is raised to B1234 and stands
  // for 111234. A word that CatalogNumber refuses goes on to be read as a name.
  if (word.size() == kAlpha5Length && IsDigit(word[1])) {
    std::string upper(word);
    if (upper[0] >= 'a' && upper[0] <= 'z') upper[0] = static_cast<char>(upper[0] - ('a' - 'A'));
    if (const std::optional<long> number = orbit::CatalogNumber(upper)) {
      name.Kind = SatelliteKind::kNumber;
      name.Number = *number;
      return true;
    }
  }
  name.Name = word;
  std::replace(name.Name.begin(), name.Name.end(), '_', ' ');
  return true;
}

}  // namespace varnolt::cli
