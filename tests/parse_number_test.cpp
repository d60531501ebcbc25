#include "numtext/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace varnolt {
namespace {

struct Case {
  const char* text;
  double stored;  // the value rounded to a double
  int errorPos;
};

void ExpectParsed(const Case& c) {
  const ParsedNumber parsed = ParseNumber(c.text);
  const double stored = StoreDouble(parsed.Value);
  EXPECT_EQ(parsed.ErrorPos, c.errorPos) << '"' << c.text << '"';
  EXPECT_EQ(stored, c.stored) << '"' << c.text << '"';
  EXPECT_EQ(std::signbit(stored), std::signbit(c.stored)) << '"' << c.text << '"';
}

TEST(ParseNumber, ReadsSignDigitsPointAndExponent) {
  const Case cases[] = {
      {"46.7292", 46.7292, 0}, {" +12", 12, 0},   {"1.", 1, 0},         {".5", 0.5, 0},
      {"1e+2", 100, 0},        {"1E-2", 0.01, 0}, {"-0.1", -0.1, 0},    {"384400000", 384400000, 0},
      {"1e-400", 0, 0},        {"1e-5120", 0, 0}, {"-12.5e1", -125, 0},
  };
  for (const Case& c : cases) ExpectParsed(c);
}

TEST(ParseNumber, NeedsNoDigitAtAll) {
  const Case cases[] = {{".", 0, 0}, {"-E5", -0.0, 0}, {"-0", -0.0, 0}, {"-.", -0.0, 0}};
  for (const Case& c : cases) ExpectParsed(c);
}

// On failure the value is every digit read so far, as one unsigned integer.
TEST(ParseNumber, FailurePositionAndSalvagedDigits) {
  const Case cases[] = {
      {"", 0, 1},       {"   ", 0, 4},      {"-", 0, 2},
      {"12 ", 12, 3},   {"46,7292", 46, 3}, {"$10", 0, 1},
      {"1.2.3", 12, 4}, {"12.5x", 125, 5},  {"46.7292x", 467292, 8},
      {"-3x", 3, 3},    {"1e", 1, 3},       {"1.5e", 15, 5},
      {"\t1", 0, 1},    {"+-1", 0, 2},      {"1e+", 1, 4},
      {"1e5x", 1, 4},   {"- 1", 0, 2},
  };
  for (const Case& c : cases) ExpectParsed(c);
}

// The mantissa is scaled in the wide format, so a long mantissa can end one
// unit in the last place away from the double nearest to the text.
TEST(ParseNumber, ScalesInTheWideFormat) {
  const double nearest = 73.823750044401244;
  ExpectParsed({"073.823750044401244", std::nextafter(nearest, 0.0), 0});
}

TEST(ParseNumber, ExponentOfAnyLengthNeverWrapsAround) {
  ExpectParsed({"1e000000000000000000005", 1e5, 0});
  ExpectParsed({"1e99999999999999999999999999", std::numeric_limits<double>::infinity(), 0});
  ExpectParsed({"1e-99999999999999999999999999", 0, 0});
  ExpectParsed({"0e99999999999999999999999999", 0, 0});
  // Found by fuzzing: 19 digits were enough to overflow the counter, which
  // then read as negative ("1e-9999999999999999999" crashed).
  ExpectParsed({"1e9999999999999999999", std::numeric_limits<double>::infinity(), 0});
  ExpectParsed({"1e-9999999999999999999", 0, 0});
  ExpectParsed({"1e18446744073709551616", std::numeric_limits<double>::infinity(), 0});
  // Fraction digits count against the exponent.
  const std::string longFraction = "0." + std::string(6000, '0') + "1e6001";
  ExpectParsed({longFraction.c_str(), 1, 0});
}

TEST(ParseNumber, ExponentsFrom5120GiveInfinityOrZeroWithoutScaling) {
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"1e5120", inf, 0},   {"-1e5120", -inf, 0}, {"1e-5120", 0, 0},
      {"-0e6000", -0.0, 0}, {"10e-5120", 0, 0},
  };
  for (const Case& c : cases) ExpectParsed(c);
}

TEST(ParseNumber, OverflowOfTheDoubleRaisesWhenStored) {
  const ParsedNumber parsed = ParseNumber("1e400");
  EXPECT_EQ(parsed.ErrorPos, 0);
  double destination = 7.0;
  try {
    destination = StoreDouble(parsed.Value);
    ADD_FAILURE() << "no overflow";
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
  EXPECT_EQ(destination, 7.0);
}

TEST(ParseNumber, OverflowOfTheWideFormatRaisesInsideTheParse) {
  const std::string texts[] = {
      "1e5000",
      "9e4932",
      "0.1e5120",  // 10^5119 after the fraction digit
      std::string(4933, '9'),
      std::string(4933, '9') + "x",  // the overflow comes before the failure
      "." + std::string(4933, '9'),
  };
  for (const std::string& text : texts) {
    try {
      ParseNumber(text);
      ADD_FAILURE() << "no overflow for " << text.substr(0, 12);
    } catch (const FloatingPointError& e) {
      EXPECT_STREQ(e.what(), "Floating point overflow");
    }
  }
}

TEST(ParseNumber, StaleFlagsFromEarlierWorkDoNotFault) {
  volatile double zero = 0.0;
  volatile double nan = zero / zero;  // raises the invalid flag and leaves it set
  static_cast<void>(nan);
  EXPECT_EQ(ParseNumber("2.5").Value, 2.5L);
}

}  // namespace
}  // namespace varnolt
