#include "locator/maidenhead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "locator/locator.h"

namespace varnolt {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Str(const LocatorError& error) { return std::string(error.View()); }

// Guards against a centre off by half a cell, a size taken from the wrong
// pair, and a result that is not the double nearest to the exact fraction.
TEST(ReadLocator, GivesTheCentreAndSizeOfTheCellAtEveryLength) {
  struct Case {
    const char* text;
    int length;
    long long lat11520, lon5760;  // the exact centre in 1/11520 and 1/5760 degree
    long long size;               // the exact size in those same units
  };
  const Case cases[] = {
      {"JN", 2, 45 * 11520, 10 * 5760, 115200},
      {"JN56", 4, 46 * 11520 + 5760, 11 * 5760, 11520},
      {"JN56TR", 6, 46 * 11520 + 17 * 480 + 240, 10 * 5760 + 19 * 480 + 240, 480},
      {"JN56TR55", 8, 46 * 11520 + 17 * 480 + 5 * 48 + 24, 10 * 5760 + 19 * 480 + 5 * 48 + 24, 48},
      {"JN56TR55AA", 10, 46 * 11520 + 17 * 480 + 5 * 48 + 1, 10 * 5760 + 19 * 480 + 5 * 48 + 1, 2},
      {"AA00AA00AA", 10, -90 * 11520 + 1, -180 * 5760 + 1, 2},
      {"RR99XX99XX", 10, 90 * 11520 - 1, 180 * 5760 - 1, 2},
      {"II99XX99XX", 10, -1, -1, 2},
      {"RR", 2, 85 * 11520, 170 * 5760, 115200},
  };
  for (const Case& c : cases) {
    const LocatorReading r = ReadLocator(c.text);
    ASSERT_TRUE(r.Ok) << c.text << ": " << Str(r.Error);
    EXPECT_EQ(r.Length, c.length) << c.text;
    EXPECT_EQ(r.Cell.LatDeg, static_cast<double>(c.lat11520) / 11520) << c.text;
    EXPECT_EQ(r.Cell.LonDeg, static_cast<double>(c.lon5760) / 5760) << c.text;
    EXPECT_EQ(r.Cell.LatSizeDeg, static_cast<double>(c.size) / 11520) << c.text;
    EXPECT_EQ(r.Cell.LonSizeDeg, static_cast<double>(c.size) / 5760) << c.text;
    EXPECT_TRUE(r.Error.Empty()) << c.text;
  }
}

// Guards against case or surrounding blanks changing what is read.
TEST(ReadLocator, IgnoresCaseAndBlanksAround) {
  const char* const texts[] = {"jn56tr55aa",   "JN56tr55aa",         "Jn56Tr55aA",
                               " JN56TR55AA ", "\tJN56TR55AA\r\n",   "\n\n  jn56tr55aa\t \r",
                               "JN56TR55AA\n", "  \t JN56TR55AA  \t"};
  const LocatorReading canonical = ReadLocator("JN56TR55AA");
  for (const char* text : texts) {
    const LocatorReading r = ReadLocator(text);
    ASSERT_TRUE(r.Ok) << text << ": " << Str(r.Error);
    EXPECT_EQ(r.Length, 10) << text;
    EXPECT_EQ(r.Cell.LatDeg, canonical.Cell.LatDeg) << text;
    EXPECT_EQ(r.Cell.LonDeg, canonical.Cell.LonDeg) << text;
  }
}

// Guards against a wrong position (bytes counted instead of characters, or
// leading blanks counted), a character quoted in another case or cut into
// bytes, invalid UTF-8 in the message, and the length judged before the
// characters.
TEST(ReadLocator, SaysWhyATextIsNotALocator) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "a locator has 2, 4, 6, 8 or 10 characters, not 0"},
      {" \t\r\n", "a locator has 2, 4, 6, 8 or 10 characters, not 0"},
      {"J", "a locator has 2, 4, 6, 8 or 10 characters, not 1"},
      {"JN56T", "a locator has 2, 4, 6, 8 or 10 characters, not 5"},
      {"JN56TR5", "a locator has 2, 4, 6, 8 or 10 characters, not 7"},
      {"JN56TR55AA5", "a locator has 2, 4, 6, 8 or 10 characters, not 11"},
      {"JN56TR55AA55", "a locator has 2, 4, 6, 8 or 10 characters, not 12"},
      {"JN56TR55AAxyz!", "a locator has 2, 4, 6, 8 or 10 characters, not 14"},
      {"SN", "character 1 \"S\" must be a letter A to R"},
      {"  sn56", "character 1 \"s\" must be a letter A to R"},
      {"Js", "character 2 \"s\" must be a letter A to R"},
      {"JNx6", "character 3 \"x\" must be a digit 0 to 9"},
      {"JN5A", "character 4 \"A\" must be a digit 0 to 9"},
      {"JN56yr", "character 5 \"y\" must be a letter A to X"},
      {"JN56TY", "character 6 \"Y\" must be a letter A to X"},
      {"JN56T5", "character 6 \"5\" must be a letter A to X"},
      {"JN56TRX", "character 7 \"X\" must be a digit 0 to 9"},
      {"JN56TR5a", "character 8 \"a\" must be a digit 0 to 9"},
      {"JN56TR55Y", "character 9 \"Y\" must be a letter A to X"},
      {"JN56TR55A9", "character 10 \"9\" must be a letter A to X"},
      {"JN 56", "character 3 \" \" must be a digit 0 to 9"},
      {"JN56-R", "character 5 \"-\" must be a letter A to X"},
      {"JN5\xF0\x9F\x98\x80", "character 4 \"\xF0\x9F\x98\x80\" must be a digit 0 to 9"},
      {"\xEF\xBC\x94\xEF\xBC\x96", "character 1 \"\xEF\xBC\x94\" must be a letter A to R"},
      {"\xC3\xA9N56\xC3\xA9", "character 1 \"\xC3\xA9\" must be a letter A to R"},
      {"J\xC3\xA9", "character 2 \"\xC3\xA9\" must be a letter A to R"},
      {"JN\xFF", "character 3 \"\xEF\xBF\xBD\" must be a digit 0 to 9"},
      {"JN\xE2\x82", "character 3 \"\xEF\xBF\xBD\" must be a digit 0 to 9"},
      {"JN\xC0\xAF", "character 3 \"\xEF\xBF\xBD\" must be a digit 0 to 9"},
      {"JN\xED\xA0\x80", "character 3 \"\xEF\xBF\xBD\" must be a digit 0 to 9"},
      {"JN56\xF0\x9F\x98", "character 5 \"\xEF\xBF\xBD\" must be a letter A to X"},
  };
  for (const Case& c : cases) {
    const LocatorReading r = ReadLocator(c.text);
    EXPECT_FALSE(r.Ok) << c.text;
    EXPECT_EQ(Str(r.Error), c.error) << c.text;
    EXPECT_EQ(r.Length, 0) << c.text;
    EXPECT_EQ(r.Cell.LatDeg, 0.0) << c.text;
    EXPECT_EQ(r.Cell.LonSizeDeg, 0.0) << c.text;
  }
}

