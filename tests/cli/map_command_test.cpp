// varnolt-cli map, the built program: each format written, and the errors.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "cli/map_cairo.h"

namespace {

using varnolt::cli::ImageFormat;
using varnolt::cli::ImageFormatOf;

TEST(ImageFormatOf, TheExtensionChoosesTheFormat) {
  const struct {
    const char* Path;
    std::optional<ImageFormat> Format;
  } cases[] = {{"map.svg", ImageFormat::kSvg}, {"a/b.c/MAP.PNG", ImageFormat::kPng},
               {"x.pdf", ImageFormat::kPdf},   {"map.jpg", std::nullopt},
               {"svg", std::nullopt},          {"map.svg.txt", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ImageFormatOf(c.Path), c.Format) << c.Path;
}

class MapCommand : public testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& path : paths_) std::remove(path.c_str());
  }

  std::string Path(const std::string& name) {
    const std::string path = testing::TempDir() + "varnolt_map_" + std::to_string(getpid()) + "_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             name;
    paths_.insert(path);
    return path;
  }

  std::string ReadFile(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs varnolt-cli map with `arguments` (at a fixed instant unless they
  // give one), standard error to a file; returns the exit status.
  int RunMap(const std::string& arguments, const std::string& environment = {}) {
    const bool timed = arguments.find("--time") != std::string::npos;
    const std::string command = environment + " '" + VARNOLT_CLI + "' map --size 128 " +
                                (timed ? "" : "--time 2026-12-24T03:00:00Z ") + arguments + " 2>'" +
                                Path("err") + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  std::set<std::string> paths_;
};

// Each extension gives a file of that format: SVG that an XML parser reads,
// PNG and PDF with their signatures.
TEST_F(MapCommand, EachFormatIsWrittenAsItsFormat) {
  const struct {
    const char* Name;
    const char* Signature;
  } cases[] = {{"map.png", "\x89PNG\r\n\x1a\n"}, {"map.pdf", "%PDF-"}, {"map.svg", "<?xml"}};
  for (const auto& c : cases) {
    EXPECT_EQ(RunMap("JN56tr FN30as moon --grid fields --output '" + Path(c.Name) + "'"), 0);
    EXPECT_EQ(ReadFile("err"), "");
    EXPECT_EQ(ReadFile(c.Name).rfind(c.Signature, 0), 0u) << c.Name;
  }
  const std::string parse =
      "python3 -c 'import sys, xml.etree.ElementTree as e; "
      "sys.exit(e.parse(sys.argv[1]).getroot().tag != "
      "\"{http://www.w3.org/2000/svg}svg\")' '" +
      Path("map.svg") + "'";
  EXPECT_EQ(std::system(parse.c_str()), 0);
}

// Usage errors write no map and exit 2; the message names the option or the
// position's word.
TEST_F(MapCommand, UsageErrorsNameTheProblem) {
  const struct {
    std::string Arguments;
    std::string Message;
  } cases[] = {
      {"JN56tr --output '" + Path("map.jpg") + "'",
       "--output \"" + Path("map.jpg") + "\" must end in .svg, .png or .pdf"},
      {"JN56tr --output /nonexistent/map.png",
       "cannot write /nonexistent/map.png: No such file or directory"},
      {"91,0 --output '" + Path("map.png") + "'",
       "home latitude \"91\" must lie between -90 and 90"},
      {"moon --output '" + Path("map.png") + "'", "home"},
      {"JN56tr --output '" + Path("map.png") + "' --time 2200-01-01T00:00:00Z",
       "--time 2200-01-01T00:00:00Z must lie between"},
      {"JN56tr --output '" + Path("map.png") + "' --batch /nonexistent/list",
       "cannot read /nonexistent/list"},
      {"JN56tr --output '" + Path("map.png") + "' --grid squares", "--grid"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunMap(c.Arguments), 2) << c.Arguments;
    EXPECT_NE(ReadFile("err").find(c.Message), std::string::npos) << c.Arguments << "\n"
                                                                  << ReadFile("err");
  }
}

// A bad remote, on the command line or in --batch, is reported with its
// place; the map is still written with the others, and the exit status is 1.
TEST_F(MapCommand, RejectedRemotesLeaveTheOthersOnTheMap) {
  std::ofstream(Path("list")) << "# remote label\nFN30as W1AW\n\nJO65zz\nsun\n";
  EXPECT_EQ(
      RunMap("JN56tr PF95 XX99 --batch '" + Path("list") + "' --output '" + Path("map.svg") + "'"),
      1);
  EXPECT_EQ(ReadFile("err"),
            "varnolt-cli:<arguments>:2: remote locator \"XX99\" is not a locator: character 1 "
            "\"X\" must be a "
            "letter A to R\n"
            "varnolt-cli:" +
                Path("list") +
                ":4: remote locator \"JO65zz\" is not a locator: character 5 \"z\" must be a "
                "letter A to X\n");
  EXPECT_NE(ReadFile("map.svg").find("</svg>"), std::string::npos);
}

// An ISS-like set (epoch 2026-12-06T12:00Z) and one that decays within an
// hour of its epoch, 2005-11-29.
constexpr char kElements[] =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997\n"
    "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\n"
    "1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534\n"
    "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708\n";

// How the satellite's parts show in cairo's SVG: the marker's fill, and the
// footprint's and the track's stroke.
constexpr char kSatelliteFill[] = "fill:rgb(10%,60%,70%)";
constexpr char kSatelliteStroke[] = "stroke:rgb(10%,45%,55%)";

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The style attributes of `svg` that hold `part`, dashed or not.
std::size_t CountStyles(const std::string& svg, const std::string& part, bool dashed) {
  std::size_t count = 0;
  for (std::size_t at = svg.find("style=\""); at != std::string::npos;
       at = svg.find("style=\"", at + 1)) {
    const std::string style = svg.substr(at, svg.find('"', at + 7) - at);
    count += style.find(part) != std::string::npos &&
             (style.find("stroke-dasharray") != std::string::npos) == dashed;
  }
  return count;
}

// A satellite named by number, by name or in --batch is drawn at --time:
// one marker, its footprint and its dashed track, and nothing of it
// without the sat: remote.
TEST_F(MapCommand, ASatelliteIsDrawnWithItsFootprintAndTrack) {
  std::ofstream(Path("tle")) << kElements;
  std::ofstream(Path("list")) << "sat:iss_(zarya) Station\n";
  const std::string elements = " --elements '" + Path("tle") + "' --output '" + Path("map.svg") +
                               "' --time 2026-12-16T07:04:00Z";
  const struct {
    std::string Arguments;
    std::size_t Markers;
  } cases[] = {{"JN56tr sat:25544" + elements, 1},
               {"JN56tr sat:ISS" + elements + " --radius 3000", 1},
               {"JN56tr --batch '" + Path("list") + "'" + elements, 1},
               {"JN56tr FN30as" + elements, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(RunMap(c.Arguments), 0) << c.Arguments;
    EXPECT_EQ(ReadFile("err"), "") << c.Arguments;
    const std::string svg = ReadFile("map.svg");
    EXPECT_NE(svg.find("</svg>"), std::string::npos) << c.Arguments;
    EXPECT_EQ(Count(svg, kSatelliteFill), c.Markers) << c.Arguments;
    EXPECT_EQ(CountStyles(svg, kSatelliteStroke, false) >= 1, c.Markers > 0)
        << c.Arguments << ": the footprint";
    EXPECT_EQ(CountStyles(svg, kSatelliteStroke, true) >= 1, c.Markers > 0)
        << c.Arguments << ": the track";
  }
}

// A sat: remote without --elements and an unreadable --elements are usage
// errors found before the map file is made; a satellite not loaded or one
// the model fails on at --time is rejected and the map still drawn; old
// elements are a warning only.
TEST_F(MapCommand, SatelliteProblemsAreReportedLikeTheOtherRemotes) {
  std::ofstream(Path("tle")) << kElements;
  const std::string output = " --output '" + Path("map.png") + "'";
  const std::string elements = " --elements '" + Path("tle") + "'";
  const struct {
    std::string Arguments;
    int Status;
    std::string Message;
  } cases[] = {
      {"JN56tr sat:25544" + output, 2, "varnolt-cli: REMOTE sat:25544 needs --elements FILE\n"},
      {"JN56tr sat:25544 --elements /nonexistent/tle" + output, 2,
       "cannot read the element file /nonexistent/tle"},
      {"JN56tr sat:1" + elements + output, 1,
       "varnolt-cli:<arguments>:1: remote \"sat:1\": satellite 1 is in no element file given\n"},
      {"JN56tr sat:28872" + elements + output + " --time 2005-11-29T01:30:00Z", 1,
       "varnolt-cli:<arguments>:1: remote \"sat:28872\": the model fails at "
       "2005-11-29T01:30:00Z"},
      {"JN56tr sat:25544" + elements + output + " --time 2027-01-15T12:00:00Z", 0,
       "varnolt-cli: sat:25544 (ISS (ZARYA)): elements are 40.0 days old\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunMap(c.Arguments), c.Status) << c.Arguments;
    const std::string err = ReadFile("err");
    EXPECT_NE(err.find(c.Message), std::string::npos) << c.Arguments << "\n" << err;
    if (c.Status == 2) {
      // Found before the file is made: the usage errors come first.
      EXPECT_FALSE(std::ifstream(Path("map.png")).good()) << c.Arguments;
    } else {
      EXPECT_EQ(ReadFile("map.png").rfind("\x89PNG", 0), 0u) << c.Arguments;
    }
  }
}

// Without the shoreline files the map is drawn without coastlines.
TEST_F(MapCommand, AMissingShorelineFileIsAMessageNotAFailure) {
  EXPECT_EQ(RunMap("JN56tr --output '" + Path("map.png") + "'", "VARNOLT_SHORELINES=/nonexistent"),
            0);
  EXPECT_EQ(ReadFile("err"),
            "varnolt-cli: no GSHHG shoreline file (binned_GSHHS_c.nc) in /nonexistent: drawing "
            "the map without coastlines; install gmt-gshhg-low\n");
  EXPECT_EQ(ReadFile("map.png").rfind("\x89PNG", 0), 0u);
}

}  // namespace
