// CalcAzElDist against the same three results from GeographicLib.
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <array>
#include <cmath>
#include <cstdio>

#include "bench/pairs.h"
#include "geodesy/geodesy.h"

namespace varnolt::bench {
namespace {

// Angles are in degrees and heights in metres, in the argument order that CalcAzElDist and
// GeographicLib's Forward share.
struct Case {
  double homeLat, homeLon, homeHeight, remoteLat, remoteLon, remoteHeight;
};

// Neighbours, other continents, the moon, the poles.
constexpr std::array<Case, 8> kCases = {{
    {46.7292, 11.625, 0, 0, 0, 0},
    {46.7292, 11.625, 2000, 46.5, 11.3, 3500},
    {-33.9, 18.4, 0, 51.5, -0.1, 0},
    {46.7292, 11.625, 0, 0, 0, 384400000},
    {46.7292, 11.625, 0, -30, -150, 384400000},
    {90, 0, 0, 0, 0, 0},
    {0, 0, 0, 90, 0, 0},
    {46.7292, 11.625, 0, 50, 11.625, 0},
}};

// One iteration covers the whole of kCases, which is why AddPair is given kCases.size() as the
// number of calls to divide by.
void Ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const Case& c : kCases) {
      auto text = CalcAzElDist(c.homeLat, c.homeLon, c.homeHeight, c.remoteLat, c.remoteLon,
                               c.remoteHeight);
      benchmark::DoNotOptimize(text);
    }
  }
}

// Earth-centred points of both positions for the chord, the remote in home's
// east-north-up frame for the angles, then three formatted numbers.
void Peer(benchmark::State& state) {
  const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
  constexpr double kDegree = 180 / M_PI;
  char text[64];
  for (auto _ : state) {
    for (const Case& c : kCases) {
      double hx, hy, hz, rx, ry, rz;
      earth.Forward(c.homeLat, c.homeLon, c.homeHeight, hx, hy, hz);
      earth.Forward(c.remoteLat, c.remoteLon, c.remoteHeight, rx, ry, rz);
      // This is the straight line through the Earth, not the way along its surface, in kilometres.
      // From the pole (90, 0) to the equator (0, 0) it is sqrt(6356.752^2 + 6378.137^2), about
      // 9004.9.
      const double distance = std::hypot(rx - hx, ry - hy, rz - hz) * 0.001;

      // The frame depends on the home, which changes from case to case, so building it is part of
      // the peer's timed work.
      const GeographicLib::LocalCartesian home(c.homeLat, c.homeLon, c.homeHeight, earth);
      double east, north, up;
      home.Forward(c.remoteLat, c.remoteLon, c.remoteHeight, east, north, up);
      double azimuth = std::atan2(east, north) * kDegree;
      // With east as its first argument atan2 counts clockwise from north, but from -180 to 180:
      // due west gives -90, which becomes 270.
      if (azimuth < 0) azimuth += 360;
      const double elevation = std::atan2(up, std::hypot(east, north)) * kDegree;

      // The length returned is the offset at which the next field overwrites the terminator.
      int length = std::snprintf(text, sizeof text, "%4.1f;", azimuth);
      length += std::snprintf(text + length, sizeof text - length, "%4.1f;", elevation);
      std::snprintf(text + length, sizeof text - length, "%5.1f;", distance);
      benchmark::DoNotOptimize(text);
      benchmark::ClobberMemory();
    }
  }
}

// Initialising this constant registers the pair before main runs. The target 1.0 accepts a time up
// to the peer's own.
const bool kRegistered = [] {
  AddPair("CalcAzElDist", Ours, Peer, 1.0, static_cast<int>(kCases.size()));
  return true;
}();

}  // namespace
}  // namespace varnolt::bench
