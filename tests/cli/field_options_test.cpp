#include "cli/field_options.h"

#include <gtest/gtest.h>

#include <string>

namespace varnolt::cli {
namespace {

// A field that needs DX or --freq without it would be null on every line: the
// option must be asked for. What only the defaults leave out (--iaru) and what
// is computed on demand need nothing.
TEST(FieldOptions, AFieldNeedsTheOptionsOfItsNeedBits) {
  struct Case {
    const char* fields;
    unsigned given;
    const char* error;  // "" for accepted
  };
  const Case cases[] = {
      {"time,home_az_deg,path_loss_db", kNeedNothing, ""},
      {"self_doppler_hz", kNeedFreq, ""},
      {"dx_doppler_hz", kNeedDx | kNeedFreq, ""},
      {"time,self_doppler_hz", kNeedDx, "field \"self_doppler_hz\" needs --freq"},
      {"common", kNeedFreq, "field \"common\" needs DX"},
      {"dx_el_deg,home_doppler_hz", kNeedNothing, "field \"dx_el_deg\" needs DX"},
      {"dx_doppler_hz", kNeedNothing, "field \"dx_doppler_hz\" needs DX and --freq"},
      {"dx_doppler_hz", kNeedDx, "field \"dx_doppler_hz\" needs --freq"},
  };
  for (const Case& c : cases) {
    FieldSelection selection;
    std::string error;
    ASSERT_TRUE(SelectFields(TrackFields(), c.fields, selection, error)) << error;
    EXPECT_EQ(CheckFieldOptions(selection, c.given, error), *c.error == '\0') << c.fields;
    if (*c.error != '\0') {
      EXPECT_EQ(error, c.error);
    }
  }
  FieldSelection selection;
  std::string error;
  ASSERT_TRUE(SelectFields(PairFields(), "az_deg,qrb_iaru_km", selection, error));
  EXPECT_TRUE(CheckFieldOptions(selection, kNeedNothing, error));
}

// --help lists the table in order; a run of fields that come with the same
// options is introduced once.
TEST(FieldOptions, HelpListsTheTableGroupedByOption) {
  const auto none = [](const Record&) { return FieldValue{FieldValue::Kind::kNull, 0, 0, {}}; };
  const Field table[] = {
      {"dx_a", "", TextForm::kPlain, kNeedDx, false, none},
      {"b", "", TextForm::kPlain, kNeedAzElChord, false, none},
      {"c", "", TextForm::kPlain, kNeedNothing, false, none},
      {"f", "", TextForm::kPlain, kNeedFreq, false, none},
      {"g", "", TextForm::kPlain, kNeedFreq | kNeedShortPath, false, none},
      {"dx_f", "", TextForm::kPlain, kNeedDx | kNeedFreq, false, none},
      {"d", "", TextForm::kPlain, kNeedNothing, false, none},
  };
  EXPECT_EQ(FieldListHelp(table),
            "with DX: dx_a; b, c; with --freq: f, g; with DX and --freq: dx_f; d");
  EXPECT_NE(FieldListHelp(PairFields()).find("lp_exact; with --iaru: qrb_iaru_km; topo_az_deg"),
            std::string::npos);
}

}  // namespace
}  // namespace varnolt::cli
