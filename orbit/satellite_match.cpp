/*
 * Finds satellites in a list of element sets by linear scan and answers with indices into the
 * caller's span.
 */
#include "orbit/satellite_match.h"

#include <algorithm>

namespace varnolt::orbit {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool BeginsWith(std::string_view name, std::string_view prefix) {
  // The size test must come first, as std::equal reads as many characters of the name as the
  // prefix has.
  return name.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), name.begin(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::vector<std::size_t> MatchSatelliteName(std::span<const ElementSet> sets,
                                            std::string_view name) {
  std::vector<std::size_t> whole, begun;
  if (name.empty()) return whole;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (!BeginsWith(sets[i].name, name)) continue;
    begun.push_back(i);
    // A name that begins with the query and has its length equals it. With "NOAA 1" and "NOAA 19",
    // "noaa 1" finds only the first and "noaa" both.
    if (sets[i].name.size() == name.size()) whole.push_back(i);
  }
  return whole.empty() ? begun : whole;
}

std::size_t FindCatalogNumber(std::span<const ElementSet> sets, std::int64_t number) {
  const auto found = std::find_if(sets.begin(), sets.end(), [number](const ElementSet& set) {
    return set.catalogNumber == number;
  });
  // Of several sets with the same number, the first is found.
  return static_cast<std::size_t>(found - sets.begin());
}

}  // namespace varnolt::orbit
