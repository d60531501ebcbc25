#include "geodesy/topocentric.h"

#include <cmath>
#include <numbers>

namespace varnolt {
namespace {

constexpr double kRadians = std::numbers::pi / 180;

/// East, north and up (metres) of the point (`x`, `y`, `z`) from `s`.
struct Enu {
  double East, North, Up;
};

Enu ToEnu(const StationFrame& s, double x, double y, double z) {
  const double dx = x - s.X;
  const double dy = y - s.Y;
  const double dz = z - s.Z;
  const double toward = s.CosLon * dx + s.SinLon * dy;
  return {-s.SinLon * dx + s.CosLon * dy, -s.SinLat * toward + s.CosLat * dz,
          s.CosLat * toward + s.SinLat * dz};
}

// Plain square roots: lengths up to the Sun's distance square far inside the
// double range, and glibc's hypot costs several times as much. Only a
// station absurdly high (beyond 1e154 m) squares past that range; it gets
// hypot, whose length stays finite, rather than an infinite distance.
double Length(double u, double v) {
  const double plain = std::sqrt(u * u + v * v);
  return std::isinf(plain) ? std::hypot(u, v) : plain;
}

double AzimuthOf(const Enu& enu, double horizontal) {
  // Within 1 mm of the normal the direction is rounding noise.
  double azimuth = horizontal > 1e-3 ? std::atan2(enu.East, enu.North) / kRadians : 0.0;
  if (azimuth < 0) azimuth += 360;
  // A tiny negative angle plus 360 rounds to 360 itself.
  if (azimuth >= 360) azimuth = 0;
  return azimuth;
}

}  // namespace

// Plain double arithmetic with the ellipsoid's usual formulas: a pointing
// direction needs no more, and the window's wide earth model costs several
// times as much per call.
StationFrame FrameOf(const TGeoPosition& pos) {
  StationFrame p{};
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

TEarthVector EarthCentred(const TGeoPosition& pos) {
  const StationFrame p = FrameOf(pos);
  return {p.X, p.Y, p.Z, 0};
}

TopocentricLook LookAtPoint(const TGeoPosition& station, double x, double y, double z) {
  return LookAtPointFrom(FrameOf(station), x, y, z);
}

TopocentricLook LookAtPointFrom(const StationFrame& station, double x, double y, double z) {
  const Enu enu = ToEnu(station, x, y, z);
  const double horizontal = Length(enu.East, enu.North);
  return {AzimuthOf(enu, horizontal), std::atan2(enu.Up, horizontal) / kRadians,
          Length(horizontal, enu.Up)};
}

double TopocentricAzimuth(const TGeoPosition& home, const TGeoPosition& remote) {
  const StationFrame r = FrameOf(remote);
  const Enu enu = ToEnu(FrameOf(home), r.X, r.Y, r.Z);
  return AzimuthOf(enu, Length(enu.East, enu.North));
}

}  // namespace varnolt