// The six-character conversion the window has always used must name the same
// positions; only its longitude runs from 0 to 360.
TEST(ReadLocator, AgreesWithLocatorToLatLonAtSixCharacters) {
  const auto check = [](const std::string& text) {
    ASSERT_TRUE(LocatorToLatLon(text)) << text;
    const LocatorReading r = ReadLocator(text);
    ASSERT_TRUE(r.Ok) << text;
    EXPECT_EQ(r.Cell.LatDeg, LocatorLat) << text;
    // LocatorLon is the double nearest to a whole number of 1/24 degree.
    const long long lon24 = std::llround(LocatorLon * 24);
    EXPECT_EQ(r.Cell.LonDeg, static_cast<double>(lon24 >= 180 * 24 ? lon24 - 360 * 24 : lon24) / 24)
        << text;
  };
  std::string text = "AA00AA";
  for (char f1 = 'A'; f1 <= 'R'; ++f1) {
    for (char f2 = 'A'; f2 <= 'R'; ++f2) {
      for (char s1 = '0'; s1 <= '9'; ++s1) {
        for (char s2 = '0'; s2 <= '9'; ++s2) {
          for (const char* sub : {"AA", "XX", "LM", "XA", "ax"}) {
            text = {f1, f2, s1, s2, sub[0], sub[1]};
            check(text);
          }
        }
      }
    }
  }
  for (char u1 = 'A'; u1 <= 'X'; ++u1) {
    for (char u2 = 'A'; u2 <= 'X'; ++u2) check(std::string("JN56") + u1 + u2);
  }
}

