/*
 * Sets how much debug text Hamlib prints and turns a failed Hamlib status into a StationError
 * whose message runs kind, device name, what was being done, then Hamlib's reason.
 */
#include "station/hamlib_handle.h"

#include <hamlib/rig.h>

#include "station/hamlib_error.h"

namespace varnolt {

void SetHamlibVerbose(bool verbose) { rig_set_debug(verbose ? RIG_DEBUG_TRACE : RIG_DEBUG_NONE); }

StationError DeviceError(StationError::Kind error, std::string_view kind,
                         const DeviceAddress& device, std::string_view doing, int status) {
  return StationError(error, std::string(kind) + ' ' + DeviceName(device) + ": " +
                                 std::string(doing) + ": " + std::string(HamlibErrorText(status)));
}

}  // namespace varnolt
