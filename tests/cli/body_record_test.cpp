// Pair records whose remote is the Moon or the Sun, and the topocentric
// azimuth of every pair.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "body_fixtures.h"
#include "cli/bodies_at.h"
#include "cli/fields.h"
#include "cli/pair_record.h"
#include "cli/record_writer.h"

namespace varnolt::cli {
namespace {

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

// A word ReadPosition gives back as exactly these doubles.
std::string Word(double lat, double lon, double height) {
  std::string word;
  for (const double value : {lat, lon, height}) {
    char digits[32];
    if (!word.empty()) word += ',';
    word.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  return word;
}

// A body's az_deg, el_deg and chord_m are its own direction about home's
// ellipsoid normal and its distance, as the window shows them, and
// topo_az_deg is the same azimuth. Held against astropy's chain, as the
// ephemeris itself is: the sub-point's numbers would be degrees off.
TEST(BodyRemote, TheBodysOwnDirectionAndDistance) {
  constexpr double kRadians = std::numbers::pi / 180;
  for (const fixtures::BodyFixture& f : fixtures::kBodies) {
    const BodiesAt bodies(ParseInstant(f.time));
    const Record record = Compute(Word(f.lat, f.lon, f.height).c_str(),
                                  std::string(BodyName(f.body)).c_str(), bodies);
    const std::string where = std::string(BodyName(f.body)) + " " + f.time;
    ASSERT_EQ(record.Error, "") << where;
    const fixtures::Reference& want = f.series;
    EXPECT_TRUE(record.Numbers.HasAzimuth) << where;
    const double dAz = std::remainder(record.Numbers.AzimuthDeg - want.azimuth, 360.0);
    EXPECT_LE(std::abs(dAz * std::cos(want.elevation * kRadians)), 0.003) << where;
    EXPECT_NEAR(record.Numbers.ElevationDeg, want.elevation, 0.003) << where;
    EXPECT_NEAR(record.Numbers.ChordM, want.distance, 500) << where;
    EXPECT_EQ(record.TopoAzDeg, record.Numbers.AzimuthDeg) << where;
  }
}

// The remote stands at the point under the body; nothing on the surface
// leads to it.
TEST(BodyRemote, SubPointAndNulls) {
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
    const TGeoPosition sub = SubPoint(BodyAt(c.body, bodies.Time()));
    EXPECT_EQ(record.Remote.Lat, sub.Lat) << c.word;
    EXPECT_EQ(record.Remote.Lon, sub.Lon) << c.word;
    EXPECT_EQ(record.Remote.Height, sub.Height) << c.word;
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
