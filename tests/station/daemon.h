// One of Hamlib's network daemons (rotctld, rigctld) on a free loopback
// port, for the length of a test.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace varnolt {

class Daemon {
 public:
  /// Starts `program` (rotctld or rigctld) with `-m 1` (Hamlib's dummy),
  /// listening on 127.0.0.1 only, with `arguments` added, and waits until
  /// it accepts connections. Fails the test when it does not.
  Daemon(const char* program, const std::vector<std::string>& arguments = {});
  ~Daemon();
  Daemon(const Daemon&) = delete;
  Daemon& operator=(const Daemon&) = delete;

  /// "127.0.0.1:PORT".
  std::string Address() const;

  /// Stops it now; its port then refuses connections.
  void Stop();

  /// Starts it again on the same port.
  void Start();

  int Port() const { return port_; }

 private:
  std::vector<std::string> words_;
  int port_ = 0;
  pid_t pid_ = -1;
};

/// The rotator's position as rotctld at `daemon` gives it to any client
/// that sends "p": azimuth and elevation in degrees, its own south_zero
/// undone (Hamlib's rotctl would undo it a second time). Asked again a few
/// times while the daemon drops the connection.
struct DaemonReading {
  bool Ok;
  double AzDeg, ElDeg;
};
DaemonReading AskDaemon(const Daemon& daemon);

/// The first `lines` lines rigctld or rotctld at `daemon` answers to
/// `command` (such as "f\n"), as any client gets them.
std::string AskRaw(const Daemon& daemon, const char* command, int lines);

}  // namespace varnolt
