// The text of a locator box: whether the calculation can go on past it, and
// the position it gives its station's boxes. Typing and the calculation both
// ask here.
#pragma once

#include <QString>
#include <optional>

namespace varnolt {

/// A station's position as the window shows it.
struct StationPosition {
  long double Lat;  ///< (degrees)
  long double Lon;  ///< (degrees) east, from 0 to 360
};

/// Why the calculation cannot use a locator box holding `text`, such as
/// `a locator has 2, 4, 6, 8 or 10 characters, not 5`; empty for its start
/// text "------", a blank text and a locator. Converts nothing.
QString LocatorBoxProblem(const QString& text);

/// The centre of the cell a locator of 2, 4, 6, 8 or 10 characters names,
/// with blanks, tabs and line breaks around it ignored; nothing for any
/// other text. Six characters go through LocatorToLatLon, which sets
/// LocatorLat and LocatorLon; other lengths leave those two alone.
std::optional<StationPosition> LocatorBoxPosition(const QString& text);

}  // namespace varnolt