// Guards against a west longitude shifted by 360 after it was rounded, which
// misses the nearest double: for CN60aa00da that gives 232.00121527777776.
TEST(EastLongitude, IsTheDoubleNearestTheCentreFrom0To360) {
  struct Case {
    const char* locator;
    double east;
  };
  const Case cases[] = {
      {"CN60aa00da", 232.0012152777778}, {"JN56tr55aa", 11.62517361111111},
      {"II99xx99xx", 359.9998263888889}, {"RR99xx99xx", 179.9998263888889},
      {"FN20xr", 285.9583333333333},     {"AA", 190},
  };
  for (const Case& c : cases) {
    const LocatorReading r = ReadLocator(c.locator);
    ASSERT_TRUE(r.Ok) << c.locator;
    EXPECT_EQ(EastLongitudeDeg(r.Cell), c.east) << c.locator;
  }
}

// Guards against a point near a grid line landing on its wrong side: less
// than half a nanodegree south or west of a line (0.1, 37.1, a nextafter
// neighbour, a line written with 9 decimals) still goes north and east,
// while 6e-10 below goes south and west.
TEST(WriteLocator, PlacesPointsOnAndNearGridLines) {
  struct Case {
    double lat, lon;
    int length;
    const char* locator;
  };
  const Case cases[] = {
      {0.1, 0.1, 10, "JJ00bc24aa"},
      {37.1, -80.1, 10, "EM97wc84aa"},
      // JN56tr's south-west corner: the nearest double, 9 and 8 decimals.
      {46.708333333333336, 11.583333333333334, 10, "JN56tr00aa"},
      {46.708333333, 11.583333333, 10, "JN56tr00aa"},
      {46.70833333, 11.58333333, 10, "JN56sq99xx"},
      // 1/12 and 1/6 degree, which rounding to 1e-9 first put into JJ00cb.
      {1.0 / 12, 1.0 / 6, 10, "JJ00cc00aa"},
      {46.7292, 11.625, 6, "JN56tr"},
      {0, 0, 10, "JJ00aa00aa"},
      {-0.0, -0.0, 10, "JJ00aa00aa"},
      {std::nextafter(0.0, -1.0), std::nextafter(0.0, -1.0), 10, "JJ00aa00aa"},
      {-1e-9, -1e-9, 10, "II99xx99xx"},
      // Square lines.
      {46, 12, 4, "JN66"},
      {std::nextafter(46.0, 0.0), std::nextafter(12.0, 0.0), 4, "JN66"},
      {46 - 4e-10, 12 - 4e-10, 4, "JN66"},
      {46 - 6e-10, 12 - 6e-10, 4, "JN55"},
      {46 - 1e-9, 12 - 1e-9, 4, "JN55"},
      // Subsquare lines: 3/24 and 3/12 degree.
      {0.125, 0.25, 6, "JJ00dd"},
      {0.125 - 1e-9, 0.25 - 1e-9, 6, "JJ00cc"},
      // Lines of the fifth pair: 45/5760 and 45/2880 degree.
      {0.0078125, 0.015625, 10, "JJ00aa11vv"},
      {std::nextafter(0.0078125, 0.0), std::nextafter(0.015625, 0.0), 10, "JJ00aa11vv"},
      {0.0078125 - 1e-9, 0.015625 - 1e-9, 10, "JJ00aa11uu"},
      // Each length cuts the same locator.
      {0.1, 0.1, 2, "JJ"},
      {0.1, 0.1, 4, "JJ00"},
      {0.1, 0.1, 6, "JJ00bc"},
      {0.1, 0.1, 8, "JJ00bc24"},
  };
  for (const Case& c : cases) {
    const LocatorWriting w = WriteLocator(c.lat, c.lon, c.length);
    ASSERT_TRUE(w.Ok) << c.lat << '/' << c.lon << ": " << Str(w.Error);
    EXPECT_EQ(std::string(w.Locator.View()), c.locator) << c.lat << '/' << c.lon;
    EXPECT_TRUE(w.Error.Empty());
  }
}

