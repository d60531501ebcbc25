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

// Sine and cosine of the reduced latitude from those of the latitude.
void ReducedLatitude(double sinLat, double cosLat, double flattening, double& sinBeta,
                     double& cosBeta) {
  sinBeta = (1 - flattening) * sinLat;
  const double norm = std::sqrt(sinBeta * sinBeta + cosLat * cosLat);
  sinBeta /= norm;
  cosBeta = cosLat / norm;
}

// Cosine of the arc on the auxiliary sphere from where a line crosses the
// equator northwards to where it has the bearing `az` at reduced latitude
// beta; 1 along the equator, where any point will do.
double CosArcFromNode(double sinBeta, double cosBeta, double cosAz) {
  const double cosArc = cosAz * cosBeta;
  if (sinBeta == 0 && cosArc == 0) return 1;
  return cosArc / std::sqrt(sinBeta * sinBeta + cosArc * cosArc);
}

}  // namespace

std::optional<LongGeodesic> StartOfLongGeodesic(double homeLat, double remoteLat,
                                                const ShortGeodesic& path) {
  const Geodesic& earth = Geodesic::WGS84();
  const double a = earth.EquatorialRadius();
  const double f = earth.Flattening();
  const double b = a * (1 - f);
  const double n = f / (2 - f);
  const double e2 = f * (2 - f);
  const double radian = Math::pi() / 180;

  // Only steers Newton's first step, so plain sines and cosines do.
  const double sinLat1 = std::sin(homeLat * radian), cosLat1 = std::cos(homeLat * radian);
  const double sinLat2 = std::sin(remoteLat * radian), cosLat2 = std::cos(remoteLat * radian);
  const double sinAz1 = std::sin(path.AzDeg * radian), cosAz1 = std::cos(path.AzDeg * radian);
  const double sinAz2 = std::sin(path.AzThereDeg * radian);
  const double cosAz2 = std::cos(path.AzThereDeg * radian);
  double sinBeta1 = 0, cosBeta1 = 0, sinBeta2 = 0, cosBeta2 = 0;
  ReducedLatitude(sinLat1, cosLat1, f, sinBeta1, cosBeta1);
  ReducedLatitude(sinLat2, cosLat2, f, sinBeta2, cosBeta2);
  // The line's bearing at the equator (Clairaut) and Karney's expansion
  // parameter; GeographicLib's series in it, to the same order, give a circuit's
  // length (A1), the secular part of the reduced length (A1 - A2) and the
  // longitude lost against the auxiliary sphere (A3).
  const double sinAz0 = sinAz1 * cosBeta1;
  const double cosAz0 = std::sqrt(cosAz1 * cosAz1 + (sinAz1 * sinBeta1) * (sinAz1 * sinBeta1));
  const double k2 = e2 / (1 - e2) * cosAz0 * cosAz0;
  const double eps = k2 / (2 * (1 + std::sqrt(1 + k2)) + k2);
  const double eps2 = eps * eps;
  const double a1m1 = (eps2 * (eps2 * (eps2 + 4) + 64) / 256 + eps) / (1 - eps);
  const double a2m1 = (eps2 * (eps2 * (-11 * eps2 - 28) - 192) / 256 - eps) / (1 + eps);
  const double a3 =
      1 + eps * ((n - 1) / 2 + eps * ((3 * n * n - n - 2) / 8 +
                                      eps * ((-n * n - 3 * n - 1) / 16 +
                                             eps * ((-2 * n - 3) / 64 + eps * (-3.0 / 128)))));

  // The reduced length of the short path, reversed and a circuit longer.
  const double reduced = -path.ReducedM - 2 * Math::pi() * b * (a1m1 - a2m1) *
                                              CosArcFromNode(sinBeta1, cosBeta1, cosAz1) *
                                              CosArcFromNode(sinBeta2, cosBeta2, cosAz2);
  if (!(reduced < -kMinReducedM)) return std::nullopt;
  // Run backwards from home for a circuit less the short path, the short
  // line is back at remote's latitude, heading opposite its arrival there,
  // and misses remote along the parallel by what it drifts in a circuit.
  const double circuitM = 2 * Math::pi() * b * (1 + a1m1);
  const double lonMiss = -2 * Math::pi() * f * sinAz0 * a3;
  const double eastM = lonMiss * a / std::sqrt(1 - e2 * sinLat2 * sinLat2) * cosLat2;
  // The parallel curves: the shortest way there starts off poleward of east.
  const double northM = eastM * lonMiss * sinLat2 / 2;
  // Newton's step on that miss. Along the line, the length; across it, the
  // bearing, over the reduced length where the new length ends; and turning
  // draws the end back along the line by m12 M12 turn^2 / 2.
  const double aheadM = -(eastM * sinAz2 + northM * cosAz2);
  const double turn = -(eastM * cosAz2 - northM * sinAz2) / (reduced + path.Scale * aheadM);
  return LongGeodesic{path.AzDeg + 180 + turn / radian,
                      circuitM - path.DistM + aheadM + reduced * path.Scale * turn * turn / 2};
}

std::optional<LongGeodesic> SolveLongGeodesic(double homeLat, double homeLon, double remoteLat,
                                              double remoteLon, LongGeodesic start) {
  double azDeg = start.AzDeg, distM = start.DistM;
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
