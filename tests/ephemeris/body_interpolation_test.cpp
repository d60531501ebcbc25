// BodyAt interpolates the slow parts of a position between daily nodes; here
// against ERFA computing every instant in full, as BodyAt once did.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "ephemeris/body_position.h"

namespace varnolt {
namespace {

// The series and the full celestial-to-terrestrial matrix at `t`, UT1 taken
// as UTC, no polar motion: earth-fixed position (metres).
BodyState InFull(Body body, UtcInstant t) {
  const CivilTime c = ToCivil(t);
  double utc1, utc2, tai1, tai2, tt1, tt2, ut11, ut12;
  eraDtf2d("UTC", c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second + c.Millisecond / 1000.0,
           &utc1, &utc2);
  eraUtctai(utc1, utc2, &tai1, &tai2);
  eraTaitt(tai1, tai2, &tt1, &tt2);
  eraUtcut1(utc1, utc2, 0.0, &ut11, &ut12);
  double pv[2][3];
  if (body == Body::Moon) {
    eraMoon98(tt1, tt2, pv);
  } else {
    double helio[2][3], bary[2][3];
    eraEpv00(tt1, tt2, helio, bary);
    for (int k = 0; k < 3; ++k) pv[0][k] = -helio[0][k];
  }
  double rc2t[3][3], p[3];
  eraC2t06a(tt1, tt2, ut11, ut12, 0.0, 0.0, rc2t);
  eraRxp(rc2t, pv[0], p);
  return {p[0] * ERFA_DAU, p[1] * ERFA_DAU, p[2] * ERFA_DAU, 0, 0, 0};
}

double AngleDeg(const BodyState& a, const BodyState& b) {
  const double cx = a.Y * b.Z - a.Z * b.Y, cy = a.Z * b.X - a.X * b.Z, cz = a.X * b.Y - a.Y * b.X;
  const double dot = a.X * b.X + a.Y * b.Y + a.Z * b.Z;
  return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * 180 / M_PI;
}

double Length(const BodyState& s) { return std::sqrt(s.X * s.X + s.Y * s.Y + s.Z * s.Z); }

// A wrong node, weight or frame part shows as arcseconds to degrees; the
// interpolation itself adds 1.3e-6 degrees at worst here, and the Sun's
// cubic under 100 m of its distance (6e-10 of it). Steps of odd lengths land
// everywhere between the nodes, over the whole span of years.
TEST(BodyAt, InterpolationWithinItsBoundOfTheFullSeries) {
  const struct Case {
    const char* from;
    std::int64_t stepS;
    int steps;
  } cases[] = {
      {"1900-01-01T00:00:00Z", 3607, 500},  {"1935-05-05T12:00:00.250Z", 7919, 300},
      {"1972-06-30T23:00:00Z", 61, 200},  // through a leap second
      {"2000-01-01T11:58:00Z", 1, 300},   // steps of a second over J2000's node
      {"2026-12-24T00:00:00Z", 11113, 500}, {"2066-02-28T06:00:00Z", -86399, 100},
      {"2100-12-30T00:00:00Z", 997, 170},
  };
  for (Body body : {Body::Moon, Body::Sun}) {
    double worstDeg = 0, worstM = 0;
    for (const Case& c : cases) {
      UtcInstant t = ParseInstant(c.from);
      for (int i = 0; i < c.steps; ++i, t = Later(t, c.stepS)) {
        const BodyState fast = BodyAt(body, t), full = InFull(body, t);
        worstDeg = std::max(worstDeg, AngleDeg(fast, full));
        worstM = std::max(worstM, std::abs(Length(fast) - Length(full)));
      }
    }
    EXPECT_LT(worstDeg, 2e-6) << BodyName(body);
    EXPECT_LT(worstM, 150.0) << BodyName(body);
  }
}

// The nodes a thread keeps must not colour later results: the same instant
// gives the same bits in any order, on any thread.
TEST(BodyAt, SameWhateverWasAskedBefore) {
  std::vector<UtcInstant> times;
  for (std::int64_t k = 0; k < 40; ++k) times.push_back({1798761600 + k * k * 40009});
  std::vector<BodyState> forward, backward(times.size());
  for (const UtcInstant t : times) forward.push_back(BodyAt(Body::Sun, t));
  std::thread other([&] {
    for (std::size_t i = times.size(); i-- > 0;) backward[i] = BodyAt(Body::Sun, times[i]);
  });
  other.join();
  for (std::size_t i = 0; i < times.size(); ++i) {
    EXPECT_EQ(forward[i].X, backward[i].X);
    EXPECT_EQ(forward[i].VZ, backward[i].VZ);
  }
}

}  // namespace
}  // namespace varnolt
