// The text of a locator box: whether the calculation can go on past it, and
// the position it gives its station's boxes. Typing and the calculation both
// ask here. The remote box may also name the Moon or the Sun.
#pragma once

#include <QString>
#include <optional>

#include "ephemeris/body_position.h"

namespace varnolt {

/// A station's position as the window shows it.
struct StationPosition {
  long double Lat;  ///< (degrees)
  long double Lon;  ///< (degrees) east, from 0 to 360
};

/// The station a locator box belongs to: only the remote may be a body.
enum class Station { kHome, kRemote };

/// Why the calculation cannot use `station`'s locator box holding `text`,
/// such as `a locator has 2, 4, 6, 8 or 10 characters, not 5`; empty for its
/// start text "------", a blank text, a locator and, in the remote box,
/// "MOON" or "SUN". Converts nothing.
QString LocatorBoxProblem(const QString& text, Station station);

/// The body a locator box names: "MOON" or "SUN" in any case, blanks around
/// the word ignored; nothing for any other text.
std::optional<Body> LocatorBoxBody(const QString& text);

/// The centre of the cell a locator of 2, 4, 6, 8 or 10 characters names,
/// with blanks, tabs and line breaks around it ignored; nothing for any
/// other text. Six characters go through LocatorToLatLon, which sets
/// LocatorLat and LocatorLon; other lengths leave those two alone.
std::optional<StationPosition> LocatorBoxPosition(const QString& text);

/// The remote boxes' texts for the point under the body in `state`.
struct SubPointTexts {
  QString Lat;     ///< (degrees) 4 decimals
  QString Lon;     ///< (degrees) east, from 0 to 360, 4 decimals
  QString Height;  ///< (metres) above the ellipsoid, no decimals
};

/// Where the body in `state` stands overhead, as the remote boxes show it.
/// Throws FloatingPointError only for a state that is not finite.
SubPointTexts BodySubPointTexts(const BodyState& state);

}  // namespace varnolt
