// varnolt-cli map: a map centred on home, with the remotes' short and long
// paths, the satellites with their footprints and ground tracks, the points
// under the Sun and the Moon and the greyline, to an SVG, PNG or PDF file.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "ephemeris/utc_instant.h"

namespace varnolt::cli {

struct MapOptions {
  std::string Home;
  std::vector<std::string> Remotes;
  std::string Batch;                  ///< a file of REMOTE [LABEL] lines, or empty
  std::vector<std::string> Elements;  ///< element files for sat: remotes
  std::string Time;                   ///< empty: now
  double RadiusKm = 0;
  int SizePx = 1024;
  std::string Grid = "none";
  bool NoGreyline = false;
  std::string Output;
};

/// Adds the map subcommand and its options to `app`, filling `options`.
CLI::App* AddMapCommand(CLI::App& app, MapOptions& options);

/// Draws the map `options` ask for at `now` (when --time is not given) and
/// writes it. Returns the exit status: 0, 1 when some remotes were rejected
/// (the map shows the others), 2 for a usage error or a file that cannot be
/// read or written.
int RunMap(const MapOptions& options, UtcInstant now);

}  // namespace varnolt::cli
