// varnolt-cli: the window's calculation on the command line. This file only
// wires the options to the units that do the work.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch_line.h"
#include "cli/batch_work.h"
#include "cli/bodies_at.h"
#include "cli/exit_status.h"
#include "cli/fields.h"
#include "cli/follow_command.h"
#include "cli/line_stream.h"
#include "cli/model_list_command.h"
#include "cli/output.h"
#include "cli/pair_record.h"
#include "cli/point_command.h"
#include "cli/position.h"
#include "cli/record_writer.h"
#include "cli/track_output.h"
#include "ephemeris/body_position.h"
#include "ephemeris/duration.h"
#include "ephemeris/ephemeris_error.h"
#include "ephemeris/utc_instant.h"
#include "fpenv/fp_settings.h"

namespace varnolt::cli {
namespace {

constexpr char kArguments[] = "<arguments>";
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
    "  varnolt-cli track moon JN56tr FN30as --freq 1296 --step 1h";

constexpr char kPairFooter[] =
    "Fields (csv and jsonl, in this order): line, label, status, error, home_lat_deg, "
    "home_lon_deg, home_height_m, home_locator, remote_lat_deg, remote_lon_deg, "
    "remote_height_m, remote_locator, az_deg (null where the window shows ---.-), el_deg, "
    "chord_m, gc_az_deg, gc_dist_m, lp_az_deg, lp_dist_m; qrb_iaru_km with --iaru; "
    "topo_az_deg, remote_body (moon, sun or null).\n\n"
    "az_deg, el_deg and chord_m are the window's numbers; its azimuth is taken about home's "
    "geocentric radius. topo_az_deg is taken about home's ellipsoid normal, where a level "
    "antenna mount points: up to 0.4 degrees apart on the earth, more for high remotes. "
    "gc_* is the short path along the "
    "surface (GeographicLib's geodesic, heights ignored); lp_az_deg is gc_az_deg + 180 mod 360 "
    "and lp_dist_m the perimeter of the ellipse through both points and the earth's centre "
    "minus the short path: within 0.5 km of the long geodesic for short paths of 5,000 to "
    "19,500 km, within 3 km from 1,000 km. Under about 1,000 km and near the antipode the long "
    "path is ill-defined. qrb_iaru_km: IARU Region 1 contest distance between the centres of "
    "both 6-character locators.\n\n"
    "REMOTE moon or sun (any case): the body's centre at --time, one instant for the whole "
    "run. remote_lat_deg, remote_lon_deg and remote_height_m give the point under it, az_deg, "
    "el_deg and chord_m the window's numbers for that point, topo_az_deg the body's own "
    "azimuth; remote_locator, gc_*, lp_* and qrb_iaru_km are null. The home station must be "
    "on the earth.\n\n";

constexpr char kPairExit[] =
    "Exit status: 0 all good, 1 an argument rejected, 2 usage error (a bad --time among them) "
    "or failed write.";

constexpr char kBatchExit[] =
    "Exit status: 0 all good, 1 some lines rejected, 2 usage error (a bad --home or --time "
    "among them: they hold for every line), unreadable input or failed write.";

constexpr char kTrackFooter[] =
    "BODY is moon or sun. A record every --step from --from to --to; instants are ISO 8601 "
    "UTC such as 2026-12-24T03:00:00Z, from 1900 to 2100.\n\n"
    "Fields (csv and jsonl, in this order): time, home_az_deg, home_el_deg, home_dist_m, "
    "home_range_rate_m_s (positive receding), echo_delay_s (2d/c), path_loss_db (the Moon's "
    "40 log10(d / 356,903 km) over its perigee; null for the Sun); with DX: dx_az_deg, "
    "dx_el_deg, dx_dist_m, dx_range_rate_m_s, common (both elevations at or above --min-el); "
    "with --freq: home_doppler_hz (one way, -f r'/c), self_doppler_hz (own echo, -2f r'/c) "
    "and, with DX, dx_doppler_hz (-f (r'_home + r'_dx)/c). Azimuths about the ellipsoid "
    "normal, geometric elevations without refraction, distances to the body's centre.\n\n"
    "--windows: one record per interval in which the elevation (with DX, the lower of the "
    "two) is at or above --min-el: start, end, duration_s, max_el_deg, the ends to the second. "
    "Rise and set here are the geometric centre crossing --min-el: the almanac's rise (upper "
    "limb, with refraction) comes minutes earlier and its set minutes later. A window shorter "
    "than the step may be missed.\n\n"
    "A bad BODY, HOME or DX gives, instead, an error record for each: line (1 for BODY, 2 for "
    "HOME, 3 for DX), status and error.\n\n"
    "Exit status: 0 all good, 1 BODY, HOME or DX rejected, 2 usage error or failed write.";

constexpr char kLocatorFooter[] =
    "Fields (csv and jsonl): line, status, error, locator, lat_deg, lon_deg (the cell's centre), "
    "lat_size_deg, lon_size_deg.\n\n"
    "Exit status: 0 all good, 1 some arguments rejected, 2 usage error or failed write.";

struct Options {
  std::string home, remote, file = "-", fields, format = "text", time;
  std::vector<std::string> positions;
  bool iaru = false;
  int decimals = 1;
  int length = 6;
  // track's
  std::string body, dx, from, to, step = "10m";
  double freqMhz = 0, minElDeg = 0;
  bool freqGiven = false, windows = false;
};

constexpr std::int64_t kDefaultSpanS = 24 * 3600;
constexpr double kHzPerMhz = 1e6;

const std::map<std::string, Format> kFormats = {
    {"text", Format::kText}, {"csv", Format::kCsv}, {"jsonl", Format::kJsonl}};

void AddOutputOptions(CLI::App& command, Options& options) {
  command.add_option("--format", options.format, "text, csv or jsonl (default text)")
      ->check(CLI::IsMember({"text", "csv", "jsonl"}));
  command.add_option("--fields", options.fields, "exactly these fields, in this order: a,b,c");
}

void AddPrecisionOption(CLI::App& command, Options& options, const char* help) {
  command.add_option("-p,--precision", options.decimals, help)->check(CLI::Range(1, 12));
}

void AddPairOptions(CLI::App& command, Options& options) {
  AddOutputOptions(command, options);
  command.add_flag("--iaru", options.iaru, "add qrb_iaru_km, the IARU Region 1 distance");
  command.add_option("--time", options.time,
                     "the instant of moon and sun remotes, ISO 8601 UTC such as "
                     "2026-12-24T03:00:00Z (default now)");
  AddPrecisionOption(command, options,
                     "decimals of the text format (1 to 12; 1 shows az, el and distance exactly "
                     "as the window)");
}

// The instant `text` names, or `fallback` when it is empty; false, after
// saying why, for a text that is no UTC time.
bool ReadInstantOption(const std::string& text, const char* option, UtcInstant fallback,
                       UtcInstant& instant) {
  if (text.empty()) {
    instant = fallback;
    return true;
  }
  try {
    instant = ParseInstant(text);
    return true;
  } catch (const EphemerisError& error) {
    Complain(std::string(option) + ' ' + error.what());
    return false;
  }
}

// The writer the options ask for; false, after saying why, for an unknown field.
bool MakeWriter(std::span<const Field> table, const std::string& defaults, const Options& options,
                std::unique_ptr<RecordWriter>& writer, unsigned& needs) {
  FieldSelection selection;
  std::string error;
  if (!SelectFields(table, options.fields.empty() ? defaults : options.fields, selection, error)) {
    Complain(error);
    return false;
  }
  writer = std::make_unique<RecordWriter>(kFormats.at(options.format), std::move(selection.Fields),
                                          options.decimals);
  needs = selection.Needs;
  return true;
}

// Writes what the argument commands produced; a closed pipe ends quietly.
int Finish(const std::string& out, const std::string& messages, bool rejected) {
  const WriteResult result = WriteAll(STDOUT_FILENO, out);
  if (result == WriteResult::kFailed) {
    Complain(std::string("cannot write the output: ") + std::strerror(errno));
    return kExitUsage;
  }
  WriteAll(STDERR_FILENO, messages);
  return rejected ? kExitRejected : kExitOk;
}

// The writer of the error records of bad arguments, whatever --fields says.
RecordWriter ArgumentErrorWriter(const Options& options) {
  FieldSelection selection;
  std::string unused;
  SelectFields(ArgumentErrorFields(), DefaultArgumentErrorFieldNames(options.format == "text"),
               selection, unused);
  return RecordWriter(kFormats.at(options.format), std::move(selection.Fields), options.decimals);
}

// The writer, the fields' needs and the instant of the bodies for pair and
// batch; false after a usage error has been reported.
bool PreparePairs(const Options& options, UtcInstant now, std::unique_ptr<RecordWriter>& writer,
                  unsigned& needs, UtcInstant& time) {
  return MakeWriter(PairFields(), DefaultPairFieldNames(options.format == "text", options.iaru),
                    options, writer, needs) &&
         ReadInstantOption(options.time, "--time", now, time);
}

int RunPair(const Options& options, UtcInstant now) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  UtcInstant time{};
  if (!PreparePairs(options, now, writer, needs, time)) return kExitUsage;
  const BodiesAt bodies(time);
  const BatchLine line{true, options.home, options.remote, {}, {}};
  Record record;
  record.Line = 1;
  ComputePair(line, {nullptr, needs, &bodies}, record);
  std::string out, messages;
  writer->Begin(out);
  writer->Write(record, out);
  if (!record.Error.empty()) AppendLineMessage(kArguments, 1, record.Error, messages);
  return Finish(out, messages, !record.Error.empty());
}

int RunLocator(const Options& options) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  if (!MakeWriter(LocatorFields(), DefaultLocatorFieldNames(options.format == "text"), options,
                  writer, needs)) {
    return kExitUsage;
  }
  std::string out, messages;
  writer->Begin(out);
  bool rejected = false;
  Record record;
  for (std::size_t i = 0; i < options.positions.size(); ++i) {
    record.Line = static_cast<long long>(i) + 1;
    ComputeLocator(options.positions[i], options.length, record);
    writer->Write(record, out);
    if (!record.Error.empty()) {
      AppendLineMessage(kArguments, record.Line, record.Error, messages);
      rejected = true;
    }
  }
  return Finish(out, messages, rejected);
}

