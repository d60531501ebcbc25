// A point on the ellipsoid and a point on the map.
#pragma once

namespace varnolt::map {

/// Geodetic latitude and longitude (degrees).
struct GeoPoint {
  double Lat, Lon;
};

/// A point of the azimuthal-equidistant plane centred on home (metres): X
/// east, Y north; its distance from the origin is the geodesic distance.
struct MapPoint {
  double X, Y;
};

}  // namespace varnolt::map
