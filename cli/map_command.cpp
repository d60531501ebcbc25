/*
 * Declares the map subcommand and ties each argument to a field of MapOptions, which RunMap later
 * reads. CLI11 keeps references to those fields, so the options object must outlive the parse.
 * Only checks on a single value are made here; whatever depends on several options, on files or on
 * the clock is left to RunMap.
 */
#include "cli/map_command.h"

namespace varnolt::cli {
namespace {

// The exit statuses here restate what RunMap returns, so the two must change together. For the
// footprint formula, h = 800 km gives acos(6371.0088/7171.0088), about 27.3 degrees.
constexpr char kMapFooter[] =
    "An azimuthal-equidistant map on WGS-84 centred on HOME: every straight line from the "
    "centre is a geodesic, and a point's distance from the centre is its distance along the "
    "surface. The whole earth out to the antipode unless --radius zooms in. Each REMOTE (a "
    "position, or moon or sun for the point under the body at --time) is drawn with its "
    "short path as a solid line and its long path dashed; the points under the Sun and the "
    "Moon, the greyline and the night side are those at --time.\n\n"
    "A REMOTE sat:NUMBER or sat:NAME (as for pair) is a satellite of the --elements files at "
    "--time: the point under it with its name, its footprint (where it stands at elevation 0: "
    "a circle of half-angle acos(R/(R+h)) about the point under it, R the mean earth radius "
    "6371.0088 "
    "km: within 0.07 degrees of the horizon about the ellipsoid normal up to 800 km, 0.3 "
    "degrees up to geostationary height) and its ground track, "
    "dashed, from one orbit before --time to one after (the period from the mean motion). A "
    "sat: REMOTE without --elements is a usage error; one not loaded, or one the model fails "
    "on at --time, is rejected.\n\n"
    "Coastlines come from GSHHG (LGPL), in Debian's gmt-gshhg-low: crude for most of the "
    "earth, low under 8,000 km, intermediate under 2,000 km. VARNOLT_SHORELINES names "
    "another folder holding binned_GSHHS_{c,l,i}.nc. Without them the map is drawn without "
    "coastlines.\n\n"
    "Exit status: 0 all good, 1 some remotes rejected (the map shows the others), 2 usage "
    "error (a bad HOME, --time or --output among them), unreadable --batch or --elements, or "
    "failed write.";

}  // namespace

CLI::App* AddMapCommand(CLI::App& app, MapOptions& options) {
  CLI::App* command = app.add_subcommand(
      "map", "a map centred on HOME with the paths to each REMOTE, to an SVG, PNG or PDF file");
  command->add_option("HOME", options.Home, "home position, the map's centre")->required();
  // Not required: HOME alone, or with --batch, is enough for a map.
  command->add_option("REMOTE", options.Remotes, "remote positions, moon, sun or sat: targets");
  command->add_option("--batch", options.Batch, "more remotes from a file of REMOTE [LABEL] lines");
  // The type name only changes the help text; a file that cannot be read comes to light when
  // RunMap loads it.
  command
      ->add_option("--elements", options.Elements,
                   "element sets (two- or three-line, or OMM CSV) for sat: remotes; repeatable")
      ->type_name("FILE");
  command->add_option("--output", options.Output, "the file: .svg, .png or .pdf")->required();
  command->add_option("--time", options.Time,
                      "the instant of the Sun, the Moon, the satellites and the greyline, ISO 8601 "
                      "UTC such as 2026-12-24T03:00:00Z (default now)");
  // The range applies to a typed value, not to the field's default of 0, which therefore stays
  // free to mean the whole earth.
  command
      ->add_option("--radius", options.RadiusKm, "the map's radius (km; default the whole earth)")
      ->check(CLI::Range(1.0, 1e5));
  // The upper limit bounds memory: a PNG of 16384 by 16384 pixels at 4 bytes each takes 1 GiB
  // while it is drawn.
  command->add_option("--size", options.SizePx, "the map's side (pixels, default 1024)")
      ->check(CLI::Range(64, 16384));
  // These names must match the keys of kGrids in the code behind RunMap, which looks the value up
  // without a fallback.
  command->add_option("--grid", options.Grid, "fields, graticule or none (default none)")
      ->check(CLI::IsMember({"fields", "graticule", "none"}));
  command->add_flag("--no-greyline", options.NoGreyline, "no terminator and no night side");
  command->footer(kMapFooter);
  return command;
}

}  // namespace varnolt::cli