int RunBatch(const Options& options, UtcInstant now) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  UtcInstant time{};
  if (!PreparePairs(options, now, writer, needs, time)) return kExitUsage;
  const BodiesAt bodies(time);
  TGeoPosition home{0, 0, 0};
  if (!options.home.empty()) {
    const PositionReading reading = ReadStation(options.home, "--home", "home");
    if (!reading.Ok) {
      Complain(reading.Error);
      return kExitUsage;
    }
    home = reading.Position;
  }
  const PairSettings settings{options.home.empty() ? nullptr : &home, needs, &bodies};

  const bool fromStdin = options.file == "-";
  const int fd = fromStdin ? STDIN_FILENO : open(options.file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Complain("cannot read " + options.file + ": " + std::strerror(errno));
    return kExitUsage;
  }
  if (fromStdin && isatty(STDIN_FILENO)) {
    Complain(settings.Home != nullptr
                 ? "reading REMOTE [LABEL] lines from standard input; end with Ctrl-D"
                 : "reading HOME REMOTE [LABEL] lines from standard input; end with Ctrl-D");
  }
  struct stat info {};
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  std::string header;
  writer->Begin(header);
  const std::string_view name = fromStdin ? std::string_view(kStdin) : options.file;
  const StreamSource source{fd,
                            name,
                            regular,
                            regular && isatty(STDERR_FILENO) != 0,
                            regular ? static_cast<unsigned long long>(info.st_size) : 0,
                            header};
  const int status =
      RunLineStream(source, [&] { return std::make_unique<BatchWork>(settings, *writer); });
  if (!fromStdin) close(fd);
  return status;
}

