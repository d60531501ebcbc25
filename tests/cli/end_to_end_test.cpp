// The built program on a small file: records, standard error and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/utc_instant.h"

namespace {

// Runs the built program with one set of files per test and process (ctest
// runs the tests side by side), and removes them at the end.
class EndToEnd : public testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& path : paths_) std::remove(path.c_str());
  }

  std::string Path(const char* name) {
    const std::string path = testing::TempDir() + "varnolt_cli_" + std::to_string(getpid()) + "_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             name;
    paths_.insert(path);
    return path;
  }

  void WriteFile(const char* name, const std::string& text) {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  std::string ReadFile(const char* name) {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs `arguments` through the shell with output and errors to files,
  // with `environment` (NAME=VALUE ...) added; returns the exit status.
  int RunCli(const std::string& arguments, const std::string& environment = {},
             const std::string& program = VARNOLT_CLI) {
    const std::string command = environment + " '" + program + "' " + arguments + " >'" +
                                Path("out") + "' 2>'" + Path("err") + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  std::set<std::string> paths_;
};

TEST_F(EndToEnd, BatchFileWithGoodBadCommentAndBlankLines) {
  WriteFile("in",
            "# station list\n"
            "JN56tr FN30as W1AW, \"the\" league\n"
            "\n"
            "46.7292,11.625 0,0\r\n"
            "91,0 JN56tr   # too far north\n"
            "JO55WW JO65FR\n"
            "JN56tr\n");
  EXPECT_EQ(
      RunCli("batch --format csv --iaru --fields line,label,status,error,az_deg,qrb_iaru_km '" +
             Path("in") + "'"),
      1);
  EXPECT_EQ(ReadFile("out"),
            "line,label,status,error,az_deg,qrb_iaru_km\n"
            "2,\"W1AW, \"\"the\"\" league\",ok,,298.1413805649289,6558\n"
            "4,,ok,,195.82477186853382,5316\n"
            "5,,error,\"home latitude \"\"91\"\" must lie between -90 and 90\",,\n"
            "6,,ok,,122.15749578148416,44\n"
            "7,,error,remote position is missing,,\n");
  EXPECT_EQ(ReadFile("err"), "varnolt-cli:" + Path("in") +
                                 ":5: home latitude \"91\" must lie between -90 and 90\n"
                                 "varnolt-cli:" +
                                 Path("in") + ":7: remote position is missing\n");

  EXPECT_EQ(RunCli("batch --format jsonl --fields line,status < '" + Path("in") + "'"), 1);
  EXPECT_EQ(ReadFile("out").substr(0, 29), "{\"line\":2,\"status\":\"ok\"}\n{\"li");
  EXPECT_NE(ReadFile("err").find("varnolt-cli:<stdin>:5: "), std::string::npos);
}

TEST_F(EndToEnd, ArgumentsAndUsageErrors) {
  EXPECT_EQ(RunCli("pair JN56tr FN30as --fields lp_dist_m --format csv"), 0);
  EXPECT_EQ(ReadFile("out").substr(0, 17), "lp_dist_m\n3345769");
  EXPECT_EQ(RunCli("pair JN56tr 95,0"), 1);
  EXPECT_EQ(ReadFile("err"),
            "varnolt-cli:<arguments>:1: remote latitude \"95\" must lie between -90 and 90\n");
  EXPECT_EQ(RunCli("locator JN56tr 46.7292,11.625 ZZ -n 4 --format csv"), 1);
  EXPECT_EQ(ReadFile("out"),
            "line,status,error,locator,lat_deg,lon_deg,lat_size_deg,lon_size_deg\n"
            "1,ok,,JN56tr,46.729166666666664,11.625,0.041666666666666664,0.08333333333333333\n"
            "2,ok,,JN56,46.5,11,1,2\n"
            "3,error,\"locator \"\"ZZ\"\" is not a locator: character 1 \"\"Z\"\" must be a "
            "letter A to R\",,,,,\n");

  EXPECT_EQ(RunCli("pair JN56tr FN30as --fields qrb_iaru_km"), 0);
  EXPECT_EQ(ReadFile("out"), "qrb_iaru 6558 km\n");
  EXPECT_EQ(RunCli("locator JN56tr -p 6 --fields lat_deg"), 0);
  EXPECT_EQ(ReadFile("out"), "lat 46.729167°\n");
  // Input quoted in a message cannot drive the terminal.
  EXPECT_EQ(RunCli("pair JN56tr \"$(printf '9\\033[2J,0')\" --fields error"), 1);
  EXPECT_EQ(ReadFile("out"), "error remote latitude \"9\\x1b[2J\" is not a number\n");
  EXPECT_EQ(ReadFile("err"),
            "varnolt-cli:<arguments>:1: remote latitude \"9\\x1b[2J\" is not a number\n");

  // Each usage error names what was wrong.
  const struct {
    const char* arguments;
    const char* message;
  } usages[] = {
      {"pair JN56tr", "REMOTE is required"},
      {"pair JN56tr FN30as --fields az,line", "--fields: unknown field \"az\""},
      {"pair JN56tr FN30as --fields az_deg,az_deg", "--fields: field \"az_deg\" is named twice"},
      {"pair JN56tr FN30as --fields ''", "--fields: the list is empty"},
      {"track moon JN56tr --fields time,self_doppler_hz", "needs --freq"},
      {"track moon JN56tr --freq 1296 --fields dx_doppler_hz", "needs DX"},
      {"locator JN56 -n 5", "-n: 5 not in"},
      {"batch --format xml", "--format: xml not in {csv,jsonl,text}"},
      {"batch --format 1", "--format: 1 not in"},
      {"batch --nope", "--nope"},
      {"batch /nonexistent/file", "cannot read /nonexistent/file"},
      {"batch --home 99,0 /dev/null", "--home latitude"},
      {"paır JN56tr FN30as",
       "unknown command \"paır\"; the commands are pair, batch, locator, track"},
      {"\"$(printf '\\033[2J')\"", "unknown command \"\\x1b[2J\""},
  };
  for (const auto& usage : usages) {
    EXPECT_EQ(RunCli(usage.arguments), 2) << usage.arguments;
    EXPECT_NE(ReadFile("err").find(usage.message), std::string::npos) << ReadFile("err");
  }
  EXPECT_EQ(RunCli("--version"), 0);
}

// A minus sign starts an option for CLI11 unless a digit follows; "-." needs "--".
TEST_F(EndToEnd, NegativeCoordinatesAsArguments) {
  EXPECT_EQ(RunCli("pair -40,-100 46.7292,11.625 --fields remote_lat_deg --format csv"), 0);
  EXPECT_EQ(ReadFile("out"), "remote_lat_deg\n46.7292\n");
  EXPECT_EQ(RunCli("pair --fields home_lat_deg,remote_lon_deg --format csv -- -.5,3 1,-.25"), 0);
  EXPECT_EQ(ReadFile("out"), "home_lat_deg,remote_lon_deg\n-0.5,-0.25\n");
  EXPECT_EQ(RunCli("track sun 1,1 -33.9,-18.4 --from 2026-01-01T00:00:00Z --step 1d --min-el -5 "
                   "--fields dx_el_deg --format csv"),
            0);
  EXPECT_EQ(ReadFile("out").substr(0, 10), "dx_el_deg\n");
}

// Coordinates go out as the shortest texts of the doubles they are stored
// as, whether the line's own text is kept or not, and a line's texts never
// carry over to the next one's Moon.
TEST_F(EndToEnd, BatchWritesEachCoordinateAsItsDouble) {
  WriteFile("in", "46.72920,11.625,250.0 12.50,-7.25,1200\n18.444604,-0.0,100000 moon\n");
  EXPECT_EQ(RunCli("batch --time 2026-12-24T03:00:00Z --format csv --fields "
                   "home_lat_deg,home_lon_deg,home_height_m,remote_lat_deg,remote_lon_deg,"
                   "remote_height_m '" +
                   Path("in") + "'"),
            0);
  const std::string out = ReadFile("out");
  const std::string first = "46.7292,11.625,250,12.5,-7.25,1200\n";
  ASSERT_EQ(out.substr(out.find('\n') + 1, first.size()), first);
  const std::string moon = out.substr(out.find('\n') + 1 + first.size());
  const std::string home = "18.444603999999998,-0,1e+05,";
  ASSERT_EQ(moon.substr(0, home.size()), home);
  EXPECT_EQ(moon.find("12.5,-7.25,1200"), std::string::npos) << moon;
}

// A home far beyond any real height: the Moon lies straight below, at a
// distance the text can show, where it used to be infinite and abort the
// text output.
TEST_F(EndToEnd, TheMoonFromFarAboveTheEarth) {
  EXPECT_EQ(RunCli("pair 0,0,1e300 moon --time 2026-12-24T03:00:00Z --format text"), 0);
  EXPECT_NE(ReadFile("out").find("el -90.0°  dist 1.0E+0297 km"), std::string::npos)
      << ReadFile("out");
  EXPECT_EQ(ReadFile("err"), "");
}

// Moonset and moonrise in London as window edges (DE431's, from
// tests/ephemeris/moon_crossings.inc), then the records of a path to New
// York; bad arguments are rejected one by one.
TEST_F(EndToEnd, Track) {
  EXPECT_EQ(RunCli("track moon 51.5,-0.1 --from 2026-12-24T00:00:00Z --windows --format csv"), 0);
  std::istringstream windows(ReadFile("out"));
  std::string line;
  std::getline(windows, line);
  EXPECT_EQ(line, "start,end,duration_s,max_el_deg");
  std::string edges[2][2];
  for (auto& edge : edges) {
    std::getline(windows, edge[0], ',');
    std::getline(windows, edge[1], ',');
    std::getline(windows, line);
  }
  EXPECT_TRUE(windows.peek() == EOF);
  EXPECT_NEAR(varnolt::ParseInstant(edges[0][1]).UnixSeconds,
              varnolt::ParseInstant("2026-12-24T08:48:32Z").UnixSeconds, 2);
  EXPECT_NEAR(varnolt::ParseInstant(edges[1][0]).UnixSeconds,
              varnolt::ParseInstant("2026-12-24T16:15:54Z").UnixSeconds, 2);

  EXPECT_EQ(RunCli("track MOON 51.5,-0.1 40.7,-74,10 --from 2026-12-24T00:00:00Z "
                   "--to 2026-12-24T12:00:00Z --step 1h --freq 1296 --format csv"),
            0);
  const std::string out = ReadFile("out");
  EXPECT_EQ(out.substr(0, out.find('\n')),
            "time,home_az_deg,home_el_deg,home_dist_m,home_range_rate_m_s,echo_delay_s,"
            "path_loss_db,dx_az_deg,dx_el_deg,dx_dist_m,dx_range_rate_m_s,common,"
            "home_doppler_hz,self_doppler_hz,dx_doppler_hz,eme_loss_db,dx_eme_loss_db");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 14);
  EXPECT_NE(out.find("\n2026-12-24T12:00:00Z,"), std::string::npos);
  EXPECT_EQ(ReadFile("err"), "");

  EXPECT_EQ(RunCli("track mars 91,0 sun --format csv --fields time"), 1);
  EXPECT_EQ(ReadFile("out"),
            "line,status,error\n"
            "1,error,\"body \"\"mars\"\" must be moon or sun\"\n"
            "2,error,\"home latitude \"\"91\"\" must lie between -90 and 90\"\n"
            "3,error,\"dx position \"\"sun\"\" is a body: the DX station must be on the "
            "earth\"\n");
  EXPECT_EQ(ReadFile("err"),
            "varnolt-cli:<arguments>:1: body \"mars\" must be moon or sun\n"
            "varnolt-cli:<arguments>:2: home latitude \"91\" must lie between -90 and 90\n"
            "varnolt-cli:<arguments>:3: dx position \"sun\" is a body: the DX station must be on "
            "the earth\n");
  for (const char* usage :
       {"track moon", "track moon JN56tr --step 0s",
        "track moon JN56tr --from 2026-13-01T00:00:00Z",
        "track moon JN56tr --from 2026-01-02T00:00:00Z --to 2026-01-01T00:00:00Z",
        "track sun JN56tr --from 2100-12-31T00:00:00Z", "track moon JN56tr --freq 0",
        "track moon JN56tr --min-el 91", "track moon JN56tr --fields az_deg",
        "pair JN56tr moon --time 2026-12-24T03:00"}) {
    EXPECT_EQ(RunCli(usage), 2) << usage;
  }
}

// Every command refuses a time it cannot use before computing anything: an
// empty one, one without a zone, one outside the years of the bodies.
TEST_F(EndToEnd, TimesOutsideTheBodiesYearsAreUsageErrors) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"pair JN56tr moon --time 1899-12-31T23:59:59Z",
       "--time \"1899-12-31T23:59:59Z\" must lie between 1900 and 2100"},
      {"pair JN56tr FN30as --time 2101-01-01T00:00:00Z",
       "--time \"2101-01-01T00:00:00Z\" must lie between"},
      {"batch --time 1800-01-01T00:00:00Z /dev/null",
       "--time \"1800-01-01T00:00:00Z\" must lie between"},
      {"pair JN56tr moon --time ''", "--time is empty"},
      {"pair JN56tr moon --time 2026-12-24T03:00:00", "it has no zone"},
      {"track moon JN56tr --from 2026-12-24", "it has no zone"},
      {"track moon JN56tr --from ''", "--from is empty"},
      {"track moon JN56tr --from 2026-12-24T00:00:00Z --to ''", "--to is empty"},
      {"track moon JN56tr --from 1899-12-31T00:00:00Z",
       "--from \"1899-12-31T00:00:00Z\" must lie between"},
      {"track moon JN56tr --from 2026-12-24T00:00:00Z --to 2101-01-01T00:00:00Z",
       "--to \"2101-01-01T00:00:00Z\" must lie"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunCli(c.arguments), 2) << c.arguments;
    EXPECT_NE(ReadFile("err").find(c.message), std::string::npos) << ReadFile("err");
    EXPECT_EQ(ReadFile("out"), "") << c.arguments;
  }
}