// Guards against the double nearest a grid line, or the line written with 9
// decimals, landing south or west of it. Lines at k/24 or k/12 degree are no
// whole nanodegree, so rounding to 1e-9 degree first put many of them into
// the wrong cell. Each cell's corners in turn: south-west, south-east,
// north-west, north-east, each the first point of the cell named.
TEST(WriteLocator, PutsEveryGridLineOfACellIntoTheCellItStarts) {
  struct Case {
    double lat, lon;      // the double nearest the corner
    double lat9, lon9;    // the corner written with 9 decimals
    const char* locator;  // the cell the corner starts
  };
  const Case cases[] = {
      // JN56tr
      {46.708333333333336, 11.583333333333334, 46.708333333, 11.583333333, "JN56tr00aa"},
      {46.708333333333336, 11.666666666666666, 46.708333333, 11.666666667, "JN56ur00aa"},
      {46.75, 11.583333333333334, 46.750000000, 11.583333333, "JN56ts00aa"},
      {46.75, 11.666666666666666, 46.750000000, 11.666666667, "JN56us00aa"},
      // GF15vc
      {-34.916666666666664, -56.25, -34.916666667, -56.250000000, "GF15vc00aa"},
      {-34.916666666666664, -56.166666666666664, -34.916666667, -56.166666667, "GF15wc00aa"},
      {-34.875, -56.25, -34.875000000, -56.250000000, "GF15vd00aa"},
      {-34.875, -56.166666666666664, -34.875000000, -56.166666667, "GF15wd00aa"},
      // JN56tr55
      {46.729166666666664, 11.625, 46.729166667, 11.625000000, "JN56tr55aa"},
      {46.729166666666664, 11.633333333333333, 46.729166667, 11.633333333, "JN56tr65aa"},
      {46.733333333333334, 11.625, 46.733333333, 11.625000000, "JN56tr56aa"},
      {46.733333333333334, 11.633333333333333, 46.733333333, 11.633333333, "JN56tr66aa"},
      // QE37nb48
      {-42.925, 147.11666666666667, -42.925000000, 147.116666667, "QE37nb48aa"},
      {-42.925, 147.125, -42.925000000, 147.125000000, "QE37nb58aa"},
      {-42.920833333333334, 147.11666666666667, -42.920833333, 147.116666667, "QE37nb49aa"},
      {-42.920833333333334, 147.125, -42.920833333, 147.125000000, "QE37nb59aa"},
      // GF15vc12kx
      {-34.90434027777778, -56.238194444444446, -34.904340278, -56.238194444, "GF15vc12kx"},
      {-34.90434027777778, -56.23784722222222, -34.904340278, -56.237847222, "GF15vc12lx"},
      {-34.90416666666667, -56.238194444444446, -34.904166667, -56.238194444, "GF15vc13ka"},
      {-34.90416666666667, -56.23784722222222, -34.904166667, -56.237847222, "GF15vc13la"},
      // II99xx99xx
      {-0.00017361111111111112, -0.00034722222222222224, -0.000173611, -0.000347222, "II99xx99xx"},
      {-0.00017361111111111112, 0.0, -0.000173611, 0.000000000, "JI09ax09ax"},
      {0.0, -0.00034722222222222224, 0.000000000, -0.000347222, "IJ90xa90xa"},
      {0.0, 0.0, 0.000000000, 0.000000000, "JJ00aa00aa"},
  };
  for (const Case& c : cases) {
    const struct {
      double lat, lon;
      const char* form;
    } points[] = {{c.lat, c.lon, "nearest double"}, {c.lat9, c.lon9, "9 decimals"}};
    for (const auto& p : points) {
      const LocatorWriting w = WriteLocator(p.lat, p.lon, 10);
      ASSERT_TRUE(w.Ok) << c.locator << ": " << Str(w.Error);
      EXPECT_EQ(std::string(w.Locator.View()), c.locator) << p.form;
    }
  }
}