// The span, step and limits of a track; false, after saying why, for a bad one.
bool ReadTrackOptions(const Options& options, UtcInstant now, TrackSpan& span) {
  if (!ReadInstantOption(options.from, "--from", now, span.From)) return false;
  if (!ReadInstantOption(options.to, "--to", {span.From.UnixSeconds + kDefaultSpanS}, span.To)) {
    return false;
  }
  try {
    span.StepS = ParseDuration(options.step);
  } catch (const EphemerisError& error) {
    Complain(std::string("--step ") + error.what());
    return false;
  }
  if (span.To < span.From) {
    Complain("--to " + std::string(FormatInstant(span.To).View()) + " comes before --from " +
             std::string(FormatInstant(span.From).View()));
    return false;
  }
  if (span.From < kFirstBodyInstant || span.To > kLastBodyInstant) {
    Complain("the span " + std::string(FormatInstant(span.From).View()) + " to " +
             std::string(FormatInstant(span.To).View()) + " must lie between " +
             std::string(FormatInstant(kFirstBodyInstant).View()) + " and " +
             std::string(FormatInstant(kLastBodyInstant).View()));
    return false;
  }
  if (options.freqGiven && !(std::isfinite(options.freqMhz) && options.freqMhz > 0)) {
    Complain("--freq must be a positive number of MHz");
    return false;
  }
  if (!(options.minElDeg >= -90 && options.minElDeg <= 90)) {
    Complain("--min-el must lie between -90 and 90 degrees");
    return false;
  }
  return true;
}

