#include "geodesy/topocentric.h"

#include <cmath>
#include <numbers>

namespace varnolt {

TopocentricLook LookAtPoint(const TGeoPosition& station, double x, double y, double z) {
  constexpr double kRadians = std::numbers::pi / 180;
  const TEarthPoint s = GeoToEarthPoint(station);
  const double dx = x - s.X;
  const double dy = y - s.Y;
  const double dz = z - s.Z;
  const double sinLat = std::sin(station.Lat * kRadians);
  const double cosLat = std::cos(station.Lat * kRadians);
  const double sinLon = std::sin(station.Lon * kRadians);
  const double cosLon = std::cos(station.Lon * kRadians);
  const double east = -sinLon * dx + cosLon * dy;
  const double north = -sinLat * (cosLon * dx + sinLon * dy) + cosLat * dz;
  const double up = cosLat * (cosLon * dx + sinLon * dy) + sinLat * dz;
  const double horizontal = std::hypot(east, north);
  // Within 1 mm of the normal the direction is rounding noise.
  double azimuth = horizontal > 1e-3 ? std::atan2(east, north) / kRadians : 0.0;
  if (azimuth < 0) azimuth += 360;
  // A tiny negative angle plus 360 rounds to 360 itself.
  if (azimuth >= 360) azimuth = 0;
  return {azimuth, std::atan2(up, horizontal) / kRadians, std::hypot(horizontal, up)};
}

double TopocentricAzimuth(const TGeoPosition& home, const TGeoPosition& remote) {
  const TEarthPoint r = GeoToEarthPoint(remote);
  return LookAtPoint(home, r.X, r.Y, r.Z).AzimuthDeg;
}

}  // namespace varnolt
