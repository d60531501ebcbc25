/*
 * Checks how one Record becomes text in csv, jsonl and plain text, and how a field list is parsed.
 * Example gives a filled record, a test changes the parts it is about, and Write selects the
 * fields, builds a RecordWriter and returns the header, if there is one, with the record. The
 * expected strings are whole outputs, so a changed separator, unit or line end fails too. The last
 * test calls SelectFields alone, for its refusals and for the calculations a selection asks for.
 */
#include "cli/record_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "geodesy/az_el_chord.h"

namespace varnolt::cli {
namespace {

// The first worked example of the window, home JN56tr-ish, remote 0,0.
Record Example() {
  Record record;
  record.Line = 7;
  record.Home = {46.7292, 11.625, 0};
  record.Remote = {0, 0, 0};
  record.HomeLocator = "JN56tr";
  record.RemoteLocator = "JJ00aa";
  record.Numbers = CalcAzElChord(46.7292, 11.625, 0, 0, 0, 0);
  // Short path azimuth and distance, then the long path's: 15.5 is 195.5 less 180. The fractions
  // .25 and .125 are exact in binary, so csv can show them in full.
  record.Path = {195.5, 5299926.25, 15.5, 34710287.125, true};
  record.QrbIaruKm = 5316;
  return record;
}

std::string Write(Format format, const char* fields, const Record& record, int decimals = 1) {
  FieldSelection selection;
  std::string error;
  // EXPECT, not ASSERT: ASSERT needs a void function, and this one returns the text.
  EXPECT_TRUE(SelectFields(PairFields(), fields, selection, error)) << error;
  const RecordWriter writer(format, selection.Fields, decimals);
  std::string out;
  // Begin must come before Write. It gives csv its line of names; the jsonl and text cases expect
  // nothing from it.
  writer.Begin(out);
  writer.Write(record, out);
  return out;
}

// A non-empty error turns the status to "error" and the calculated fields to nulls: empty in csv,
// null in jsonl, left out in text.
struct Case {
  Format format;
  const char* fields;
  const char* label;
  const char* error;
  const char* expected;
};

// Quoting, escaping, nulls and the shortest round-trip numbers, per format.
TEST(RecordWriter, WritesEachFormat) {
  const Case cases[] = {
      {Format::kCsv, "line,label,status,error,home_lat_deg,gc_dist_m", "", "",
       "line,label,status,error,home_lat_deg,gc_dist_m\n7,,ok,,46.7292,5299926.25\n"},
      {Format::kCsv, "label,qrb_iaru_km", "DL1ABC, \"Hans\"", "",
       "label,qrb_iaru_km\n\"DL1ABC, \"\"Hans\"\"\",5316\n"},
      {Format::kCsv, "line,status,error,az_deg", "", "remote latitude \"91\" must lie",
       "line,status,error,az_deg\n7,error,\"remote latitude \"\"91\"\" must lie\",\n"},
      {Format::kJsonl, "line,label,home_locator,lp_az_deg,lp_exact", "a\"b\\c\td\x01 Zoë", "",
       "{\"line\":7,\"label\":\"a\\\"b\\\\c\\td\\u0001 Zoë\",\"home_locator\":\"JN56tr\","
       "\"lp_az_deg\":15.5,\"lp_exact\":true}\n"},
      {Format::kJsonl, "label,status,error,chord_m", "bad \xFF\xC3 end", "no",
       "{\"label\":\"bad \\ufffd\\ufffd end\",\"status\":\"error\",\"error\":\"no\","
       "\"chord_m\":null}\n"},
      {Format::kText, "line,az_deg,el_deg,chord_m,gc_az_deg,lp_dist_m,qrb_iaru_km,label", "W1AW x",
       "",
       "line 7  az 195.8°  el -23.9°  dist 5147.4 km  gc_az 195.5°  lp_dist 34710.3 km  "
       "qrb_iaru 5316 km  label W1AW x\n"},
      {Format::kText, "line,error,az_deg,label", "", "remote position is missing",
       "line 7  error remote position is missing\n"},
      // Input in labels and messages: never a control character on a
      // terminal, never a byte that is not UTF-8 in csv.
      {Format::kText, "line,label",
       "\x1b]0;pwned\x07 \xc2\x9b"
       "2J\x7f",
       "", "line 7  label \\x1b]0;pwned\\x07 \\x9b2J\\x7f\n"},
      {Format::kText, "error", "", "remote \"\x1b[31m\" bad", "error remote \"\\x1b[31m\" bad\n"},
      {Format::kCsv, "label,error", "bad \xFF end, \x1b", "locator \"\x1b\"",
       "label,error\n\"bad \xEF\xBF\xBD end, \x1b\",\"locator \"\"\\x1b\"\"\"\n"},
      {Format::kJsonl, "error", "", "locator \"\x1b\"",
       "{\"error\":\"locator \\\"\\\\x1b\\\"\"}\n"},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so no label or error is carried into the next.
    Record record = Example();
    record.Label = c.label;
    record.Error = c.error;
    EXPECT_EQ(Write(c.format, c.fields, record), c.expected) << c.fields;
  }
}

// The text format shows exactly the window's fields, "---.-" included; -p
// adds decimals to the same numbers.
TEST(RecordWriter, TextMatchesTheWindow) {
  Record record = Example();
  // The std::string copies the characters, since the AzElDistText object is gone after this
  // statement.
  const std::string window(AzElDistText(record.Numbers).View());
  EXPECT_EQ(window, "195.8;-23.9;5147.4;");
  EXPECT_EQ(Write(Format::kText, "az_deg,el_deg,chord_m", record),
            "az 195.8°  el -23.9°  dist 5147.4 km\n");
  EXPECT_EQ(Write(Format::kText, "az_deg,el_deg,chord_m", record, 4),
            "az 195.8248°  el -23.8903°  dist 5147.3532 km\n");

  // Home and remote are the same point, so no direction exists. Only the azimuth is null: text
  // keeps it as "---.-" and csv leaves it empty, while elevation and distance are real zeros.
  record.Numbers = CalcAzElChord(46.7292, 11.625, 0, 46.7292, 11.625, 0);
  EXPECT_FALSE(record.Numbers.HasAzimuth);
  EXPECT_EQ(Write(Format::kText, "az_deg,el_deg,chord_m", record),
            "az ---.-  el 0.0°  dist 0.0 km\n");
  EXPECT_EQ(Write(Format::kCsv, "az_deg,el_deg,chord_m", record), "az_deg,el_deg,chord_m\n,0,0\n");
}

// Rounding must not show a sign on zero or an azimuth of 360 where the
// window's own fields are not concerned; those stay as the window has them.
TEST(RecordWriter, TextShowsZeroAndAzimuthsOnce) {
  struct TextCase {
    const char* fields;
    int decimals;
    const char* expected;
  };
  // At one decimal 359.96 rounds to 360.0: az_deg keeps that as the window does, gc_az_deg shows
  // 0.0. At three decimals it stays 359.960, while 359.9999 now becomes 0.000.
  const TextCase cases[] = {
      {"az_deg,el_deg", 1, "az 360.0°  el -0.0°\n"},
      {"gc_az_deg,lp_az_deg,topo_az_deg", 1, "gc_az 0.0°  lp_az 0.0°  topo_az 359.9°\n"},
      {"gc_az_deg,lp_az_deg,topo_az_deg", 3, "gc_az 359.960°  lp_az 0.000°  topo_az 359.940°\n"},
      {"home_lat_deg,home_height_m,gc_dist_m", 1,
       "home_lat 0.0000°  home_height 0 m  gc_dist 0.0 km\n"},
  };
  Record record = Example();
  record.Numbers = {true, 359.96, -0.04, 1000};
  // The short distance of -0.01 m is there for its sign: in km it rounds to zero and must print as
  // 0.0, not -0.0.
  record.Path = {359.96, -0.01, 359.9999, 0, true};
  record.TopoAzDeg = 359.94;
  record.Home = {-0.00001, 0, -0.0};
  for (const TextCase& c : cases) {
    EXPECT_EQ(Write(Format::kText, c.fields, record, c.decimals), c.expected) << c.fields;
  }
  // Csv does not round, so it keeps both the sign of -0.0 and 359.96.
  EXPECT_EQ(Write(Format::kCsv, "home_height_m,gc_az_deg", record),
            "home_height_m,gc_az_deg\n-0,359.96\n");
}

// A list that cannot be meant as written is refused, naming the problem.
TEST(RecordWriter, BadFieldListsAreRefused) {
  struct ListCase {
    const char* names;
    const char* error;  // its start
  };
  // An empty name between or after commas is an unknown field, but a wholly empty list has its own
  // message. Names are case-sensitive.
  const ListCase cases[] = {
      {"line,azimuth", "unknown field \"azimuth\"; the fields are line,label,"},
      {"", "the list is empty; the fields are line,label,"},
      {"line,,az_deg", "unknown field \"\"; the fields are line,"},
      {"line,", "unknown field \"\";"},
      {"az_deg,line,az_deg", "field \"az_deg\" is named twice"},
      {"AZ_DEG", "unknown field \"AZ_DEG\""},
  };
  for (const ListCase& c : cases) {
    FieldSelection selection;
    std::string error;
    EXPECT_FALSE(SelectFields(PairFields(), c.names, selection, error)) << c.names;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  FieldSelection selection;
  std::string error;
  EXPECT_TRUE(SelectFields(PairFields(), "az_deg,lp_dist_m", selection, error));
  // Needs joins the flags of the chosen fields: az_deg asks for the chord calculation, and
  // lp_dist_m for the short path as well as the long one.
  EXPECT_EQ(selection.Needs, kNeedAzElChord | kNeedShortPath | kNeedLongPath);
}

}  // namespace
}  // namespace varnolt::cli
