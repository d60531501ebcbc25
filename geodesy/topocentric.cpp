#include "geodesy/topocentric.h"

#include <cmath>
#include <numbers>

namespace varnolt {
namespace {

constexpr double kRadians = std::numbers::pi / 180;

/// Sines and cosines of a position's latitude and longitude, and its
/// earth-centred point on the WGS-84 ellipsoid (metres).
struct Placed {
  double SinLat, CosLat, SinLon, CosLon;
  double X, Y, Z;
};

// Plain double arithmetic with the ellipsoid's usual formulas: a pointing
// direction needs no more, and the window's wide earth model costs several
// times as much per call.
Placed Place(const TGeoPosition& pos) {
  Placed p{};
  p.SinLat = std::sin(pos.Lat * kRadians);
  p.CosLat = std::cos(pos.Lat * kRadians);
  p.SinLon = std::sin(pos.Lon * kRadians);
  p.CosLon = std::cos(pos.Lon * kRadians);
  const double n = EquatorRadius / std::sqrt(1 - EccentricitySq * p.SinLat * p.SinLat);
  const double across = (n + pos.Height) * p.CosLat;
  p.X = across * p.CosLon;
  p.Y = across * p.SinLon;
  p.Z = (n * (1 - EccentricitySq) + pos.Height) * p.SinLat;
  return p;
}

TopocentricLook Look(const Placed& s, double x, double y, double z) {
  const double dx = x - s.X;
  const double dy = y - s.Y;
  const double dz = z - s.Z;
  const double east = -s.SinLon * dx + s.CosLon * dy;
  const double toward = s.CosLon * dx + s.SinLon * dy;
  const double north = -s.SinLat * toward + s.CosLat * dz;
  const double up = s.CosLat * toward + s.SinLat * dz;
  const double horizontal = std::hypot(east, north);
  // Within 1 mm of the normal the direction is rounding noise.
  double azimuth = horizontal > 1e-3 ? std::atan2(east, north) / kRadians : 0.0;
  if (azimuth < 0) azimuth += 360;
  // A tiny negative angle plus 360 rounds to 360 itself.
  if (azimuth >= 360) azimuth = 0;
  return {azimuth, std::atan2(up, horizontal) / kRadians, std::hypot(horizontal, up)};
}

}  // namespace

TopocentricLook LookAtPoint(const TGeoPosition& station, double x, double y, double z) {
  return Look(Place(station), x, y, z);
}

double TopocentricAzimuth(const TGeoPosition& home, const TGeoPosition& remote) {
  const Placed r = Place(remote);
  return Look(Place(home), r.X, r.Y, r.Z).AzimuthDeg;
}

}  // namespace varnolt
