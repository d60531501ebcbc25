// The one exception the map's folder throws: a message ready for the user.
#pragma once

#include <stdexcept>

namespace varnolt::map {

/// A map that cannot be drawn as asked, or a shoreline file that cannot be read.
class MapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace varnolt::map