// Offsets and fractions are read; the records' times keep the milliseconds
// and a leap second.
TEST_F(EndToEnd, TrackTimesAsPeopleWriteThem) {
  EXPECT_EQ(RunCli("track sun JN56tr --from 2016-12-31T23:59:59.25Z --to 2017-01-01T00:00:01Z "
                   "--step 1s --fields time --format csv"),
            0);
  EXPECT_EQ(ReadFile("out"), "time\n2016-12-31T23:59:59.250Z\n2017-01-01T00:00:00.250Z\n");
  EXPECT_EQ(RunCli("track sun JN56tr --from 2017-01-01T00:59:60+01:00 --to 2017-01-01T00:00:01Z "
                   "--step 1s --fields time --format csv"),
            0);
  EXPECT_EQ(ReadFile("out"),
            "time\n2016-12-31T23:59:60Z\n2017-01-01T00:00:00Z\n"
            "2017-01-01T00:00:01Z\n");
}

// A step of a day must not merge two passes into one window.
TEST_F(EndToEnd, WindowsDoNotMergePassesWhateverTheStep) {
  EXPECT_EQ(RunCli("track moon 51.5,-0.1 --from 2026-12-24T00:00:00Z --windows --step 1d "
                   "--fields start,end --format csv"),
            0);
  std::istringstream lines(ReadFile("out"));
  std::string line;
  std::vector<std::string> windows;
  while (std::getline(lines, line)) windows.push_back(line);
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_EQ(windows[1].substr(0, 21), "2026-12-24T00:00:00Z,");
  EXPECT_EQ(windows[2].substr(21), "2026-12-25T00:00:00Z");
}

