// A satellite's track: its default fields, each step's values against the
// oracle's, and the error record where the model fails.
#include "cli/satellite_track.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/fields.h"
#include "orbit/sgp4.h"
#include "orbit/two_line_set.h"

namespace varnolt::cli {
namespace {

// The Moon's and the Sun's defaults must not change; a satellite's leave out
// the bodies' radio path.
TEST(SatelliteTrackFields, Defaults) {
  const std::string sat = ",sat_lat_deg,sat_lon_deg,sat_height_m,sunlit,tle_age_days,status,error";
  const std::string base = "time,home_az_deg,home_el_deg,home_dist_m,home_range_rate_m_s";
  const std::string dx = ",dx_az_deg,dx_el_deg,dx_dist_m,dx_range_rate_m_s,common";
  EXPECT_EQ(DefaultSatelliteTrackFieldNames(false, false), base + sat);
  EXPECT_EQ(DefaultSatelliteTrackFieldNames(true, true), base + dx + ",home_doppler_hz" + sat);
  EXPECT_EQ(DefaultTrackFieldNames(false, false), base + ",echo_delay_s,path_loss_db");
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

class SatelliteTrack : public testing::Test {
 protected:
  SatelliteTrack()
      : set_(std::get<orbit::ElementSet>(orbit::ParseTwoLineSet(
            "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997",
            "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818"))),
        model_(orbit::InitSgp4(set_)) {}

  orbit::ElementSet set_;
  orbit::Sgp4Model model_;
};

// The look at the step agrees with python3-sgp4's (see the pair test); the
// bodies' fields are null, the Doppler shift is one way.
TEST_F(SatelliteTrack, StepAgainstTheOracle) {
  const SatelliteTrackSetup setup{set_,         model_, {46.729166666666664, 11.625, 0},
                                  std::nullopt, 0,      145.8e6};
  SatelliteStepCache cache(setup);
  Record record;
  FillSatelliteTrackRecord(setup, cache, ParseInstant("2026-12-16T07:04:00Z"), record);
  ASSERT_EQ(record.Error, "");
  EXPECT_NEAR(record.Track.Home.AzimuthDeg, 186.0720137137444, 1e-8);
  EXPECT_NEAR(record.Track.Home.ElevationDeg, 24.680199060477488, 1e-8);
  EXPECT_NEAR(record.Track.Home.RangeRateMS, -4305.276611078687, 1e-6);
  EXPECT_NEAR(*record.Track.HomeDopplerHz, 4305.276611078687 * 145.8e6 / 299792458.0, 1e-5);
  EXPECT_NEAR(record.SatellitePoint.Lat, 39.948918745868134, 1e-8);
  EXPECT_EQ(Write(record, "echo_delay_s,path_loss_db,self_doppler_hz,eme_loss_db,sunlit,status"),
            "{\"echo_delay_s\":null,\"path_loss_db\":null,\"self_doppler_hz\":null,"
            "\"eme_loss_db\":null,\"sunlit\":true,\"status\":\"ok\"}\n");
}

// Decayed: the record says so at its instant, with the time and the age.
TEST_F(SatelliteTrack, ErrorRecordWhereTheModelFails) {
  const SatelliteTrackSetup setup{set_, model_, {46.7, 11.6, 0}, std::nullopt, 0, std::nullopt};
  SatelliteStepCache cache(setup);
  Record record;
  FillSatelliteTrackRecord(setup, cache, ParseInstant("2030-07-01T12:00:00Z"), record);
  EXPECT_EQ(Write(record, "time,tle_age_days,home_el_deg,sunlit,status,error"),
            "{\"time\":\"2030-07-01T12:00:00Z\",\"tle_age_days\":1303,\"home_el_deg\":null,"
            "\"sunlit\":null,\"status\":\"error\",\"error\":\"the model fails at "
            "2030-07-01T12:00:00Z: decayed (error 6)\"}\n");
}

}  // namespace
}  // namespace varnolt::cli
