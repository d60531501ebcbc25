/*
 * Registers the two listing subcommands, rotators and rigs, on the given app and keeps a pointer
 * to each. The app owns them, so the pointers are good only as long as it lives.
 */
#include "cli/model_list_command.h"

namespace varnolt::cli {
namespace {

// Shared by both subcommands, so its wording has to fit rotators and rigs alike.
constexpr char kFooter[] =
    "One line per model, by number, its fields separated by tabs: model (the number --rotator "
    "and --rig take before the colon), manufacturer, name, version, status. Model 2 is the "
    "network daemon's client: 2:HOST:PORT.\n\n"
    "Exit status: 0 listed, 2 usage error or failed write.";

}  // namespace

ModelListCommands::ModelListCommands(CLI::App& app)
    : rotators_(app.add_subcommand("rotators", "the rotator models Hamlib knows")),
      rigs_(app.add_subcommand("rigs", "the radio models Hamlib knows")) {
  rotators_->footer(kFooter);
  rigs_->footer(kFooter);
}

}  // namespace varnolt::cli
