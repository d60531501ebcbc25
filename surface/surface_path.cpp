#include "surface/surface_path.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>
#include <cmath>
#include <optional>

#include "surface/long_geodesic.h"

namespace varnolt {
namespace {

using GeographicLib::Geodesic;
using GeographicLib::Math;

struct Vector {
  double x, y, z;
};

Vector Cross(const Vector& p, const Vector& q) {
  return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}

double Dot(const Vector& p, const Vector& q) { return p.x * q.x + p.y * q.y + p.z * q.z; }

Vector SurfacePoint(double lat, double lon) {
  Vector p{};
  GeographicLib::Geocentric::WGS84().Forward(lat, lon, 0, p.x, p.y, p.z);
  return p;
}

// Points closer than this angle (radians) to the same or opposite direction
// from the centre span no plane; the short path's start direction does.
constexpr double kCollinear = 1e-12;

// The plane through the centre, home and the start direction `azDeg`.
Vector NormalAlongBearing(double lat, double lon, double azDeg) {
  double sinLat, cosLat, sinLon, cosLon, sinAz, cosAz;
  Math::sincosd(lat, sinLat, cosLat);
  Math::sincosd(lon, sinLon, cosLon);
  Math::sincosd(azDeg, sinAz, cosAz);
  const Vector up{cosLat * cosLon, cosLat * sinLon, sinLat};
  const Vector along{-sinAz * sinLon - cosAz * sinLat * cosLon,
                     sinAz * cosLon - cosAz * sinLat * sinLon, cosAz * cosLat};
  return Cross(up, along);
}

// The bearing opposite the short path's, and the perimeter of the ellipse
// through both points and the centre less the short path.
LongGeodesic EstimateLongPath(double homeLat, double homeLon, double remoteLat, double remoteLon,
                              const SurfacePath& path) {
  const Vector home = SurfacePoint(homeLat, homeLon);
  const Vector remote = SurfacePoint(remoteLat, remoteLon);
  Vector normal = Cross(home, remote);
  if (Dot(normal, normal) <= kCollinear * kCollinear * Dot(home, home) * Dot(remote, remote)) {
    normal = NormalAlongBearing(homeLat, homeLon, path.GcAzDeg);
  }
  const double sinTilt =
      std::sqrt((normal.x * normal.x + normal.y * normal.y) / Dot(normal, normal));
  return {std::fmod(path.GcAzDeg + 180, 360.0), CentralSectionPerimeter(sinTilt) - path.GcDistM};
}

}  // namespace

double CentralSectionPerimeter(double sinTilt) {
  const Geodesic& earth = Geodesic::WGS84();
  const double a = earth.EquatorialRadius();
  const double f = earth.Flattening();
  const double secondEccentricitySq = f * (2 - f) / ((1 - f) * (1 - f));
  // The section's axes: a along the equator, and towards the tilt a radius
  // between the ellipsoid's a and b.
  const double minor = a / std::sqrt(1 + secondEccentricitySq * sinTilt * sinTilt);
  const double ratio = (a - minor) / (a + minor);
  const double h = ratio * ratio;
  // Gauss-Kummer: h is at most 3e-6, so the first term left out is below 1e-30.
  return Math::pi() * (a + minor) *
         (1 + h * (1.0 / 4 + h * (1.0 / 64 + h * (1.0 / 256 + h * (25.0 / 16384)))));
}

SurfacePath FindSurfacePath(double homeLat, double homeLon, double remoteLat, double remoteLon,
                            bool withLongPath) {
  SurfacePath path{0, 0, 0, 0, false};
  double azi1 = 0, azi2 = 0, reduced = 0, scale = 0, scaleBack = 0;
  Geodesic::WGS84().Inverse(homeLat, homeLon, remoteLat, remoteLon, path.GcDistM, azi1, azi2,
                            reduced, scale, scaleBack);
  path.GcAzDeg = azi1 < 0 ? azi1 + 360 : azi1 + 0.0;  // + 0.0: no "-0"
  if (path.GcAzDeg >= 360) path.GcAzDeg = 0;
  if (!withLongPath) return path;

  std::optional<LongGeodesic> exact;
  if (const auto start =
          StartOfLongGeodesic(homeLat, remoteLat, {azi1, azi2, path.GcDistM, reduced, scale})) {
    exact = SolveLongGeodesic(homeLat, homeLon, remoteLat, remoteLon, *start);
  }
  if (!exact) {
    const LongGeodesic estimate = EstimateLongPath(homeLat, homeLon, remoteLat, remoteLon, path);
    // Near the edge of where there is one long geodesic, the start from the
    // short line can overshoot where the estimate still leads to it.
    exact = SolveLongGeodesic(homeLat, homeLon, remoteLat, remoteLon, estimate);
    if (!exact) {
      path.LpAzDeg = estimate.AzDeg;
      path.LpDistM = estimate.DistM;
      return path;
    }
  }
  path.LpAzDeg = exact->AzDeg;
  path.LpDistM = exact->DistM;
  path.LpExact = true;
  return path;
}

}  // namespace varnolt
