// Six-character Maidenhead locators to the centre of their subsquare.
#pragma once

#include <cstdint>

#include "numtext/short_text.h"

namespace varnolt {

/// Latitude, degrees, of the most recent conversion; 0 at start.
extern double LocatorLat;
/// Longitude, degrees east from 0 to 360, of the most recent conversion; 0 at
/// start.
extern double LocatorLon;

/// The code of the first character when it lies from "0" to "Z", else 0.
std::uint8_t LocatorCharValue(const ShortText<1>& c);

/// Converts a well-formed locator (field letters "A"-"R", square digits,
/// subsquare letters "A"-"X"; small letters accepted) into LocatorLat and
/// LocatorLon and returns true. Any other text leaves both unchanged and
/// returns false.
bool LocatorToLatLon(const ShortText<8>& locator);

}  // namespace varnolt
