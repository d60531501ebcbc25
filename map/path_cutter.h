// Paths on the map, cut where they leave it: at the edge of a zoomed map, and
// where a path crosses the antipode's ring and would jump across the map.
#pragma once

#include <span>
#include <vector>

#include "map/geo_point.h"
#include "map/projection.h"

namespace varnolt::map {

/// Projects paths and collects their visible pieces as polylines.
///
/// A segment whose ends land more than 1/256 of the view's radius apart is
/// halved along the ellipsoid until its pieces are shorter; a piece still
/// longer after 12 halvings spans the antipode's ring, whose two sides are
/// far apart on the map, and is left out. Every piece is then cut at the
/// circle of the view's radius about home.
class PathCutter {
 public:
  /// Collects into `out`; `viewRadiusM` is the map's radius (metres).
  PathCutter(const HomeProjection& projection, double viewRadiusM,
             std::vector<std::vector<MapPoint>>& out);

  /// Adds the path through `points`, each joined to the next by the shortest
  /// way along the ellipsoid's surface.
  void AddGeoPath(std::span<const GeoPoint> points);

  /// Adds the path through points already on the map, joined by straight
  /// lines.
  void AddMapPath(std::span<const MapPoint> points);

 private:
  void Halve(GeoPoint a, MapPoint pa, GeoPoint b, MapPoint pb, int depth);
  void LineTo(MapPoint p, MapPoint q);
  void Break();

  const HomeProjection& projection_;
  double radius_;
  double maxStep_;
  std::vector<std::vector<MapPoint>>& out_;
  std::vector<MapPoint> piece_;
};

/// The point halfway between `a` and `b` along the ellipsoid's normals: close
/// to the geodesic's midpoint for points a few hundred kilometres apart, and
/// well-defined at the poles and across longitude 180.
GeoPoint NormalMidpoint(GeoPoint a, GeoPoint b);

}  // namespace varnolt::map