// Guards against latitude 90 falling off the top row, a longitude of 180 (or
// one that rounds to it) giving a field beyond "R", and longitudes beyond a
// turn being cut instead of reduced.
TEST(WriteLocator, HandlesThePolesTheDateLineAndWholeTurns) {
  struct Case {
    double lat, lon;
    const char* locator;
  };
  const Case cases[] = {
      {90, 0, "JR09ax09ax"},
      {std::nextafter(90.0, 0.0), 0, "JR09ax09ax"},
      {89.9999999996, 0, "JR09ax09ax"},
      {-90, 0, "JA00aa00aa"},
      {0, 180, "AJ00aa00aa"},
      {0, -180, "AJ00aa00aa"},
      {0, 179.9999999996, "AJ00aa00aa"},
      {0, 180 - 1e-10, "AJ00aa00aa"},
      {0, 179.9999999994, "RJ90xa90xa"},
      {0, std::nextafter(180.0, 0.0), "AJ00aa00aa"},
      {0, std::nextafter(-180.0, 0.0), "AJ00aa00aa"},
      {0, 179.999, "RJ90xa90va"},
      {90, 180, "AR09ax09ax"},
      {-90, -180, "AA00aa00aa"},
      {0, 360.1, "JJ00ba20aa"},
      {0, 540, "AJ00aa00aa"},
      {0, -900, "AJ00aa00aa"},
      {0, 1e10, "FJ00aa00aa"},   // 280 degrees, that is -80
      {0, -1e10, "NJ00aa00aa"},  // -280 degrees, that is 80
      {0, 1e300, "JJ00aa00aa"},  // a whole number of turns
  };
  for (const Case& c : cases) {
    const LocatorWriting w = WriteLocator(c.lat, c.lon, 10);
    ASSERT_TRUE(w.Ok) << c.lat << '/' << c.lon << ": " << Str(w.Error);
    EXPECT_EQ(std::string(w.Locator.View()), c.locator) << c.lat << '/' << c.lon;
  }
}

TEST(WriteLocator, SaysWhyAPositionHasNoLocator) {
  struct Case {
    double lat, lon;
    int length;
    const char* error;
  };
  const Case cases[] = {
      {91, 0, 10, "latitude 91 is not within -90 to 90"},
      {90.0000001, 0, 10, "latitude 90.0000001 is not within -90 to 90"},
      {-90.5, 0, 4, "latitude -90.5 is not within -90 to 90"},
      {std::nextafter(-90.0, -91.0), 0, 2, "latitude -90.00000000000001 is not within -90 to 90"},
      {1e300, 0, 10, "latitude 1e+300 is not within -90 to 90"},
      {kNaN, 0, 10, "latitude is not a finite number"},
      {kInf, 0, 10, "latitude is not a finite number"},
      {-kInf, kNaN, 10, "latitude is not a finite number"},
      {0, kNaN, 10, "longitude is not a finite number"},
      {0, -kInf, 10, "longitude is not a finite number"},
      {0, 0, 0, "a locator has 2, 4, 6, 8 or 10 characters, not 0"},
      {0, 0, 5, "a locator has 2, 4, 6, 8 or 10 characters, not 5"},
      {0, 0, 12, "a locator has 2, 4, 6, 8 or 10 characters, not 12"},
      {0, 0, -2, "a locator has 2, 4, 6, 8 or 10 characters, not -2"},
  };
  for (const Case& c : cases) {
    const LocatorWriting w = WriteLocator(c.lat, c.lon, c.length);
    EXPECT_FALSE(w.Ok) << c.error;
    EXPECT_EQ(Str(w.Error), c.error);
    EXPECT_TRUE(w.Locator.Empty()) << c.error;
  }
}

