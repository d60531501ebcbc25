#include "numtext/whole_number.h"

#include <gtest/gtest.h>

#include <string>

#include "numtext/parse_number.h"

namespace varnolt {
namespace {

// Guards against a pasted line break making a number unreadable, a text
// without a digit counting as 0, and the value differing from what
// ParseNumber gives for the text without its trailing blanks.
TEST(ReadWholeNumber, ReadsANumberWithBlanksAfterIt) {
  struct Case {
    const char* text;
    const char* read;  // what ParseNumber is given
  };
  const Case cases[] = {
      {"46.5", "46.5"},     {"46.5\n", "46.5"},         {"46.5 \t\r\n", "46.5"},
      {"-0.1\v\f", "-0.1"}, {"  371.625", "  371.625"}, {"+5.", "+5."},
      {".5", ".5"},         {"1e-2\r\n", "1e-2"},       {"384400000 ", "384400000"},
      {"-0", "-0"},         {"1E+3", "1E+3"},           {"0.1e400", "0.1e400"},
  };
  for (const Case& c : cases) {
    const WholeNumber n = ReadWholeNumber(c.text);
    EXPECT_EQ(n.Problem, NumberProblem::kNone) << c.text;
    EXPECT_EQ(n.Value, ParseNumber(c.read).Value) << c.text;
  }
}

// Guards against "." or "E5" reading as 0, blanks before a line break being
// taken for part of the number, and a decimal comma hint given where
// reading the comma as a point would not help.
TEST(ReadWholeNumber, SaysWhyATextIsNotANumber) {
  struct Case {
    const char* text;
    NumberProblem problem;
  };
  const Case cases[] = {
      {"", NumberProblem::kNotANumber},
      {" \t\n", NumberProblem::kNotANumber},
      {".", NumberProblem::kNotANumber},
      {"E5", NumberProblem::kNotANumber},
      {"-E5", NumberProblem::kNotANumber},
      {".e5", NumberProblem::kNotANumber},
      {"+", NumberProblem::kNotANumber},
      {"-", NumberProblem::kNotANumber},
      {"12 x", NumberProblem::kNotANumber},
      {"46.5x\n", NumberProblem::kNotANumber},
      {"\t46.5", NumberProblem::kNotANumber},
      {"4 6", NumberProblem::kNotANumber},
      {"46,5", NumberProblem::kDecimalComma},
      {"-46,5\r\n", NumberProblem::kDecimalComma},
      {"46,", NumberProblem::kDecimalComma},
      {",5", NumberProblem::kDecimalComma},
      {"4,5e3", NumberProblem::kDecimalComma},
      {",", NumberProblem::kNotANumber},
      {",e5", NumberProblem::kNotANumber},
      {"1,2,3", NumberProblem::kNotANumber},
      {"1.2,3", NumberProblem::kNotANumber},
      {"46,5x", NumberProblem::kNotANumber},
      {"46, 5", NumberProblem::kNotANumber},
      {"1,5e5000", NumberProblem::kNotANumber},  // would overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadWholeNumber(c.text).Problem, c.problem) << '"' << c.text << '"';
  }
}

TEST(ReadWholeNumber, KeepsWhatParseNumberGivesOnFailure) {
  for (const char* text : {"46,5", "12 x", "E5", "1,2,3\n"}) {
    std::string read = text;
    while (!read.empty() && read.back() == '\n') read.pop_back();
    EXPECT_EQ(ReadWholeNumber(text).Value, ParseNumber(read).Value) << text;
  }
}

TEST(ReadWholeNumber, ThrowsOnOverflowAsParseNumberDoes) {
  for (const char* text : {"1e5000", "1e5000\n", "9e4932", "-1e4933 "}) {
    EXPECT_THROW(ReadWholeNumber(text), FloatingPointError) << text;
  }
}

}  // namespace
}  // namespace varnolt
