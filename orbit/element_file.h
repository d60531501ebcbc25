// Reading a whole element file: two-line or three-line sets, or OMM in CSV,
// told apart by their content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orbit/element_set.h"

namespace varnolt::orbit {

/// A set that was not loaded: its line in the file (1-based) and why.
struct ElementProblem {
  int line;
  std::string reason;
};

struct ElementFile {
  std::vector<ElementSet> sets;  ///< in the order read
  std::vector<ElementProblem> problems;
};

/// Reads every set in `text`. A bad set is reported and the rest still
/// load; so is a set the model fails on at its own epoch. Three-line names
/// lose Space-Track's "0 " prefix and must be at most 24 characters.
ElementFile ReadElementText(std::string_view text);

/// One set per catalogue number: the newest epoch, and of equal epochs the
/// one last in `sets`. Keeps the order of first appearance.
std::vector<ElementSet> NewestPerSatellite(const std::vector<ElementSet>& sets);

}  // namespace varnolt::orbit
