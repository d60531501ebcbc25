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
