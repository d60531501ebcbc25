/*
 * Free functions that hand their command, and for point and follow the instant `now`, to its Run
 * and return its result.
 */
#include "cli/command_modules.h"

int varnolt_run_point(const varnolt::cli::PointCommand& command, varnolt::UtcInstant now) {
  return command.Run(now);
}

int varnolt_run_follow(const varnolt::cli::FollowCommand& command, varnolt::UtcInstant now) {
  return command.Run(now);
}

int varnolt_run_model_list(const varnolt::cli::ModelListCommands& commands) {
  return commands.Run();
}
