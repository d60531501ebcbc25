// varnolt-cli: the window's calculation on the command line. This file only
// wires the options to the units that do the work.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_line.h"
#include "cli/batch_work.h"
#include "cli/bodies_at.h"
#include "cli/command_modules.h"
#include "cli/exit_status.h"
#include "cli/field_options.h"
#include "cli/fields.h"
#include "cli/follow_command.h"
#include "cli/line_stream.h"
#include "cli/map_command.h"
#include "cli/model_list_command.h"
#include "cli/module_loader.h"
#include "cli/output.h"
#include "cli/pair_record.h"
#include "cli/point_command.h"
#include "cli/position.h"
#include "cli/record_writer.h"
#include "cli/satellite_at.h"
#include "cli/satellite_catalog.h"
#include "cli/satellite_lookup.h"
#include "cli/satellite_name.h"
#include "cli/satellite_track.h"
#include "cli/satellite_windows.h"
#include "cli/time_option.h"
#include "cli/track_output.h"
#include "ephemeris/body_position.h"
#include "ephemeris/duration.h"
#include "ephemeris/ephemeris_error.h"
#include "ephemeris/utc_instant.h"
#include "fpenv/fp_settings.h"

namespace varnolt::cli {
namespace {

// Reads the command line into one shared Options value, then runs the function paired with the
// chosen subcommand and returns its exit status. main registers the subcommands with CLI11, which
// writes into the option variables while parsing; pair, batch, locator and track run through the
// Run functions here, and the other commands go through RunInModule. The Run functions settle the
// writer, times, elements and other usage errors before they produce a record. Pair, locator and a
// track with bad arguments then collect records and messages in two strings for Finish, while
// batch leaves its output to RunLineStream and a good track to the Write functions. The current
// instant is taken once in main and handed down.
constexpr char kArguments[] = "<arguments>";
// Takes the place of a path in batch's messages when FILE is "-"; kArguments does the same where
// the "line" is an argument's number.
constexpr char kStdin[] = "<stdin>";

constexpr char kAbout[] =
    "Azimuth, elevation and distance between two WGS-84 positions, as the Varnolt window "
    "computes them, with the path along the surface and Maidenhead locators.\n\n"
    "A POSITION is one word: LAT,LON or LAT,LON,HEIGHT (decimal degrees, north and east "
    "positive; metres above the ellipsoid, default 0), or a locator such as JN56tr, "
    "optionally followed by ,HEIGHT (the centre of its cell). One starting with a minus sign "
    "is read as it is (-40,-100); one starting with \"-.\" goes after \"--\", which ends the "
    "options: pair --format csv -- -.5,3 JN56tr.\n\n"
    "A REMOTE of pair and batch may also be moon or sun, and track follows either over time.";

constexpr char kExamples[] =
    "Examples:\n"
    "  varnolt-cli pair JN56tr FN30as\n"
    "  varnolt-cli pair JN56tr moon --time 2026-12-24T03:00:00Z\n"
    "  varnolt-cli batch --home JN56tr --iaru --format csv stations.txt\n"
    "  varnolt-cli locator JN56tr 46.7292,11.625 -n 8\n"
    "  varnolt-cli track moon JN56tr FN30as --freq 1296 --step 1h\n"
    "  varnolt-cli map JN56tr FN30as moon --grid fields --output map.png";

// What --help says after a command's generated field list.
constexpr char kPairNotes[] =
    "--fields may name qrb_iaru_km without --iaru.\n\n"
    "az_deg, el_deg and chord_m are the window's numbers (az_deg null where the window shows "
    "---.-); its azimuth is taken about home's geocentric radius. topo_az_deg is taken about "
    "home's ellipsoid normal, where a level antenna mount points: up to 0.4 degrees apart on "
    "the earth, more for high remotes. gc_* is the short path along the surface "
    "(GeographicLib's geodesic, heights ignored); lp_* the long geodesic, to 1 m and 1e-6 "
    "degrees, with lp_exact true. Within about 300 km of home or of its antipode the long path "
    "is ill-defined: lp_exact is false and lp_az_deg is gc_az_deg + 180 mod 360, lp_dist_m the "
    "perimeter of the ellipse through both points and the earth's centre minus the short path. "
    "qrb_iaru_km: IARU Region 1 contest distance between the centres of both 6-character "
    "locators.\n\n"
    "REMOTE moon or sun (any case): the body's centre at --time, one instant for the whole "
    "run. remote_body names it (null for a position on the earth). remote_lat_deg, "
    "remote_lon_deg and remote_height_m give the point under it; az_deg, el_deg and chord_m "
    "are the body's own azimuth about home's ellipsoid normal, elevation and distance, as the "
    "window shows them, and topo_az_deg equals az_deg; remote_locator, gc_*, lp_* and "
    "qrb_iaru_km are null. The home station must be on the earth.\n\n";

// What a satellite as the remote gives, for pair and batch.
constexpr char kSatellitePairNotes[] =
    "REMOTE sat:NUMBER (1 to 9 digits or Alpha-5) or sat:NAME (any case, _ for a blank; a "
    "whole name wins, then the one name it begins) is a satellite of the --elements files at "
    "--time, by SGP4/SDP4: remote_body is sat:NUMBER, remote_* the point under it, az_deg, "
    "el_deg and chord_m its own direction and distance as for the Moon, and tle_age_days the "
    "instant minus the elements' epoch. A bad set in a file is reported as FILE:LINE and the "
    "rest loads; of one satellite's sets the newest epoch wins. A sat: REMOTE without "
    "--elements is a usage error. Elements more than 14 days from the instant give one "
    "warning per satellite on standard error, which leaves the exit status as it is.\n\n";

// How times are written, for every command that takes one.
constexpr char kTimeNotes[] =
    "A time is ISO 8601 with its zone, as Python's isoformat() writes it: "
    "2026-12-24T03:00:00Z, 2026-12-24T04:00:00.250+01:00 (fractions of a second rounded to "
    "the millisecond) or 2016-12-31T23:59:60Z (a leap second, on the days UTC had one); a "
    "time or a date alone without Z or an offset is refused, as it would be local. From 1900 "
    "to 2100.\n\n";

// What the bodies' positions promise.
constexpr char kEphemerisNotes[] =
    "The Moon and the Sun are ERFA's series: for the Moon, ERFA's worst case over 1950-2100 is "
    "about 18 arcseconds in direction and 32 km in distance. Before 1960 UTC is not defined and "
    "TT is taken as UTC + 32.184 s; the real difference then (delta T, about -3 to +33 s) "
    "adds up to about 20 arcseconds to the Moon's direction, and ERFA states its bounds only "
    "from 1950 on. UT1 is taken as UTC, which holds to under a second.\n\n";

// Kept apart from kBatchExit because a bad position counts differently: pair's HOME goes into its
// one record and gives 1, while batch's --home stops the run with 2.
constexpr char kPairExit[] =
    "Exit status: 0 all good, 1 an argument rejected, 2 usage error (a bad --time among them) "
    "or failed write.";

constexpr char kBatchExit[] =
    "Exit status: 0 all good, 1 some lines rejected, 2 usage error (a bad --home or --time "
    "among them: they hold for every line), unreadable input or failed write.";

constexpr char kTrackAbout[] =
    "BODY is moon or sun. A record every --step from --from to --to. Steps count seconds "
    "without leap seconds; time fields have milliseconds only when they are not zero, and a "
    "leap second as second 60.\n\n";

// Worked numbers for these formulas: a Moon at 384,400 km has a path_loss_db of 40 log10(384,400 /
// 356,903), about 1.29 dB, and an echo delay of about 2.56 s. At 1296 MHz a range rate of +300 m/s
// gives about -1297 Hz one way and -2594 Hz for the own echo.
constexpr char kTrackNotes[] =
    "home_range_rate_m_s is positive receding; echo_delay_s is 2d/c; path_loss_db is the "
    "Moon's 40 log10(d / 356,903 km) over its perigee, null for the Sun; common: both "
    "elevations at or above --min-el; home_doppler_hz is one way (-f r'/c), self_doppler_hz "
    "the own echo (-2f r'/c) and dx_doppler_hz -f (r'_home + r'_dx)/c. eme_loss_db, for the "
    "Moon, is home's own echo: the isotropic radar equation, (4 pi)^3 d^4 / (lambda^2 sigma), "
    "sigma = 0.065 pi (1737.4 km)^2, a reflectivity of 0.065 over the Moon's radius; about "
    "271.2 dB at 1296 MHz and 384,400 km. dx_eme_loss_db is home to DX, d_home^2 d_dx^2 for "
    "d^4. Both are null for the Sun. Azimuths about the ellipsoid normal, geometric elevations "
    "without refraction, distances to the body's centre.\n\n";

// The shadow's error grows with distance behind the earth: at the geostationary radius of 42,164
// km, 0.0047 of it is about 198 km, the 200 km stated below.
constexpr char kSatelliteTrackNotes[] =
    "BODY sat:NUMBER or sat:NAME (as REMOTE of pair) follows a satellite of the --elements "
    "files by SGP4/SDP4: its default fields leave out echo_delay_s, path_loss_db, "
    "self_doppler_hz, dx_doppler_hz, eme_loss_db and dx_eme_loss_db, which are null for it, and "
    "add sat_lat_deg, sat_lon_deg and sat_height_m (the point under it), sunlit, tle_age_days "
    "(the instant minus the elements' epoch), status and error (an error record at an instant "
    "where the model fails, with time and tle_age_days). sunlit takes the earth's shadow as a "
    "cylinder of radius 6378.137 km along the Sun's direction: the true umbra narrows, and the "
    "penumbra widens, by about 0.0047 of the distance behind the earth, so the edge is off by "
    "up to about 35 km for low orbits (a few seconds) and 200 km at geostationary height, plus "
    "21 km for the earth's flattening. The Sun's direction is interpolated between positions "
    "an hour apart, within 5e-6 degrees (1.2e-5 in an hour with a leap second); the last hour "
    "of 2100 has no position after it, and a track stops there with a message and exit status "
    "2. A sat: BODY "
    "without --elements is a usage error; one with elements more than 14 days from --from or "
    "--to gets one warning on standard error, which leaves the exit status as it is.\n\n"
    "--windows with a satellite gives its passes: the elevation is scanned every --step but at "
    "most 30 s apart, and each crossing bisected to the second, so passes shorter than 30 s may "
    "be missed. Each pass adds aos_az_deg and los_az_deg (home's azimuths at its ends, null "
    "where --from or --to cuts it), max_el_time, target and sat_name. sat:all gives the passes "
    "of every loaded satellite, sorted by start. A satellite's scan stops where the model fails, "
    "and an error record with its target follows the passes.\n\n";

// After "--windows: " and the window fields.
constexpr char kWindowNotes[] =
    " of each interval in which the elevation (with DX, the lower of the two) is at or above "
    "--min-el, the ends to the second. Rise and set here are the geometric centre crossing "
    "--min-el: the almanac's rise (upper limb, with refraction) comes minutes earlier and its "
    "set minutes later. The elevation is scanned every --step but at most 5 minutes apart, "
    "however long the step, and each crossing is bisected to the second: windows shorter than "
    "5 minutes may be missed. The ends are whole seconds after --from.\n\n"
    "A bad BODY, HOME or DX gives, instead, an error record for each: line (1 for BODY, 2 for "
    "HOME, 3 for DX), status and error.\n\n"
    "Exit status: 0 all good, 1 BODY, HOME or DX rejected, 2 usage error or failed write.";

constexpr char kLocatorNotes[] =
    "lat_deg and lon_deg are the cell's centre.\n\n"
    "Exit status: 0 all good, 1 some arguments rejected, 2 usage error or failed write.";

// One instance serves pair, batch, locator and track. Several of them bind the same field (home
// belongs to three), which works because a run parses a single subcommand. CLI11 holds references
// to these fields, so the object must stay in place until parsing is over.
struct Options {
  std::string home, remote, file = "-", fields;
  std::optional<std::string> time;
  Format format = Format::kText;
  bool fieldsGiven = false;
  std::vector<std::string> positions;
  bool iaru = false;
  int decimals = 1;
  int length = 6;
  // track's
  std::string body, dx, step = "10m";
  // Kept as text until ReadTrackOptions, because the default of --to depends on the instant read
  // from --from.
  std::optional<std::string> from, to;
  // A frequency of 0 does not mean "none": freqGiven says whether --freq was there, so an explicit
  // --freq 0 is refused instead of ignored.
  double freqMhz = 0, minElDeg = 0;
  bool freqGiven = false, windows = false;
  // Empty means that no satellites were asked for. Pair and batch then pass a null catalogue, and
  // a sat: BODY or a sat: REMOTE of pair is a usage error.
  std::vector<std::string> elements;
};

// Counted from the instant --from gives, not from now, when --to is absent.
constexpr std::int64_t kDefaultSpanS = 24 * 3600;
constexpr double kHzPerMhz = 1e6;

// Serves both as the list of accepted names and as the mapping to the enum, so a format added here
// is accepted and converted at once.
const std::map<std::string, Format> kFormats = {
    {"text", Format::kText}, {"csv", Format::kCsv}, {"jsonl", Format::kJsonl}};

// "Fields (...): a, b; with DX: c." and a blank line, from the field table.
std::string FieldsParagraph(std::span<const Field> table) {
  return "Fields (csv and jsonl, in this order): " + FieldListHelp(table) + ".\n\n";
}

// Shared by pair, batch, locator and track. The callback below keeps a reference to `options`,
// which therefore has to outlive the parse.
void AddOutputOptions(CLI::App& command, Options& options) {
  // A format's name maps to it; its number is no name.
  const CLI::Validator names = CLI::IsMember(kFormats);
  // IsMember does the refusing: a Transformer alone lets text it does not know pass unchanged, and
  // a number would then be converted straight to the enum. The description is taken from `names`,
  // so that help lists the names once instead of joining both validators' texts.
  command.add_option("--format", options.format, "the output's format (default text)")
      ->type_name("FORMAT")
      ->transform((names & CLI::Transformer(kFormats)).description(names.get_description()));
  // The flag is set when a value arrives, so MakeWriter can tell a given list from an absent one
  // without looking at the text.
  command
      .add_option("--fields", options.fields,
                  "exactly these fields, in this order, each once: a,b,c")
      ->each([&options](const std::string&) { options.fieldsGiven = true; });
}

// The help text is a parameter because the commands differ in what the decimals affect. Both ends
// of the range are allowed, and without the option Options' default of 1 stays.
void AddPrecisionOption(CLI::App& command, Options& options, const char* help) {
  command.add_option("-p,--precision", options.decimals, help)->check(CLI::Range(1, 12));
}

// Binding a vector lets the option be repeated; the files are gathered in the order given and
// loaded together by LoadSatellites.
void AddElementsOption(CLI::App& command, Options& options) {
  command
      .add_option("--elements", options.elements,
                  "element sets (two- or three-line, or OMM CSV) for sat: targets; repeatable")
      ->type_name("FILE");
}

// Pair and batch differ in their positions and in --home; the options they have in common belong
// here so that both keep the same set.
void AddPairOptions(CLI::App& command, Options& options) {
  AddOutputOptions(command, options);
  AddElementsOption(command, options);
  command.add_flag("--iaru", options.iaru, "add qrb_iaru_km, the IARU Region 1 distance");
  // Stays text during the parse. PreparePairs reads it later, so a bad time is reported through
  // Complain like other usage errors, and its absence can fall back to the run's instant.
  command.add_option(
      "--time", options.time,
      "the instant of moon, sun and sat: remotes, ISO 8601 with Z or an offset, such "
      "as 2026-12-24T03:00:00Z (default now)");
  AddPrecisionOption(command, options,
                     "decimals of the text format (1 to 12; 1 shows az, el and distance exactly "
                     "as the window)");
}

// The instant `text` names, or `fallback` when the option is not given;
// false, after saying why, for a usage error.
bool ReadInstantOption(const std::optional<std::string>& text, const char* option,
                       UtcInstant fallback, UtcInstant& instant) {
  std::string error;
  if (ReadTimeOption(text, option, fallback, instant, error)) return true;
  Complain(error);
  return false;
}

// The writer the options ask for; false, after saying why, for a bad --fields.
bool MakeWriter(std::span<const Field> table, const std::string& defaults, const Options& options,
                std::unique_ptr<RecordWriter>& writer, unsigned& needs) {
  // `writer` and `needs` are set on success alone; after a false return the callers leave with
  // kExitUsage and use neither.
  FieldSelection selection;
  std::string error;
  // Tells CheckFieldOptions which inputs the command line supplies. A track with --freq 1296 and
  // no DX passes kNeedFreq alone; for pair, batch and locator both conditions are false, as they
  // set neither dx nor freqGiven.
  const unsigned given = (options.dx.empty() ? kNeedNothing : kNeedDx) |
                         (options.freqGiven ? kNeedFreq : kNeedNothing);
  // The order matters: CheckFieldOptions looks at the selection that SelectFields has just filled.
  // The || stops at the first failure, so `error` holds that one's message.
  if (!SelectFields(table, options.fieldsGiven ? options.fields : defaults, selection, error) ||
      !CheckFieldOptions(selection, given, error)) {
    Complain("--fields: " + error);
    return false;
  }
  // The field list is moved into the writer, so `selection.Fields` must not be read after this.
  // Needs is a separate member and still holds its value on the next line.
  writer =
      std::make_unique<RecordWriter>(options.format, std::move(selection.Fields), options.decimals);
  needs = selection.Needs;
  return true;
}

// Writes what the argument commands produced; a closed pipe ends quietly.
int Finish(const std::string& out, const std::string& messages, bool rejected) {
  // Records go out before messages. Only kFailed counts as an error here: any other result, a
  // closed pipe included, goes on to the messages and the normal status. After a failure the
  // collected messages are not written, and errno must still be the one the write left.
  const WriteResult result = WriteAll(STDOUT_FILENO, out);
  if (result == WriteResult::kFailed) {
    Complain(std::string("cannot write the output: ") + std::strerror(errno));
    return kExitUsage;
  }
  // The result is ignored, so trouble with standard error does not change the exit status.
  WriteAll(STDERR_FILENO, messages);
  return rejected ? kExitRejected : kExitOk;
}

// The writer of the error records of bad arguments, whatever --fields says.
RecordWriter ArgumentErrorWriter(const Options& options) {
  // The selection comes from the table of argument errors and its own default names, not from the
  // user's list. That is why the message goes into `unused` and the result is not tested.
  FieldSelection selection;
  std::string unused;
  SelectFields(ArgumentErrorFields(),
               DefaultArgumentErrorFieldNames(options.format == Format::kText), selection, unused);
  return RecordWriter(options.format, std::move(selection.Fields), options.decimals);
}

// The satellites of --elements, their bad sets reported; false, after saying
// why, for a file that cannot be read.
bool LoadSatellites(const Options& options, SatelliteCatalog& catalog) {
  // Also called without --elements, with an empty list, so callers need no separate case. The
  // messages are written before the outcome is tested, so reports on bad sets come out even when a
  // file then fails.
  std::string messages, error;
  const bool ok = catalog.Load(options.elements, messages, error);
  WriteAll(STDERR_FILENO, messages);
  if (!ok) Complain(error);
  return ok;
}

// The writer, the fields' needs and the instant of the bodies for pair and
// batch; false after a usage error has been reported.
bool PreparePairs(const Options& options, UtcInstant now, std::unique_ptr<RecordWriter>& writer,
                  unsigned& needs, UtcInstant& time) {
  // The fields are checked before the time, and && stops at the first problem, so one usage error
  // is reported per run. The default fields depend on the format, on --iaru and on whether
  // --elements was given.
  return MakeWriter(PairFields(),
                    DefaultPairFieldNames(options.format == Format::kText, options.iaru,
                                          !options.elements.empty()),
                    options, writer, needs) &&
         ReadInstantOption(options.time, "--time", now, time);
}

// Treats the two arguments as a batch of one line, so pair and batch share their calculation. A
// bad position therefore ends up in the record's Error and gives status 1, not a usage error.
int RunPair(const Options& options, UtcInstant now) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  UtcInstant time{};
  if (!PreparePairs(options, now, writer, needs, time)) return kExitUsage;
  // Tested before anything is computed, so that missing elements give status 2 and a plain message
  // instead of a rejected record.
  if (IsSatelliteTarget(options.remote) && options.elements.empty()) {
    Complain("REMOTE " + options.remote + " needs --elements FILE");
    return kExitUsage;
  }
  SatelliteCatalog satellites;
  if (!LoadSatellites(options, satellites)) return kExitUsage;
  const BodiesAt bodies(time);
  const BatchLine line{true, options.home, options.remote, {}, {}};
  Record record;
  record.Line = 1;
  // The null home means that the line brings its own, as in a batch without --home. The settings
  // point at `bodies` and `satellites`, which live until this function returns.
  ComputePair(line, {nullptr, needs, &bodies, options.elements.empty() ? nullptr : &satellites},
              record);
  std::string out, messages;
  writer->Begin(out);
  // A rejected pair still gets its record on standard output; the message for standard error comes
  // in addition.
  writer->Write(record, out);
  if (!record.Error.empty()) AppendLineMessage(kArguments, 1, record.Error, messages);
  return Finish(out, messages, !record.Error.empty());
}

// Takes an instant it does not use, so that it has the same signature as the other Run functions
// and fits `with` in main.
int RunLocator(const Options& options, UtcInstant) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  if (!MakeWriter(LocatorFields(), DefaultLocatorFieldNames(options.format == Format::kText),
                  options, writer, needs)) {
    return kExitUsage;
  }
  std::string out, messages;
  writer->Begin(out);
  bool rejected = false;
  Record record;
  for (std::size_t i = 0; i < options.positions.size(); ++i) {
    record.Line = static_cast<long long>(i) + 1;
    // The one Record is reused for all positions, so ComputeLocator has to clear an Error left by
    // the one before; otherwise a good position would count as rejected.
    ComputeLocator(options.positions[i], options.length, record);
    writer->Write(record, out);
    if (!record.Error.empty()) {
      AppendLineMessage(kArguments, record.Line, record.Error, messages);
      rejected = true;
    }
  }
  return Finish(out, messages, rejected);
}

