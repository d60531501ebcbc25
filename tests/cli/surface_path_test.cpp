#include "surface/surface_path.h"

#include <gtest/gtest.h>

#include <GeographicLib/EllipticFunction.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicExact.hpp>
#include <GeographicLib/GeodesicLineExact.hpp>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "locator/maidenhead.h"
#include "surface/long_geodesic.h"

namespace varnolt::cli {
namespace {

using GeographicLib::Geodesic;
using GeographicLib::GeodesicExact;
using GeographicLib::GeodesicLineExact;

constexpr double kDegree = 3.14159265358979323846 / 180;

struct Position {
  double lat, lon;
};

Position Centre(const char* locator) {
  const LocatorCell cell = ReadLocator(locator).Cell;
  return {cell.LatDeg, cell.LonDeg};
}

// Where a start bearing's geodesic passes the remote closest, found without
// the reduced length: slide along the line by the miss's part along it, the
// miss measured by the exact (elliptic integral) inverse problem.
struct Pass {
  double lengthM, missM, acrossM;
};

Pass ClosestPass(Position a, Position b, double azimuth, double length) {
  const GeodesicExact& earth = GeodesicExact::WGS84();
  const GeodesicLineExact line = earth.Line(a.lat, a.lon, azimuth);
  Pass pass{length, 0, 0};
  for (int step = 0; step < 8; ++step) {
    double lat = 0, lon = 0, azimuthThere = 0, towards = 0, unused = 0;
    line.Position(pass.lengthM, lat, lon, azimuthThere);
    earth.Inverse(lat, lon, b.lat, b.lon, pass.missM, towards, unused);
    const double turn = (towards - azimuthThere) * kDegree;
    pass.acrossM = pass.missM * std::sin(turn);
    pass.lengthM += pass.missM * std::cos(turn);
  }
  return pass;
}

// Every long geodesic within 15 degrees of `azimuth`: a scan of start
// bearings for the side the remote passes on, each change of side bisected.
std::vector<LongGeodesic> SearchLongGeodesics(Position a, Position b, double azimuth,
                                              double length) {
  std::vector<LongGeodesic> found;
  Pass before = ClosestPass(a, b, azimuth - 15, length);
  for (double to = azimuth - 14.95; to <= azimuth + 15; to += 0.05) {
    const Pass after = ClosestPass(a, b, to, length);
    if ((before.acrossM > 0) != (after.acrossM > 0)) {
      double low = to - 0.05, high = to;
      Pass middle = before;
      for (int halving = 0; halving < 50; ++halving) {
        middle = ClosestPass(a, b, (low + high) / 2, middle.lengthM);
        ((middle.acrossM > 0) == (before.acrossM > 0) ? low : high) = (low + high) / 2;
      }
      if (middle.missM < 1e-3)
        found.push_back({std::fmod((low + high) / 2 + 360, 360), middle.lengthM});
    }
    before = after;
  }
  return found;
}

// Where the long path is marked exact, it is the one long geodesic near the
// estimate's bearing, to 1 m and 1e-6 degrees.
void ExpectTheLongGeodesic(Position a, Position b) {
  const SurfacePath path = FindSurfacePath(a.lat, a.lon, b.lat, b.lon, true);
  const std::string where = std::to_string(a.lat) + ',' + std::to_string(a.lon) + ' ' +
                            std::to_string(b.lat) + ',' + std::to_string(b.lon);
  ASSERT_TRUE(path.LpExact) << where;
  const std::vector<LongGeodesic> found = SearchLongGeodesics(a, b, path.LpAzDeg, path.LpDistM);
  ASSERT_EQ(found.size(), 1u) << where;
  EXPECT_NEAR(std::remainder(path.LpAzDeg - found[0].AzDeg, 360), 0, 1e-6) << where;
  EXPECT_NEAR(path.LpDistM, found[0].DistM, 1) << where;
}

TEST(SurfacePath, NamedPairsFollowTheLongGeodesic) {
  const SurfacePath path = FindSurfacePath(Centre("JN56tr").lat, Centre("JN56tr").lon,
                                           Centre("FN30as").lat, Centre("FN30as").lon, true);
  EXPECT_NEAR(path.LpDistM, 33457.7e3, 50);

  const char* pairs[][2] = {
      {"JN56tr", "FN30as"},  // Bolzano - New York
      {"JN56tr", "KO85ts"},  // Bolzano - Moscow, 1,900 km
      {"JN56tr", "IO91wm"},  // Bolzano - London, 900 km
      {"JF96ec", "IO91wm"},  // Cape Town - London
      {"QF56od", "FN30as"},  // Sydney - New York, 16,000 km
      {"JN56tr", "RF80"},    // near Bolzano's antipode but not at it
  };
  for (const auto& pair : pairs) ExpectTheLongGeodesic(Centre(pair[0]), Centre(pair[1]));
}

// Random pairs, uniform over the globe, away from the antipode.
TEST(SurfacePath, RandomPairsFollowTheLongGeodesic) {
  std::mt19937_64 random(8);
  std::uniform_real_distribution<double> unit(-1, 1), lon(-180, 180);
  for (int checked = 0; checked < 12;) {
    const Position a{std::asin(unit(random)) / kDegree, lon(random)};
    const Position b{std::asin(unit(random)) / kDegree, lon(random)};
    const SurfacePath path = FindSurfacePath(a.lat, a.lon, b.lat, b.lon, false);
    if (path.GcDistM < 1e6 || path.GcDistM > 19.5e6) continue;
    ExpectTheLongGeodesic(a, b);
    ++checked;
  }
}

// Close to the antipode the start from the short line can overshoot into
// where geodesics cross; the long geodesic is still found from the estimate.
TEST(SurfacePath, NearTheAntipodeTheEstimateStillLeadsToTheLongGeodesic) {
  ExpectTheLongGeodesic({29.899564, 130.652237}, {-31.972311, -46.968518});
}

// The start from the short line saves Newton's steps only while it is close:
// over random pairs, all within 0.05 degrees and 300 m of the long geodesic,
// and most within 1e-4 degrees and 100 m, where one step settles.
TEST(SurfacePath, TheStartFromTheShortLineIsCloseToTheLongGeodesic) {
  std::mt19937_64 random(9);
  std::uniform_real_distribution<double> unit(-1, 1), lon(-180, 180);
  constexpr int kPairs = 1000;
  int close = 0;
  for (int checked = 0; checked < kPairs;) {
    const Position a{std::asin(unit(random)) / kDegree, lon(random)};
    const Position b{std::asin(unit(random)) / kDegree, lon(random)};
    ShortGeodesic path{};
    double scaleBack = 0;
    Geodesic::WGS84().Inverse(a.lat, a.lon, b.lat, b.lon, path.DistM, path.AzDeg, path.AzThereDeg,
                              path.ReducedM, path.Scale, scaleBack);
    if (path.DistM < 1e6 || path.DistM > 19e6) continue;
    const SurfacePath exact = FindSurfacePath(a.lat, a.lon, b.lat, b.lon, true);
    ASSERT_TRUE(exact.LpExact);
    const std::optional<LongGeodesic> start = StartOfLongGeodesic(a.lat, b.lat, path);
    ASSERT_TRUE(start);
    const double offDeg = std::fabs(std::remainder(start->AzDeg - exact.LpAzDeg, 360));
    const double offM = std::fabs(start->DistM - exact.LpDistM);
    EXPECT_LT(offDeg, 0.05);
    EXPECT_LT(offM, 300);
    if (offDeg < 1e-4 && offM < 100) ++close;
    ++checked;
  }
  EXPECT_GT(close, kPairs * 4 / 5);
}

// The Gauss-Kummer series against GeographicLib's complete elliptic integral:
// perimeter = 4 a E(e).
TEST(SurfacePath, SectionPerimeterMatchesTheEllipticIntegral) {
  const Geodesic& earth = Geodesic::WGS84();
  const double a = earth.EquatorialRadius(), f = earth.Flattening();
  const double b = a * (1 - f);
  for (double sinTilt : {0.0, 0.3, 0.7, 1.0}) {
    const double minor =
        a * b / std::sqrt(b * b * (1 - sinTilt * sinTilt) + a * a * sinTilt * sinTilt);
    const GeographicLib::EllipticFunction integral(1 - (minor * minor) / (a * a));
    EXPECT_NEAR(CentralSectionPerimeter(sinTilt), 4 * a * integral.E(), 1e-6) << sinTilt;
  }
  EXPECT_NEAR(CentralSectionPerimeter(0), 2 * M_PI * a, 1e-6);
}

// The bearings' ranges, including where the geodesic starts due south or
// north, and points with no plane through them and the centre. Where the
// long geodesic is not one clear line (the same point, antipodes, the
// poles), the estimate stays: the opposite bearing and the ellipse.
TEST(SurfacePath, BearingsAndDegenerateCases) {
  struct Case {
    double lat1, lon1, lat2, lon2;
    bool exact;
  };
  const Case cases[] = {
      {10, 20, 10, 20, false}, {10, 20, -10, 200, false}, {0, 0, 0, 180, false},
      {45, 0, -45, 0, true},   {-45, 0, 45, 0, true},     {0, 0, 1e-9, 0, false},
      {90, 0, -90, 0, false},  {10, 20, -5, 20, true},
  };
  for (const Case& c : cases) {
    const SurfacePath path = FindSurfacePath(c.lat1, c.lon1, c.lat2, c.lon2, true);
    EXPECT_GE(path.GcAzDeg, 0);
    EXPECT_LT(path.GcAzDeg, 360);
    EXPECT_FALSE(std::signbit(path.GcAzDeg));
    EXPECT_GE(path.LpAzDeg, 0);
    EXPECT_LT(path.LpAzDeg, 360);
    EXPECT_FALSE(std::signbit(path.LpAzDeg));
    EXPECT_EQ(path.LpExact, c.exact) << c.lat1 << ',' << c.lon1 << ' ' << c.lat2 << ',' << c.lon2;
    if (!c.exact) {
      EXPECT_EQ(path.LpAzDeg, std::fmod(path.GcAzDeg + 180, 360));
    }
    EXPECT_TRUE(std::isfinite(path.LpDistM));
    EXPECT_GT(path.LpDistM, 19.9e6);
  }
}

}  // namespace
}  // namespace varnolt::cli
