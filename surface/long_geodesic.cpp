#include "surface/long_geodesic.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>
#include <cmath>

namespace varnolt {
namespace {

using GeographicLib::Geodesic;
using GeographicLib::Math;

constexpr int kMaxSteps = 8;

// After steps this small the error is below 1 cm and 1e-7 degrees (it
// shrinks with the square of the step), so no further direct problem is run
// to confirm it.
constexpr double kSettledStepM = 100;
constexpr double kSettledStepDeg = 3e-4;

// A long geodesic has passed one conjugate point of home (m12 < 0) and not a
// second. Its reduced length is about the distance to home or to home's
// antipode, whichever is nearer. Within about 130 km of home (the drift of a
// geodesic in one circuit) or 70 km of the antipode (the astroid where
// geodesics from home cross) several long geodesics join the points, and
// Newton's method may settle on any; beyond 300 km there is one.
constexpr double kMinReducedM = 300e3;

}  // namespace

std::optional<LongGeodesic> SolveLongGeodesic(double homeLat, double homeLon, double remoteLat,
                                              double remoteLon, double azDeg, double distM) {
  const Geodesic& earth = Geodesic::WGS84();
  const double a = earth.EquatorialRadius();
  const double e2 = earth.Flattening() * (2 - earth.Flattening());
  const double radian = Math::pi() / 180;
  for (int step = 0; step < kMaxSteps; ++step) {
    double lat = 0, lon = 0, azThere = 0, reduced = 0;
    earth.Direct(homeLat, homeLon, azDeg, distM, lat, lon, azThere, reduced);
    if (!(reduced < -kMinReducedM)) return std::nullopt;
    // Only steers the next step, so plain sines and cosines do.
    const double sinLat = std::sin(lat * radian), cosLat = std::cos(lat * radian);
    const double sinAz = std::sin(azThere * radian), cosAz = std::cos(azThere * radian);
    // Both longitudes lie in [-180, 180].
    double eastDeg = remoteLon - lon;
    if (eastDeg > 180) eastDeg -= 360;
    if (eastDeg < -180) eastDeg += 360;
    // The radii of curvature there: along the meridian, and across it.
    const double w2 = 1 - e2 * sinLat * sinLat;
    const double across = a / std::sqrt(w2);
    const double along = across * (1 - e2) / w2;
    const double north = (remoteLat - lat) * radian * along;
    const double east = eastDeg * radian * across * cosLat;
    const double ahead = north * cosAz + east * sinAz;
    const double aside = east * cosAz - north * sinAz;
    const double turnDeg = aside / reduced / radian;
    distM += ahead;
    azDeg += turnDeg;
    if (std::fabs(ahead) < kSettledStepM && std::fabs(turnDeg) < kSettledStepDeg) {
      azDeg = Math::AngNormalize(azDeg);
      if (azDeg < 0) azDeg += 360;
      return LongGeodesic{azDeg + 0.0, distM};
    }
  }
  return std::nullopt;
}

}  // namespace varnolt