// Whatever holds for all lines (fields, time, elements, --home) is settled before the input is
// opened, so a usage error shows up before a line is read.
int RunBatch(const Options& options, UtcInstant now) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  UtcInstant time{};
  if (!PreparePairs(options, now, writer, needs, time)) return kExitUsage;
  SatelliteCatalog satellites;
  if (!LoadSatellites(options, satellites)) return kExitUsage;
  const BodiesAt bodies(time);
  // Declared outside the if below because the settings hold a pointer to `home`, which must last
  // until RunLineStream returns.
  TGeoPosition home{0, 0, 0};
  PositionAsRead homeAsRead{};
  if (!options.home.empty()) {
    const PositionReading reading = ReadStation(options.home, "--home", "home");
    if (!reading.Ok) {
      Complain(reading.Error);
      return kExitUsage;
    }
    home = reading.Position;
    homeAsRead = reading.AsRead;
  }
  // A null home makes each line start with its own HOME. The worker threads' BatchWork objects are
  // all made from these settings and the one writer, so what the pointers lead to is shared
  // between threads and must not change during the run.
  const PairSettings settings{options.home.empty() ? nullptr : &home, needs, &bodies,
                              options.elements.empty() ? nullptr : &satellites, homeAsRead};

  // A file that is really called "-" can be given as ./- instead.
  const bool fromStdin = options.file == "-";
  const int fd = fromStdin ? STDIN_FILENO : open(options.file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Complain("cannot read " + options.file + ": " + std::strerror(errno));
    return kExitUsage;
  }
  // A hint for someone typing at a terminal; with a pipe or a redirected file nothing is printed.
  // The wording follows the columns expected with and without --home.
  if (fromStdin && isatty(STDIN_FILENO)) {
    Complain(settings.Home != nullptr
                 ? "reading REMOTE [LABEL] lines from standard input; end with Ctrl-D"
                 : "reading HOME REMOTE [LABEL] lines from standard input; end with Ctrl-D");
  }
  struct stat info {};
  // Asked of the descriptor, not the path, so a file redirected to standard input counts as
  // regular too. If fstat fails, the input is treated like a pipe: size 0 and no progress line.
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  std::string header;
  // The writer's opening text is made here and passed as the source's Header, so that the stream
  // writes it once, ahead of the records from all workers.
  writer->Begin(header);
  // The explicit string_view on the first branch is needed: with a bare char array the conditional
  // would build a temporary std::string, and `name` would view freed memory. As written it views
  // options.file or the constant itself.
  const std::string_view name = fromStdin ? std::string_view(kStdin) : options.file;
  // The source holds views of `name` and `header`, so both must outlive the call below. Progress
  // needs a known size as well as a terminal on standard error.
  const StreamSource source{fd,
                            name,
                            regular,
                            regular && isatty(STDERR_FILENO) != 0,
                            regular ? static_cast<unsigned long long>(info.st_size) : 0,
                            header};
  // The lambda gives each worker a BatchWork of its own and captures by reference, which works
  // because RunLineStream is done with it before this function's locals go.
  const int status =
      RunLineStream(source, [&] { return std::make_unique<BatchWork>(settings, *writer); });
  // Standard input was not opened here, so it is left open.
  if (!fromStdin) close(fd);
  return status;
}

