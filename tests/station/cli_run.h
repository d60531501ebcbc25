// Runs the built varnolt-cli with its output and errors caught.
#pragma once

#include <string>

namespace varnolt {

struct CliRun {
  int Status;  ///< the exit status, -1 when it did not exit
  std::string Out, Err;
};

/// Runs varnolt-cli with `arguments` (shell words) and waits for it.
CliRun RunCli(const std::string& arguments);

}  // namespace varnolt