int RunTrack(const Options& options, UtcInstant now) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  const bool withDx = !options.dx.empty();
  TrackSpan span{};
  if (!MakeWriter(options.windows ? WindowFields() : TrackFields(),
                  options.windows ? DefaultWindowFieldNames()
                                  : DefaultTrackFieldNames(withDx, options.freqGiven),
                  options, writer, needs) ||
      !ReadTrackOptions(options, now, span)) {
    return kExitUsage;
  }

  // Arguments numbered as given: BODY 1, HOME 2, DX 3. Each bad one gives an
  // error record instead of the steps.
  const RecordWriter errorWriter = ArgumentErrorWriter(options);
  std::string out, messages;
  Record record;
  auto reject = [&](long long number, std::string error) {
    if (messages.empty()) errorWriter.Begin(out);
    record.Line = number;
    record.Error = std::move(error);
    errorWriter.Write(record, out);
    AppendLineMessage(kArguments, number, record.Error, messages);
  };
  const std::optional<Body> body = BodyFromName(options.body);
  if (!body) reject(1, "body \"" + options.body + "\" must be moon or sun");
  const PositionReading home = ReadStation(options.home, "home", "home");
  if (!home.Ok) reject(2, home.Error);
  const PositionReading dx =
      withDx ? ReadStation(options.dx, "dx", "DX") : PositionReading{true, {0, 0, 0}, {}};
  if (!dx.Ok) reject(3, dx.Error);
  if (!messages.empty()) return Finish(out, messages, true);

  TrackSetup setup{*body, home.Position, std::nullopt, options.minElDeg, std::nullopt};
  if (withDx) setup.Dx = dx.Position;
  if (options.freqGiven) setup.FreqHz = options.freqMhz * kHzPerMhz;
  return options.windows ? WriteWindows(setup, span, *writer) : WriteTrack(setup, span, *writer);
}

}  // namespace
}  // namespace varnolt::cli

int main(int argc, char** argv) {
  using namespace varnolt::cli;
  std::signal(SIGPIPE, SIG_IGN);
  varnolt::SetUpFloatingPoint();
  // Taken once: every record of a run shares the instant.
  const varnolt::UtcInstant now = varnolt::UtcNow();

  CLI::App app(kAbout, "varnolt-cli");
  app.set_version_flag("--version", std::string("varnolt-cli ") + VARNOLT_VERSION);
  app.require_subcommand(1);
  app.footer(kExamples);
  Options options;

  CLI::App* pair = app.add_subcommand("pair", "one pair: azimuth, elevation, distance, paths");
  pair->add_option("HOME", options.home, "home position")->required();
  pair->add_option("REMOTE", options.remote, "remote position")->required();
  AddPairOptions(*pair, options);
  pair->footer(std::string(kPairFooter) + kPairExit);

  CLI::App* batch = app.add_subcommand(
      "batch",
      "one pair per line of FILE (standard input when there is none or it is -): "
      "HOME REMOTE [LABEL], or REMOTE [LABEL] with --home; # starts a comment");
  batch->add_option("FILE", options.file, "the lines, - for standard input");
  batch->add_option("--home", options.home, "the home position of every line");
  AddPairOptions(*batch, options);
  batch->footer(std::string(kPairFooter) + kBatchExit);

  CLI::App* locator = app.add_subcommand(
      "locator", "a locator's cell (centre and size), or the locator holding LAT,LON");
  locator->add_option("POSITION", options.positions, "locators or LAT,LON")->required();
  locator->add_option("-n", options.length, "characters of the locator of a LAT,LON (default 6)")
      ->check(CLI::IsMember({2, 4, 6, 8, 10}));
  AddOutputOptions(*locator, options);
  locator->footer(kLocatorFooter);

  CLI::App* track = app.add_subcommand(
      "track",
      "the Moon or the Sun over time, seen from HOME and, for a path by way of it, from DX");
  track->add_option("BODY", options.body, "moon or sun")->required();
  track->add_option("HOME", options.home, "home position")->required();
  track->add_option("DX", options.dx, "the other station's position");
  track->add_option("--from", options.from, "the first instant (default now)");
  track->add_option("--to", options.to, "the last instant (default 24 hours after --from)");
  track->add_option("--step", options.step, "time between records: 30s, 10m, 1h (default 10m)");
  CLI::Option* freq =
      track->add_option("--freq", options.freqMhz, "radio frequency (MHz), for the Doppler shifts");
  track->add_option("--min-el", options.minElDeg,
                    "minimum elevation (degrees, default 0) for common and --windows");
  track->add_flag("--windows", options.windows,
                  "one record per interval above --min-el instead of one per step");
  AddOutputOptions(*track, options);
  AddPrecisionOption(*track, options, "decimals of the text format (1 to 12, default 1)");
  track->footer(kTrackFooter);

  PointCommand point(app);
  FollowCommand follow(app);
  ModelListCommands models(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? kExitOk : kExitUsage;
  }
  options.freqGiven = freq->count() > 0;
  if (pair->parsed()) return RunPair(options, now);
  if (batch->parsed()) return RunBatch(options, now);
  if (track->parsed()) return RunTrack(options, now);
  if (point.Parsed()) return point.Run(now);
  if (follow.Parsed()) return follow.Run(now);
  if (models.Parsed()) return models.Run();
  return RunLocator(options);
}