// Every square read and written again gives itself, in the written form,
// and the written cell holds the centre that was read.
TEST(Locator, EveryFourCharacterLocatorRoundTrips) {
  for (char f1 = 'A'; f1 <= 'R'; ++f1) {
    for (char f2 = 'A'; f2 <= 'R'; ++f2) {
      for (char s1 = '0'; s1 <= '9'; ++s1) {
        for (char s2 = '0'; s2 <= '9'; ++s2) {
          const std::string upper = {f1, f2, s1, s2};
          const std::string lower = {static_cast<char>(f1 + 32), static_cast<char>(f2 + 32), s1,
                                     s2};
          const LocatorReading r = ReadLocator(lower);
          ASSERT_TRUE(r.Ok) << lower;
          const LocatorWriting w = WriteLocator(r.Cell.LatDeg, r.Cell.LonDeg, 4);
          ASSERT_TRUE(w.Ok) << lower;
          EXPECT_EQ(std::string(w.Locator.View()), upper);
        }
      }
    }
  }
}

// Reading then writing gives the written form at every length, whatever case
// was typed.
TEST(Locator, ReadingThenWritingGivesTheWrittenForm) {
  const char* const texts[][2] = {
      {"jn", "JN"},
      {"jn56", "JN56"},
      {"JN56TR", "JN56tr"},
      {"jn56TR55", "JN56tr55"},
      {"JN56TR55AA", "JN56tr55aa"},
      {"rr99xx99xx", "RR99xx99xx"},
      {"AA00AA00AA", "AA00aa00aa"},
  };
  for (const auto& t : texts) {
    const LocatorReading r = ReadLocator(t[0]);
    ASSERT_TRUE(r.Ok) << t[0];
    const LocatorWriting w = WriteLocator(r.Cell.LatDeg, r.Cell.LonDeg, r.Length);
    EXPECT_EQ(std::string(w.Locator.View()), t[1]);
  }
}

// Writing then reading gives a cell that holds the point, or one less than
// half a nanodegree north or east of it.
TEST(Locator, WritingThenReadingGivesACellThatHoldsThePoint) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> lat(-90, 90);
  std::uniform_real_distribution<double> lon(-540, 540);
  for (int i = 0; i < 2000; ++i) {
    const double p[2] = {lat(random), lon(random)};
    for (int length = 2; length <= 10; length += 2) {
      const LocatorWriting w = WriteLocator(p[0], p[1], length);
      ASSERT_TRUE(w.Ok);
      const LocatorReading r = ReadLocator(w.Locator.View());
      ASSERT_TRUE(r.Ok) << w.Locator.View();
      const double reducedLon = std::remainder(p[1] - r.Cell.LonDeg, 360.0);
      EXPECT_LE(std::fabs(p[0] - r.Cell.LatDeg), r.Cell.LatSizeDeg / 2 + 5e-10)
          << p[0] << '/' << p[1] << ' ' << w.Locator.View();
      EXPECT_LE(std::fabs(reducedLon), r.Cell.LonSizeDeg / 2 + 5e-10)
          << p[0] << '/' << p[1] << ' ' << w.Locator.View();
    }
  }
}

}  // namespace
}  // namespace varnolt