// The span, step and limits of a track; false, after saying why, for a bad one.
bool ReadTrackOptions(const Options& options, UtcInstant now, TrackSpan& span) {
  // --from has to be read first, since the default end is counted from it: --from
  // 2026-12-24T03:00:00Z alone ends the track at 2026-12-25T03:00:00Z.
  if (!ReadInstantOption(options.from, "--from", now, span.From)) return false;
  if (!ReadInstantOption(options.to, "--to", Later(span.From, kDefaultSpanS), span.To)) {
    return false;
  }
  // ParseDuration reports bad text by throwing. It is caught here because the try block in main
  // covers only the parse, so an exception leaving a Run function would end the process without a
  // usage message.
  try {
    span.StepS = ParseDuration(options.step);
  } catch (const EphemerisError& error) {
    Complain(std::string("--step ") + error.what());
    return false;
  }
  // Equal ends pass, which leaves a span of a single instant.
  if (span.To < span.From) {
    Complain("--to " + std::string(FormatInstant(span.To).View()) + " comes before --from " +
             std::string(FormatInstant(span.From).View()));
    return false;
  }
  // Looking at the outer ends is enough only because the test above has made sure that From is not
  // after To.
  if (span.From < kFirstBodyInstant || span.To > kLastBodyInstant) {
    Complain("the span " + std::string(FormatInstant(span.From).View()) + " to " +
             std::string(FormatInstant(span.To).View()) + " must lie between " +
             std::string(FormatInstant(kFirstBodyInstant).View()) + " and " +
             std::string(FormatInstant(kLastBodyInstant).View()));
    return false;
  }
  // Tested only when --freq was given, as the default of 0 would fail. isfinite refuses infinity
  // and NaN.
  if (options.freqGiven && !(std::isfinite(options.freqMhz) && options.freqMhz > 0)) {
    Complain("--freq must be a positive number of MHz");
    return false;
  }
  // Written as a negated range so that NaN is refused: both comparisons are false for it, and a
  // test for "below -90 or above 90" would let it through.
  if (!(options.minElDeg >= -90 && options.minElDeg <= 90)) {
    Complain("--min-el must lie between -90 and 90 degrees");
    return false;
  }
  return true;
}

