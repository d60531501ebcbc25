/*
 * Checks the six-character conversion, which returns only success or failure and leaves its result
 * in the globals LocatorLat and LocatorLon. Since those outlive a call and a test, the fixture
 * presets them before each test. LocatorCharValue touches neither in what is checked here, so its
 * test runs without the fixture.
 */
#include "locator/locator.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

class LocatorTest : public testing::Test {
 protected:
  void SetUp() override {
    // Centres are odd 48ths and -1.0 is -48/48, so no conversion can produce this latitude by
    // itself.
    LocatorLat = -1.0;
    LocatorLon = -2.0;
  }
};

TEST_F(LocatorTest, ConvertsToTheCentreOfTheSubsquare) {
  struct Case {
    const char* text;
    int lat48, lon24;  // the exact values in 48ths and 24ths of a degree
  };
  const Case cases[] = {
      {"JN56TR", 46 * 48 + 35, 11 * 24 + 15},
      {"jn56tr", 46 * 48 + 35, 11 * 24 + 15},
      {"Jn56tR", 46 * 48 + 35, 11 * 24 + 15},
      {"FN20XR", 40 * 48 + 35, 285 * 24 + 23},
      {"AA00AA", -90 * 48 + 1, 180 * 24 + 1},
      {"RR99XX", 90 * 48 - 1, 180 * 24 - 1},
      {"JJ00AA", 1, 1},
      {"II99XX", -1, 360 * 24 - 1},
      {"ab12cd", -78 * 48 + 7, 182 * 24 + 5},
  };
  for (const Case& c : cases) {
    LocatorLat = LocatorLon = -1;
    EXPECT_TRUE(LocatorToLatLon(c.text)) << c.text;
    // Exact equality holds because one division of whole numbers rounds once: JN56TR gives 2243 /
    // 48.
    EXPECT_EQ(LocatorLat, c.lat48 / 48.0) << c.text;
    EXPECT_EQ(LocatorLon, c.lon24 / 24.0) << c.text;
  }
}

TEST_F(LocatorTest, AnythingButAWellFormedLocatorChangesNothing) {
  // The literal holding \xC9 is split because a hex escape would otherwise swallow the digits 56.
  const char* const texts[] = {
      "",
      "JN56T",
      "JN56TRX",
      "JN56TR ",
      "SS00AA",
      "ZZZZZZ",
      "JN56T?",
      "56JNTR",
      "JN56-R",
      "JN56T ",
      "------",
      "JNA6TR",
      "JN5ATR",
      "JN56YR",
      "JN56TY",
      " JN56T",
      "JN56TR\xB0",
      "J\xC9"
      "56TR",
  };
  for (const char* text : texts) {
    EXPECT_FALSE(LocatorToLatLon(text)) << '"' << text << '"';
    EXPECT_EQ(LocatorLat, -1.0) << '"' << text << '"';
    EXPECT_EQ(LocatorLon, -2.0) << '"' << text << '"';
  }
}

TEST_F(LocatorTest, LongerTextsAreCutToEightAndNeverConvert) {
  // The first six characters alone would convert, so reading just a prefix fails here.
  EXPECT_FALSE(LocatorToLatLon(ShortText<255>("JN56TRJN56TR").View()));
  EXPECT_EQ(LocatorLat, -1.0);
}

TEST_F(LocatorTest, BothStationsShareTheLastConversion) {
  ASSERT_TRUE(LocatorToLatLon("JN56TR"));
  EXPECT_FALSE(LocatorToLatLon("AA00A"));
  EXPECT_EQ(LocatorLat, (46 * 48 + 35) / 48.0);
  EXPECT_EQ(LocatorLon, 11.625);
}

TEST(LocatorCharValue, CodesFromZeroToCapitalZ) {
  struct Case {
    const char* text;
    int value;
  };
  // Only the first character counts, and codes outside 48 to 90 give 0.
  const Case cases[] = {
      {"0", 48}, {"9", 57}, {":", 58}, {"?", 63}, {"A", 65}, {"Z", 90}, {"AB", 65},  {"a", 0},
      {"[", 0},  {"^", 0},  {"/", 0},  {"-", 0},  {" ", 0},  {"", 0},   {"\xC1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LocatorCharValue(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace varnolt
