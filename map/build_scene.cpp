/*
 * Turns a map request into a scene of areas, lines, markers and labels in metres on a projection
 * centred on home, which is the point (0, 0). BuildScene fixes the projection and one view radius,
 * then hands both to the Add functions, which append to the shared Scene. Geographic paths run
 * through a PathCutter that collects pieces in a local vector, and AddLines moves those into the
 * scene under one kind. Entries keep the order in which they are appended, so rearranging the
 * calls rearranges each list.
 */
#include "map/build_scene.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Math.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "ephemeris/body_position.h"
#include "locator/maidenhead.h"
#include "map/footprint.h"
#include "map/greyline.h"
#include "map/path_cutter.h"

namespace varnolt::map {
namespace {

using GeographicLib::Geodesic;

// One-degree chords: each stays within about 0.004 % of the radius of the true circle, some 0.8 km
// on a whole-earth rim.
constexpr int kCirclePoints = 360;
constexpr double kTickOut = 1.025;    // ticks end this far out, in radii
constexpr double kBearingOut = 1.07;  // bearing labels sit here
constexpr double kRingLabelBearingDeg = 45;
constexpr double kLongPathStepM = 50e3;
constexpr int kMostRings = 21;
// The long geodesic misses home's antipode by up to some 70 km on the
// ellipsoid, and that stretch sweeps along the rim on the map: it is left
// out, so the path runs out to the rim and comes back in.
constexpr double kLongPathRimGap = 0.99;

// Adding 0.0 turns a negative zero into a positive one, so a longitude of -0.0 is written "0.0000"
// and not "-0.0000".
std::string Number(double value, int decimals) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value + 0.0, std::chars_format::fixed, decimals);
  return std::string(text, end.ptr);
}

// Runs to 360 inclusive, giving 361 points: the last repeats the bearing of the first, so the
// outline closes without the reader joining its ends.
std::vector<MapPoint> Circle(double radius) {
  std::vector<MapPoint> points;
  for (int i = 0; i <= kCirclePoints; ++i) {
    points.push_back(HomeProjection::Polar(360.0 * i / kCirclePoints, radius));
  }
  return points;
}

// Empties the pieces, so a caller passes a vector it has finished with, after the last path has
// gone through its cutter.
void AddLines(LineKind kind, std::vector<std::vector<MapPoint>>&& pieces, Scene& scene) {
  for (auto& piece : pieces) scene.Lines.push_back({kind, std::move(piece)});
}

// 1, 2 or 5 times a power of ten kilometres: the smallest giving at most
// kMostRings rings.
double RingStepM(double radius) {
  // A whole-earth radius of about 20,004 km fails at 100, 200 and 500 km (200, 100 and 40 rings)
  // and stops at 1000 km with 20. The radius must be finite, which ViewRadiusM ensures by capping
  // it at the antipode; an infinite one would never leave the loop.
  for (double decade = 1e5;; decade *= 10) {
    for (const double factor : {1.0, 2.0, 5.0}) {
      if (radius / (factor * decade) <= kMostRings) return factor * decade;
    }
  }
}

void AddRings(double radius, Scene& scene) {
  // With radius 20,004 km and step 1000 km, 20.004 / 6 rounds up to 4, so the rings at 4000, 8000,
  // 12000, 16000 and 20000 km carry labels.
  const double step = RingStepM(radius);
  // Up to six labels: more crowd each other along their bearing.
  const int every = static_cast<int>(std::ceil(radius / step / 6));
  // Strictly inside the radius: a ring that would fall on the edge is left to AddRim. The smallest
  // step is 100 km, so a view of 100 km or less has no rings.
  for (int i = 1; i * step < radius; ++i) {
    scene.Lines.push_back({LineKind::Ring, Circle(i * step)});
    if (i % every == 0) {
      scene.Labels.push_back({LabelKind::Ring,
                              HomeProjection::Polar(kRingLabelBearingDeg, i * step),
                              Number(i * step / 1000, 0) + " km"});
    }
  }
}

