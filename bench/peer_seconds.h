// The seconds a peer's own timing loop reports: benchmarks that compare with
// a Python library run it as a child and read the one number it prints.
#pragma once

#include <string>

namespace varnolt::bench {

/// Runs `command` through the shell and reads the number it prints first
/// (seconds); 0 when it could not run or printed none.
double PeerSeconds(const std::string& command);

}  // namespace varnolt::bench
