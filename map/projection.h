// The azimuthal-equidistant projection centred on home, on WGS-84.
#pragma once

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>

#include "map/geo_point.h"

namespace varnolt::map {

/// GeographicLib's AzimuthalEquidistant about one centre: a point's
/// distance from the origin is its geodesic distance from home and its
/// direction is the geodesic's bearing at home, both as exact as
/// GeographicLib's geodesic (15 nm).
class HomeProjection {
 public:
  /// Home at latitude `lat` and longitude `lon` (degrees).
  HomeProjection(double lat, double lon);

  GeoPoint Home() const { return home_; }

  /// The point of the map where `p` lies (metres).
  MapPoint Forward(GeoPoint p) const;

  /// The point of the ellipsoid at `m` (metres from home on the map).
  GeoPoint Reverse(MapPoint m) const;

  /// The map's point at bearing `azimuthDeg` (degrees) and `distanceM`
  /// (metres) from home: where the geodesic that leaves home at that bearing
  /// is after that distance, up to the antipode.
  static MapPoint Polar(double azimuthDeg, double distanceM);

  /// Distance from home to its antipode (metres): the whole earth's radius
  /// on this map, about 20,004 km.
  double AntipodeDistanceM() const { return antipodeM_; }

 private:
  GeoPoint home_;
  GeographicLib::AzimuthalEquidistant projection_;
  double antipodeM_;
};

}  // namespace varnolt::map