void AddRim(double radius, Scene& scene) {
  scene.Lines.push_back({LineKind::Rim, Circle(radius)});
  // Ticks every 10 degrees, and a bearing label at every third one.
  for (int bearing = 0; bearing < 360; bearing += 10) {
    scene.Lines.push_back({LineKind::Tick,
                           {HomeProjection::Polar(bearing, radius),
                            HomeProjection::Polar(bearing, radius * kTickOut)}});
    if (bearing % 30 == 0) {
      scene.Labels.push_back({LabelKind::Bearing,
                              HomeProjection::Polar(bearing, radius * kBearingOut),
                              Number(bearing, 0) + "\u00b0"});
    }
  }
}

// Meridians and parallels every `lonStep` and `latStep` degrees, drawn in
// steps of at most a degree.
void AddGraticule(const HomeProjection& projection, double radius, double lonStep, double latStep,
                  Scene& scene) {
  std::vector<std::vector<MapPoint>> pieces;
  PathCutter cutter(projection, radius, pieces);
  std::vector<GeoPoint> line;
  // Stops short of 180, which is the same meridian as -180 and would be drawn twice.
  for (double lon = -180; lon < 180; lon += lonStep) {
    line.clear();
    for (int lat = -90; lat <= 90; ++lat) line.push_back({double(lat), lon});
    cutter.AddGeoPath(line);
  }
  // Starts one step above the south pole and ends below the north pole, since a parallel at either
  // is a single point.
  for (double lat = -90 + latStep; lat < 90; lat += latStep) {
    line.clear();
    for (int lon = -180; lon <= 180; ++lon) line.push_back({lat, double(lon)});
    cutter.AddGeoPath(line);
  }
  AddLines(LineKind::Grid, std::move(pieces), scene);
}

void AddFieldLabels(const HomeProjection& projection, double radius, Scene& scene) {
  for (int column = 0; column < 18; ++column) {
    for (int row = 0; row < 18; ++row) {
      // The centre of a 20 by 10 degree locator field, longitude letter first: column 9, row 9 is
      // longitude 10, latitude 5, labelled "JJ". A field whose centre is out of view gets no
      // label, even if part of it shows.
      const MapPoint at = projection.Forward({-85.0 + 10 * row, -170.0 + 20 * column});
      if (std::hypot(at.X, at.Y) < radius) {
        scene.Labels.push_back({LabelKind::Field, at, {char('A' + column), char('A' + row)}});
      }
    }
  }
}

void AddGrid(const HomeProjection& projection, double radius, MapGrid grid, Scene& scene) {
  if (grid == MapGrid::Fields) {
    AddGraticule(projection, radius, 20, 10, scene);
    AddFieldLabels(projection, radius, scene);
  } else if (grid == MapGrid::Graticule) {
    // Finer lines as the view narrows: 15 degrees beyond 5000 km, 5 beyond 1000 km, else 1. Each
    // divides 90 and 180 evenly, so the equator and the zero meridian are always among the lines.
    const double step = radius > 5e6 ? 15 : radius > 1e6 ? 5 : 1;
    AddGraticule(projection, radius, step, step, scene);
  }
}

void AddCoast(const HomeProjection& projection, double radius, const Shorelines& coast,
              Scene& scene) {
  std::vector<std::vector<MapPoint>> pieces;
  PathCutter cutter(projection, radius, pieces);
  // A bin whose centre lies further out than the view's edge plus the
  // bin's own reach cannot show on a zoomed map.
  const bool whole = radius >= projection.AntipodeDistanceM();
  // 111 km is about one degree of latitude, so the reach is a full bin side, more than the half
  // diagonal (about 0.71 of a side) from the centre to a corner. A bin that touches the view is
  // therefore kept.
  const double reach = coast.BinSizeDeg * 111e3;
  const GeoPoint home = projection.Home();
  int bin = -1;
  bool shown = true;
  // SegmentStarts holds one entry more than there are segments, the last being the end of the
  // points. Writing s + 1 < size() also copes with an empty list, where size() - 1 would wrap
  // round.
  for (std::size_t s = 0; s + 1 < coast.SegmentStarts.size(); ++s) {
    // The distance is worked out when the bin number changes and reused for the following segments
    // of that bin, so grouping segments by bin saves geodesic solutions.
    if (!whole && coast.SegmentBins[s] != bin) {
      bin = coast.SegmentBins[s];
      const GeoPoint corner = BinCorner(coast, bin);
      double distance = 0;
      Geodesic::WGS84().Inverse(home.Lat, home.Lon, corner.Lat + coast.BinSizeDeg / 2,
                                corner.Lon + coast.BinSizeDeg / 2, distance);
      shown = distance < radius + reach;
    }
    if (!shown) continue;
    cutter.AddGeoPath(std::span(coast.Points.begin() + coast.SegmentStarts[s],
                                coast.Points.begin() + coast.SegmentStarts[s + 1]));
  }
  AddLines(LineKind::Coast, std::move(pieces), scene);
}

