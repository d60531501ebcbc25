/*
 * Runs ReadPosition over two tables of words, one it must accept and one it must refuse. Each word
 * is read as "home", which then heads the messages. Accepted words are checked by all three
 * coordinates, refused ones by the start of their message. The rows share no state, so their order
 * is free.
 */
#include "cli/position.h"

#include <gtest/gtest.h>

namespace varnolt::cli {
namespace {

struct Good {
  const char* word;
  TGeoPosition expected;
};

// The same text must give the same double as the window's box, and a locator
// its cell's centre.
TEST(ReadPosition, ReadsNumbersAndLocators) {
  // A missing height reads as 0, and longitude 540 is kept, not wrapped. For JN56tr the square
  // starts at 46,10; r is 17 steps of 2.5' plus half a step, 43.75', so 46.72917.
  const Good cases[] = {
      {"46.7292,11.625", {46.7292, 11.625, 0}},
      {"46.7292,11.625,2000", {46.7292, 11.625, 2000}},
      {"-33.9,18.4,-12.5", {-33.9, 18.4, -12.5}},
      {"90,0", {90, 0, 0}},
      {"-90,540", {-90, 540, 0}},
      {"1e1,2E1,3e2", {10, 20, 300}},
      {"+.5,5.", {0.5, 5, 0}},
      {"JN56tr", {46.729166666666664, 11.625, 0}},
      {"jn56TR,100", {46.729166666666664, 11.625, 100}},
      {"JN56", {46.5, 11, 0}},
  };
  for (const Good& c : cases) {
    const PositionReading reading = ReadPosition(c.word, "home");
    ASSERT_TRUE(reading.Ok) << c.word << ": " << reading.Error;
    // Exact equality, not a tolerance: a reading that is one bit off must fail.
    EXPECT_EQ(reading.Position.Lat, c.expected.Lat) << c.word;
    EXPECT_EQ(reading.Position.Lon, c.expected.Lon) << c.word;
    EXPECT_EQ(reading.Position.Height, c.expected.Height) << c.word;
  }
}

struct Bad {
  const char* word;
  const char* error;
};

// Each message names the field, the part and what is allowed there.
TEST(ReadPosition, SaysWhatIsWrongWhere) {
  const Bad cases[] = {
      {"91,0", "home latitude \"91\" must lie between -90 and 90"},
      {"-90.0001,0", "home latitude \"-90.0001\" must lie between -90 and 90"},
      {"4x,1", "home latitude \"4x\" is not a number"},
      {"1,.", "home longitude \".\" is not a number"},
      {",1", "home latitude \"\" is not a number"},
      {"1,2,E5", "home height \"E5\" is not a number"},
      {"1,1e400", "home longitude \"1e400\" is too large for a double"},
      {"1,2,1e9999", "home height \"1e9999\" must be finite"},
      {"46.7", "home position \"46.7\" must be LAT,LON[,HEIGHT] or LOCATOR[,HEIGHT]"},
      {"1,2,3,4", "home position \"1,2,3,4\" must be LAT,LON[,HEIGHT] or LOCATOR[,HEIGHT]"},
      {"", "home position \"\" must be LAT,LON[,HEIGHT] or LOCATOR[,HEIGHT]"},
      {"JN56tr,1,2", "home position \"JN56tr,1,2\" must be LAT,LON[,HEIGHT] or LOCATOR[,HEIGHT]"},
      {"JN56ty", "home locator \"JN56ty\" is not a locator: character 6"},
      {"JN56tr,x", "home height \"x\" is not a number"},
  };
  for (const Bad& c : cases) {
    const PositionReading reading = ReadPosition(c.word, "home");
    EXPECT_FALSE(reading.Ok) << c.word;
    // rfind from position 0 matches only at the start, so a row may stop early, as "character 6"
    // does.
    EXPECT_EQ(reading.Error.rfind(c.error, 0), 0u) << c.word << ": " << reading.Error;
  }
}

}  // namespace
}  // namespace varnolt::cli
