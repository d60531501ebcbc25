// The path along the earth's surface between two positions, short and long,
// on the WGS-84 ellipsoid; heights are ignored.
#pragma once

namespace varnolt {

/// Bearings and lengths of both paths along the surface.
struct SurfacePath {
  double GcAzDeg;  ///< short path's bearing at home (degrees), in [0, 360)
  double GcDistM;  ///< short path's length (metres), the geodesic
  double LpAzDeg;  ///< long path's bearing (degrees), in [0, 360); 0 unless asked for
  double LpDistM;  ///< long path's length (metres); 0 unless asked for
  bool LpExact;    ///< the long path is the long geodesic's, not the estimate
};

/// The short path from GeographicLib's geodesic and, when `withLongPath`, the
/// long path: the long geodesic where it is one clear line (SolveLongGeodesic).
/// Elsewhere, under about 1,000 km and near the antipode, an estimate: the
/// bearing opposite the short path's, and the perimeter of the ellipse cut
/// by the plane through both points and the earth's centre minus the short
/// path. Latitudes and longitudes in degrees.
SurfacePath FindSurfacePath(double homeLat, double homeLon, double remoteLat, double remoteLon,
                            bool withLongPath);

/// Perimeter (metres) of the WGS-84 ellipsoid's section by a plane through
/// its centre whose normal makes the angle whose sine is `sinTilt` with the
/// polar axis (0: the equator, 1: a meridian).
double CentralSectionPerimeter(double sinTilt);

}  // namespace varnolt
