/*
 * Checks how SplitBatchLine takes one input line apart into home, remote and label, and when it
 * reports a missing remote or no record at all. One table drives it, each row run with or without
 * a home given beforehand.
 */
#include "cli/batch_line.h"

#include <gtest/gtest.h>

namespace varnolt::cli {
namespace {

// With `homeGiven` the first word is already the remote and `home` stays empty. An empty `error`
// means the line was split without complaint.
struct Case {
  const char* line;
  bool homeGiven;
  bool hasRecord;
  const char* home;
  const char* remote;
  const char* label;
  const char* error;
};

// Labels keep their inner blanks, commas and quotes; comments and CRLF never
// reach a field.
TEST(SplitBatchLine, FieldsLabelsAndComments) {
  // A blank or comment-only line has no record, but a lone "JN56tr" has one, with its home kept
  // beside the error. A # starts a comment even without a blank before it, as in "東京#x".
  const Case cases[] = {
      {"JN56tr FN30as", false, true, "JN56tr", "FN30as", "", ""},
      {"  JN56tr\t\tFN30as  DL1ABC, \"Hans\"  ", false, true, "JN56tr", "FN30as",
       "DL1ABC, \"Hans\"", ""},
      {"JN56tr FN30as\r", false, true, "JN56tr", "FN30as", "", ""},
      {"JN56tr FN30as a b\r", false, true, "JN56tr", "FN30as", "a b", ""},
      {"JN56tr FN30as # the rest\r", false, true, "JN56tr", "FN30as", "", ""},
      {"JN56tr FN30as Zoë 東京#x", false, true, "JN56tr", "FN30as", "Zoë 東京", ""},
      {"", false, false, "", "", "", ""},
      {" \t\r", false, false, "", "", "", ""},
      {"# only a comment", false, false, "", "", "", ""},
      {"   # indented comment", false, false, "", "", "", ""},
      {"JN56tr", false, true, "JN56tr", "", "", "remote position is missing"},
      {"JN56tr # FN30as", false, true, "JN56tr", "", "", "remote position is missing"},
      {"FN30as", true, true, "", "FN30as", "", ""},
      {"FN30as JO65fr W1AW", true, true, "", "FN30as", "JO65fr W1AW", ""},
  };
  for (const Case& c : cases) {
    const BatchLine line = SplitBatchLine(c.line, c.homeGiven);
    EXPECT_EQ(line.HasRecord, c.hasRecord) << c.line;
    EXPECT_EQ(line.Home, c.home) << c.line;
    EXPECT_EQ(line.Remote, c.remote) << c.line;
    EXPECT_EQ(line.Label, c.label) << c.line;
    EXPECT_EQ(line.Error, c.error) << c.line;
  }
}

}  // namespace
}  // namespace varnolt::cli
