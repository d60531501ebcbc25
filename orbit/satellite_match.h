// Finding satellites by name, as people type them: in any case, and the
// beginning of a name when no name is whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "orbit/element_set.h"

namespace varnolt::orbit {

/// The indices in `sets` whose names equal `name` in any case (ASCII
/// letters); when there are none, those whose names begin with it. Empty
/// for an empty `name`.
std::vector<std::size_t> MatchSatelliteName(std::span<const ElementSet> sets,
                                            std::string_view name);

/// The index in `sets` of catalogue number `number`, or sets.size().
std::size_t FindCatalogNumber(std::span<const ElementSet> sets, std::int64_t number);

}  // namespace varnolt::orbit
