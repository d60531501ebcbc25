/*
 * Converts between geographic points and metres on a flat map around home, handing both directions
 * to GeographicLib; the constructor also measures how far away the antipode is.
 */
#include "map/projection.h"

#include <GeographicLib/Math.hpp>

namespace varnolt::map {

HomeProjection::HomeProjection(double lat, double lon)
    : home_{lat, lon}, projection_(GeographicLib::Geodesic::WGS84()), antipodeM_(0) {
  GeographicLib::Geodesic::WGS84().Inverse(lat, lon, -lat, lon + 180, antipodeM_);
}

MapPoint HomeProjection::Forward(GeoPoint p) const {
  MapPoint m{};
  double azimuth = 0, scale = 0;
  projection_.Forward(home_.Lat, home_.Lon, p.Lat, p.Lon, m.X, m.Y, azimuth, scale);
  return m;
}

GeoPoint HomeProjection::Reverse(MapPoint m) const {
  GeoPoint p{};
  double azimuth = 0, scale = 0;
  projection_.Reverse(home_.Lat, home_.Lon, m.X, m.Y, p.Lat, p.Lon, azimuth, scale);
  return p;
}

MapPoint HomeProjection::Polar(double azimuthDeg, double distanceM) {
  double sinAz = 0, cosAz = 0;
  // Bearings run clockwise from north, so the sine goes to X and the cosine to Y: 90 degrees at
  // 1000 m gives (1000, 0).
  GeographicLib::Math::sincosd(azimuthDeg, sinAz, cosAz);
  return {distanceM * sinAz, distanceM * cosAz};
}

}  // namespace varnolt::map
