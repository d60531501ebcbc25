/*
 * Models the earth as an ellipsoid and turns latitude, longitude and height into earth-centred
 * points, with the distance, rotation and direction between them. TermsOfLatitude gathers what
 * depends on latitude alone, and EarthPointAt adds longitude and height, so one set of terms can
 * serve several points. Products are formed in the wide format and stored as doubles at chosen
 * steps; moving such a step can change the last bits of a result. Nothing here checks for faults,
 * which is left to the callers.
 */
#include <cmath>

#include "geodesy/geodesy.h"
#include "geodesy/latitude_terms.h"
#include "geodesy/wide_constants.h"

namespace varnolt {

namespace {

// EllipsoidRadius from the cosine and sine of the latitude.
double RadiusAt(double cosLat, double sinLat) {
  const Wide a = EquatorRadius;
  const Wide b = PolarRadius;
  // These four products are rounded to double before being squared in the wide format. At the
  // equator (cosine 1, sine 0) the quotient is a^4 / a^2 and the radius a; at a pole it is b.
  const double t1 = (a * a) * cosLat;
  const double t2 = (b * b) * sinLat;
  const double t3 = a * cosLat;
  const double t4 = b * sinLat;
  const Wide w1 = t1, w2 = t2, w3 = t3, w4 = t4;
  return std::sqrt((w1 * w1 + w2 * w2) / (w3 * w3 + w4 * w4));
}

}  // namespace

double EllipsoidRadius(double latRad) {
  const double cosLat = std::cos(static_cast<Wide>(latRad));
  const double sinLat = std::sin(static_cast<Wide>(latRad));
  return RadiusAt(cosLat, sinLat);
}

double GeodeticToGeocentric(double latRad) {
  const double t = std::tan(static_cast<Wide>(latRad));
  // The geocentric tangent is the geodetic one times 1 - e². The result changes sign with the
  // latitude, which TurnOf relies on.
  return std::atan2(t * (1.0L - EccentricitySq), 1.0L);
}

LatitudeTerms TermsOfLatitude(double latDegrees) {
  const double lat = latDegrees * kPi / 180;
  const double cosLat = std::cos(static_cast<Wide>(lat));
  const double sinLat = std::sin(static_cast<Wide>(lat));
  const double radius = RadiusAt(cosLat, sinLat);
  const double psi = GeodeticToGeocentric(lat);
  // Both angles are needed: psi places the point on the surface, while lat gives the direction of
  // the normal there.
  const double cosPsi = std::cos(static_cast<Wide>(psi));
  const double sinPsi = std::sin(static_cast<Wide>(psi));
  return {lat, radius, cosPsi, sinPsi, cosLat, sinLat};
}

TEarthPoint EarthPointAt(const LatitudeTerms& terms, double lonDegrees, double height) {
  const double lon = lonDegrees * kPi / 180;
  const double cosLon = std::cos(static_cast<Wide>(lon));
  const double sinLon = std::sin(static_cast<Wide>(lon));
  const Wide radius = terms.Radius;
  const double x0 = (radius * cosLon) * terms.CosPsi;
  const double y0 = (radius * sinLon) * terms.CosPsi;
  const double z0 = radius * terms.SinPsi;
  const double nx = static_cast<Wide>(terms.CosLat) * cosLon;
  const double ny = static_cast<Wide>(terms.CosLat) * sinLon;
  const double nz = terms.SinLat;
  const Wide wideHeight = height;
  // Height is added along the ellipsoid normal, not along the line from the earth's centre. At
  // latitude 0, longitude 90 and height 100 the normal is about (0, 1, 0), so Y is the equator
  // radius plus 100.
  return {Narrow(wideHeight * nx + x0),
          Narrow(wideHeight * ny + y0),
          Narrow(wideHeight * nz + z0),
          terms.Radius,
          nx,
          ny,
          nz};
}

TEarthPoint GeoToEarthPoint(const TGeoPosition& pos) {
  return EarthPointAt(TermsOfLatitude(pos.Lat), pos.Lon, pos.Height);
}

double PointDistance(const TEarthPoint& p, const TEarthPoint& q) {
  const double dx = static_cast<Wide>(p.X) - q.X;
  const double dy = static_cast<Wide>(p.Y) - q.Y;
  const double dz = static_cast<Wide>(p.Z) - q.Z;
  const Wide wx = dx, wy = dy, wz = dz;
  return std::sqrt(wx * wx + wy * wy + wz * wz);
}

HomeTurn TurnOfHome(double homeLat) {
  // The turn is by minus home's geocentric latitude, which brings home's surface point down onto
  // the equator plane.
  const double g = GeodeticToGeocentric(-static_cast<Wide>(homeLat) * kPi / 180);
  const double cosG = std::cos(static_cast<Wide>(g));
  const double sinG = std::sin(static_cast<Wide>(g));
  return {cosG, sinG};
}

// Gives TurnOfHome's result without new trigonometry: for the negated angle the cosine is the same
// and the sine changes sign.
HomeTurn TurnOf(const LatitudeTerms& home) { return {home.CosPsi, -home.SinPsi}; }

TEarthVector RotateToHomeFrame(const LatitudeTerms& remote, double remoteLon, double remoteHeight,
                               double homeLon, const HomeTurn& turn, double remoteRadius) {
  // Puts home on the zero meridian. The difference needs no wrapping, since only its sine and
  // cosine are used: 170 - (-170) = 340 acts as -20.
  const double turnedLon = static_cast<Wide>(remoteLon) - homeLon;
  const TEarthPoint p = EarthPointAt(remote, turnedLon, remoteHeight);
  const Wide x = p.X, z = p.Z;
  // A rotation about the Y axis, so Y passes through unchanged. remoteRadius is only carried
  // along.
  return {Narrow(x * turn.CosG - z * turn.SinG), p.Y, Narrow(x * turn.SinG + z * turn.CosG),
          remoteRadius};
}

TEarthVector RotateToHomeFrame(double remoteLat, double remoteLon, double remoteHeight,
                               double homeLat, double homeLon, double remoteRadius) {
  return RotateToHomeFrame(TermsOfLatitude(remoteLat), remoteLon, remoteHeight, homeLon,
                           TurnOfHome(homeLat), remoteRadius);
}

TEarthVector UnitDifference(const TEarthPoint& p, const TEarthPoint& q) {
  const double dx = static_cast<Wide>(p.X) - q.X;
  const double dy = static_cast<Wide>(p.Y) - q.Y;
  const double dz = static_cast<Wide>(p.Z) - q.Z;
  const Wide wx = dx, wy = dy, wz = dz;
  // Unlike in PointDistance, the sum is stored as a double, so it overflows once the points are
  // more than about 1.3e154 apart.
  const double s = wx * wx + wy * wy + wz * wz;
  // Avoids 0 / 0 for coincident points; callers get a zero vector instead of a unit one.
  if (s == 0.0) return {0.0, 0.0, 0.0, 0.0};
  const double n = std::sqrt(static_cast<Wide>(s));
  return {Narrow(wx / n), Narrow(wy / n), Narrow(wz / n), 0.0};
}

}  // namespace varnolt
