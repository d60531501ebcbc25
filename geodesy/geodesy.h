// The WGS-84 earth model and the azimuth, elevation and distance between two
// positions.
//
// Angles are degrees in the records and radians inside the functions; lengths
// are metres. Earth-centred axes: +X to latitude 0 / longitude 0, +Y to
// latitude 0 / longitude 90 east, +Z to the North Pole. Every named value is
// stored as a double; each step computes in the wide format.
#pragma once

#include "fpenv/floating_point_error.h"
#include "numtext/short_text.h"

namespace varnolt {

/// A geodetic position: degrees, degrees, metres above the ellipsoid.
struct TGeoPosition {
  double Lat, Lon, Height;
};

/// An earth-centred point (metres) with the radius of the ellipsoid at its
/// latitude and the outward ellipsoid normal there.
struct TEarthPoint {
  double X, Y, Z, Radius, NX, NY, NZ;
};

/// A vector in some earth-centred frame; Radius is carried along, unread.
struct TEarthVector {
  double X, Y, Z, Radius;
};

inline constexpr double EquatorRadius = 6378137.0;          ///< semi-major axis a, metres
inline constexpr double PolarRadius = 6356752.3;            ///< semi-minor axis b, metres
inline constexpr double EccentricitySq = 0.00669437999014;  ///< e², the WGS-84 value

/// Distance from the centre to the ellipsoid surface at geodetic latitude
/// `latRad`, metres.
double EllipsoidRadius(double latRad);

/// Geocentric latitude, radians in [-π/2, π/2], of geodetic latitude `latRad`.
double GeodeticToGeocentric(double latRad);

/// The earth-centred point of `pos`; the height is added along the normal.
TEarthPoint GeoToEarthPoint(const TGeoPosition& pos);

/// Straight-line distance between `p` and `q`, metres.
double PointDistance(const TEarthPoint& p, const TEarthPoint& q);

/// The remote position in home's frame: +X along home's geocentric
/// direction, +Y east and +Z north at home. Degrees and metres in.
TEarthVector RotateToHomeFrame(double remoteLat, double remoteLon, double remoteHeight,
                               double homeLat, double homeLon, double remoteRadius);

/// Unit vector from `q` to `p`, or the zero vector when they coincide.
TEarthVector UnitDifference(const TEarthPoint& p, const TEarthPoint& q);

/// "azimuth;elevation;distance;": degrees clockwise from north with 1 decimal
/// ("---.-" when the remote lies on home's geocentric radius), degrees above
/// home's horizon with 1 decimal, kilometres with 1 decimal. Large enough that
/// no field is ever cut.
using ResultText = ShortText<50>;
// Each angle field is at most "360.0;" or "-90.0;". The distance keeps its
// integer part whole, and FixedText writes only magnitudes below 2^120 in
// fixed form: at most 37 integer digits, then ";".
static_assert(ResultText::kCapacity == 6 + 6 + 37 + 1, "every field must fit whole");

/// Azimuth, elevation and straight-line distance from home to remote.
/// Throws FloatingPointError, delivering nothing, when the arithmetic faults
/// (an infinite input, points too far apart for a double).
ResultText CalcAzElDist(double homeLat, double homeLon, double homeHeight, double remoteLat,
                        double remoteLon, double remoteHeight);

}  // namespace varnolt
