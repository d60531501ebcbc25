// Direction and distance of any point seen from a station, about the
// station's ellipsoid normal (east-north-up).
//
// The window's azimuth is taken about home's geocentric radius instead; this
// one is what an antenna on a level mount points at. It computes in double.
#pragma once

#include "geodesy/geodesy.h"

namespace varnolt {

/// A point seen from a station.
struct TopocentricLook {
  double AzimuthDeg;    ///< degrees clockwise from north, in [0, 360); 0 within 1 mm of the normal
  double ElevationDeg;  ///< degrees above the plane normal to the ellipsoid normal, in [-90, 90]
  double DistanceM;     ///< straight-line distance (metres)
};

/// A station placed once for many looks from it: the sines and cosines of
/// its latitude and longitude, and its earth-centred point (metres).
struct StationFrame {
  double SinLat, CosLat, SinLon, CosLon;
  double X, Y, Z;
};

/// `station` (degrees, degrees, metres above the ellipsoid) placed by the
/// usual WGS-84 formulas in double.
StationFrame FrameOf(const TGeoPosition& station);

/// The earth-centred point (metres; Radius left 0) of `pos` (degrees,
/// degrees, metres above the ellipsoid) by the usual WGS-84 formulas in
/// double: the place LookAtPoint looks from.
TEarthVector EarthCentred(const TGeoPosition& pos);

/// The earth-centred point (`x`, `y`, `z`, metres) seen from `station`
/// (degrees, degrees, metres above the ellipsoid). Throws nothing; for an
/// infinite or NaN input the fields have no meaning.
TopocentricLook LookAtPoint(const TGeoPosition& station, double x, double y, double z);

/// LookAtPoint from a station placed by FrameOf: the same numbers.
TopocentricLook LookAtPointFrom(const StationFrame& station, double x, double y, double z);

/// Azimuth (degrees in [0, 360), clockwise from north) from `home` to `remote`
/// about home's ellipsoid normal; 0 when remote lies within 1 mm of that
/// normal. Both positions in degrees, degrees, metres above the ellipsoid.
/// Throws nothing.
double TopocentricAzimuth(const TGeoPosition& home, const TGeoPosition& remote);

}  // namespace varnolt
