/*
 * Registers the point command with its station options, --wait and a help footer made of the
 * station fields' text followed by kFooter. The parser writes straight into options_ and waitS_,
 * which Run reads later, so the object must stay in place until parsing is done.
 */
#include "cli/point_command.h"

namespace varnolt::cli {
namespace {

constexpr char kFooter[] =
    "Sends one position, then reads the rotator until it stands within half of --tolerance of "
    "it, or until --wait seconds have passed.\n\n"
    "state: reached; not-reached (not within --wait); out-of-range (outside the rotator's "
    "limits: nothing is sent); waiting (a body below --min-el: the rotator stands where it "
    "will rise); holding (a body that does not rise within 7 days: nothing is sent).\n\n"
    "Exit status: 0 reached (or waiting there), 1 not reached, out of range or holding, 2 usage "
    "error, failed write or a satellite's model that fails, 3 the rotator cannot be opened or "
    "stops answering.";

}  // namespace

PointCommand::PointCommand(CLI::App& app)
    : command_(app.add_subcommand(
          "point", "turn the rotator to TARGET seen from HOME, once, and wait until it is there")) {
  AddStationOptions(*command_, options_, true);
  // Without the option waitS_ keeps its 120. A wait of 0 is allowed: Run still sends the position
  // and reads the rotator once before it gives up.
  command_->add_option("--wait", waitS_, "seconds to wait for the rotator (default 120)")
      ->check(CLI::Range(0.0, 86400.0));
  command_->footer(std::string(kStationFieldsHelp) + kFooter);
}

}  // namespace varnolt::cli
