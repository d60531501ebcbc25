// What the rotator and the radio share on their way to Hamlib.
#pragma once

#include <string>
#include <string_view>

#include "station/device_address.h"
#include "station/station_error.h"

namespace varnolt {

/// Hamlib writes its debug text to standard error: all of it with `verbose`,
/// none without. Call before opening a device; it holds for the process.
void SetHamlibVerbose(bool verbose);

/// The StationError for Hamlib status `status` while `doing` ("cannot read
/// its position") on `kind` ("rotator", "radio") `device`.
StationError DeviceError(StationError::Kind error, std::string_view kind,
                         const DeviceAddress& device, std::string_view doing, int status);

}  // namespace varnolt
