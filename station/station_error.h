// The one exception the station layer throws.
#pragma once

#include <stdexcept>
#include <string>

namespace varnolt {

/// A device that failed. The message is our own, in plain words, and names
/// the device.
class StationError : public std::runtime_error {
 public:
  enum class Kind {
    kUnreachable,  ///< the device could not be opened
    kBadSetting,   ///< Hamlib knows no such model or configuration token or value
    kFailed,       ///< an open device refused or failed a command
  };

  StationError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind What() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace varnolt
