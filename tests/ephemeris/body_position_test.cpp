/*
 * Compares look angles, distance and range rate for the Moon and the Sun with a shared table of
 * reference rows. One helper walks the table, computes each row afresh from its time and place,
 * and is told by member pointer which of the row's two references to hold the result against. The
 * remaining tests pin the span of accepted instants, the reading of body names and the way from a
 * body's position to its sub-point and back.
 */
#include "ephemeris/body_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "body_fixtures.h"
#include "ephemeris/body_look.h"
#include "ephemeris/ephemeris_error.h"

namespace varnolt {
namespace {

using fixtures::BodyFixture;
using fixtures::Reference;

struct Tolerance {
  double angleDeg, distanceM, rangeRateMS;
};

// The member pointer picks the reference, so both tests share one loop and differ only in bounds;
// the first tolerance is the Moon's, the second the Sun's.
void ExpectNear(const Reference BodyFixture::*source, Tolerance moon, Tolerance sun) {
  constexpr double kRadians = std::numbers::pi / 180;
  for (const BodyFixture& f : fixtures::kBodies) {
    const Reference& want = f.*source;
    const Tolerance& tol = f.body == Body::Moon ? moon : sun;
    const BodyLook look = LookAtBody(f.body, ParseInstant(f.time), {f.lat, f.lon, f.height});
    // Azimuth wraps at north: 359.999 against 0.001 must count as -0.002 degrees, not 359.998.
    const double dAz = std::remainder(look.AzimuthDeg - want.azimuth, 360.0);
    const std::string where = std::string(BodyName(f.body)) + " " + f.time;
    // A step in azimuth covers less sky the higher the body stands: at 60 degrees elevation, 0.01
    // degrees of azimuth count as 0.005.
    EXPECT_LE(std::abs(dAz * std::cos(want.elevation * kRadians)), tol.angleDeg) << where;
    EXPECT_NEAR(look.ElevationDeg, want.elevation, tol.angleDeg) << where;
    EXPECT_NEAR(look.DistanceM, want.distance, tol.distanceM) << where;
    EXPECT_NEAR(look.RangeRateMS, want.rangeRate, tol.rangeRateMS) << where;
  }
}

// The same series through another chain: a wrong time scale, frame, unit,
// sign or earth-rotation term shows far beyond these.
TEST(LookAtBody, AgreesWithTheSeriesThroughAnotherChain) {
  ExpectNear(&BodyFixture::series, {0.003, 500, 0.01}, {0.003, 500, 0.01});
}

// The series themselves hold to their stated accuracy against JPL.
TEST(LookAtBody, AgreesWithJplWithinTheStatedAccuracy) {
  ExpectNear(&BodyFixture::de431, {0.005, 10e3, 0.05}, {0.01, 5e3, 0.03});
}

TEST(BodyAt, OnlyFrom1900To2100) {
  EXPECT_NO_THROW(BodyAt(Body::Moon, kFirstBodyInstant));
  EXPECT_NO_THROW(BodyAt(Body::Sun, kLastBodyInstant));
  EXPECT_EQ(kFirstBodyInstant, ParseInstant("1900-01-01T00:00:00Z"));
  EXPECT_EQ(kLastBodyInstant, ParseInstant("2100-12-31T23:59:59.999Z"));
  // Each lies one millisecond outside the accepted span, so a bound off by the smallest step
  // fails.
  for (const UtcInstant t :
       {ParseInstant("1899-12-31T23:59:59.999Z"), ParseInstant("2101-01-01T00:00:00Z")}) {
    try {
      BodyAt(Body::Moon, t);
      ADD_FAILURE() << FormatInstant(t).View();
    } catch (const EphemerisError& e) {
      EXPECT_NE(std::string(e.what()).find("1900 to 2100"), std::string::npos);
    }
  }
}

TEST(BodyFromName, AnyCaseBlanksAround) {
  EXPECT_EQ(BodyFromName("moon"), Body::Moon);
  EXPECT_EQ(BodyFromName(" MOON\t"), Body::Moon);
  EXPECT_EQ(BodyFromName("Sun"), Body::Sun);
  EXPECT_EQ(BodyFromName("s u n"), std::nullopt);
  EXPECT_EQ(BodyFromName("moons"), std::nullopt);
  EXPECT_EQ(BodyFromName(""), std::nullopt);
  EXPECT_EQ(BodyName(Body::Moon), "moon");
  EXPECT_EQ(BodyName(Body::Sun), "sun");
}

// The sub-point written into the remote boxes must lead back to the body.
TEST(SubPoint, LeadsBackToTheBody) {
  for (const Body body : {Body::Moon, Body::Sun}) {
    const BodyState s = BodyAt(body, ParseInstant("2026-12-24T03:00:00Z"));
    // Only the geographic position is handed on, so its height has to carry the body's distance.
    const TGeoPosition g = SubPoint(s);
    const TEarthPoint p = GeoToEarthPoint(g);
    EXPECT_NEAR(p.X, s.X, 0.01) << BodyName(body);
    EXPECT_NEAR(p.Y, s.Y, 0.01) << BodyName(body);
    EXPECT_NEAR(p.Z, s.Z, 0.01) << BodyName(body);
  }
}

}  // namespace
}  // namespace varnolt
