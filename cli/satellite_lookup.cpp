#include "cli/satellite_lookup.h"

#include <algorithm>
#include <vector>

namespace varnolt::cli {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// Whether `name` begins with `prefix`, in any case.
bool BeginsWith(std::string_view name, std::string_view prefix) {
  return name.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), name.begin(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Quoted(const SatelliteName& name) { return "satellite \"" + name.Name + "\""; }

// "NAME (NUMBER), ..." for up to kMostCandidates of `matches`.
std::string Candidates(std::span<const orbit::ElementSet> sets,
                       const std::vector<std::size_t>& matches) {
  std::string list;
  for (std::size_t i = 0; i < matches.size() && i < kMostCandidates; ++i) {
    if (!list.empty()) list += ", ";
    const orbit::ElementSet& set = sets[matches[i]];
    list += set.name + " (" + std::to_string(set.catalogNumber) + ")";
  }
  if (matches.size() > kMostCandidates) {
    list += " and " + std::to_string(matches.size() - kMostCandidates) + " more";
  }
  return list;
}

}  // namespace

std::optional<std::size_t> FindSatellite(std::span<const orbit::ElementSet> sets,
                                         const SatelliteName& name, std::string& error) {
  if (name.Kind == SatelliteKind::kAll) {
    error = "sat:all names every satellite: only track --windows takes it";
    return std::nullopt;
  }
  if (name.Kind == SatelliteKind::kNumber) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
      if (sets[i].catalogNumber == name.Number) return i;
    }
    error = "satellite " + std::to_string(name.Number) + " is in no element file given";
    return std::nullopt;
  }
  std::vector<std::size_t> whole, begun;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (!BeginsWith(sets[i].name, name.Name)) continue;
    begun.push_back(i);
    if (sets[i].name.size() == name.Name.size()) whole.push_back(i);
  }
  const std::vector<std::size_t>& matches = whole.empty() ? begun : whole;
  if (matches.size() == 1) return matches.front();
  if (matches.empty()) {
    error = Quoted(name) + " is in no element file given";
  } else {
    error = Quoted(name) + " matches " + std::to_string(matches.size()) +
            " satellites: " + Candidates(sets, matches);
  }
  return std::nullopt;
}

}  // namespace varnolt::cli
