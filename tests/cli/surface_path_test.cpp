#include "cli/surface_path.h"

#include <gtest/gtest.h>

#include <GeographicLib/EllipticFunction.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <random>

#include "locator/maidenhead.h"

namespace varnolt::cli {
namespace {

using GeographicLib::Geodesic;

constexpr double kDegree = 3.14159265358979323846 / 180;

// The length of the long geodesic, by Newton's method on the start azimuth
// and the length: the miss along the line corrects the length, the miss
// across it (over the reduced length) the azimuth. NaN when it does not
// settle.
double ExactLongPath(double lat1, double lon1, double lat2, double lon2, double azimuth,
                     double length) {
  const Geodesic& earth = Geodesic::WGS84();
  for (int step = 0; step < 100; ++step) {
    double lat = 0, lon = 0, azimuthThere = 0, reduced = 0;
    earth.Direct(lat1, lon1, azimuth, length, lat, lon, azimuthThere, reduced);
    double miss = 0, towards = 0, unused = 0;
    earth.Inverse(lat, lon, lat2, lon2, miss, towards, unused);
    if (miss < 1e-3) return length;
    const double turn = (towards - azimuthThere) * kDegree;
    length += miss * std::cos(turn);
    azimuth += miss * std::sin(turn) / reduced / kDegree;
  }
  return NAN;
}

struct Position {
  double lat, lon;
};

Position Centre(const char* locator) {
  const LocatorCell cell = ReadLocator(locator).Cell;
  return {cell.LatDeg, cell.LonDeg};
}

// The error the issue allows at this short-path length (metres).
double Allowed(double shortPath) { return shortPath >= 5e6 ? 500 : 3000; }

void ExpectNearLongGeodesic(Position a, Position b) {
  const SurfacePath path = FindSurfacePath(a.lat, a.lon, b.lat, b.lon, true);
  const double exact = ExactLongPath(a.lat, a.lon, b.lat, b.lon, path.LpAzDeg, path.LpDistM);
  ASSERT_FALSE(std::isnan(exact)) << a.lat << ',' << a.lon << ' ' << b.lat << ',' << b.lon;
  EXPECT_NEAR(path.LpDistM, exact, Allowed(path.GcDistM))
      << a.lat << ',' << a.lon << ' ' << b.lat << ',' << b.lon << " short " << path.GcDistM;
}

TEST(SurfacePath, NamedPairsAgainstTheLongGeodesic) {
  const SurfacePath path = FindSurfacePath(Centre("JN56tr").lat, Centre("JN56tr").lon,
                                           Centre("FN30as").lat, Centre("FN30as").lon, true);
  EXPECT_NEAR(path.LpDistM, 33457.7e3, 50);
  EXPECT_EQ(path.LpAzDeg, std::fmod(path.GcAzDeg + 180, 360));

  const char* pairs[][2] = {
      {"JN56tr", "FN30as"},  // Bolzano - New York
      {"JN56tr", "KO85ts"},  // Bolzano - Moscow, 1,900 km
      {"JN56tr", "IO91wm"},  // Bolzano - London, 900 km
      {"JF96ec", "IO91wm"},  // Cape Town - London
      {"QF56od", "FN30as"},  // Sydney - New York, 16,000 km
      {"JN56tr", "RF80"},    // near Bolzano's antipode but not at it
  };
  for (const auto& pair : pairs) ExpectNearLongGeodesic(Centre(pair[0]), Centre(pair[1]));
}

// Random pairs whose short path lies where the issue states the bounds.
TEST(SurfacePath, AccuracyBoundsOnASample) {
  std::mt19937_64 random(8);
  std::uniform_real_distribution<double> lat(-85, 85), lon(-180, 180);
  for (int checked = 0; checked < 200;) {
    const Position a{lat(random), lon(random)}, b{lat(random), lon(random)};
    const SurfacePath path = FindSurfacePath(a.lat, a.lon, b.lat, b.lon, false);
    if (path.GcDistM < 1e6 || path.GcDistM > 19.5e6) continue;
    ExpectNearLongGeodesic(a, b);
    ++checked;
  }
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
// north, and points with no plane through them and the centre.
TEST(SurfacePath, BearingsAndDegenerateCases) {
  struct Case {
    double lat1, lon1, lat2, lon2;
  };
  const Case cases[] = {
      {10, 20, 10, 20}, {10, 20, -10, 200}, {0, 0, 0, 180},  {45, 0, -45, 0},
      {-45, 0, 45, 0},  {0, 0, 1e-9, 0},    {90, 0, -90, 0}, {10, 20, -5, 20},
  };
  for (const Case& c : cases) {
    const SurfacePath path = FindSurfacePath(c.lat1, c.lon1, c.lat2, c.lon2, true);
    EXPECT_GE(path.GcAzDeg, 0);
    EXPECT_LT(path.GcAzDeg, 360);
    EXPECT_FALSE(std::signbit(path.GcAzDeg));
    EXPECT_EQ(path.LpAzDeg, std::fmod(path.GcAzDeg + 180, 360));
    EXPECT_TRUE(std::isfinite(path.LpDistM));
    EXPECT_GT(path.LpDistM, 19.9e6);
  }
}

}  // namespace
}  // namespace varnolt::cli
