// A position as one shell word: LAT,LON[,HEIGHT] or LOCATOR[,HEIGHT].
#pragma once

#include <string>
#include <string_view>

#include "geodesy/geodesy.h"

namespace varnolt::cli {

/// The texts std::to_chars writes for a position's numbers, where the word
/// already holds them (ShortestTextAsRead); empty where it does not.
struct PositionTexts {
  std::string_view Lat, Lon, Height;  ///< views into the word
};

/// The outcome of ReadPosition.
struct PositionReading {
  bool Ok;
  TGeoPosition Position;  ///< degrees, degrees, metres above the ellipsoid; zero unless Ok
  std::string Error;  ///< empty when Ok, such as `home latitude "91" must lie between -90 and 90`
  PositionTexts Texts{};  ///< empty unless Ok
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
