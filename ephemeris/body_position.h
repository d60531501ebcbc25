// Where the Moon and the Sun are in the earth-fixed frame at a UTC instant.
//
// ERFA's series (Moon98 for the Moon, the Earth of Epv00 for the Sun) in the
// celestial frame, turned into the earth-fixed frame with UT1 taken as UTC
// (under a second, up to 14 arcseconds along the equator) and no polar motion
// (under 1 arcsecond). Geometric positions of the centres: no light time, no
// aberration, no refraction. ERFA bounds Moon98's worst case over 1950-2100
// at about 18 arcseconds in direction and 32 km in distance; against JPL's
// DE431 the tests' instants from 1900 to 2100 hold within 0.005 degrees and
// 10 km, the Sun within 0.01 degrees and 5 km. Before 1960 UTC is not defined
// and TT is taken as UTC + 32.184 s: the real difference then (delta T, about
// -3 to +33 s) adds up to about 20 arcseconds to the Moon's direction.
//
// Precession-nutation and the Sun's series change slowly and cost ten times
// the Moon's: they are computed once a day of TT and interpolated, which
// moves a direction by at most 2e-6 degrees (0.007 arcseconds) and the Sun's
// distance by under 100 m. Each thread keeps the last few days it used, so
// steps in a row cost the Moon's series and the earth's rotation alone; a
// result depends only on its instant.
#pragma once

#include <optional>
#include <string_view>

#include "ephemeris/utc_instant.h"
#include "geodesy/geodesy.h"

namespace varnolt {

enum class Body { Moon, Sun };

/// A body's centre in the earth-centred, earth-fixed frame (the axes of
/// geodesy.h): position in metres, velocity in metres per second as seen
/// turning with the earth.
struct BodyState {
  double X, Y, Z;
  double VX, VY, VZ;
};

/// The first and last instants positions are computed for:
/// 1900-01-01T00:00:00Z and 2100-12-31T23:59:59.999Z.
inline constexpr UtcInstant kFirstBodyInstant{-2208988800, 0};
inline constexpr UtcInstant kLastBodyInstant{4133980799, 999};

/// "moon" or "sun" in any case, blanks around the word ignored; nothing for
/// any other text.
std::optional<Body> BodyFromName(std::string_view text);

/// "moon" or "sun".
std::string_view BodyName(Body body);

/// The body's state at `t`. Throws EphemerisError for an instant before
/// kFirstBodyInstant or after kLastBodyInstant.
BodyState BodyAt(Body body, UtcInstant t);

/// The geodetic point under the body: latitude (degrees, [-90, 90]),
/// longitude (degrees, (-180, 180]) and height above the ellipsoid (metres).
TGeoPosition SubPoint(const BodyState& state);

}  // namespace varnolt
