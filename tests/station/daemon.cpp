/*
 * Starts a network daemon as a child process on a loopback port and talks to it over plain TCP.
 * The port is picked once, at construction, and kept in the argument list, so a stop followed by a
 * start comes back at the same address. Each question opens its own connection, sends one command
 * and counts newlines to know when the answer is complete.
 */
#include "daemon.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace varnolt {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A port the kernel has just handed out and taken back: free, unless
// another process takes it in the moment before the daemon does.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Binding to port 0 makes the kernel choose a port, which getsockname then reads back.
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ADD_FAILURE() << "no free port";
  }
  close(fd);
  return ntohs(address.sin_port);
}

bool Accepts(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(port);
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

}  // namespace

Daemon::Daemon(const char* program, const std::vector<std::string>& arguments)
    : words_{program, "-m", "1", "-T", "127.0.0.1", "-t"}, port_(FreePort()) {
  // The port must come straight after the "-t" that ends the initial words, before the caller's
  // arguments.
  words_.push_back(std::to_string(port_));
  words_.insert(words_.end(), arguments.begin(), arguments.end());
  Start();
}

void Daemon::Start() {
  // The pointers lead into words_, which must not change before the exec; execvp needs the null at
  // the end.
  std::vector<char*> argv;
  for (std::string& word : words_) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit leaves without running the test process's exit
    // handlers or flushing its copied buffers a second time.
    _exit(127);
  }
  // Up to 100 tries 50 ms apart give the daemon about 5 seconds to start listening.
  for (int i = 0; i < 100 && !Accepts(port_); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!Accepts(port_)) ADD_FAILURE() << words_[0] << " does not listen on " << Address();
}

Daemon::~Daemon() { Stop(); }

std::string Daemon::Address() const { return "127.0.0.1:" + std::to_string(port_); }

void Daemon::Stop() {
  // Makes a second stop harmless, such as the destructor's after an explicit one, and keeps -1
  // away from kill, where it would address every process that may be signalled.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string AskRaw(const Daemon& daemon, const char* command, int lines) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(daemon.Port());
  std::string answer;
  const std::size_t length = std::strlen(command);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      write(fd, command, length) == static_cast<ssize_t>(length)) {
    char buffer[256];
    int seen = 0;
    // TCP may deliver the answer in pieces, so reading goes on until enough newlines have come, or
    // the connection ends or fails.
    while (seen < lines) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got <= 0) break;
      for (ssize_t i = 0; i < got; ++i) seen += buffer[i] == '\n';
      answer.append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  return answer;
}

DaemonReading AskDaemon(const Daemon& daemon) {
  // Two lines: the azimuth, then the elevation. A daemon still closing the
  // program's connection may drop a new one, so it is asked again.
  std::string answer;
  for (int i = 0; i < 10 && std::count(answer.begin(), answer.end(), '\n') < 2; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    answer = AskRaw(daemon, "p\n", 2);
  }
  char* end = nullptr;
  const double az = std::strtod(answer.c_str(), &end);
  // strtod skips leading white space, so the second call steps over the newline after the azimuth.
  // With an empty answer both values are 0 and Ok is false.
  const double el = std::strtod(end, &end);
  return {std::count(answer.begin(), answer.end(), '\n') >= 2, az, el};
}

}  // namespace varnolt
