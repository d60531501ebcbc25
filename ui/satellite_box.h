// The remote locator box naming a satellite of the element files:
// "SAT:25544", "sat:B1234" (Alpha-5), "SAT:ISS_(ZARYA)", or the name
// alone, in any case. A locator, the Moon and the Sun keep their meaning.
#pragma once

#include <QString>
#include <optional>
#include <span>

#include "orbit/element_set.h"

namespace varnolt {

/// What a locator box's text says of a satellite.
struct SatelliteBoxReading {
  /// The text names a satellite: it starts with "SAT:", or it is no
  /// locator, no body, and the name or the beginning of a name of one.
  bool Named = false;
  /// The named satellite's index in the sets.
  std::optional<std::size_t> Index;
  /// Why a named satellite is not found, such as `satellite 99999 is in no
  /// element file`; empty when it is found.
  QString Problem;
};

/// Reads `text` against `sets`, one per catalogue number. A whole name wins
/// over the beginning of one; "_" after "SAT:" stands for a blank. Up to 10
/// candidates are listed when a name fits several satellites.
SatelliteBoxReading ReadSatelliteBox(const QString& text, std::span<const orbit::ElementSet> sets);

}  // namespace varnolt
