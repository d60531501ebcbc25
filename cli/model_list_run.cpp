/*
 * Builds the whole listing in one string, a line per model with tabs between its fields, and
 * writes it in one go. It lists the rigs unless the rotators command was parsed, so it relies on
 * one of the two having been chosen.
 */
#include <unistd.h>

#include <cstring>

#include "cli/exit_status.h"
#include "cli/model_list_command.h"
#include "cli/output.h"
#include "station/device_models.h"
#include "station/hamlib_handle.h"
#include "station/number_text.h"

namespace varnolt::cli {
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
  // Only kFailed counts as an error: a reader that closes the pipe early still gives kExitOk.
  if (WriteAll(STDOUT_FILENO, out) == WriteResult::kFailed) {
    Complain(std::string("cannot write the output: ") + std::strerror(errno));
    return kExitUsage;
  }
  return kExitOk;
}

}  // namespace varnolt::cli
