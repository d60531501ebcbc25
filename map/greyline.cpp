/*
 * Casts geodesic rays from home at half-degree steps and bisects those whose far end differs from
 * home in daylight. The crossings become the terminator, joined into runs over neighbouring
 * bearings and cut to the view by PathCutter. The same distances, capped at the view's radius,
 * outline the night side, and InsideRings() tests points against such rings.
 */
#include "map/greyline.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Math.hpp>
#include <algorithm>
#include <cmath>

#include "map/path_cutter.h"

namespace varnolt::map {
namespace {

using GeographicLib::Geodesic;
using GeographicLib::Math;

constexpr int kBearings = 720;
constexpr double kToleranceM = 1;

// The sine of the elevation, times the distance to the Sun: only its sign matters.
double Above(GeoPoint p, EarthFixedM sun) {
  double x = 0, y = 0, z = 0;
  GeographicLib::Geocentric::WGS84().Forward(p.Lat, p.Lon, 0, x, y, z);
  double sinLat = 0, cosLat = 0, sinLon = 0, cosLon = 0;
  Math::sincosd(p.Lat, sinLat, cosLat);
  Math::sincosd(p.Lon, sinLon, cosLon);
  // The dot product of the ellipsoid's unit normal at p with the vector from p to the Sun. Exactly
  // 0 counts as night in the tests here, which ask for more than 0.
  return cosLat * cosLon * (sun.X - x) + cosLat * sinLon * (sun.Y - y) + sinLat * (sun.Z - z);
}

}  // namespace

double SunElevationDeg(GeoPoint p, EarthFixedM sun) {
  double x = 0, y = 0, z = 0;
  GeographicLib::Geocentric::WGS84().Forward(p.Lat, p.Lon, 0, x, y, z);
  const double distance = std::hypot(sun.X - x, sun.Y - y, sun.Z - z);
  // Rounding can push the quotient just past 1 with the Sun overhead, where asin would give NaN.
  return std::asin(std::clamp(Above(p, sun) / distance, -1.0, 1.0)) / Math::degree();
}

Greyline FindGreyline(const HomeProjection& projection, double viewRadiusM, EarthFixedM sun) {
  const GeoPoint home = projection.Home();
  const double rim = projection.AntipodeDistanceM();
  const bool homeInDay = Above(home, sun) > 0;

  Greyline grey;
  std::vector<MapPoint> edge, run;
  std::vector<std::vector<MapPoint>> runs;
  // Bearing 360 repeats bearing 0 so that a terminator running all round home closes; the edge
  // leaves it out, as InsideRings() joins a ring's last point to its first.
  for (int i = 0; i <= kBearings; ++i) {
    const double azimuth = 360.0 * i / kBearings;
    const GeographicLib::GeodesicLine ray =
        Geodesic::WGS84().Line(home.Lat, home.Lon, azimuth,
                               Geodesic::LATITUDE | Geodesic::LONGITUDE | Geodesic::DISTANCE_IN);
    auto at = [&](double s) {
      GeoPoint p{};
      ray.Position(s, p.Lat, p.Lon);
      return p;
    };
    // near stays on home's side of the crossing and far on the other. A span of 20,000 km takes 25
    // halvings to fall below a metre.
    double near = 0, far = rim;
    const bool crosses = (Above(at(far), sun) > 0) != homeInDay;
    if (crosses) {
      while (far - near > kToleranceM) {
        const double middle = (near + far) / 2;
        ((Above(at(middle), sun) > 0) == homeInDay ? near : far) = middle;
      }
      run.push_back(HomeProjection::Polar(azimuth, near));
    } else if (!run.empty()) {
      runs.push_back(std::move(run));
      run.clear();
    }
    // Without a crossing far is still the antipode's distance, so the edge follows the view's rim
    // on that bearing.
    if (i < kBearings) edge.push_back(HomeProjection::Polar(azimuth, std::min(far, viewRadiusM)));
  }
  if (!run.empty()) runs.push_back(std::move(run));
  // The first bearing's run goes on in the last one's.
  if (runs.size() > 1 && runs.front().front().X == runs.back().back().X &&
      runs.front().front().Y == runs.back().back().Y) {
    // The + 1 skips the point both runs share. A single run needs no joining, hence the size test.
    runs.back().insert(runs.back().end(), runs.front().begin() + 1, runs.front().end());
    runs.erase(runs.begin());
  }
  PathCutter cutter(projection, viewRadiusM, grey.Terminator);
  for (const auto& piece : runs) cutter.AddMapPath(piece);

  grey.NightRings.push_back(std::move(edge));
  if (homeInDay) {
    std::vector<MapPoint> view;
    for (int i = 0; i < kBearings; ++i) {
      view.push_back(HomeProjection::Polar(360.0 * i / kBearings, viewRadiusM));
    }
    // With home in daylight the night lies outside the edge: under the even-odd rule this second
    // ring leaves just the band between the two filled.
    grey.NightRings.push_back(std::move(view));
  }
  return grey;
}

bool InsideRings(const std::vector<std::vector<MapPoint>>& rings, MapPoint p) {
  bool inside = false;
  for (const auto& ring : rings) {
    if (ring.empty()) continue;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const MapPoint a = ring[i], b = ring[j];
      // The first test takes one end of an edge as above and the other as not, so a vertex shared
      // by two edges is not counted twice and b.Y - a.Y cannot be 0.
      if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) {
        inside = !inside;
      }
    }
  }
  return inside;
}

}  // namespace varnolt::map
