/*
 * Runs PathCutter over geographic paths that pass through home's antipode or cross the edge of a
 * zoomed map, then over paths already in map metres. The cutter appends its pieces to a vector it
 * is handed, and the checks walk that vector for the length, place and spacing of each piece's
 * points. Distances are from the map's centre, where home lies.
 */
#include "map/path_cutter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using varnolt::map::GeoPoint;
using varnolt::map::HomeProjection;
using varnolt::map::MapPoint;
using varnolt::map::PathCutter;

double Length(MapPoint p) { return std::hypot(p.X, p.Y); }

struct Case {
  const char* Name;
  double HomeLat, HomeLon;
  std::vector<GeoPoint> Path;
  double ViewRadiusM;  // 0: the whole earth
};

// A shoreline that crosses the antipode's ring lands on both sides of the
// map: joined up, it would be drawn straight across. Every piece must stay
// on the map, and no segment of it may be longer than the map's radius.
TEST(PathCutter, PathsCrossingTheAntipodeRingOrTheEdgeAreCut) {
  // Home's antipode is 46.7292 S, 168.375 W. The first two paths step over it between whole
  // degrees, -47 to -46 in latitude and -169 to -168 in longitude, so no input point sits on it.
  std::vector<GeoPoint> meridian, parallel, lap, local;
  for (int lat = -70; lat <= -20; ++lat) meridian.push_back({double(lat), -168.375});
  for (int lon = -200; lon <= -140; ++lon) parallel.push_back({-46.7292, double(lon)});
  for (int lon = 0; lon <= 360; lon += 5) lap.push_back({52.0, double(lon)});
  for (int lat = 0; lat <= 88; lat += 8) local.push_back({double(lat), 11.625});
  const Case cases[] = {
      {"a meridian through the antipode", 46.7292, 11.625, meridian, 0},
      {"a parallel through the antipode", 46.7292, 11.625, parallel, 0},
      {"a parallel round the pole, beyond a zoomed edge", 46.7292, 11.625, lap, 2e6},
      {"home's meridian, in and out of a zoomed map", 46.7292, 11.625, local, 3e6},
  };
  for (const Case& c : cases) {
    const HomeProjection projection(c.HomeLat, c.HomeLon);
    const double radius = c.ViewRadiusM > 0 ? c.ViewRadiusM : projection.AntipodeDistanceM();
    std::vector<std::vector<MapPoint>> pieces;
    PathCutter(projection, radius, pieces).AddGeoPath(c.Path);
    std::size_t points = 0;
    for (const auto& piece : pieces) {
      ASSERT_GE(piece.size(), 2u) << c.Name;
      for (std::size_t i = 0; i < piece.size(); ++i) {
        EXPECT_LE(Length(piece[i]), radius * (1 + 1e-12)) << c.Name;
        if (i > 0) {
          // On the 3,000 km map this allows 30 km, while local's points are 8 degrees, some 890
          // km, apart: the cutter has to put points in between.
          EXPECT_LT(std::hypot(piece[i].X - piece[i - 1].X, piece[i].Y - piece[i - 1].Y),
                    radius / 100)
              << c.Name;
        }
      }
      points += piece.size();
    }
    // Without any pieces the loops above would check nothing and pass.
    EXPECT_GT(points, 10u) << c.Name << ": the path must still be drawn";
    if (c.ViewRadiusM > 0) {
      // Cut at the edge itself, not at the last point inside.
      for (const auto& piece : pieces) {
        EXPECT_TRUE(Length(piece.front()) < radius * 0.999 ||
                    std::abs(Length(piece.front()) - radius) < 1e-3)
            << c.Name;
      }
    }
  }
}

TEST(PathCutter, MapPathsAreCutAtTheEdge) {
  const HomeProjection projection(0, 0);
  std::vector<std::vector<MapPoint>> pieces;
  PathCutter cutter(projection, 1000, pieces);
  // Both ends of across are outside, yet its middle must be drawn from -1000 to 1000; outside
  // passes 1500 from the centre and must add no piece; outward keeps its two inner points and ends
  // at (0, 1000).
  const std::vector<MapPoint> across{{-2000, 0}, {2000, 0}};
  const std::vector<MapPoint> outside{{-2000, 1500}, {2000, 1500}};
  const std::vector<MapPoint> outward{{0, 0}, {0, 500}, {0, 3000}};
  cutter.AddMapPath(across);
  cutter.AddMapPath(outside);
  cutter.AddMapPath(outward);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(pieces[0].front().X, -1000, 1e-9);
  EXPECT_NEAR(pieces[0].back().X, 1000, 1e-9);
  ASSERT_EQ(pieces[1].size(), 3u);
  EXPECT_NEAR(pieces[1].back().Y, 1000, 1e-9);
}

}  // namespace
