// Pair records whose remote is the Moon or the Sun, and the topocentric
// azimuth of every pair.
#include <gtest/gtest.h>

#include <string>

#include "cli/bodies_at.h"
#include "cli/fields.h"
#include "cli/pair_record.h"
#include "cli/record_writer.h"
#include "ephemeris/body_look.h"
#include "geodesy/topocentric.h"

namespace varnolt::cli {
namespace {

const TGeoPosition kHome{46.7292, 11.625, 0};

Record Compute(const char* home, const char* remote, const BodiesAt& bodies, unsigned needs = ~0u) {
  Record record;
  ComputePair({true, home, remote, {}, {}}, {nullptr, needs, &bodies}, record);
  return record;
}

std::string Csv(const Record& record, const char* fields) {
  FieldSelection selection;
  std::string error;
  EXPECT_TRUE(SelectFields(PairFields(), fields, selection, error)) << error;
  const RecordWriter writer(Format::kCsv, selection.Fields, 1);
  std::string out;
  writer.Write(record, out);
  return out;
}

// A body stands at its sub-point for the window's numbers, while topo_az_deg
// is the body's own direction; nothing on the surface leads to it.
TEST(BodyRemote, SubPointNumbersAndNulls) {
  const BodiesAt bodies(ParseInstant("2026-12-24T03:00:00Z"));
  const struct {
    const char* word;
    Body body;
    const char* name;
  } cases[] = {
      {"moon", Body::Moon, "moon"}, {"MOON", Body::Moon, "moon"}, {"Sun", Body::Sun, "sun"}};
  for (const auto& c : cases) {
    const Record record = Compute("46.7292,11.625", c.word, bodies);
    ASSERT_EQ(record.Error, "") << c.word;
    const BodyState state = BodyAt(c.body, bodies.Time());
    const TGeoPosition sub = SubPoint(state);
    EXPECT_EQ(record.Remote.Lat, sub.Lat) << c.word;
    EXPECT_EQ(record.Remote.Lon, sub.Lon) << c.word;
    EXPECT_EQ(record.Remote.Height, sub.Height) << c.word;
    const AzElChord numbers =
        CalcAzElChord(kHome.Lat, kHome.Lon, kHome.Height, sub.Lat, sub.Lon, sub.Height);
    EXPECT_EQ(record.Numbers.AzimuthDeg, numbers.AzimuthDeg) << c.word;
    EXPECT_EQ(record.Numbers.ElevationDeg, numbers.ElevationDeg) << c.word;
    EXPECT_EQ(record.Numbers.ChordM, numbers.ChordM) << c.word;
    EXPECT_NEAR(record.TopoAzDeg, LookAtBody(state, kHome).AzimuthDeg, 1e-9) << c.word;
    EXPECT_NEAR(record.TopoAzDeg, TopocentricAzimuth(kHome, sub), 1e-6) << c.word;
    EXPECT_EQ(Csv(record,
                  "remote_locator,gc_az_deg,gc_dist_m,lp_az_deg,lp_dist_m,lp_exact,qrb_iaru_km,"
                  "home_locator,remote_body"),
              std::string(",,,,,,,JN56tr,") + c.name + "\n")
        << c.word;
  }
}

// The home station is on the earth, and the bodies only exist from 1900 to 2100.
TEST(BodyRemote, RefusedAsHomeAndOutsideTheYears) {
  const BodiesAt any(ParseInstant("2026-12-24T03:00:00Z"));
  EXPECT_EQ(Compute("moon", "JN56tr", any).Error,
            "home position \"moon\" is a body: the home station must be on the earth");
  const BodiesAt early(ParseInstant("1899-12-31T23:59:59Z"));
  EXPECT_EQ(Compute("JN56tr", "sun", early).Error.rfind("remote \"sun\": the Moon and the Sun", 0),
            0u);
  EXPECT_EQ(Compute("JN56tr", "46,11", early).Error, "");
}

// The window's azimuth is about home's geocentric radius (251.8 for the
// worked example); topo_az_deg is about the ellipsoid normal (252.2).
TEST(TopoAzimuth, TerrestrialPairAboutTheNormal) {
  const BodiesAt bodies(ParseInstant("2026-12-24T03:00:00Z"));
  const Record record = Compute("46.7292,11.625", "-40,-100", bodies);
  ASSERT_EQ(record.Error, "");
  EXPECT_NEAR(record.TopoAzDeg, 252.1920044322, 1e-6);
  EXPECT_NEAR(record.Numbers.AzimuthDeg, 251.79, 0.01);
  EXPECT_EQ(Csv(record, "remote_body"), "\n");
  EXPECT_EQ(Compute("46.7292,11.625", "-40,-100", bodies, kNeedAzElChord).TopoAzDeg, 0.0);
}

}  // namespace
}  // namespace varnolt::cli