// A bad set in an element file is reported and the rest loads; a sat:
// remote without --elements is a usage error.
TEST_F(EndToEnd, SatellitesFromAnElementFileWithABadSet) {
  WriteFile("tle",
            "ISS (ZARYA)\r\n"
            "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997\r\n"
            "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\r\n"
            "BAD SAT\n"
            "1 99999U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9990\n"
            "2 99999  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\n");
  const std::string elements = " --elements '" + Path("tle") + "'";
  const std::string bad =
      "varnolt-cli:" + Path("tle") + ":5: checksum in column 69 is '0', the line sums to 2\n";
  EXPECT_EQ(RunCli("pair JN56tr sat:iss --time 2026-12-16T07:04:00Z --format csv --fields "
                   "remote_body,az_deg,el_deg,tle_age_days" +
                   elements),
            0);
  EXPECT_EQ(ReadFile("out"),
            "remote_body,az_deg,el_deg,tle_age_days\n"
            "sat:25544,186.07201371374435,24.680199060477264,9.794444444444444\n");
  EXPECT_EQ(ReadFile("err"), bad);

  WriteFile("in", "sat:25544 one\nsat:99999 two\nsat:noaa three\n");
  EXPECT_EQ(RunCli("batch --home JN56tr --time 2026-12-16T07:04:00Z --format csv --fields "
                   "line,status,remote_body,error '" +
                   Path("in") + "'" + elements),
            1);
  EXPECT_EQ(ReadFile("out"),
            "line,status,remote_body,error\n"
            "1,ok,sat:25544,\n"
            "2,error,,\"remote \"\"sat:99999\"\": satellite 99999 is in no element file given\"\n"
            "3,error,,\"remote \"\"sat:noaa\"\": satellite \"\"noaa\"\" is in no element file "
            "given\"\n");
  EXPECT_EQ(ReadFile("err").substr(0, bad.size()), bad);

  EXPECT_EQ(RunCli("track sat:iss JN56tr --from 2026-12-16T07:04:00Z --to 2026-12-16T07:05:00Z "
                   "--step 1m --format csv --fields time,home_el_deg,sunlit,status" +
                   elements),
            0);
  EXPECT_EQ(ReadFile("out"),
            "time,home_el_deg,sunlit,status\n"
            "2026-12-16T07:04:00Z,24.680199060477264,true,ok\n"
            "2026-12-16T07:05:00Z,33.24197764066582,true,ok\n");
  // Old elements: one warning per satellite, whatever the number of lines,
  // and the status unchanged.
  WriteFile("in", "sat:25544\nsat:iss\n");
  EXPECT_EQ(RunCli("batch --home JN56tr --time 2027-01-16T00:00:00Z --fields line '" + Path("in") +
                   "'" + elements),
            0);
  EXPECT_EQ(ReadFile("err"),
            bad + "varnolt-cli: sat:25544 (ISS (ZARYA)): elements are 40.5 days old\n");
  EXPECT_EQ(RunCli("track sat:all JN56tr --windows --from 2026-12-16T06:00:00Z --to "
                   "2026-12-16T09:00:00Z --format csv --fields start,end,max_el_time,target" +
                   elements),
            0);
  EXPECT_EQ(ReadFile("out"),
            "start,end,max_el_time,target\n"
            "2026-12-16T07:00:01Z,2026-12-16T07:10:30Z,2026-12-16T07:05:15Z,sat:25544\n"
            "2026-12-16T08:36:32Z,2026-12-16T08:47:19Z,2026-12-16T08:41:55Z,sat:25544\n");
  EXPECT_EQ(RunCli("track sat:25544 JN56tr"), 2);
  EXPECT_EQ(ReadFile("err"), "varnolt-cli: BODY sat:25544 needs --elements FILE\n");
  EXPECT_EQ(RunCli("pair JN56tr sat:25544"), 2);
  EXPECT_EQ(ReadFile("err"), "varnolt-cli: REMOTE sat:25544 needs --elements FILE\n");
  EXPECT_EQ(RunCli("pair JN56tr sat:25544 --elements '" + Path("none") + "'"), 2);
  EXPECT_EQ(ReadFile("err"), "varnolt-cli: cannot read the element file " + Path("none") +
                                 ": No such file or directory\n");
}

