/*
 * Runs a command through popen and parses the number at the start of its first 63 bytes; a failed
 * start or parse leaves 0.
 */
#include "bench/peer_seconds.h"

#include <charconv>
#include <cstdio>
#include <memory>

namespace varnolt::bench {

double PeerSeconds(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return 0.0;
  char buffer[64] = {};
  const std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, pipe.get());
  double seconds = 0.0;
  std::from_chars(buffer, buffer + length, seconds);
  return seconds;
}

}  // namespace varnolt::bench
