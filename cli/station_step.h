// What point and follow write for a cycle: where the target is, what was
// sent, where the rotator is, the radio's dial and the station's state.
#pragma once

#include <optional>
#include <string_view>

#include "ephemeris/utc_instant.h"
#include "station/pointing.h"

namespace varnolt::cli {

struct StationStep {
  InstantText Time;
  AzEl Target{0, 0};            ///< geometric, about home's ellipsoid normal
  std::optional<AzEl> Sent;     ///< in the rotator's frame; none when nothing was sent
  std::optional<AzEl> Rotator;  ///< as last read, in the rotator's frame
  std::optional<double> RxHz, TxHz;
  std::string_view State;  ///< "reached", "tracking", "out-of-range", ...
};

}  // namespace varnolt::cli
