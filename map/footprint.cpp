/*
 * Turns a satellite's height into a ground radius on a sphere, then steps that radius along WGS-84
 * geodesics from the point below it.
 */
#include "map/footprint.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>
#include <cmath>

namespace varnolt::map {
namespace {

constexpr int kBearings = 360;

}  // namespace

double FootprintHalfAngleDeg(double heightM) {
  // Negated so that a NaN height gives 0 as well, and so an empty ring.
  if (!(heightM > 0)) return 0;
  return std::acos(kFootprintEarthRadiusM / (kFootprintEarthRadiusM + heightM)) /
         GeographicLib::Math::degree();
}

double FootprintRadiusM(double heightM) {
  return kFootprintEarthRadiusM * FootprintHalfAngleDeg(heightM) * GeographicLib::Math::degree();
}

std::vector<GeoPoint> Footprint(GeoPoint under, double heightM) {
  const double radius = FootprintRadiusM(heightM);
  std::vector<GeoPoint> ring;
  if (radius <= 0) return ring;
  // The modulo sends the 361st point along bearing 0 again, so the ring's last point repeats its
  // first.
  for (int i = 0; i <= kBearings; ++i) {
    GeoPoint p{};
    GeographicLib::Geodesic::WGS84().Direct(
        under.Lat, under.Lon, 360.0 * (i % kBearings) / kBearings, radius, p.Lat, p.Lon);
    ring.push_back(p);
  }
  return ring;
}

}  // namespace varnolt::map
