// The commands that need Hamlib, or cairo and NetCDF, live in modules of
// their own that varnolt-cli loads only when one of them runs: loading those
// libraries and theirs at every start would cost more than a whole track.
// Both sides are built from this one list of entries.
#pragma once
#include "cli/follow_command.h"
#include "cli/map_command.h"
#include "cli/model_list_command.h"
#include "cli/point_command.h"
#include "ephemeris/utc_instant.h"

extern "C" {
// In the module "station".
int varnolt_run_point(const varnolt::cli::PointCommand& command, varnolt::UtcInstant now);
int varnolt_run_follow(const varnolt::cli::FollowCommand& command, varnolt::UtcInstant now);
int varnolt_run_model_list(const varnolt::cli::ModelListCommands& commands);
// In the module "map".
int varnolt_run_map(const varnolt::cli::MapOptions& options, varnolt::UtcInstant now);
}
