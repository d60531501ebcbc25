// Home, the remotes, the instant and the radius turned into a scene.
#pragma once

#include <string>
#include <vector>

#include "ephemeris/utc_instant.h"
#include "map/geo_point.h"
#include "map/gshhg.h"
#include "map/projection.h"
#include "map/scene.h"

namespace varnolt::map {

/// A remote station, with its long path as the surface path gives it.
struct MapRemote {
  GeoPoint At;
  std::string Label;  ///< UTF-8, drawn beside its marker
  double LpAzDeg;     ///< long path's bearing at home (degrees)
  double LpDistM;     ///< long path's length (metres); 0 draws no long path
};

/// A satellite as its callers worked it out: the point under it at the
/// map's instant, its height, and its ground track.
struct MapSatellite {
  GeoPoint At;
  double HeightM;     ///< above the ellipsoid (metres); the footprint's size
  std::string Label;  ///< UTF-8, drawn beside its marker; empty: none
  /// The points under it in time order, each joined to the next by the
  /// shortest way: close enough together that this follows the track.
  std::vector<GeoPoint> Track;
};

/// The half side of the square holding the map and the labels around it,
/// in map radii.
inline constexpr double kExtentPerRadius = 1.13;

enum class MapGrid { None, Fields, Graticule };

struct MapRequest {
  GeoPoint Home;
  std::vector<MapRemote> Remotes;
  UtcInstant Time;  ///< the Sun's and the Moon's, from 1900 to 2100
  double RadiusM;   ///< the map's edge (metres); 0 or beyond the antipode: the whole earth
  MapGrid Grid;
  bool Greyline;
  const Shorelines* Coast;  ///< nullptr: no coastlines
  std::vector<MapSatellite> Satellites;
};

/// The map's edge for `requested` (metres; 0 for the whole earth).
double ViewRadiusM(const HomeProjection& projection, double requested);

/// The scene of `request`: the earth's disc, the night side, the grid,
/// distance rings (a round step giving up to 20) with labels, the
/// coastlines, the rim with bearing ticks every 10 degrees labelled every
/// 30, the greyline, each remote's long path (dashed by the painters) and
/// short path, each satellite's footprint (Footprint()) and ground track
/// (dashed by the painters), the points under the Sun and the Moon, home,
/// the remotes and the satellites, and the legend. Lines are cut at the
/// map's edge and where they cross the antipode's ring (PathCutter). Throws EphemerisError for an
/// instant outside 1900-2100.
Scene BuildScene(const MapRequest& request);

/// The bearing (degrees, [0, 360)), distance (metres) and position of the
/// point at `p`.
struct PointInfo {
  double BearingDeg;
  double DistanceM;
  GeoPoint At;
};

PointInfo DescribePoint(const HomeProjection& projection, MapPoint p);

}  // namespace varnolt::map
