// The text of a locator box: whether the calculation can go on past it, and
// the position it gives its station's boxes. Typing and the calculation both
// ask here. The remote box may also name the Moon or the Sun.
#pragma once

#include <QString>
#include <optional>

#include "ephemeris/body_position.h"
#include "numtext/short_text.h"

namespace varnolt {

/// A coordinate box's text: long enough for the shortest text of any double.
using CoordinateText = ShortText<24>;

/// The texts a locator box writes into its station's boxes.
struct CentreTexts {
  CoordinateText Lat;  ///< (degrees)
  CoordinateText Lon;  ///< (degrees) east, from 0 to 360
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
/// with blanks, tabs and line breaks around it ignored, as its station's
/// boxes show it; nothing for any other text. Up to six characters it has 4
/// decimals, and six characters go through LocatorToLatLon, which sets
/// LocatorLat and LocatorLon; other lengths leave those two alone. Eight and
/// ten characters name cells of about 200 m and 10 m, finer than 4 decimals:
/// each is the shortest text that reads back as the double nearest the
/// centre, the longitude taken from 0 to 360 before it is rounded.
std::optional<CentreTexts> LocatorBoxCentre(const QString& text);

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
