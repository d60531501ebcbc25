// Naming a satellite: reading sat: targets, and finding the one they name
// among the loaded sets.
#include "cli/satellite_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/satellite_lookup.h"

namespace varnolt::cli {
namespace {

using Kind = SatelliteKind;

// Digits, Alpha-5 and names must not be taken for one another.
TEST(SatelliteName, ReadsNumbersAlpha5AllAndNames) {
  const struct Case {
    const char* text;
    Kind kind;
    std::int64_t number;
    const char* name;
  } cases[] = {
      {"sat:25544", Kind::kNumber, 25544, ""},
      {"SAT:7", Kind::kNumber, 7, ""},
      {"sat:999999999", Kind::kNumber, 999999999, ""},
      {"sat:B1234", Kind::kNumber, 111234, ""},
      {"sat:z9999", Kind::kNumber, 339999, ""},
      {"sat:ALL", Kind::kAll, 0, ""},
      {"sat:iss_(zarya)", Kind::kName, 0, "iss (zarya)"},
      {"sat:AO-91", Kind::kName, 0, "AO-91"},
      {"sat:I1234", Kind::kName, 0, "I1234"},  // no I in Alpha-5
      {"sat:NOAA19", Kind::kName, 0, "NOAA19"},
  };
  for (const Case& c : cases) {
    SatelliteName name;
    std::string error;
    ASSERT_TRUE(IsSatelliteTarget(c.text)) << c.text;
    ASSERT_TRUE(ReadSatelliteName(c.text, name, error)) << c.text << ": " << error;
    EXPECT_EQ(name.Kind, c.kind) << c.text;
    EXPECT_EQ(name.Number, c.number) << c.text;
    EXPECT_EQ(name.Name, c.name) << c.text;
  }
  EXPECT_FALSE(IsSatelliteTarget("moon"));
  // Shorter than the prefix itself, so the check must not read past the end of the word.
  EXPECT_FALSE(IsSatelliteTarget("sa"));
}

TEST(SatelliteName, RejectsEmptyAndOutOfRange) {
  // Nothing after the prefix, number zero, and ten digits, one more than the longest number
  // accepted above.
  for (const char* text : {"sat:", "sat:0", "sat:1234567890"}) {
    SatelliteName name;
    std::string error;
    EXPECT_FALSE(ReadSatelliteName(text, name, error)) << text;
    // The message must hold the target as it was typed, prefix included.
    EXPECT_NE(error.find(text), std::string::npos) << error;
  }
}

orbit::ElementSet Named(const char* name, std::int64_t number) {
  // The braces zero the orbital values; these sets serve for lookup only and are not for a model.
  orbit::ElementSet set{};
  set.name = name;
  set.catalogNumber = number;
  return set;
}

// An exact name must beat a longer one it begins; a prefix must be unique.
TEST(SatelliteLookup, ExactNameThenUniquePrefix) {
  // The order matters: cases expect positions in this vector, and the candidates in a message
  // follow it. The last set has no name and can be found only by number.
  std::vector<orbit::ElementSet> sets = {Named("ISS (ZARYA)", 25544), Named("NOAA 19", 33591),
                                         Named("NOAA 18", 28654),     Named("AO-7", 7530),
                                         Named("AO-73", 39444),       Named("", 111234)};
  // Names match without regard to case. "ao-7" begins both AO-7 and AO-73, and the exact name
  // wins, index 3; "iss" begins one set only, so it is enough; "noaa" begins two and is refused.
  const struct Case {
    SatelliteName name;
    int index;  // -1: an error holding `message`
    const char* message;
  } cases[] = {
      {{Kind::kNumber, 25544, {}}, 0, ""},
      {{Kind::kNumber, 111234, {}}, 5, ""},
      {{Kind::kNumber, 1, {}}, -1, "satellite 1 is in no element file given"},
      {{Kind::kName, 0, "iss (zarya)"}, 0, ""},
      {{Kind::kName, 0, "iss"}, 0, ""},
      {{Kind::kName, 0, "ao-7"}, 3, ""},
      {{Kind::kName, 0, "Noaa 19"}, 1, ""},
      {{Kind::kName, 0, "noaa"},
       -1,
       "satellite \"noaa\" matches 2 satellites: NOAA 19 (33591), NOAA 18 (28654)"},
      {{Kind::kName, 0, "goes"}, -1, "satellite \"goes\" is in no element file given"},
      {{Kind::kAll, 0, {}}, -1, "sat:all names every satellite: only track --windows takes it"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<std::size_t> found = FindSatellite(sets, c.name, error);
    if (c.index >= 0) {
      // ASSERT, because the next line reads the optional, which must not be done when it is empty.
      ASSERT_TRUE(found) << c.name.Name << c.name.Number << ": " << error;
      EXPECT_EQ(*found, static_cast<std::size_t>(c.index));
    } else {
      EXPECT_FALSE(found);
      EXPECT_EQ(error, c.message);
    }
  }
}

TEST(SatelliteLookup, ListsAtMostTenCandidates) {
  std::vector<orbit::ElementSet> sets;
  // All twelve names begin with "starlink" and none equals it, so the lookup is ambiguous. Numbers
  // run one ahead of the suffix, so STARLINK-9 is 10.
  for (int i = 0; i < 12; ++i)
    sets.push_back(Named(("STARLINK-" + std::to_string(i)).c_str(), i + 1));
  std::string error;
  EXPECT_FALSE(FindSatellite(sets, {Kind::kName, 0, "starlink"}, error));
  EXPECT_NE(error.find("matches 12 satellites: STARLINK-0 (1), "), std::string::npos) << error;
  // Ten are listed in the order loaded, 0 to 9, and the other 12 - 10 = 2 are only counted.
  EXPECT_NE(error.find("STARLINK-9 (10) and 2 more"), std::string::npos) << error;
}

}  // namespace
}  // namespace varnolt::cli
