// The Moon and the Sun seen from stations, computed independently of the
// code under test by tests/ephemeris/make_fixtures.py.
#pragma once

#include "ephemeris/body_position.h"

namespace varnolt::fixtures {

struct Reference {
  double azimuth, elevation, distance, rangeRate;  // degrees, degrees, metres, m/s
};

struct BodyFixture {
  Body body;
  const char* time;
  double lat, lon, height;  // degrees, degrees, metres above the ellipsoid
  Reference de431;          // JPL's DE431 by way of the Swiss Ephemeris
  Reference series;         // ERFA's series by way of astropy
};

// Both turned earth-fixed by astropy.
inline constexpr BodyFixture kBodies[] = {
#include "body_fixtures.inc"
};

}  // namespace varnolt::fixtures
