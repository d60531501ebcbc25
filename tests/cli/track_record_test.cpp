// The track command's records: which fields an option brings, and that each
// step's record holds that step's values.
#include <gtest/gtest.h>

#include <string>

#include "cli/fields.h"
#include "cli/track_output.h"

namespace varnolt::cli {
namespace {

// csv columns must be the same for a given command line: an option's
// fields are there exactly when it is given.
TEST(TrackFields, DefaultsFollowTheOptions) {
  const std::string base =
      "time,home_az_deg,home_el_deg,home_dist_m,home_range_rate_m_s,echo_delay_s,path_loss_db";
  const std::string dx = ",dx_az_deg,dx_el_deg,dx_dist_m,dx_range_rate_m_s,common";
  const std::string freq = ",home_doppler_hz,self_doppler_hz";
  EXPECT_EQ(DefaultTrackFieldNames(false, false), base);
  EXPECT_EQ(DefaultTrackFieldNames(true, false), base + dx);
  EXPECT_EQ(DefaultTrackFieldNames(false, true), base + freq + ",eme_loss_db");
  EXPECT_EQ(DefaultTrackFieldNames(true, true),
            base + dx + freq + ",dx_doppler_hz,eme_loss_db,dx_eme_loss_db");
  EXPECT_EQ(DefaultWindowFieldNames(), "start,end,duration_s,max_el_deg");
}

std::string Write(const Record& record, const char* fields) {
  FieldSelection selection;
  std::string error;
  EXPECT_TRUE(SelectFields(TrackFields(), fields, selection, error)) << error;
  const RecordWriter writer(Format::kJsonl, selection.Fields, 1);
  std::string out;
  writer.Write(record, out);
  return out;
}

// London and New York on 1296 MHz, hourly through the Moon setting in
// London: each record is the step's own, and common follows the elevations.
TEST(TrackRecord, EachStepsOwnValues) {
  const TrackSetup setup{Body::Moon, {51.5, -0.1, 0}, TGeoPosition{40.7, -74.0, 10}, 0.0, 1296e6};
  const UtcInstant from = ParseInstant("2026-12-24T00:00:00Z");
  int common = 0, apart = 0;
  Record record;
  for (std::int64_t k = 0; k <= 12; ++k) {
    const UtcInstant t = Later(from, k * 3600);
    FillTrackRecord(setup, t, record);
    const TrackRecord want = TrackAt(setup, t);
    const TrackRecord& r = record.Track;
    EXPECT_EQ(record.Time.View(), FormatInstant(t).View());
    EXPECT_EQ(r.Home.ElevationDeg, want.Home.ElevationDeg);
    EXPECT_EQ(*r.DxDopplerHz, *want.DxDopplerHz);
    EXPECT_EQ(*r.DxEmeLossDb, *want.DxEmeLossDb);
    EXPECT_EQ(*r.Common, r.Home.ElevationDeg >= 0 && r.Dx->ElevationDeg >= 0);
    (*r.Common ? common : apart)++;
  }
  EXPECT_GT(common, 0);
  EXPECT_GT(apart, 0);
  EXPECT_EQ(Write(record, "time,common"), "{\"time\":\"2026-12-24T12:00:00Z\",\"common\":false}\n");
}

// The Sun has no path loss, and fields without their option are null.
TEST(TrackRecord, NullWhereNotApplicable) {
  const TrackSetup setup{Body::Sun, {51.5, -0.1, 0}, std::nullopt, 0.0, std::nullopt};
  Record record;
  FillTrackRecord(setup, ParseInstant("2026-06-21T12:00:00Z"), record);
  EXPECT_EQ(
      Write(record, "path_loss_db,dx_el_deg,common,home_doppler_hz,dx_doppler_hz,eme_loss_db"),
      "{\"path_loss_db\":null,\"dx_el_deg\":null,\"common\":null,\"home_doppler_hz\":null,"
      "\"dx_doppler_hz\":null,\"eme_loss_db\":null}\n");
  const TrackSetup sun{Body::Sun, {51.5, -0.1, 0}, TGeoPosition{40.7, -74.0, 10}, 0.0, 1296e6};
  FillTrackRecord(sun, ParseInstant("2026-06-21T12:00:00Z"), record);
  EXPECT_EQ(Write(record, "eme_loss_db,dx_eme_loss_db"),
            "{\"eme_loss_db\":null,\"dx_eme_loss_db\":null}\n");
}

}  // namespace
}  // namespace varnolt::cli
