// A station device as the command line names it: a Hamlib model number, its
// port, and Hamlib configuration tokens.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnolt {

/// Hamlib configuration tokens and their values, in the order given.
using DeviceConf = std::vector<std::pair<std::string, std::string>>;

/// A device to open.
struct DeviceAddress {
  int Model = 0;     ///< Hamlib's model number, such as 2 for the network daemons
  std::string Port;  ///< "127.0.0.1:4533", "/dev/ttyUSB0"; empty: Hamlib's default
  DeviceConf Conf;   ///< set, in order, before the device opens
};

/// The outcome of the readers below.
struct DeviceReading {
  bool Ok;
  DeviceAddress Device;  ///< as far as read; meaningful when Ok
  std::string Error;     ///< empty when Ok, such as `--rotator "x:1": the model must be ...`
};

/// Reads "MODEL:PORT" or "MODEL": a positive model number in decimal digits,
/// then everything after the first colon as the port (which may hold colons
/// itself, as "2:127.0.0.1:4533" does). Messages start with `option`. Never
/// throws.
DeviceReading ReadDevice(std::string_view text, std::string_view option);

/// Reads "key=value,key=value" into `conf` (empty text: nothing). Each key is
/// non-empty and free of blanks; a value may be empty but holds no comma.
/// Returns false, with a message starting with `option` in `error`, for a
/// malformed list. Never throws.
bool ReadDeviceConf(std::string_view text, std::string_view option, DeviceConf& conf,
                    std::string& error);

/// "model 2 at 127.0.0.1:4533", or "model 1" for a device without a port: how
/// messages name a device.
std::string DeviceName(const DeviceAddress& device);

}  // namespace varnolt
