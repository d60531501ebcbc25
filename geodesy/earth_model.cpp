#include <cmath>

#include "geodesy/geodesy.h"
#include "geodesy/wide_constants.h"

namespace varnolt {

double EllipsoidRadius(double latRad) {
  const double cosLat = std::cos(static_cast<Wide>(latRad));
  const double sinLat = std::sin(static_cast<Wide>(latRad));
  const Wide a = EquatorRadius;
  const Wide b = PolarRadius;
  const double t1 = (a * a) * cosLat;
  const double t2 = (b * b) * sinLat;
  const double t3 = a * cosLat;
  const double t4 = b * sinLat;
  const Wide w1 = t1, w2 = t2, w3 = t3, w4 = t4;
  return std::sqrt((w1 * w1 + w2 * w2) / (w3 * w3 + w4 * w4));
}

double GeodeticToGeocentric(double latRad) {
  const double t = std::tan(static_cast<Wide>(latRad));
  return std::atan2(t * (1.0L - EccentricitySq), 1.0L);
}

TEarthPoint GeoToEarthPoint(const TGeoPosition& pos) {
  const double lat = pos.Lat * kPi / 180;
  const double lon = pos.Lon * kPi / 180;
  const double radius = EllipsoidRadius(lat);
  const double psi = GeodeticToGeocentric(lat);
  const double cosLon = std::cos(static_cast<Wide>(lon));
  const double sinLon = std::sin(static_cast<Wide>(lon));
  const double cosPsi = std::cos(static_cast<Wide>(psi));
  const double sinPsi = std::sin(static_cast<Wide>(psi));
  const double x0 = (static_cast<Wide>(radius) * cosLon) * cosPsi;
  const double y0 = (static_cast<Wide>(radius) * sinLon) * cosPsi;
  const double z0 = static_cast<Wide>(radius) * sinPsi;
  const double cosLat = std::cos(static_cast<Wide>(lat));
  const double sinLat = std::sin(static_cast<Wide>(lat));
  const double nx = static_cast<Wide>(cosLat) * cosLon;
  const double ny = static_cast<Wide>(cosLat) * sinLon;
  const double nz = sinLat;
  const Wide height = pos.Height;
  return {Narrow(height * nx + x0),
          Narrow(height * ny + y0),
          Narrow(height * nz + z0),
          radius,
          nx,
          ny,
          nz};
}

double PointDistance(const TEarthPoint& p, const TEarthPoint& q) {
  const double dx = static_cast<Wide>(p.X) - q.X;
  const double dy = static_cast<Wide>(p.Y) - q.Y;
  const double dz = static_cast<Wide>(p.Z) - q.Z;
  const Wide wx = dx, wy = dy, wz = dz;
  return std::sqrt(wx * wx + wy * wy + wz * wz);
}

TEarthVector RotateToHomeFrame(double remoteLat, double remoteLon, double remoteHeight,
                               double homeLat, double homeLon, double remoteRadius) {
  const double turnedLon = static_cast<Wide>(remoteLon) - homeLon;
  const TEarthPoint p = GeoToEarthPoint({remoteLat, turnedLon, remoteHeight});
  const double g = GeodeticToGeocentric(-static_cast<Wide>(homeLat) * kPi / 180);
  const double cosG = std::cos(static_cast<Wide>(g));
  const double sinG = std::sin(static_cast<Wide>(g));
  const Wide x = p.X, z = p.Z;
  return {Narrow(x * cosG - z * sinG), p.Y, Narrow(x * sinG + z * cosG), remoteRadius};
}

TEarthVector UnitDifference(const TEarthPoint& p, const TEarthPoint& q) {
  const double dx = static_cast<Wide>(p.X) - q.X;
  const double dy = static_cast<Wide>(p.Y) - q.Y;
  const double dz = static_cast<Wide>(p.Z) - q.Z;
  const Wide wx = dx, wy = dy, wz = dz;
  const double s = wx * wx + wy * wy + wz * wz;
  if (s == 0.0) return {0.0, 0.0, 0.0, 0.0};
  const double n = std::sqrt(static_cast<Wide>(s));
  return {Narrow(wx / n), Narrow(wy / n), Narrow(wz / n), 0.0};
}

}  // namespace varnolt
