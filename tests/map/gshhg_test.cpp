#include "map/gshhg.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "map/map_error.h"

namespace {

using varnolt::map::kShorelineFolder;
using varnolt::map::MapError;
using varnolt::map::ReadShorelines;
using varnolt::map::ShorelineFileFor;
using varnolt::map::Shorelines;

const std::string kCrude = std::string(kShorelineFolder) + "/binned_GSHHS_c.nc";

// Counts and extents of Debian's crude file: a wrong bin order, signed
// coordinates or Antarctica read twice would change them.
TEST(ReadShorelines, TheCrudeFileCoversTheWholeEarthOnce) {
  if (access(kCrude.c_str(), R_OK) != 0) GTEST_SKIP() << "gmt-gshhg-low is not installed";
  const Shorelines lines = ReadShorelines(kCrude);
  EXPECT_EQ(lines.BinSizeDeg * lines.BinsAcross, 360);
  // 2,258 pieces in the file, 71 of them Antarctica's grounding line.
  EXPECT_EQ(lines.SegmentBins.size(), 2187u);
  EXPECT_EQ(lines.SegmentStarts.size(), 2188u);
  EXPECT_EQ(lines.Points.size(), 13560u);
  double south = 90, north = -90, west = 360, east = 0;
  for (const auto& p : lines.Points) {
    south = std::min(south, p.Lat);
    north = std::max(north, p.Lat);
    west = std::min(west, p.Lon);
    east = std::max(east, p.Lon);
  }
  EXPECT_NEAR(south, -78.6, 0.5);  // the Ross ice shelf's front
  EXPECT_NEAR(north, 83.6, 0.5);   // Greenland's north cape
  EXPECT_LT(west, 1);
  EXPECT_GT(east, 359);
  // Every piece lies in its bin.
  for (std::size_t s = 0; s < lines.SegmentBins.size(); ++s) {
    const auto corner = varnolt::map::BinCorner(lines, lines.SegmentBins[s]);
    for (std::size_t p = lines.SegmentStarts[s]; p < lines.SegmentStarts[s + 1]; ++p) {
      ASSERT_GE(lines.Points[p].Lat, corner.Lat);
      ASSERT_LE(lines.Points[p].Lat, corner.Lat + lines.BinSizeDeg);
      ASSERT_GE(lines.Points[p].Lon, corner.Lon);
      ASSERT_LE(lines.Points[p].Lon, corner.Lon + lines.BinSizeDeg);
    }
  }
}

TEST(ReadShorelines, AFileThatCannotBeReadIsAMessageNamingIt) {
  const char* paths[] = {"/nonexistent/binned_GSHHS_c.nc", "/etc/hostname"};
  for (const char* path : paths) {
    try {
      ReadShorelines(path);
      ADD_FAILURE() << path;
    } catch (const MapError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

struct Case {
  double RadiusM;
  const char* File;
};

// Crude for the whole earth, finer as the map zooms in.
TEST(ShorelineFileFor, ChoosesTheDetailByTheMapsRadius) {
  if (access(kCrude.c_str(), R_OK) != 0) GTEST_SKIP() << "gmt-gshhg-low is not installed";
  const Case cases[] = {{20004e3, "binned_GSHHS_c.nc"}, {8000e3, "binned_GSHHS_c.nc"},
                        {7999e3, "binned_GSHHS_l.nc"},  {2000e3, "binned_GSHHS_l.nc"},
                        {1999e3, "binned_GSHHS_i.nc"},  {500e3, "binned_GSHHS_i.nc"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShorelineFileFor(c.RadiusM, kShorelineFolder),
              std::string(kShorelineFolder) + "/" + c.File)
        << c.RadiusM;
  }
  EXPECT_EQ(ShorelineFileFor(1e6, "/nonexistent"), "");
}

}  // namespace
