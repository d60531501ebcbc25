/*
 * Checks the scenes BuildScene makes around one home: lines kept within the radius, satellite
 * curves cut at the edge, and the exact legend. Map points are metres from home at the origin, so
 * a point's hypotenuse can be compared directly with the scene's radius. The last test goes from a
 * map point to bearing, distance and position, then projects that position back.
 */
#include "map/build_scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using varnolt::map::BuildScene;
using varnolt::map::LineKind;
using varnolt::map::MapGrid;
using varnolt::map::MapRequest;
using varnolt::map::Scene;

double Length(varnolt::map::MapPoint p) { return std::hypot(p.X, p.Y); }

// Everything drawn stays within the map's edge, apart from the ticks and
// labels around the rim, and the long path reaches the rim.
TEST(BuildScene, EverythingStaysOnTheMap) {
  // Radius 0 asks for the whole earth, so the scene picks its own radius, at most half a WGS84
  // meridian, 20003931.46 m. A positive radius must come back unchanged.
  const struct {
    double RadiusM;
    MapGrid Grid;
  } cases[] = {{0, MapGrid::Fields}, {3e6, MapGrid::Graticule}, {5e5, MapGrid::None}};
  for (const auto& c : cases) {
    const MapRequest request{{46.7292, 11.625},
                             {{{41.7, -72.7}, "W1AW", 118.14, 33457657.7}},
                             {1798081200},
                             c.RadiusM,
                             c.Grid,
                             true,
                             nullptr,
                             {}};
    const Scene scene = BuildScene(request);
    EXPECT_LE(scene.RadiusM, 20003931.46);
    if (c.RadiusM > 0) {
      EXPECT_EQ(scene.RadiusM, c.RadiusM);
    }
    int shortPaths = 0;
    for (const auto& line : scene.Lines) {
      if (line.Kind == LineKind::Tick) continue;
      shortPaths += line.Kind == LineKind::ShortPath;
      // The slack covers rounding at the rim: 2 cm on the whole-earth map, half a millimetre at
      // 500 km.
      for (const auto& p : line.Points) ASSERT_LE(Length(p), scene.RadiusM * (1 + 1e-9));
    }
    EXPECT_EQ(shortPaths, 1);
    EXPECT_EQ(scene.Markers.back().Kind, varnolt::map::MarkerKind::Home);
  }
}

// A satellite's footprint and ground track are cut where they cross the
// antipode's ring or a zoomed map's edge: no segment jumps across the map
// and nothing lies beyond it. Its marker and label show only on the map.
TEST(BuildScene, SatellitesAreCutAtTheRim) {
  using varnolt::map::GeoPoint;
  // Home's antipode is at -46.7292, -168.375. The first track runs along that parallel and passes
  // between its points at -168.5 and -168, where the bearing from home swings to the other side of
  // the map.
  std::vector<GeoPoint> throughAntipode, northward;
  for (double lon = -200; lon <= -140; lon += 0.5) throughAntipode.push_back({-46.7292, lon});
  for (double lat = 20; lat <= 80; lat += 0.5) northward.push_back({lat, 45.0});
  // The satellite at 42, 45 is about 2680 km from home, so it shows at 3000 km but not at 2000 km.
  // Its footprint, about 3040 km in radius, still crosses the smaller map, while the track along
  // longitude 45 stays some 2460 km away, hence 0 pieces.
  const struct {
    const char* What;
    double RadiusM;
    varnolt::map::MapSatellite Satellite;
    bool Shown;
    int TrackPieces;  // at least
  } cases[] = {
      {"over the antipode's ring",
       0,
       {{-40, -160}, 400e3, "NEAR ANTIPODE", throughAntipode},
       true,
       2},
      {"across a zoomed edge", 3e6, {{42, 45}, 800e3, "EAST", northward}, true, 1},
      {"beyond a zoomed edge", 2e6, {{42, 45}, 800e3, "EAST", northward}, false, 0},
  };
  for (const auto& c : cases) {
    const MapRequest request{{46.7292, 11.625}, {},    {1798081200}, c.RadiusM,
                             MapGrid::None,     false, nullptr,      {c.Satellite}};
    const Scene scene = BuildScene(request);
    int footprints = 0, tracks = 0;
    for (const auto& line : scene.Lines) {
      if (line.Kind != LineKind::Footprint && line.Kind != LineKind::GroundTrack) continue;
      (line.Kind == LineKind::Footprint ? footprints : tracks) += 1;
      for (std::size_t i = 0; i < line.Points.size(); ++i) {
        ASSERT_LE(Length(line.Points[i]), scene.RadiusM * (1 + 1e-9)) << c.What;
        if (i > 0) {
          const double step = std::hypot(line.Points[i].X - line.Points[i - 1].X,
                                         line.Points[i].Y - line.Points[i - 1].Y);
          // At 3000 km the limit is 30 km, yet half a degree of latitude is about 56 km, so the
          // scene must add points between those of the given track.
          ASSERT_LT(step, scene.RadiusM / 100) << c.What;
        }
      }
    }
    EXPECT_GE(footprints, 1) << c.What;
    EXPECT_GE(tracks, c.TrackPieces) << c.What;
    int markers = 0;
    for (const auto& marker : scene.Markers) {
      markers += marker.Kind == varnolt::map::MarkerKind::Satellite;
    }
    EXPECT_EQ(markers, c.Shown ? 1 : 0) << c.What;
    int labels = 0;
    for (const auto& label : scene.Labels) labels += label.Text == c.Satellite.Label;
    EXPECT_EQ(labels, c.Shown ? 1 : 0) << c.What;
  }
}

TEST(BuildScene, TheLegendNamesHomeTheInstantAndTheRadius) {
  const MapRequest request{{46.7292, 11.625}, {},    {1798081200}, 0,
                           MapGrid::None,     false, nullptr,      {}};
  EXPECT_EQ(BuildScene(request).Legend,
            "Home JN56tr  46.7292,11.6250  2026-12-24T03:00:00Z  radius 20004 km");
}

struct PointCase {
  double X, Y, BearingDeg, DistanceM;
};

TEST(DescribePoint, BearingAndDistanceAreTheMapsPolarCoordinates) {
  const varnolt::map::HomeProjection projection(46.7292, 11.625);
  // X points east and Y north, with bearings clockwise from north: -3e6, 3e6 is north-west, 315
  // degrees, at the root of 9e12 + 9e12.
  const PointCase cases[] = {
      {0, 1e6, 0, 1e6}, {1e6, 0, 90, 1e6}, {0, -2e6, 180, 2e6}, {-3e6, 3e6, 315, std::sqrt(18e12)}};
  for (const PointCase& c : cases) {
    const auto info = varnolt::map::DescribePoint(projection, {c.X, c.Y});
    EXPECT_NEAR(info.BearingDeg, c.BearingDeg, 1e-12);
    EXPECT_NEAR(info.DistanceM, c.DistanceM, 1e-6);
    const auto back = projection.Forward(info.At);
    EXPECT_NEAR(back.X, c.X, 1e-3);
    EXPECT_NEAR(back.Y, c.Y, 1e-3);
  }
}

}  // namespace
