#include "numtext/shortest_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

#include "numtext/parse_number.h"

namespace varnolt {
namespace {

std::string ToChars(double value) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// What to_chars writes for the double `text` is stored as.
std::string StoredText(const std::string& text) {
  return ToChars(StoreDouble(ParseNumber(text).Value));
}

std::string_view ShortestOf(const std::string& text) {
  return ShortestTextAsRead(text, ParseNumber(text).Value);
}

TEST(ShortestTextAsRead, GivesTheTextWhereItIsToCharsOwn) {
  const struct {
    const char* text;
    const char* shortest;  // "": left to to_chars
  } cases[] = {
      {"46.7292", "46.7292"},
      {"127.095230", "127.09523"},  // trailing zeros go
      {"-0.5", "-0.5"},
      {"5.", "5"},
      {"1200", "1200"},
      {"0.000", "0"},
      {"-0.0", "-0"},
      {"0.001", "0.001"},  // as long as 1e-03: fixed wins the tie
      {"123456789012345", "123456789012345"},
      {"0.0001", ""},                  // 1e-04 is shorter
      {"100000", ""},                  // 1e+05 is shorter
      {"1e5", ""},                     // no exponent
      {"+5", ""},                      // no plus
      {".5", ""},                      // to_chars writes 0.5
      {"05", ""},                      // nor a leading zero
      {" 5", ""},                      // nor blanks
      {"5 ", ""},                      //
      {"12,5", ""},                    //
      {"", ""},                        //
      {"1234567890123456", ""},        // 16 significant digits
      {"0.12345678901234567890", ""},  // more than the wide format sums exactly
      // Beyond 2^53 to_chars writes a whole double's exact digits, here
      // 1000001800000180096.
      {"1000001800000180000", ""},
      // Read exactly halfway between two doubles: storing rounds away from
      // the double nearest the text, to 18.444603999999998.
      {"18.444604", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortestOf(c.text), c.shortest) << '"' << c.text << '"';
    if (*c.shortest != '\0') {
      EXPECT_EQ(StoredText(c.text), c.shortest) << '"' << c.text << '"';
    }
  }
  EXPECT_NE(StoredText("18.444604"), "18.444604");
}

// Coordinates and heights as people write them: wherever a text is given it
// is to_chars' own, and it is given for nearly all.
TEST(ShortestTextAsRead, AgreesWithToCharsOnWrittenNumbers) {
  std::mt19937_64 random(5);
  int given = 0;
  constexpr int kTexts = 200000;
  for (int i = 0; i < kTexts; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    text += std::to_string(random() % 10000 / (1 + random() % 1000));
    // Now and then a whole number up to the 19 digits read exactly.
    if (random() % 8 == 0) text += std::string(random() % 17, '0');
    const int decimals = static_cast<int>(random() % 11);
    if (decimals > 0) text += '.';
    for (int d = 0; d < decimals; ++d) text += static_cast<char>('0' + random() % 10);
    const std::string_view shortest = ShortestOf(text);
    if (shortest.empty()) continue;
    ++given;
    ASSERT_EQ(shortest, StoredText(text)) << '"' << text << '"';
  }
  EXPECT_GT(given, kTexts * 9 / 10);
}

}  // namespace
}  // namespace varnolt