// Hamlib, cairo and NetCDF, with the many libraries they need, load with the
// commands that use them, not with every start.
TEST_F(EndToEnd, StartsWithoutTheStationAndMapLibraries) {
  // What the dynamic loader loads at the start, as ldd lists it.
  ASSERT_EQ(RunCli("", "LD_TRACE_LOADED_OBJECTS=1"), 0);
  const std::string loaded = ReadFile("out");
  EXPECT_NE(loaded.find("liberfa"), std::string::npos) << loaded;
  for (const char* library : {"libhamlib", "libcairo", "libnetcdf"}) {
    EXPECT_EQ(loaded.find(library), std::string::npos) << library << " in\n" << loaded;
  }
}

TEST_F(EndToEnd, AMissingCommandModuleIsAnErrorOfItsCommandsAlone) {
  // A copy of the program with no modules beside it.
  const std::string program = Path("varnolt-cli");
  std::filesystem::copy_file(VARNOLT_CLI, program);
  EXPECT_EQ(RunCli("pair JN56tr FN30as --fields az_deg --format csv", {}, program), 0);
  EXPECT_EQ(ReadFile("out"), "az_deg\n298.1413805649289\n");
  for (const char* command : {"rotators", "map JN56tr --output x.svg"}) {
    EXPECT_EQ(RunCli(command, {}, program), 2) << command;
    EXPECT_EQ(ReadFile("err").rfind("varnolt-cli: cannot load the command: ", 0), 0)
        << ReadFile("err");
  }
}

