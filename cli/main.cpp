// varnolt-cli: the window's calculation on the command line. This file only
// wires the options to the units that do the work.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli/batch_line.h"
#include "cli/batch_work.h"
#include "cli/exit_status.h"
#include "cli/fields.h"
#include "cli/line_stream.h"
#include "cli/output.h"
#include "cli/pair_record.h"
#include "cli/position.h"
#include "cli/record_writer.h"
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
    "optionally followed by ,HEIGHT (the centre of its cell).";

constexpr char kExamples[] =
    "Examples:\n"
    "  varnolt-cli pair JN56tr FN30as\n"
    "  varnolt-cli batch --home JN56tr --iaru --format csv stations.txt\n"
    "  varnolt-cli locator JN56tr 46.7292,11.625 -n 8";

constexpr char kPairFooter[] =
    "Fields (csv and jsonl, in this order): line, label, status, error, home_lat_deg, "
    "home_lon_deg, home_height_m, home_locator, remote_lat_deg, remote_lon_deg, "
    "remote_height_m, remote_locator, az_deg (null where the window shows ---.-), el_deg, "
    "chord_m, gc_az_deg, gc_dist_m, lp_az_deg, lp_dist_m; qrb_iaru_km with --iaru.\n\n"
    "az_deg, el_deg and chord_m are the window's numbers. gc_* is the short path along the "
    "surface (GeographicLib's geodesic, heights ignored); lp_az_deg is gc_az_deg + 180 mod 360 "
    "and lp_dist_m the perimeter of the ellipse through both points and the earth's centre "
    "minus the short path: within 0.5 km of the long geodesic for short paths of 5,000 to "
    "19,500 km, within 3 km from 1,000 km. Under about 1,000 km and near the antipode the long "
    "path is ill-defined. qrb_iaru_km: IARU Region 1 contest distance between the centres of "
    "both 6-character locators.\n\n"
    "Exit status: 0 all good, 1 some lines or arguments rejected, 2 usage error, unreadable "
    "input or failed write.";

constexpr char kLocatorFooter[] =
    "Fields (csv and jsonl): line, status, error, locator, lat_deg, lon_deg (the cell's centre), "
    "lat_size_deg, lon_size_deg.\n\n"
    "Exit status: 0 all good, 1 some arguments rejected, 2 usage error or failed write.";

struct Options {
  std::string home, remote, file = "-", fields, format = "text";
  std::vector<std::string> positions;
  bool iaru = false;
  int decimals = 1;
  int length = 6;
};

const std::map<std::string, Format> kFormats = {
    {"text", Format::kText}, {"csv", Format::kCsv}, {"jsonl", Format::kJsonl}};

void AddOutputOptions(CLI::App& command, Options& options) {
  command.add_option("--format", options.format, "text, csv or jsonl (default text)")
      ->check(CLI::IsMember({"text", "csv", "jsonl"}));
  command.add_option("--fields", options.fields, "exactly these fields, in this order: a,b,c");
}

void AddPairOptions(CLI::App& command, Options& options) {
  AddOutputOptions(command, options);
  command.add_flag("--iaru", options.iaru, "add qrb_iaru_km, the IARU Region 1 distance");
  command
      .add_option("-p,--precision", options.decimals,
                  "decimals of the text format (1 to 12; 1 shows az, el and distance exactly "
                  "as the window)")
      ->check(CLI::Range(1, 12));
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

void AddMessage(long long line, const std::string& error, std::string& messages) {
  messages += "varnolt-cli:";
  messages += kArguments;
  messages += ':';
  messages += std::to_string(line);
  messages += ": ";
  messages += error;
  messages += '\n';
}

int RunPair(const Options& options) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  if (!MakeWriter(PairFields(), DefaultPairFieldNames(options.format == "text", options.iaru),
                  options, writer, needs)) {
    return kExitUsage;
  }
  const BatchLine line{true, options.home, options.remote, {}, {}};
  Record record;
  record.Line = 1;
  ComputePair(line, {nullptr, needs}, record);
  std::string out, messages;
  writer->Begin(out);
  writer->Write(record, out);
  if (!record.Error.empty()) AddMessage(1, record.Error, messages);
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
      AddMessage(record.Line, record.Error, messages);
      rejected = true;
    }
  }
  return Finish(out, messages, rejected);
}

int RunBatch(const Options& options) {
  std::unique_ptr<RecordWriter> writer;
  unsigned needs = 0;
  if (!MakeWriter(PairFields(), DefaultPairFieldNames(options.format == "text", options.iaru),
                  options, writer, needs)) {
    return kExitUsage;
  }
  TGeoPosition home{0, 0, 0};
  if (!options.home.empty()) {
    const PositionReading reading = ReadPosition(options.home, "--home");
    if (!reading.Ok) {
      Complain(reading.Error);
      return kExitUsage;
    }
    home = reading.Position;
  }
  const PairSettings settings{options.home.empty() ? nullptr : &home, needs};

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
  const StreamSource source{fd, name, regular && isatty(STDERR_FILENO) != 0,
                            regular ? static_cast<unsigned long long>(info.st_size) : 0, header};
  const int status =
      RunLineStream(source, [&] { return std::make_unique<BatchWork>(settings, *writer); });
  if (!fromStdin) close(fd);
  return status;
}

}  // namespace
}  // namespace varnolt::cli

int main(int argc, char** argv) {
  using namespace varnolt::cli;
  std::signal(SIGPIPE, SIG_IGN);
  varnolt::SetUpFloatingPoint();

  CLI::App app(kAbout, "varnolt-cli");
  app.set_version_flag("--version", std::string("varnolt-cli ") + VARNOLT_VERSION);
  app.require_subcommand(1);
  app.footer(kExamples);
  Options options;

  CLI::App* pair = app.add_subcommand("pair", "one pair: azimuth, elevation, distance, paths");
  pair->add_option("HOME", options.home, "home position")->required();
  pair->add_option("REMOTE", options.remote, "remote position")->required();
  AddPairOptions(*pair, options);
  pair->footer(kPairFooter);

  CLI::App* batch = app.add_subcommand(
      "batch",
      "one pair per line of FILE (standard input when there is none or it is -): "
      "HOME REMOTE [LABEL], or REMOTE [LABEL] with --home; # starts a comment");
  batch->add_option("FILE", options.file, "the lines, - for standard input");
  batch->add_option("--home", options.home, "the home position of every line");
  AddPairOptions(*batch, options);
  batch->footer(kPairFooter);

  CLI::App* locator = app.add_subcommand(
      "locator", "a locator's cell (centre and size), or the locator holding LAT,LON");
  locator->add_option("POSITION", options.positions, "locators or LAT,LON")->required();
  locator->add_option("-n", options.length, "characters of the locator of a LAT,LON (default 6)")
      ->check(CLI::IsMember({2, 4, 6, 8, 10}));
  AddOutputOptions(*locator, options);
  locator->footer(kLocatorFooter);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? kExitOk : kExitUsage;
  }
  if (pair->parsed()) return RunPair(options);
  if (batch->parsed()) return RunBatch(options);
  return RunLocator(options);
}
