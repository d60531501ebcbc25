/*
 * Offers RunMap under a global name and passes its exit status through.
 */
#include "cli/command_modules.h"

int varnolt_run_map(const varnolt::cli::MapOptions& options, varnolt::UtcInstant now) {
  return varnolt::cli::RunMap(options, now);
}