// The Sun's shadow test needs its position an hour on: in the last hour of
// 2100 the track stops with the records before it, the message and status 2.
TEST_F(EndToEnd, SatelliteTrackStopsWhereTheSunEnds) {
  WriteFile("late.csv",
            "OBJECT_NAME,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
            "ARG_OF_PERICENTER,MEAN_ANOMALY,NORAD_CAT_ID,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\n"
            "LATE,2100-12-31T22:00:00.000000,15.5,0.0005,51.64,120,80,280,99999,0.0001,0.0001,0\n");
  EXPECT_EQ(RunCli("track sat:99999 JN56tr --elements '" + Path("late.csv") +
                   "' --from 2100-12-31T22:59:58Z --to 2100-12-31T23:59:59Z --step 1s "
                   "--format csv --fields time,status"),
            2);
  EXPECT_EQ(ReadFile("out"), "time,status\n2100-12-31T22:59:58Z,ok\n2100-12-31T22:59:59Z,ok\n");
  EXPECT_EQ(ReadFile("err"),
            "varnolt-cli: the Moon and the Sun are computed for 1900 to 2100, not for "
            "2101-01-01T00:00:00Z\n");
}

// `| head` closes the pipe early: no message, and the status of what was
// done. A track of ten years at 1 s would take half an hour to compute.
TEST_F(EndToEnd, ClosedPipeEndsQuietly) {
  std::string lines;
  for (int i = 0; i < 200000; ++i) lines += "JN56tr JO65fr\n";
  WriteFile("many", lines);
  const struct {
    std::string arguments;
    const char* out;
  } cases[] = {
      {"batch --fields line '" + Path("many") + "'", "line 1\nline 2\n"},
      {"track moon JN56tr --from 2026-12-15T00:00:00Z --to 2036-12-15T00:00:00Z --step 1s "
       "--format csv --fields time",
       "time\n2026-12-15T00:00:00Z\n"},
  };
  for (const auto& c : cases) {
    const std::string command = std::string("( '") + VARNOLT_CLI + "' " + c.arguments + " 2>'" +
                                Path("err") + "'; echo $? >'" + Path("status") +
                                "' ) | head -n 2 >'" + Path("out") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile("out"), c.out) << c.arguments;
    EXPECT_EQ(ReadFile("err"), "") << c.arguments;
    EXPECT_EQ(ReadFile("status"), "0\n") << c.arguments;
  }
}

