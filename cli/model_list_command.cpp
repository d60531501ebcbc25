#include "cli/model_list_command.h"

#include <unistd.h>

#include <cstring>

#include "cli/exit_status.h"
#include "cli/output.h"
#include "station/device_models.h"
#include "station/hamlib_handle.h"
#include "station/number_text.h"

namespace varnolt::cli {
namespace {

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

int ModelListCommands::Run() const {
  SetHamlibVerbose(false);
  std::string out;
  for (const DeviceModel& model : rotators_->parsed() ? RotatorModels() : RigModels()) {
    out += NumberText(static_cast<long long>(model.Model));
    for (const std::string* text :
         {&model.Manufacturer, &model.Name, &model.Version, &model.Status}) {
      out += '\t';
      out += *text;
    }
    out += '\n';
  }
  if (WriteAll(STDOUT_FILENO, out) == WriteResult::kFailed) {
    Complain(std::string("cannot write the output: ") + std::strerror(errno));
    return kExitUsage;
  }
  return kExitOk;
}

}  // namespace varnolt::cli