// Settles usage errors first, then checks BODY, HOME and DX together so that one run reports all
// the bad ones, and finally hands over to one of four writers, for satellite or Moon and Sun,
// windows or steps.
int RunTrack(const Options& options, UtcInstant now) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  const bool withDx = !options.dx.empty();
  const bool satellite = IsSatelliteTarget(options.body);
  if (satellite && options.elements.empty()) {
    Complain("BODY " + options.body + " needs --elements FILE");
    return kExitUsage;
  }
  TrackSpan span{};
  SatelliteCatalog satellites;
  // --windows alone picks the field table; the default names depend on the kind of target too. The
  // elements are loaded last, so a bad option is reported without reading those files.
  if (!MakeWriter(options.windows ? WindowFields() : TrackFields(),
                  options.windows
                      ? (satellite ? DefaultSatelliteWindowFieldNames() : DefaultWindowFieldNames())
                  : satellite ? DefaultSatelliteTrackFieldNames(withDx, options.freqGiven)
                              : DefaultTrackFieldNames(withDx, options.freqGiven),
                  options, writer, needs) ||
      !ReadTrackOptions(options, now, span) || !LoadSatellites(options, satellites)) {
    return kExitUsage;
  }

  // Arguments numbered as given: BODY 1, HOME 2, DX 3. Each bad one gives an
  // error record instead of the steps.
  const RecordWriter errorWriter = ArgumentErrorWriter(options);
  std::string out, messages;
  Record record;
  // An empty `messages` doubles as "nothing rejected yet": it makes the header appear once and is
  // what the test after DX relies on, so each rejection has to append a message. A bad BODY and a
  // bad DX give one header, two records and the line numbers 1 and 3.
  auto reject = [&](long long number, std::string error) {
    if (messages.empty()) errorWriter.Begin(out);
    record.Line = number;
    record.Error = std::move(error);
    errorWriter.Write(record, out);
    AppendLineMessage(kArguments, number, record.Error, messages);
  };
  // Empty for a satellite, which is handled through `sats` instead. For other names an empty
  // result is rejected below, so the later `*body` is reached only with a value.
  const std::optional<Body> body = BodyFromName(options.body);
  // Indices into satellites.Sets(), used for the sets and for their models alike.
  std::vector<std::size_t> sats;
  if (satellite) {
    SatelliteName name;
    std::string error;
    if (!ReadSatelliteName(options.body, name, error)) {
      reject(1, error);
    } else if (name.Kind == SatelliteKind::kAll && options.windows) {
      // Taken only with --windows, where passes of several satellites can be listed together.
      // Without it sat:all goes to FindSatellite like any other name.
      for (std::size_t i = 0; i < satellites.Sets().size(); ++i) sats.push_back(i);
    } else if (const std::optional<std::size_t> index =
                   FindSatellite(satellites.Sets(), name, error)) {
      sats.push_back(*index);
    } else {
      reject(1, error);
    }
  } else if (!body) {
    reject(1, "body \"" + options.body + "\" must be moon or sun");
  }
  const PositionReading home = ReadStation(options.home, "home", "home");
  if (!home.Ok) reject(2, home.Error);
  // Without DX a reading marked Ok takes its place, so the test below needs no extra case; its
  // zero position is not used, as the later steps look at withDx.
  const PositionReading dx =
      withDx ? ReadStation(options.dx, "dx", "DX") : PositionReading{true, {0, 0, 0}, {}};
  if (!dx.Ok) reject(3, dx.Error);
  // Comes after all three checks and before any of their results is used; the status is then 1.
  if (!messages.empty()) return Finish(out, messages, true);

  // Empty, not zero, when --freq is absent. 1296 MHz becomes 1,296,000,000 Hz.
  const std::optional<double> freqHz =
      options.freqGiven ? std::optional<double>(options.freqMhz * kHzPerMhz) : std::nullopt;
  if (satellite) {
    for (const std::size_t i : sats) {
      // The age is furthest from the epoch at one end of the span.
      const double first =
          SatelliteAt(satellites.Sets()[i], satellites.Model(i), span.From).AgeDays;
      const double last = SatelliteAt(satellites.Sets()[i], satellites.Model(i), span.To).AgeDays;
      // The end with the larger absolute age is passed with its sign. For elements of day 10 and a
      // span from day 2 to day 30 the ages are -8 and 20 days, so 20 is passed.
      satellites.WarnIfStale(i, std::fabs(first) > std::fabs(last) ? first : last);
    }
    const std::optional<TGeoPosition> dxAt = withDx ? std::optional(dx.Position) : std::nullopt;
    if (options.windows) {
      return WriteSatelliteWindows(satellites, sats, home.Position, dxAt, options.minElDeg, span,
                                   *writer);
    }
    // Here `sats` holds exactly one index: without --windows the branch for all satellites is not
    // taken, and a failed lookup has already returned.
    const SatelliteTrackSetup setup{satellites.Sets()[sats.front()],
                                    satellites.Model(sats.front()),
                                    home.Position,
                                    dxAt,
                                    options.minElDeg,
                                    freqHz};
    return WriteSatelliteTrack(setup, span, *writer);
  }
  TrackSetup setup{*body, home.Position, std::nullopt, options.minElDeg, std::nullopt};
  if (withDx) setup.Dx = dx.Position;
  setup.FreqHz = freqHz;
  return options.windows ? WriteWindows(setup, span, *writer) : WriteTrack(setup, span, *writer);
}