// A program asking over a pipe writes a line and waits for its record while
// keeping the pipe open: a record held back until the end of input would
// hang these tests (ctest then stops them), not fail them.
class Interactive : public EndToEnd {
 protected:
  // Runs the bash `script` with "$1" the program; returns its standard output.
  std::string RunScript(const std::string& script) {
    WriteFile("script", script);
    const std::string command = "bash '" + Path("script") + "' '" + VARNOLT_CLI + "' >'" +
                                Path("out") + "' 2>'" + Path("err") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile("err"), "");
    return ReadFile("out");
  }
};

// The second line is still incomplete when the first one's record is due.
TEST_F(Interactive, AnswersEachLineAtOnce) {
  EXPECT_EQ(RunScript("coproc CLI { \"$1\" batch --format csv --fields line,status; }\n"
                      "pid=$CLI_PID\n"
                      "printf 'JN56tr FN30as\\nJO55WW' >&\"${CLI[1]}\"\n"
                      "read -r header <&\"${CLI[0]}\"\n"
                      "read -r first <&\"${CLI[0]}\"\n"
                      "printf ' JO65FR\\n' >&\"${CLI[1]}\"\n"
                      "read -r second <&\"${CLI[0]}\"\n"
                      "exec {CLI[1]}>&-\n"
                      "wait \"$pid\"\n"
                      "echo \"$header;$first;$second;$?\"\n"),
            "line,status;1,ok;2,ok;0\n");
}

