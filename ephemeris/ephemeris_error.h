// The one exception type of the ephemeris folder.
#pragma once

#include <stdexcept>

namespace varnolt {

/// A time or duration text that cannot be read, or an instant outside the
/// years the body positions hold for. The message names what is allowed.
class EphemerisError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace varnolt
