// varnolt-cli point: turns the rotator to the target once and waits for it.
#pragma once

#include <CLI/CLI.hpp>

#include "cli/station_options.h"
#include "ephemeris/utc_instant.h"

namespace varnolt::cli {

class PointCommand {
 public:
  /// Adds the point command and its options to `app`.
  explicit PointCommand(CLI::App& app);
  PointCommand(const PointCommand&) = delete;
  PointCommand& operator=(const PointCommand&) = delete;

  CLI::App* App() const { return command_; }

  /// Points at the target's direction at `now` and writes the record.
  /// Returns the exit status.
  int Run(UtcInstant now) const;

 private:
  CLI::App* command_;
  StationOptions options_;
  double waitS_ = 120;
};

}  // namespace varnolt::cli