void AddRemotes(const HomeProjection& projection, double radius,
                const std::vector<MapRemote>& remotes, Scene& scene) {
  const GeoPoint home = projection.Home();
  std::vector<std::vector<MapPoint>> longPaths, shortPaths;
  PathCutter longCutter(
      projection, std::min(radius, kLongPathRimGap * projection.AntipodeDistanceM()), longPaths);
  PathCutter shortCutter(projection, radius, shortPaths);
  std::vector<GeoPoint> samples;
  for (const MapRemote& remote : remotes) {
    const MapPoint at = projection.Forward(remote.At);
    // A long-path distance of zero or less means no long path; the short path and marker are still
    // added.
    if (remote.LpDistM > 0) {
      // DISTANCE_IN is what lets Position take a distance in metres; without it the line yields no
      // usable points.
      const GeographicLib::GeodesicLine line =
          Geodesic::WGS84().Line(home.Lat, home.Lon, remote.LpAzDeg,
                                 Geodesic::LATITUDE | Geodesic::LONGITUDE | Geodesic::DISTANCE_IN);
      // Rounding up keeps samples at most 50 km apart: 30,000 km gives 600 steps and 601 points,
      // both ends included. A positive distance gives at least one step, so the division below is
      // never by zero.
      const int steps = static_cast<int>(std::ceil(remote.LpDistM / kLongPathStepM));
      samples.clear();
      for (int i = 0; i <= steps; ++i) {
        GeoPoint p{};
        line.Position(remote.LpDistM * i / steps, p.Lat, p.Lon);
        samples.push_back(p);
      }
      longCutter.AddGeoPath(samples);
    }
    // A straight line from home: the geodesic on this projection.
    const MapPoint ends[] = {{0, 0}, at};
    shortCutter.AddMapPath(ends);
    // A remote beyond the edge loses its marker and label, though its path has already gone to the
    // cutter.
    if (std::hypot(at.X, at.Y) <= radius) {
      scene.Markers.push_back({MarkerKind::Remote, at});
      scene.Labels.push_back({LabelKind::Remote, at, remote.Label});
    }
  }
  AddLines(LineKind::LongPath, std::move(longPaths), scene);
  AddLines(LineKind::ShortPath, std::move(shortPaths), scene);
}

// Two cutters with their own vectors, because AddLines gives one kind to everything in a vector.
void AddSatellites(const HomeProjection& projection, double radius,
                   const std::vector<MapSatellite>& satellites, Scene& scene) {
  std::vector<std::vector<MapPoint>> footprints, tracks;
  PathCutter footprintCutter(projection, radius, footprints);
  PathCutter trackCutter(projection, radius, tracks);
  for (const MapSatellite& satellite : satellites) {
    footprintCutter.AddGeoPath(Footprint(satellite.At, satellite.HeightM));
    trackCutter.AddGeoPath(satellite.Track);
  }
  AddLines(LineKind::Footprint, std::move(footprints), scene);
  AddLines(LineKind::GroundTrack, std::move(tracks), scene);
}

