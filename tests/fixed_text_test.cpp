/*
 * Pins the exact text that a number gets for a given width and count of decimals. Tables of cases
 * run through one helper that compares whole strings, so padding, sign and trailing zeros count as
 * much as the digits. Below 2^120 the text is in fixed notation, from there on in scientific form.
 * The closing tests cover the limit of 255 characters, long double values and the error for
 * infinities and NaN.
 */
#include "numtext/fixed_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fpenv/floating_point_error.h"

namespace varnolt {
namespace {

// The text is borrowed, not copied: a string built at run time must outlive the table that points
// to it.
struct Case {
  double value;
  int width, decimals;
  const char* text;
};

void ExpectTexts(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    // On a mismatch the value is printed in hexadecimal, which shows its exact bits; a decimal
    // print could hide which side of a half it lies on.
    EXPECT_EQ(FixedText(c->value, c->width, c->decimals).View(), c->text)
        << std::hexfloat << c->value << " width " << c->width << " decimals " << c->decimals;
  }
}

TEST(FixedText, RoundsHalfAwayFromZeroAtTheRequestedDecimal) {
  // 12345.25 is exact in binary and goes up to 12345.3, while the double nearest 12345.65 lies
  // just below the half and gives 12345.6. Width is a minimum: 99.95 grows to five characters in a
  // width of four.
  const Case cases[] = {
      {5.25, 4, 1, " 5.3"},
      {0.5, 5, 1, "  0.5"},
      {0.25, 4, 1, " 0.3"},
      {-0.25, 4, 1, "-0.3"},
      {9.96, 4, 1, "10.0"},
      {99.95, 4, 1, "100.0"},
      {359.96, 4, 1, "360.0"},
      {12345.65, 5, 1, "12345.6"},
      {12345.25, 5, 1, "12345.3"},
      {6378.137, 5, 1, "6378.1"},
      {123456789, 5, 1, "123456789.0"},
      {46.72916666, 3, 4, "46.7292"},
      {11.625, 3, 4, "11.6250"},
      {-90, 3, 4, "-90.0000"},
      {-790.6875, 3, 4, "-790.6875"},
      {1, 4, 0, "   1"},
      {-1.5, 4, 0, "  -2"},
  };
  ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(FixedText, SignFollowsTheSignBitEvenWhenDigitsRoundToZero) {
  const Case cases[] = {
      {-0.04, 4, 1, "-0.0"},
      {0.0, 4, 1, " 0.0"},
      {-0.0, 4, 1, "-0.0"},
      {-5e-324, 4, 1, "-0.0"},
  };
  ExpectTexts(std::begin(cases), std::end(cases));
}

// The half is judged on the value already rounded to 17 decimals or 18/19
// significant digits, and digits beyond those are written as zeros.
TEST(FixedText, JudgesOnALimitedDigitString) {
  // Rounded to 17 decimals, 0.00015 is exactly a half at the fourth decimal and goes up. 123.456
  // stops at 19 significant digits, 16 of them decimals, and the other 24 are zeros.
  const Case cases[] = {
      {0.00015, 3, 4, "0.0002"},
      {1e30, 5, 1, "1000000000000000020000000000000.0"},
      {0x1.fffffffffffffp119, 5, 1, "1329227995784915725000000000000000000.0"},
      {123.456, 10, 40, "123.4560000000000031000000000000000000000000"},
      {1.5e15, 5, 3, "1500000000000000.000"},
  };
  ExpectTexts(std::begin(cases), std::end(cases));
}

// m × 10^17 lands exactly on a half here; ties go to the even integer.
TEST(FixedText, DigitStringRoundsTiesToEven) {
  // The 18 digits kept end in 272; rounding this tie away from zero would give 273.
  const Case tie[] = {{0x1.4d54464143b25p+80, 5, 1, "1574102627699672720000000.0"}};
  ExpectTexts(std::begin(tie), std::end(tie));
}

// 10^33 applied as 10^1 then 10^32; one correctly rounded 10^33 gives ...19.
TEST(FixedText, ScalesByThreeRoundedFactors) {
  const Case cases[] = {{0x1.cac6f500cfa5dp+112, 5, 1, "9305106599458284180000000000000000.0"}};
  ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(FixedText, ScientificFormFrom2To120WithWidthMinusEightDigits) {
  const double p120 = 0x1p120;
  // Width 11 leaves three digits, 1.33. The count stays between 2 and 18, so width 30 only adds
  // blanks, and the requested decimals play no part. Rounding can carry into the exponent:
  // -9.96e40 becomes -1.0E+0041.
  const Case cases[] = {
      {p120, 5, 1, " 1.3E+0036"},
      {p120, 0, 1, " 1.3E+0036"},
      {p120, 11, 1, " 1.33E+0036"},
      {p120, 16, 1, " 1.3292280E+0036"},
      {p120, 26, 1, " 1.32922799578491587E+0036"},
      {p120, 30, 1, "     1.32922799578491587E+0036"},
      {1.6e37, 5, 1, " 1.6E+0037"},
      {-1e40, 4, 1, "-1.0E+0040"},
      {-9.96e40, 5, 1, "-1.0E+0041"},
      {9.999e40, 10, 0, " 1.0E+0041"},
      {1.5e300, 12, 3, " 1.500E+0300"},
      {std::numeric_limits<double>::max(), 5, 1, " 1.8E+0308"},
  };
  ExpectTexts(std::begin(cases), std::end(cases));
}

// The extremes of int guard against overflow in the width arithmetic.
TEST(FixedText, WidthPadsButNeverBeyond255Characters) {
  const std::string padded = std::string(252, ' ') + "1.0";
  const Case cases[] = {
      {1.0, 300, 1, padded.c_str()},
      {1.0, std::numeric_limits<int>::max(), 1, padded.c_str()},
      {1.0, -5, 1, "1.0"},
      {1.0, std::numeric_limits<int>::min(), 1, "1.0"},
      {0x1p120, std::numeric_limits<int>::min(), 1, " 1.3E+0036"},
  };
  ExpectTexts(std::begin(cases), std::end(cases));
  EXPECT_EQ(FixedText(0x1p120, std::numeric_limits<int>::max(), 1).Length(), 255);
  // Here the decimals alone exceed the limit: 1.0 with 300 of them would take 302 characters.
  EXPECT_EQ(FixedText(1.0, 2, 300).Length(), 255);
}

TEST(FixedText, WideValuesBeyondTheDoubleRange) {
  // These need a long double with a wider exponent range than double.
  EXPECT_EQ(FixedText(1e4000L, 5, 1).View(), " 1.0E+4000");
  EXPECT_EQ(FixedText(std::numeric_limits<long double>::max(), 5, 1).View(), " 1.2E+4932");
}

TEST(FixedText, NonFiniteValuesAreInvalidOperations) {
  for (long double v :
       {std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN()}) {
    try {
      FixedText(v, 5, 1);
      ADD_FAILURE() << "no error for " << v;
    } catch (const FloatingPointError& e) {
      EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
  }
}

}  // namespace
}  // namespace varnolt
