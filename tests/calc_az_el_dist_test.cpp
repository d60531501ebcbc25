/*
 * Holds the text CalcAzElDist delivers against exact strings: azimuth, elevation and distance in
 * kilometres, each closed by a semicolon. Tables of cases go through ExpectResults, which has Calc
 * work out each row. The vertical sweep and the fault test call the function themselves, because
 * the one looks at a single field and the other expects an exception.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "geodesy/geodesy.h"

namespace varnolt {
namespace {

// Positions are latitude and longitude in degrees, then height in metres. `result` includes the
// padding blanks, and "---.-" stands for no azimuth.
struct Case {
  double home[3];
  double remote[3];
  const char* result;
};

std::string Calc(const double home[3], const double remote[3]) {
  return std::string(
      CalcAzElDist(home[0], home[1], home[2], remote[0], remote[1], remote[2]).View());
}

// A row that differs is reported with its positions, and the rows after it still run.
void ExpectResults(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_EQ(Calc(c->home, c->remote), c->result)
        << "home " << c->home[0] << '/' << c->home[1] << '/' << c->home[2] << " remote "
        << c->remote[0] << '/' << c->remote[1] << '/' << c->remote[2];
  }
}

TEST(CalcAzElDist, WorkedExamples) {
  // The last row's latitude is computed, not refused: 467292 is 1298 × 360 + 12, so the result is
  // that of 12 degrees north.
  const Case cases[] = {
      {{46.7292, 11.625, 0}, {0, 0, 0}, "195.8;-23.9;5147.4;"},
      {{46.7292, 11.625, 2000}, {46.5, 11.3, 3500}, "224.5; 2.3; 35.7;"},
      {{-33.9, 18.4, 0}, {51.5, -0.1, 0}, "348.5;-43.5;8733.2;"},
      {{46.7292, 11.625, 0}, {0, 0, 384400000}, "195.8;41.5;386517.;"},
      {{46.7292, 11.625, 0}, {-30, -150, 384400000}, "312.8;-68.4;396689.;"},
      {{46.7292, 11.625, 0}, {60, 12, 0}, " 0.8;-6.6;1473.8;"},
      {{46.7292, 11.625, 0}, {47, 11.625, 0}, " 0.0;-0.1; 30.1;"},
      {{46.7292, 11.625, 0}, {-40, -100, 0}, "251.8;-65.7;11601.3;"},
      {{46.7292, 11.625, 0}, {467292, 0, 0}, "199.6;-18.0;3936.5;"},
  };
  ExpectResults(std::begin(cases), std::end(cases));
}

// The azimuth comes from the turned remote; it is north of home's geocentric
// radius by Height × sin(φ − ψ), and within 1 mm of it there is none.
TEST(CalcAzElDist, CoincidentPositions) {
  // Here sin(φ − ψ) is about 0.00335, so 1000 m of height puts the remote 3.3 m to the north, or
  // to the south in the southern row, while 0.2 m gives 0.7 mm, under the limit.
  const Case cases[] = {
      {{46.7292, 11.625, 0}, {46.7292, 11.625, 0}, "---.-; 0.0;  0.0;"},
      {{46.7292, 11.625, 1000}, {46.7292, 11.625, 1000}, " 0.0; 0.0;  0.0;"},
      {{-46.7292, 11.625, 1000}, {-46.7292, 11.625, 1000}, "180.0; 0.0;  0.0;"},
      {{46.7292, 11.625, 0.2}, {46.7292, 11.625, 0.2}, "---.-; 0.0;  0.0;"},
  };
  ExpectResults(std::begin(cases), std::end(cases));
}

// Rounding can push the zenith cosine past ±1 here; the elevation must still
// be ±90 rather than an invalid operation.
TEST(CalcAzElDist, RemoteStraightAboveOrBelowHome) {
  // The remote's height decides whether there is an azimuth: 1000 m gives north, 0 gives none. On
  // the equator φ equals ψ, so even 1000 m gives none.
  const Case cases[] = {
      {{46.7292, 11.625, 0}, {46.7292, 11.625, 1000}, " 0.0;90.0;  1.0;"},
      {{46.7292, 11.625, 1000}, {46.7292, 11.625, 0}, "---.-;-90.0;  1.0;"},
      {{0, 0, 0}, {0, 0, 1000}, "---.-;90.0;  1.0;"},
      {{0, 0, 1000}, {0, 0, 0}, "---.-;-90.0;  1.0;"},
  };
  ExpectResults(std::begin(cases), std::end(cases));

  // Steps of 0.25 are exact in binary, so the latitudes do not drift. Only the elevation is
  // searched for, as the distance changes with the height; the semicolon in front keeps "90.0"
  // from matching "-90.0".
  for (double lat = -89.5; lat < 90; lat += 0.25) {
    for (double height : {1.0, 10.0, 1000.0, 384400000.0}) {
      const std::string up = CalcAzElDist(lat, 11.625, 0, lat, 11.625, height).View().data();
      const std::string down = CalcAzElDist(lat, 11.625, height, lat, 11.625, 0).View().data();
      EXPECT_NE(up.find(";90.0;"), std::string::npos) << lat << ' ' << height << ' ' << up;
      EXPECT_NE(down.find(";-90.0;"), std::string::npos) << lat << ' ' << height << ' ' << down;
    }
  }
}

TEST(CalcAzElDist, PolesAntipodesAndDueNorth) {
  // At a pole, home's longitude still sets the azimuth: from 90 north, 30 east, a remote at 120
  // east bears 180 − (120 − 30) = 90. A remote a hair west of north rounds to 360.0 and is not
  // wrapped to 0.0.
  const Case cases[] = {
      {{46.7292, 11.625, 0}, {-46.7292, 191.625, 0}, "---.-;-89.8;12733.7;"},
      {{90, 0, 0}, {0, 0, 0}, "180.0;-44.9;9004.9;"},
      {{90, 30, 0}, {0, 120, 0}, "90.0;-44.9;9004.9;"},
      {{-90, 0, 0}, {0, 30, 0}, "30.0;-44.9;9004.9;"},
      {{0, 0, 0}, {90, 0, 0}, " 0.0;-45.1;9004.9;"},
      {{46.7292, 11.625, 0}, {50, 11.625, 0}, " 0.0;-1.6;363.7;"},
      {{46.7292, 11.625, 0}, {50, 11.6249999, 0}, "360.0;-1.6;363.7;"},
      {{46.7292, 0, 0}, {0, 0, 0}, "180.0;-23.3;5034.8;"},
      {{46.7292, 360, 0}, {0, 0, 0}, "180.0;-23.3;5034.8;"},
  };
  ExpectResults(std::begin(cases), std::end(cases));
}

// Only fraction digits and the point may be cut from the distance; the
// integer part and a scientific form always stay whole.
TEST(CalcAzElDist, DistanceNeverLosesIntegerDigits) {
  // 1234567800 m is 1234567.8 km, cut to 1234567 and not rounded up. The rows 1.3e39 and 1.4e39
  // bracket the change to scientific form.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1234567800}, "---.-;90.0;1234567;"},
      {{0, 0, 0}, {0, 0, 12345678900}, "---.-;90.0;12345678;"},
      {{0, 0, 0}, {0, 0, 1.3e39}, "---.-;90.0;1300000000000000070000000000000000000;"},
      {{0, 0, 0}, {0, 0, 1.4e39}, "---.-;90.0; 1.4E+0036;"},
      {{0, 0, 0}, {0, 0, 1e150}, "---.-;90.0; 1.0E+0147;"},
  };
  ExpectResults(std::begin(cases), std::end(cases));
}

TEST(CalcAzElDist, FaultsDeliverNothingAndNameTheFault) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fault {
    double in[6];
    const char* message;
  };
  // Infinite or NaN input is an invalid operation; finite input too large to compute with is an
  // overflow. Heights of ±1.7e308 lie 3.4e308 apart, past the largest double of about 1.8e308.
  const Fault faults[] = {
      {{inf, 0, 0, 0, 0, 0}, "Invalid floating point operation"},
      {{0, -inf, 0, 0, 0, 0}, "Invalid floating point operation"},
      {{0, 0, inf, 0, 0, 0}, "Invalid floating point operation"},
      {{0, 0, 0, 0, 0, inf}, "Invalid floating point operation"},
      {{46.7292, 11.625, 0, 46.7292, 11.625, -inf}, "Invalid floating point operation"},
      {{0, 0, 0, nan, 0, 0}, "Invalid floating point operation"},
      {{0, 0, 1.7e308, 0, 0, -1.7e308}, "Floating point overflow"},
      {{0, 0, 0, 0, 0, 1e155}, "Floating point overflow"},  // its square exceeds a double
  };
  for (const Fault& f : faults) {
    try {
      const ResultText r = CalcAzElDist(f.in[0], f.in[1], f.in[2], f.in[3], f.in[4], f.in[5]);
      ADD_FAILURE() << "delivered " << r.View();
    } catch (const FloatingPointError& e) {
      EXPECT_STREQ(e.what(), f.message) << f.in[0] << ' ' << f.in[2] << ' ' << f.in[5];
    }
  }
}

}  // namespace
}  // namespace varnolt
