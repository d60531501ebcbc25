/*
 * Resolves a parsed satellite name to an index into the loaded sets, or to a message saying why it
 * cannot. Numbers are looked up directly, while names go through a matcher that may return several
 * sets, and only a single match counts as found.
 */
#include "cli/satellite_lookup.h"

#include <vector>

#include "orbit/satellite_match.h"

namespace varnolt::cli {
namespace {

std::string Quoted(const SatelliteName& name) { return "satellite \"" + name.Name + "\""; }

// "NAME (NUMBER), ..." for up to kMostCandidates of `matches`.
std::string Candidates(std::span<const orbit::ElementSet> sets,
                       const std::vector<std::size_t>& matches) {
  std::string list;
  // With 12 matches the first 10 are listed, followed by " and 2 more".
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
  // Has to come first: sat:all carries neither number nor name, so the lookups below have nothing
  // to search for.
  if (name.Kind == SatelliteKind::kAll) {
    error = "sat:all names every satellite: only track --windows takes it";
    return std::nullopt;
  }
  if (name.Kind == SatelliteKind::kNumber) {
    const std::size_t found = orbit::FindCatalogNumber(sets, name.Number);
    // An index at or past the end of the sets means that the number was not found.
    if (found < sets.size()) return found;
    error = "satellite " + std::to_string(name.Number) + " is in no element file given";
    return std::nullopt;
  }
  const std::vector<std::size_t> matches = orbit::MatchSatelliteName(sets, name.Name);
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