// A subcommand and what runs it.
struct Command {
  // Not owned: CLI11's parent app keeps its subcommands, so this pointer is good as long as `app`
  // in main exists.
  CLI::App* App;
  std::function<int(UtcInstant)> Run;
};

// Compares whole names exactly and returns null for none. The pointer leads into the caller's
// array and lasts no longer than that.
const Command* FindCommand(std::span<const Command> commands, std::string_view name) {
  for (const Command& command : commands) {
    if (command.App->get_name() == name) return &command;
  }
  return nullptr;
}

// Joined in the order of the table, for the message about an unknown command.
std::string CommandNames(std::span<const Command> commands) {
  std::string names;
  for (const Command& command : commands) {
    if (!names.empty()) names += ", ";
    names += command.App->get_name();
  }
  return names;
}

}  // namespace
}  // namespace varnolt::cli

// The order of the steps matters: process-wide settings, then options bound to variables, then the
// table of commands, then the parse that fills the variables, and only then the run.
int main(int argc, char** argv) {
  using namespace varnolt::cli;
  // With the signal ignored, writing to a closed pipe returns an error instead of killing the
  // process, so the writing code can decide how to end.
  std::signal(SIGPIPE, SIG_IGN);
  // Done before any calculation on this thread; the line stream's workers set up their own.
  varnolt::SetUpFloatingPoint();
  // Taken once: every record of a run shares the instant.
  const varnolt::UtcInstant now = varnolt::UtcNow();

  CLI::App app(kAbout, "varnolt-cli");
  app.set_version_flag("--version", std::string("varnolt-cli ") + VARNOLT_VERSION);
  // Makes the parse fail unless one subcommand is given, which the search for the chosen command
  // at the end depends on.
  app.require_subcommand(1);
  app.footer(kExamples);
  Options options;

  CLI::App* pair = app.add_subcommand("pair", "one pair: azimuth, elevation, distance, paths");
  pair->add_option("HOME", options.home, "home position")->required();
  pair->add_option("REMOTE", options.remote, "remote position")->required();
  AddPairOptions(*pair, options);
  pair->footer(FieldsParagraph(PairFields()) + kPairNotes + kSatellitePairNotes + kTimeNotes +
               kEphemerisNotes + kPairExit);

  CLI::App* batch = app.add_subcommand(
      "batch",
      "one pair per line of FILE (standard input when there is none or it is -): "
      "HOME REMOTE [LABEL], or REMOTE [LABEL] with --home; # starts a comment");
  // Not required, so leaving it out keeps Options' default of "-", standard input.
  batch->add_option("FILE", options.file, "the lines, - for standard input");
  batch->add_option("--home", options.home, "the home position of every line");
  AddPairOptions(*batch, options);
  batch->footer(FieldsParagraph(PairFields()) + kPairNotes + kSatellitePairNotes + kTimeNotes +
                kEphemerisNotes + kBatchExit);

  CLI::App* locator = app.add_subcommand(
      "locator", "a locator's cell (centre and size), or the locator holding LAT,LON");
  locator->add_option("POSITION", options.positions, "locators or LAT,LON")->required();
  // Locators grow by pairs of characters, hence the even lengths only.
  locator->add_option("-n", options.length, "characters of the locator of a LAT,LON (default 6)")
      ->check(CLI::IsMember({2, 4, 6, 8, 10}));
  AddOutputOptions(*locator, options);
  AddPrecisionOption(*locator, options,
                     "decimals of the text format (1 to 12; lat and lon show at least 4)");
  locator->footer(FieldsParagraph(LocatorFields()) + kLocatorNotes);

  CLI::App* track = app.add_subcommand(
      "track",
      "the Moon or the Sun over time, seen from HOME and, for a path by way of it, from DX");
  track->add_option("BODY", options.body, "moon, sun or sat:NUMBER")->required();
  track->add_option("HOME", options.home, "home position")->required();
  // Optional: an empty dx is what the code takes to mean that there is no second station.
  track->add_option("DX", options.dx, "the other station's position");
  AddElementsOption(*track, options);
  track->add_option("--from", options.from, "the first instant (default now)");
  track->add_option("--to", options.to, "the last instant (default 24 hours after --from)");
  track->add_option("--step", options.step, "time between records: 30s, 10m, 1h (default 10m)");
  // The option is kept so that its count can be asked after the parse.
  CLI::Option* freq =
      track->add_option("--freq", options.freqMhz,
                        "radio frequency (MHz), for the Doppler shifts and the EME path loss");
  track->add_option("--min-el", options.minElDeg,
                    "minimum elevation (degrees, default 0) for common and --windows");
  track->add_flag("--windows", options.windows,
                  "one record per interval above --min-el instead of one per step");
  AddOutputOptions(*track, options);
  AddPrecisionOption(*track, options, "decimals of the text format (1 to 12, default 1)");
  track->footer(kTrackAbout + FieldsParagraph(TrackFields()) + kTrackNotes + kSatelliteTrackNotes +
                kTimeNotes + kEphemerisNotes + "--windows: " + FieldListHelp(WindowFields()) +
                kWindowNotes);

  // These option holders are declared before the table because its lambdas capture them by
  // reference; they must live until the chosen command has run.
  MapOptions mapOptions;
  CLI::App* map = AddMapCommand(app, mapOptions);
  PointCommand point(app);
  FollowCommand follow(app);
  ModelListCommands models(app);

  // Turns a Run function into the table's form. `options` is captured by reference on purpose: the
  // table is built before the parse, and a copy would keep the defaults. `run` is copied, as it is
  // a parameter that ends with this call.
  const auto with = [&options](int (*run)(const Options&, varnolt::UtcInstant)) {
    return [&options, run](varnolt::UtcInstant now) { return run(options, now); };
  };
  // Serves both model list commands. decltype takes just the function's type without using the
  // function; the entry point is named by the string, so the two have to be kept in step, here and
  // in the entries below.
  const auto listModels = [&models](varnolt::UtcInstant) {
    return RunInModule<decltype(varnolt_run_model_list)>("station", "varnolt_run_model_list",
                                                         models);
  };
  // A subcommand registered with `app` needs an entry here: without one its name is refused as
  // unknown, or the search after the parse finds nothing to run.
  const Command commands[] = {{pair, with(RunPair)},
                              {batch, with(RunBatch)},
                              {locator, with(RunLocator)},
                              {track, with(RunTrack)},
                              {map,
                               [&mapOptions](varnolt::UtcInstant now) {
                                 return RunInModule<decltype(varnolt_run_map)>(
                                     "map", "varnolt_run_map", mapOptions, now);
                               }},
                              {point.App(),
                               [&point](varnolt::UtcInstant now) {
                                 return RunInModule<decltype(varnolt_run_point)>(
                                     "station", "varnolt_run_point", point, now);
                               }},
                              {follow.App(),
                               [&follow](varnolt::UtcInstant now) {
                                 return RunInModule<decltype(varnolt_run_follow)>(
                                     "station", "varnolt_run_follow", follow, now);
                               }},
                              {models.Rotators(), listModels},
                              {models.Rigs(), listModels}};
  // Runs before CLI11 so that a mistyped command gets the list of names. Words starting with a
  // minus sign pass, which lets --help and --version through, and a call without arguments is left
  // for the parse to refuse.
  if (argc > 1 && argv[1][0] != '-' && FindCommand(commands, argv[1]) == nullptr) {
    Complain("unknown command \"" + std::string(argv[1]) + "\"; the commands are " +
             CommandNames(commands));
    return kExitUsage;
  }
  try {
    // CLI11 leaves by exception for --help and --version as well, so the handler below also serves
    // runs that succeed.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help to standard output; messages, which may quote arguments, escaped.
    std::ostringstream out, err;
    const int status = app.exit(error, out, err);
    WriteAll(STDOUT_FILENO, out.str());
    ComplainLines(err.str());
    // CLI11 has its own nonzero code for each kind of parse error; they are all folded into the
    // one usage status that the help texts promise.
    return status == 0 ? kExitOk : kExitUsage;
  }
  // Valid only after the parse, and needed before the run: MakeWriter, ReadTrackOptions and
  // RunTrack all read it. For other commands the count is 0.
  options.freqGiven = freq->count() > 0;
  // require_subcommand(1): exactly one command was parsed.
  const Command& chosen = *std::find_if(std::begin(commands), std::end(commands),
                                        [](const Command& c) { return c.App->parsed(); });
  return chosen.Run(now);
}
