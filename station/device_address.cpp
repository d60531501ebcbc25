/*
 * Turns the text of a device option into a model, port and configuration pairs, and a device back
 * into a name for messages. ReadDevice leaves the configuration empty, since ReadDeviceConf reads
 * it from a text of its own. Both quote the whole option text when they refuse it.
 */
#include "station/device_address.h"

#include <charconv>

#include "station/number_text.h"

namespace varnolt {
namespace {

std::string Quoted(std::string_view option, std::string_view text) {
  return std::string(option) + " \"" + std::string(text) + "\"";
}

}  // namespace

DeviceReading ReadDevice(std::string_view text, std::string_view option) {
  DeviceReading reading{false, {}, {}};
  const std::size_t colon = text.find(':');
  const std::string_view model = text.substr(0, colon);
  int number = 0;
  // Parsing stops at the first character that is no digit, so the check of `end` refuses "2x" and
  // " 2". "-3" does parse and falls to `number <= 0`, and a number too large for int sets `error`.
  const auto [end, error] = std::from_chars(model.data(), model.data() + model.size(), number);
  if (model.empty() || error != std::errc() || end != model.data() + model.size() || number <= 0) {
    reading.Error = Quoted(option, text) +
                    ": the model must be a positive Hamlib model number, as in 2:127.0.0.1:4533 "
                    "(varnolt-cli rotators and varnolt-cli rigs list them)";
    return reading;
  }
  reading.Ok = true;
  reading.Device.Model = number;
  if (colon != std::string_view::npos) reading.Device.Port = std::string(text.substr(colon + 1));
  return reading;
}

bool ReadDeviceConf(std::string_view text, std::string_view option, DeviceConf& conf,
                    std::string& error) {
  conf.clear();
  if (text.empty()) return true;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // For the last item `comma` is npos, and the huge count that results is cut by substr to the
    // rest of the text.
    const std::string_view item = text.substr(start, comma - start);
    const std::size_t equals = item.find('=');
    const std::string_view key = item.substr(0, equals);
    if (equals == std::string_view::npos || key.empty() ||
        key.find_first_of(" \t") != std::string_view::npos) {
      error = Quoted(option, text) + ": \"" + std::string(item) +
              "\" must be key=value, as in serial_speed=9600,timeout=2000";
      return false;
    }
    // Only the first equals sign splits, so "a=b=c" gives key "a" and value "b=c". After a
    // trailing comma the next item is empty and refused, with the earlier pairs still in `conf`.
    conf.emplace_back(key, item.substr(equals + 1));
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

std::string DeviceName(const DeviceAddress& device) {
  std::string name = "model " + NumberText(static_cast<long long>(device.Model));
  if (!device.Port.empty()) name += " at " + device.Port;
  return name;
}

}  // namespace varnolt