// A byte-order mark is no part of the first line. A carriage return ends a
// line at once, and the line feed after it, in the next write, ends none.
TEST_F(Interactive, ByteOrderMarkAndCarriageReturns) {
  EXPECT_EQ(RunScript("coproc CLI { \"$1\" batch --format csv --fields line,status,label; }\n"
                      "pid=$CLI_PID\n"
                      "printf '\\xef\\xbb\\xbfJN56tr FN30as a\\r' >&\"${CLI[1]}\"\n"
                      "read -r header <&\"${CLI[0]}\"\n"
                      "read -r first <&\"${CLI[0]}\"\n"
                      "printf '\\nJN56tr JO65fr b\\r' >&\"${CLI[1]}\"\n"
                      "read -r second <&\"${CLI[0]}\"\n"
                      "exec {CLI[1]}>&-\n"
                      "wait \"$pid\"\n"
                      "echo \"$header;$first;$second;$?\"\n"),
            "line,status,label;1,ok,a;2,ok,b;0\n");
}

// Once its output is closed, the program ends without waiting for more input.
TEST_F(Interactive, ClosedOutputDoesNotWaitForInput) {
  EXPECT_EQ(RunScript("coproc CLI { \"$1\" batch --fields line; }\n"
                      "pid=$CLI_PID\n"
                      "printf 'JN56tr FN30as\\n' >&\"${CLI[1]}\"\n"
                      "read -r first <&\"${CLI[0]}\"\n"
                      "exec {CLI[0]}<&-\n"
                      "printf 'JN56tr FN30as\\n' >&\"${CLI[1]}\"\n"
                      "wait \"$pid\"\n"
                      "echo \"$first;$?\"\n"),
            "line 1;0\n");
}

}  // namespace
