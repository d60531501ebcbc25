// Finding the loaded satellite a sat: target names.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "cli/satellite_name.h"
#include "orbit/element_set.h"

namespace varnolt::cli {

/// Up to this many candidates are listed when a name is ambiguous.
inline constexpr std::size_t kMostCandidates = 10;

/// The index in `sets` (one set per catalogue number) of the satellite
/// `name` names, a number or a name. A name matches in any case: a whole
/// name wins, then the one name it begins. Nothing, saying why in `error`,
/// when no satellite or more than one matches (listing up to
/// kMostCandidates of them) or for sat:all.
std::optional<std::size_t> FindSatellite(std::span<const orbit::ElementSet> sets,
                                         const SatelliteName& name, std::string& error);

}  // namespace varnolt::cli
