// Reading element sets: two-line sets column by column, OMM CSV rows, and
// whole files with bad sets among good ones.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "orbit/element_file.h"
#include "orbit/omm_csv.h"
#include "orbit/two_line_set.h"

namespace varnolt::orbit {
namespace {

// A valid pair that the other cases vary. Column 69 of each line is the checksum, the sum of the
// digits modulo 10 with each minus sign counting one, so a changed digit needs a new last digit.
constexpr const char* kLine1 =
    "1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4753";
constexpr const char* kLine2 =
    "2 00005  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413667";

// Holds only what differs between the cases. Eccentricity, mean motion and inclination are
// compared with constants in the loop, so the second line of a new case must keep those of kLine2.
struct GoodCase {
  const char* what;
  std::string line1, line2;
  long catalogNumber;
  int epochYear, epochDayOfYear;
  double bstar;
};

// Guards the fields that differ between sets: the catalogue number in both
// forms, the century of the epoch, the sign of the drag term, and what a
// file may carry around the 69 columns.
TEST(TwoLineSet, ReadsGoodSets) {
  const GoodCase cases[] = {
      {"plain", kLine1, kLine2, 5, 2000, 179, 0.28098e-4},
      {"CRLF and trailing blanks", std::string(kLine1) + "\r", std::string(kLine2) + "   \r", 5,
       2000, 179, 0.28098e-4},
      {"year 57 is 1957", "1 00005U 58002B   57179.78495062  .00000023  00000-0  28098-4 0  4755",
       kLine2, 5, 1957, 179, 0.28098e-4},
      {"year 56 is 2056", "1 00005U 58002B   56179.78495062  .00000023  00000-0  28098-4 0  4754",
       kLine2, 5, 2056, 179, 0.28098e-4},
      {"leap day 366", "1 00005U 58002B   00366.50000000  .00000023  00000-0  28098-4 0  4755",
       kLine2, 5, 2000, 366, 0.28098e-4},
      {"Alpha-5 A0000", "1 A0000U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4758",
       "2 A0000  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413662", 100000, 2000, 179,
       0.28098e-4},
      {"Alpha-5 J skips I", "1 J1234U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4758",
       "2 J1234  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413662", 181234, 2000, 179,
       0.28098e-4},
      {"Alpha-5 Z9999", "1 Z9999U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4754",
       "2 Z9999  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413668", 339999, 2000, 179,
       0.28098e-4},
      {"negative drag", "1 00005U 58002B   00179.78495062  .00000023  00000-0 -28098-4 0  4754",
       kLine2, 5, 2000, 179, -0.28098e-4},
      {"blank optional fields",
       "1 00005           00179.78495062  .00000023           28098-4       1",
       "2 00005  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157     7", 5, 2000, 179,
       0.28098e-4},
  };
  for (const GoodCase& c : cases) {
    const auto parsed = ParseTwoLineSet(c.line1, c.line2);
    const auto* set = std::get_if<ElementSet>(&parsed);
    // The message is built only when the assertion fails, and parsed then holds the error, so
    // std::get cannot throw here.
    ASSERT_NE(set, nullptr) << c.what << ": " << std::get<TwoLineError>(parsed).reason;
    EXPECT_EQ(set->catalogNumber, c.catalogNumber) << c.what;
    EXPECT_EQ(set->epochYear, c.epochYear) << c.what;
    EXPECT_EQ(set->epochDayOfYear, c.epochDayOfYear) << c.what;
    EXPECT_DOUBLE_EQ(set->bstar, c.bstar) << c.what;
    // The set writes the eccentricity as 1859667, with the decimal point implied before the first
    // digit.
    EXPECT_EQ(set->eccentricity, 0.1859667) << c.what;
    EXPECT_EQ(set->meanMotionRevPerDay, 10.82419157) << c.what;
    EXPECT_EQ(set->inclinationDeg, 34.2682) << c.what;
  }
}

// badLine is 1 or 2, the line of the pair that must be blamed.
struct BadCase {
  const char* what;
  std::string line1, line2;
  int badLine;
};

// Guards each check: a set that fails one is refused with the line at fault.
TEST(TwoLineSet, RefusesBadSets) {
  const BadCase cases[] = {
      {"checksum", "1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4754", kLine2,
       1},
      {"minus sign counts one in the checksum",
       "1 00005U 58002B   00179.78495062  .00000023  00000-0 -28098-4 0  4753", kLine2, 1},
      {"short line", kLine1, std::string(kLine2).substr(0, 68), 2},
      {"lines swapped", kLine2, kLine1, 1},
      {"catalogue numbers differ", kLine1,
       "2 00006  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413668", 2},
      {"Alpha-5 has no I", "1 I0000U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4758",
       "2 I0000  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413662", 1},
      {"day 0", "1 00005U 58002B   00000.78495062  .00000023  00000-0  28098-4 0  4756", kLine2, 1},
      {"day 366 of a common year",
       "1 00005U 58002B   01366.50000000  .00000023  00000-0  28098-4 0  4756", kLine2, 1},
      {"letter in the eccentricity", kLine1,
       "2 00005  34.2682 348.7242 18596a7 331.7664  19.3264 10.82419157413661", 2},
      {"inclination over 180", kLine1,
       "2 00005 181.0000 348.7242 1859667 331.7664  19.3264 10.82419157413662", 2},
  };
  for (const BadCase& c : cases) {
    const auto parsed = ParseTwoLineSet(c.line1, c.line2);
    const auto* error = std::get_if<TwoLineError>(&parsed);
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_EQ(error->line, c.badLine) << c.what << ": " << error->reason;
    EXPECT_FALSE(error->reason.empty()) << c.what;
  }
}

constexpr const char* kOmmHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
    "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
    "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT";

// For a row that must be refused the last three fields are not looked at and stay zero.
struct OmmCase {
  const char* what;
  const char* row;
  bool good;
  long catalogNumber;
  int dayOfYear;
  double fraction;
};

// Guards the CSV columns: numbers past five digits, the ISO epoch as day of
// the year, quoted names, and refusal of rows that cannot be propagated.
TEST(OmmCsv, ReadsRows) {
  // Expected days count from 1 January as day 1: 13 October 2020 is 274 + 13 = 287, as the year is
  // a leap year, and 1 March 2026 is 31 + 28 + 1 = 60. The signed times keep the two-character
  // width of a normal field, so a check of length alone would let them by, and many number parsers
  // accept "nan" as a value.
  const OmmCase cases[] = {
      {"CelesTrak's sample",
       "VANGUARD 1,1958-002B,2020-10-13T04:52:48.472320,10.84869164,.1845686,34.2443,225.5254,"
       "162.2516,205.2356,0,U,5,999,21814,-.22483E-4,-1.6E-7,0",
       true, 5, 287, (4 * 3600 + 52 * 60 + 48.472320) / 86400.0},
      {"nine-digit number, quoted name",
       "\"SAT, ONE\",2026-001A,2026-03-01T12:00:00,15.5,.0001,51.6,10,20,30,0,U,123456789,1,1,"
       ".0001,0,0",
       true, 123456789, 60, 0.5},
      {"epoch not ISO",
       "X,2026-001A,2026/03/01 12:00:00,15.5,.0001,51.6,10,20,30,0,U,100001,1,1,.0001,0,0", false,
       0, 0, 0},
      {"signed hour",
       "X,2026-001A,2026-03-01T-4:00:00,15.5,.0001,51.6,10,20,30,0,U,100001,1,1,.0001,0,0", false,
       0, 0, 0},
      {"signed second",
       "X,2026-001A,2026-03-01T04:00:-0,15.5,.0001,51.6,10,20,30,0,U,100001,1,1,.0001,0,0", false,
       0, 0, 0},
      {"eccentricity 1",
       "X,2026-001A,2026-03-01T12:00:00,15.5,1.0,51.6,10,20,30,0,U,100001,1,1,.0001,0,0", false, 0,
       0, 0},
      {"catalogue number not whole",
       "X,2026-001A,2026-03-01T12:00:00,15.5,.0001,51.6,10,20,30,0,U,1.5,1,1,.0001,0,0", false, 0,
       0, 0},
      {"not a number",
       "X,2026-001A,2026-03-01T12:00:00,nan,.0001,51.6,10,20,30,0,U,100001,1,1,.0001,0,0", false, 0,
       0, 0},
      {"missing cells", "X,2026-001A,2026-03-01T12:00:00,15.5", false, 0, 0, 0},
  };
  // The header is parsed once, and its columns serve every row below.
  const auto header = OmmHeader(kOmmHeader);
  ASSERT_TRUE(std::holds_alternative<OmmColumns>(header));
  for (const OmmCase& c : cases) {
    const auto parsed = ParseOmmRow(std::get<OmmColumns>(header), c.row);
    const auto* set = std::get_if<ElementSet>(&parsed);
    ASSERT_EQ(set != nullptr, c.good) << c.what;
    if (!set) continue;
    EXPECT_EQ(set->catalogNumber, c.catalogNumber) << c.what;
    EXPECT_EQ(set->epochDayOfYear, c.dayOfYear) << c.what;
    EXPECT_DOUBLE_EQ(set->epochDayFraction, c.fraction) << c.what;
  }
  // The comma inside the quotes belongs to the name; taken as a separator it would shift all later
  // cells by one. This picks the quoted row by its index, so keep that row second in the table.
  EXPECT_EQ(std::get<ElementSet>(ParseOmmRow(std::get<OmmColumns>(header), cases[1].row)).name,
            "SAT, ONE");
}

// catalogNumbers and names run in parallel, one entry for each set loaded. problemLines counts
// from 1 and includes name lines, blank lines and the CSV header.
struct FileCase {
  const char* what;
  std::string text;
  std::vector<long> catalogNumbers;
  std::vector<std::string> names;
  std::vector<int> problemLines;
};

// Guards reading a whole file: the format found by content, three-line
// names, a bad set reported at its line while the rest load, and sets the
// model fails on at their epoch.
TEST(ElementFile, ReadsWholeFiles) {
  const std::string l1 = kLine1;
  const std::string l2 = kLine2;
  // The same as kLine1 except for the last digit, 4 where the sum gives 3.
  const std::string badChecksum =
      "1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4754";
  // Mean motion 0.00001 revolutions a day: the lunar-solar terms swamp the
  // eccentricity at once (error 3).
  const std::string failsAtEpoch1 =
      "1 33334U 78066F   06174.85818871  .00000620  00000-0  10000-3 0  6806";
  const std::string failsAtEpoch2 =
      "2 33334  68.4714 236.1303 5602877 123.7484 302.5767  0.00001000 67521";
  const FileCase cases[] = {
      {"two-line sets", l1 + "\n" + l2 + "\n", {5}, {""}, {}},
      {"three-line set, Space-Track prefix",
       "0 VANGUARD 1\r\n" + l1 + "\r\n" + l2 + "\r\n",
       {5},
       {"VANGUARD 1"},
       {}},
      {"bad set between good ones",
       "A\n" + l1 + "\n" + l2 + "\nB\n" + badChecksum + "\n" + l2 + "\n\nC\n" + l1 + "\n" + l2,
       {5, 5},
       {"A", "C"},
       {5}},
      {"name too long", "A NAME OF TWENTY-FIVE CHR\n" + l1 + "\n" + l2 + "\n", {5}, {""}, {1}},
      {"line 2 alone", l2 + "\n" + l1 + "\n" + l2 + "\n", {5}, {""}, {1}},
      {"fails at its epoch", "X\n" + failsAtEpoch1 + "\n" + failsAtEpoch2 + "\n", {}, {}, {1}},
      {"OMM CSV",
       std::string(kOmmHeader) + "\r\n" +
           "VANGUARD 1,1958-002B,2020-10-13T04:52:48.472320,10.84869164,.1845686,"
           "34.2443,225.5254,162.2516,205.2356,0,U,5,999,21814,-.22483E-4,-1.6E-7,0\r\n"
           "BAD,1958-002B,2020-10-13,10.8,.18,34.2,225.5,162.2,205.2,0,U,6,999,1,0,0,0\r\n",
       {5},
       {"VANGUARD 1"},
       {3}},
  };
  for (const FileCase& c : cases) {
    const ElementFile file = ReadElementText(c.text);
    // Reading does not merge repeated satellites: the file with two good copies of 5 must give
    // both, in file order.
    std::vector<long> numbers;
    std::vector<std::string> names;
    for (const ElementSet& set : file.sets) {
      numbers.push_back(static_cast<long>(set.catalogNumber));
      names.push_back(set.name);
    }
    std::vector<int> lines;
    for (const ElementProblem& problem : file.problems) lines.push_back(problem.line);
    EXPECT_EQ(numbers, c.catalogNumbers) << c.what;
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(lines, c.problemLines) << c.what;
  }
}

// Guards which set of a satellite is used: the newest epoch, and on a tie
// the one read last.
TEST(ElementFile, KeepsTheNewestSetOfEachSatellite) {
  // The year is fixed, so the day and then its fraction decide which set is newer.
  const auto set = [](long number, int day, double fraction, const char* name) {
    ElementSet s{};
    s.catalogNumber = number;
    s.epochYear = 2026;
    s.epochDayOfYear = day;
    s.epochDayFraction = fraction;
    s.name = name;
    return s;
  };
  // Satellite 1 has epochs 10.5, 11.25 and 10.75 in reading order. The middle one must win, so
  // neither the first nor the last read will do. Satellite 2 has the same epoch twice, and there
  // the later entry replaces the earlier.
  const std::vector<ElementSet> kept = NewestPerSatellite({
      set(1, 10, 0.5, "old"),
      set(2, 10, 0.0, "other"),
      set(1, 11, 0.25, "newest"),
      set(1, 10, 0.75, "newer than old"),
      set(2, 10, 0.0, "tie, read last"),
  });
  ASSERT_EQ(kept.size(), 2u);
  // The result has satellite 1 before satellite 2, which is the order of their numbers and also of
  // their first appearance.
  EXPECT_EQ(kept[0].name, "newest");
  EXPECT_EQ(kept[1].name, "tie, read last");
}

}  // namespace
}  // namespace varnolt::orbit
