// A satellite as the remote of a pair: where it is and how it looks from
// home, against python3-sgp4's state turned by ERFA's GMST 1982 and looked
// at about home's ellipsoid normal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "cli/fields.h"
#include "cli/pair_record.h"

namespace varnolt::cli {
namespace {

// An ISS-like set (epoch 2026-12-06T12:00Z), checksums verified, and one
// that fails its checksum.
constexpr char kElements[] =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997\n"
    "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\n"
    "BAD SAT\n"
    "1 99999U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9990\n"
    "2 99999  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\n";

class SatellitePair : public testing::Test {
 protected:
  void SetUp() override {
    path_ = testing::TempDir() + "varnolt_sat_" + std::to_string(getpid()) + ".tle";
    std::ofstream(path_, std::ios::binary) << kElements;
    const std::string paths[] = {path_};
    std::string error;
    ASSERT_TRUE(catalog_.Load(paths, messages_, error)) << error;
  }
  void TearDown() override { std::remove(path_.c_str()); }

  Record Pair(const char* remote, const char* time) {
    const BodiesAt bodies(ParseInstant(time));
    const TGeoPosition home{46.729166666666664, 11.625, 0};
    Record record;
    ComputePair({true, {}, remote, {}, {}}, {&home, kNeedAzElChord, &bodies, &catalog_}, record);
    return record;
  }

  std::string path_, messages_;
  SatelliteCatalog catalog_;
};

// python3-sgp4 2.21 and pyerfa: a wrong frame, time or look would show as
// kilometres and degrees here.
TEST_F(SatellitePair, AgreesWithTheOracle) {
  const struct Case {
    const char* time;
    double az, el, chord, lat, lon, height, age;
  } cases[] = {
      {"2026-12-16T07:04:00Z", 186.0720137137444, 24.680199060477488, 885769.5755668759,
       39.948918745868134, 10.689877518483502, 417763.761429728, 9.794444444444444},
      {"2026-12-16T19:00:00Z", 110.68495391555822, -59.965152170933095, 11515121.837416682,
       -36.52831688469913, 111.83460336766856, 432466.15667405864, 10.291666666666666},
  };
  for (const Case& c : cases) {
    const Record r = Pair("sat:25544", c.time);
    ASSERT_EQ(r.Error, "") << c.time;
    EXPECT_EQ(r.RemoteSatellite, "sat:25544");
    EXPECT_NEAR(r.Numbers.AzimuthDeg, c.az, 1e-8) << c.time;
    EXPECT_NEAR(r.Numbers.ElevationDeg, c.el, 1e-8) << c.time;
    EXPECT_NEAR(r.Numbers.ChordM, c.chord, 1e-3) << c.time;
    EXPECT_NEAR(r.Remote.Lat, c.lat, 1e-8) << c.time;
    EXPECT_NEAR(r.Remote.Lon, c.lon, 1e-8) << c.time;
    EXPECT_NEAR(r.Remote.Height, c.height, 1e-3) << c.time;
    EXPECT_NEAR(r.TleAgeDays, c.age, 1e-9) << c.time;
  }
}

// Every way a satellite remote can fail gives its own message.
TEST_F(SatellitePair, ErrorsNameTheRemote) {
  EXPECT_EQ(messages_,
            "varnolt-cli:" + path_ + ":5: checksum in column 69 is '0', the line sums to 2\n");
  const struct Case {
    const char* remote;
    const char* error;
  } cases[] = {
      {"sat:99999", "remote \"sat:99999\": satellite 99999 is in no element file given"},
      {"sat:", "remote \"sat:\": satellite \"sat:\" has no number or name after sat:"},
      {"SAT:iss_(zarya)", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Pair(c.remote, "2026-12-16T07:04:00Z").Error, c.error);
  // python3-sgp4 gives error 6 at this instant too.
  EXPECT_EQ(Pair("sat:25544", "2030-07-01T12:00:00Z").Error,
            "remote \"sat:25544\": the model fails at 2030-07-01T12:00:00Z: decayed (error 6)");
}

}  // namespace
}  // namespace varnolt::cli
