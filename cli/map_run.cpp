/*
 * Runs the map command from parsed options to written file: it checks the options, loads the
 * satellites, tries the output path, gathers the targets, loads coastlines, builds the scene and
 * paints it. Failures come in two kinds. Usage errors and unreadable or unwritable files are
 * reported at once and end the run with status 2, while a bad remote only adds to the messages in
 * Targets and sets a flag, so the map still shows the others. Missing coastlines count as neither.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "cli/batch_line.h"
#include "cli/exit_status.h"
#include "cli/map_cairo.h"
#include "cli/map_command.h"
#include "cli/output.h"
#include "cli/position.h"
#include "cli/satellite_catalog.h"
#include "cli/satellite_name.h"
#include "cli/satellite_on_map.h"
#include "ephemeris/body_position.h"
#include "ephemeris/ephemeris_error.h"
#include "map/build_scene.h"
#include "map/gshhg.h"
#include "map/map_error.h"
#include "surface/surface_path.h"

namespace varnolt::cli {
namespace {

// Stands where a batch file's name would in messages about remotes given on the command line.
constexpr char kArguments[] = "<arguments>";

// Must hold every name --grid accepts, and its default: RunMap uses at(), which throws for an
// unknown key.
const std::map<std::string, map::MapGrid> kGrids = {{"none", map::MapGrid::None},
                                                    {"fields", map::MapGrid::Fields},
                                                    {"graticule", map::MapGrid::Graticule}};

// Where the remotes and the satellites go, and what they are read against.
struct Targets {
  // RunMap fills this struct by position, so the order of the fields matters there.
  map::GeoPoint Home;
  UtcInstant Time;
  const SatelliteCatalog* Satellites;  ///< nullptr without --elements
  std::vector<map::MapRemote> Remotes;
  std::vector<map::MapSatellite> Sats;
  std::string Messages;
};

// Adds the remote or satellite `word` names, or returns false after adding
// its message.
bool ReadRemote(std::string_view word, std::string_view label, std::string_view source,
                long long line, Targets& targets) {
  // Satellites are tried first, then the Moon and the Sun, and only what is left is read as a
  // position.
  if (IsSatelliteTarget(word)) {
    // This text stands when there is no catalogue; the null test comes first below, so the
    // catalogue is never dereferenced then.
    std::string error = "a satellite needs --elements FILE";
    map::MapSatellite satellite{};
    if (targets.Satellites == nullptr ||
        !PlaceSatelliteOnMap(word, label, *targets.Satellites, targets.Time, satellite, error)) {
      AppendLineMessage(source, line, "remote \"" + std::string(word) + "\": " + error,
                        targets.Messages);
      return false;
    }
    targets.Sats.push_back(std::move(satellite));
    return true;
  }
  TGeoPosition at{};
  if (const std::optional<Body> body = BodyFromName(word)) {
    // A body is replaced by the point under it and from here on treated like any typed position,
    // paths included.
    at = SubPoint(BodyAt(*body, targets.Time));
  } else {
    const PositionReading reading = ReadPosition(word, "remote");
    if (!reading.Ok) {
      AppendLineMessage(source, line, reading.Error, targets.Messages);
      return false;
    }
    at = reading.Position;
  }
  const map::GeoPoint home = targets.Home;
  const SurfacePath path = FindSurfacePath(home.Lat, home.Lon, at.Lat, at.Lon, true);
  // An empty label falls back to the word itself, so "moon" alone is labelled "moon". The text is
  // copied because both are only views.
  targets.Remotes.push_back(
      {{at.Lat, at.Lon}, std::string(label.empty() ? word : label), path.LpAzDeg, path.LpDistM});
  return true;
}

// Reads --batch into `targets`; false when the file cannot be read.
bool ReadBatch(const std::string& file, Targets& targets, bool& rejected) {
  std::ifstream in(file);
  if (!in) {
    Complain("cannot read " + file + ": " + std::strerror(errno));
    return false;
  }
  std::string text;
  for (long long number = 1; std::getline(in, text); ++number) {
    const BatchLine line = SplitBatchLine(text, true);
    if (!line.HasRecord) continue;
    // A bad line sets the flag and reading goes on; returning false is kept for a file that cannot
    // be read.
    if (!line.Error.empty()) {
      AppendLineMessage(file, number, line.Error, targets.Messages);
      rejected = true;
    } else if (!ReadRemote(line.Remote, line.Label, file, number, targets)) {
      rejected = true;
    }
  }
  // getline ends the loop at the end of the file and on a read error alike. Without this test a
  // file read halfway would pass as complete.
  if (in.bad()) {
    Complain("cannot read " + file + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

// The shorelines for a map of `radiusM`, or nothing after saying why.
std::optional<map::Shorelines> LoadCoast(const std::string& folder, double radiusM) {
  // An empty name means no usable file was found; like a MapError below, it costs only the
  // coastlines, not the map.
  const std::string file = map::ShorelineFileFor(radiusM, folder);
  if (file.empty()) {
    Complain("no GSHHG shoreline file (binned_GSHHS_c.nc) in " + folder +
             ": drawing the map without coastlines; install gmt-gshhg-low");
    return std::nullopt;
  }
  try {
    return map::ReadShorelines(file);
  } catch (const map::MapError& error) {
    Complain(std::string(error.what()) + ": drawing the map without coastlines");
    return std::nullopt;
  }
}

// The GSHHG files: the environment's VARNOLT_SHORELINES or Debian's folder.
std::string ShorelineFolder() {
  const char* folder = std::getenv("VARNOLT_SHORELINES");
  // A variable set to nothing counts as not set.
  return folder != nullptr && *folder != '\0' ? folder : map::kShorelineFolder;
}

}  // namespace

int RunMap(const MapOptions& options, UtcInstant now) {
  const std::optional<ImageFormat> format = ImageFormatOf(options.Output);
  if (!format) {
    Complain("--output \"" + options.Output + "\" must end in .svg, .png or .pdf");
    return kExitUsage;
  }
  UtcInstant time = now;
  if (!options.Time.empty()) {
    try {
      time = ParseInstant(options.Time);
    } catch (const EphemerisError& error) {
      Complain(std::string("--time ") + error.what());
      return kExitUsage;
    }
  }
  // Checked after the choice between --time and now, so both are held to the range before any body
  // is placed.
  if (time < kFirstBodyInstant || time > kLastBodyInstant) {
    Complain("--time " + std::string(FormatInstant(time).View()) + " must lie between " +
             std::string(FormatInstant(kFirstBodyInstant).View()) + " and " +
             std::string(FormatInstant(kLastBodyInstant).View()));
    return kExitUsage;
  }
  const PositionReading home = ReadStation(options.Home, "home", "home");
  if (!home.Ok) {
    Complain(home.Error);
    return kExitUsage;
  }
  // On the command line this is a usage error, status 2. The same word in a batch file gets as far
  // as ReadRemote and is only rejected, status 1.
  for (const std::string& remote : options.Remotes) {
    if (IsSatelliteTarget(remote) && options.Elements.empty()) {
      Complain("REMOTE " + remote + " needs --elements FILE");
      return kExitUsage;
    }
  }
  SatelliteCatalog satellites;
  std::string loadMessages, loadError;
  const bool loaded = satellites.Load(options.Elements, loadMessages, loadError);
  // Written before the result is looked at, so the messages appear whether or not loading
  // succeeded.
  WriteAll(STDERR_FILENO, loadMessages);
  if (!loaded) {
    Complain(loadError);
    return kExitUsage;
  }

  // Said before the work: a file that cannot be written is a usage error.
  const int fd = open(options.Output.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  // The file was opened without O_TRUNC, so an existing map keeps its contents until painting
  // begins, even if the batch file then proves unreadable.
  if (fd < 0) {
    Complain("cannot write " + options.Output + ": " + std::strerror(errno));
    return kExitUsage;
  }
  // The descriptor served only as a test; cairo opens the path itself.
  close(fd);

  const map::GeoPoint centre{home.Position.Lat, home.Position.Lon};
  Targets targets{centre, time, options.Elements.empty() ? nullptr : &satellites, {}, {}, {}};
  bool rejected = false;
  for (std::size_t i = 0; i < options.Remotes.size(); ++i) {
    // |= always evaluates its right side, so the remotes after a rejected one are still read. A ||
    // here would skip them.
    rejected |=
        !ReadRemote(options.Remotes[i], {}, kArguments, static_cast<long long>(i) + 1, targets);
  }
  if (!options.Batch.empty() && !ReadBatch(options.Batch, targets, rejected)) return kExitUsage;

  // Kilometres to metres: 2500 becomes 2,500,000, and 0 stays 0 for the whole earth.
  const double radiusM = options.RadiusKm * 1000;
  // The coastline file is chosen by the radius in view, while BuildScene gets the radius as asked
  // for.
  const double viewM = map::ViewRadiusM(map::HomeProjection(centre.Lat, centre.Lon), radiusM);
  const std::optional<map::Shorelines> coast = LoadCoast(ShorelineFolder(), viewM);
  // Remotes and Sats are moved out of targets here; only its messages are used afterwards. coast
  // is passed by pointer and so must stay alive during the call.
  const map::Scene scene =
      map::BuildScene({centre, std::move(targets.Remotes), time, radiusM, kGrids.at(options.Grid),
                       !options.NoGreyline, coast ? &*coast : nullptr, std::move(targets.Sats)});
  std::string error;
  if (!PaintMapFile(scene, *format, options.Output, options.SizePx, error)) {
    Complain(error);
    return kExitUsage;
  }
  WriteAll(STDERR_FILENO, targets.Messages);
  // Status 1 still means a map was written, without the rejected remotes.
  return rejected ? kExitRejected : kExitOk;
}

}  // namespace varnolt::cli
