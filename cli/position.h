// A position as one shell word: LAT,LON[,HEIGHT] or LOCATOR[,HEIGHT].
#pragma once

#include <string>
#include <string_view>

#include "fpenv/wide.h"
#include "geodesy/geodesy.h"

namespace varnolt::cli {

/// A number of a word as it was read, for ShortestTextAsRead when it is
/// written: the word then often holds its shortest text already.
struct NumberAsRead {
  std::string_view Text;  ///< a view into the word; empty: none
  Wide Read = 0;          ///< ParseNumber's value of Text
};

/// A position's numbers as read; none for a locator's.
struct PositionAsRead {
  NumberAsRead Lat, Lon, Height;
};

/// The outcome of ReadPosition.
struct PositionReading {
  bool Ok;
  TGeoPosition Position;  ///< degrees, degrees, metres above the ellipsoid; zero unless Ok
  std::string Error;  ///< empty when Ok, such as `home latitude "91" must lie between -90 and 90`
  PositionAsRead AsRead{};  ///< its numbers as read, when Ok
};

/// Whether `word` is read as a locator rather than as numbers: it starts with
/// a letter A to Z in any case. Never throws.
bool StartsLikeLocator(std::string_view word);

/// Reads `word`, a locator (its cell's centre) or a latitude and longitude in
/// decimal degrees, optionally followed by ",HEIGHT" (metres, default 0).
/// Each number is read as the window reads a box: whole, stored as a double,
/// finite, and a latitude from -90 to 90. Messages start with `field`
/// ("home", "remote"; may be empty). Never throws.
PositionReading ReadPosition(std::string_view word, std::string_view field);

/// ReadPosition for a station, which must be on the earth: "moon" or "sun"
/// gives a message saying so, naming `station` ("home", "DX"). Never throws.
PositionReading ReadStation(std::string_view word, std::string_view field,
                            std::string_view station);

}  // namespace varnolt::cli
