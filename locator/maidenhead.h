// Maidenhead locators of 2, 4, 6, 8 and 10 characters, both ways: a locator
// to the centre and size of its cell, and a position to the locator of the
// cell that holds it. Exact: every result is the double nearest to the true
// value. Allocates nothing.
#pragma once

#include <string_view>

#include "numtext/short_text.h"

namespace varnolt {

/// Why a text is not a locator, or why a position has none, as UTF-8.
using LocatorError = ShortText<96>;

/// A locator as written: at most 10 characters.
using LocatorString = ShortText<10>;

/// The cell a locator names.
struct LocatorCell {
  double LatDeg;      ///< latitude of the centre (degrees), in (-90, 90)
  double LonDeg;      ///< longitude of the centre (degrees), in [-180, 180)
  double LatSizeDeg;  ///< height of the cell (degrees), 10 down to 1/5760
  double LonSizeDeg;  ///< width of the cell (degrees), 20 down to 1/2880
};

/// The outcome of ReadLocator.
struct LocatorReading {
  bool Ok;             ///< the text is a locator
  int Length;          ///< its characters, 2 to 10; 0 unless Ok
  LocatorCell Cell;    ///< all zero unless Ok
  LocatorError Error;  ///< empty when Ok, such as `character 6 "Y" must be a letter A to X`
};

/// The outcome of WriteLocator.
struct LocatorWriting {
  bool Ok;                ///< a locator was written
  LocatorString Locator;  ///< such as "JN56tr55aa"; empty unless Ok
  LocatorError Error;     ///< empty when Ok
};

/// Reads a locator of 2, 4, 6, 8 or 10 characters, in any case, with blanks,
/// tabs and line breaks around it ignored. `text` is UTF-8; positions in the
/// message count characters after the leading blanks, from 1.
LocatorReading ReadLocator(std::string_view text);

/// The longitude of `cell`'s centre counted east from 0 to 360 (degrees), for
/// a cell ReadLocator gave: the double nearest to the true value, which
/// `cell.LonDeg + 360` can miss by a rounding.
double EastLongitudeDeg(const LocatorCell& cell);

/// The locator of `length` characters (2, 4, 6, 8 or 10) of the cell holding
/// latitude `latDeg` (degrees, -90 to 90) and longitude `lonDeg` (degrees,
/// any finite value, reduced into [-180, 180)). A point on a grid line, or
/// less than half a nanodegree (5e-10 degree) south or west of it, belongs to
/// the cell north or east of the line, judged exactly on the double's value:
/// so the double nearest a line such as 1/24 degree, which no double is, and
/// the line written with 9 decimals both land in the cell the line starts.
/// Latitude 90 is in the top row; longitude 180, and less than half a
/// nanodegree below it, in field A. Written upper case for the field and
/// lower case for the letters of the third and fifth pairs. A bad length, a
/// latitude outside -90 to 90 and a value that is not finite give no
/// locator, with the reason, such as `latitude 91 is not within -90 to 90`.
LocatorWriting WriteLocator(double latDeg, double lonDeg, int length);

}  // namespace varnolt
