// How a satellite is named on the command line: sat:25544, sat:B1234
// (Alpha-5), sat:iss_(zarya), sat:all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnolt::cli {

enum class SatelliteKind { kNumber, kName, kAll };

struct SatelliteName {
  SatelliteKind Kind;
  std::int64_t Number;  ///< kNumber: the catalogue number, 1 to 999,999,999
  std::string Name;     ///< kName: as given, with a blank for each "_"
};

/// Whether `text` names a satellite: it starts with "sat:" in any case.
bool IsSatelliteTarget(std::string_view text);

/// Reads what follows "sat:": 1 to 9 digits or Alpha-5 for a catalogue
/// number, "all" (any case) for every satellite, else a name. Returns false,
/// saying why in `error`, for an empty name or a number out of range.
bool ReadSatelliteName(std::string_view text, SatelliteName& name, std::string& error);

}  // namespace varnolt::cli
