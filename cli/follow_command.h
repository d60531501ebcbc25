// varnolt-cli follow: keeps the rotator on the target, in real time or
// replaying a span at full speed.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "cli/station_options.h"
#include "ephemeris/utc_instant.h"

namespace varnolt::cli {

class FollowCommand {
 public:
  /// Adds the follow command and its options to `app`.
  explicit FollowCommand(CLI::App& app);
  FollowCommand(const FollowCommand&) = delete;
  FollowCommand& operator=(const FollowCommand&) = delete;

  CLI::App* App() const { return command_; }

  /// Follows from `now` (or --from) and writes a record for each cycle in
  /// which something happened. Returns the exit status.
  int Run(UtcInstant now) const;

 private:
  CLI::App* command_;
  StationOptions options_;
  std::string from_, to_, for_, step_ = "1s";
  std::string dx_, rig_, rigConf_, doppler_ = "none";
  std::string txVfo_, txRig_, txRigConf_;
  double freqMhz_ = 0, uplinkMhz_ = 0;
  bool inverting_ = false;
  int freqStepHz_ = 1;
  int cycleS_ = 1;
  bool noWait_ = false;
  bool parkBelow_ = false;
  bool flip_ = false;
};

}  // namespace varnolt::cli