// The satellites' markers and labels, over every line.
void AddSatelliteMarkers(const HomeProjection& projection, double radius,
                         const std::vector<MapSatellite>& satellites, Scene& scene) {
  for (const MapSatellite& satellite : satellites) {
    const MapPoint at = projection.Forward(satellite.At);
    if (std::hypot(at.X, at.Y) > radius) continue;
    scene.Markers.push_back({MarkerKind::Satellite, at});
    if (!satellite.Label.empty()) scene.Labels.push_back({LabelKind::Remote, at, satellite.Label});
  }
}

EarthFixedM Centre(const BodyState& state) { return {state.X, state.Y, state.Z}; }

// The locator is left out when WriteLocator refuses the position, such as a latitude outside -90
// to 90; the rest of the legend is written regardless.
std::string Legend(GeoPoint home, UtcInstant time, double radius) {
  const LocatorWriting locator = WriteLocator(home.Lat, home.Lon, 6);
  std::string legend = "Home ";
  if (locator.Ok) legend += std::string(locator.Locator.View()) + "  ";
  legend += Number(home.Lat, 4) + "," + Number(home.Lon, 4) + "  " +
            std::string(FormatInstant(time).View()) + "  radius " + Number(radius / 1000, 0) +
            " km";
  return legend;
}

}  // namespace

// Zero, negative, NaN and oversized requests all give the whole earth: NaN fails both comparisons.
double ViewRadiusM(const HomeProjection& projection, double requested) {
  const double whole = projection.AntipodeDistanceM();
  return requested > 0 && requested < whole ? requested : whole;
}

Scene BuildScene(const MapRequest& request) {
  const HomeProjection projection(request.Home.Lat, request.Home.Lon);
  const double radius = ViewRadiusM(projection, request.RadiusM);
  const BodyState sun = BodyAt(Body::Sun, request.Time);
  const BodyState moon = BodyAt(Body::Moon, request.Time);

  Scene scene{radius, radius * kExtentPerRadius, {}, {}, {}, {}, {}};
  scene.Areas.push_back({AreaKind::Earth, {Circle(radius)}});
  // Stays empty when no greyline is asked for, so the later AddLines call for the terminator adds
  // nothing. Moving NightRings out leaves Terminator intact for that call.
  Greyline grey;
  if (request.Greyline) {
    grey = FindGreyline(projection, radius, Centre(sun));
    scene.Areas.push_back({AreaKind::Night, std::move(grey.NightRings)});
  }
  AddGrid(projection, radius, request.Grid, scene);
  AddRings(radius, scene);
  if (request.Coast != nullptr) AddCoast(projection, radius, *request.Coast, scene);
  AddRim(radius, scene);
  AddLines(LineKind::Terminator, std::move(grey.Terminator), scene);
  AddRemotes(projection, radius, request.Remotes, scene);
  AddSatellites(projection, radius, request.Satellites, scene);

  const struct {
    MarkerKind Kind;
    const BodyState& State;
  } bodies[] = {{MarkerKind::Sun, sun}, {MarkerKind::Moon, moon}};
  // The sun and moon are marked where they stand overhead, and skipped when that point is outside
  // the view.
  for (const auto& body : bodies) {
    const TGeoPosition under = SubPoint(body.State);
    const MapPoint at = projection.Forward({under.Lat, under.Lon});
    if (std::hypot(at.X, at.Y) <= radius) scene.Markers.push_back({body.Kind, at});
  }
  AddSatelliteMarkers(projection, radius, request.Satellites, scene);
  scene.Markers.push_back({MarkerKind::Home, {0, 0}});
  scene.Legend = Legend(request.Home, request.Time, radius);
  return scene;
}

PointInfo DescribePoint(const HomeProjection& projection, MapPoint p) {
  // X goes first, so the angle runs clockwise from +Y, north: (1, 0) gives 90, and (-1, 0) gives
  // -90, which becomes 270. The map keeps distances from home true, so the length of the vector is
  // the distance itself.
  double bearing = GeographicLib::Math::atan2d(p.X, p.Y);
  if (bearing < 0) bearing += 360;
  return {bearing + 0.0, std::hypot(p.X, p.Y), projection.Reverse(p)};
}

}  // namespace varnolt::map
