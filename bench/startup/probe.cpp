// Starts a program and times it from the launch to the mapping of its first
// top-level window, as the X server reports it; then, once the program has
// had time to paint and settle, reads its peak resident memory and closes the
// window as a window manager's close button would.
//
// usage: varnolt_startup_probe SETTLE-MS PROGRAM [ARGUMENTS...]
// prints one line: map_us=... cpu_us=... hwm_kb=... maxrss_kb=... status=...
//   map_us     launch to MapNotify, microseconds
//   cpu_us     CPU time all the program's threads had used by then (from
//              /proc/PID/task/*/schedstat), which other load on the machine
//              disturbs far less than the wall-clock time
//   hwm_kb     VmHWM, the peak resident set, just before the close request
//   maxrss_kb  the peak over the whole run, from wait4 (what time -f %M shows)
//
// Watching the root window for MapNotify is exact to the event. Polling for a
// visible window (xdotool search --sync) looks twice a second: it reports a
// window mapped after 25 ms at about 520 ms.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMapDeadline = std::chrono::seconds(20);
constexpr auto kExitDeadline = std::chrono::seconds(10);

/// The _NET_WM_PID of `window`, or 0 when it has none.
long WindowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    if (format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

/// Nanoseconds on a CPU, summed over the threads of `pid`.
long long CpuNs(pid_t pid) {
  long long total = 0;
  std::error_code error;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long ns = 0;
    if (schedstat >> ns) total += ns;
  }
  return total;
}

struct Mapped {
  Window window = None;
  Clock::time_point at;
  long long cpuNs = 0;
};

/// The first top-level window of process `pid` to be mapped, and when its
/// MapNotify arrived; None when there was none.
Mapped AwaitMap(Display* display, pid_t pid, Clock::time_point deadline) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      const Clock::time_point at = Clock::now();
      if (event.type != MapNotify || event.xmap.override_redirect) continue;
      const long owner = WindowPid(display, event.xmap.window);
      if (owner == 0 || owner == pid) return {event.xmap.window, at, CpuNs(pid)};
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return {};  // ended without a window
    poll(&connection, 1, 50);
  }
  return {};
}

long ProcStatusKb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0)
      return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return -1;
}

void RequestClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

/// Waits for the program's end: its exit status (-1: killed) and peak RSS.
std::pair<int, long> AwaitExit(pid_t pid) {
  const Clock::time_point deadline = Clock::now() + kExitDeadline;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      return {-1, usage.ru_maxrss};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: varnolt_startup_probe SETTLE-MS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const auto settle = std::chrono::milliseconds(std::atoi(argv[1]));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "varnolt_startup_probe: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point launch = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(display));
    execv(argv[2], argv + 2);
    std::perror("varnolt_startup_probe: exec");
    _exit(127);
  }
  const Mapped mapped = AwaitMap(display, pid, launch + kMapDeadline);
  if (mapped.window == None) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "varnolt_startup_probe: %s mapped no window\n", argv[2]);
    return 1;
  }

  std::this_thread::sleep_for(settle);
  const long hwm = ProcStatusKb(pid, "VmHWM");
  RequestClose(display, mapped.window);
  const auto [status, maxrss] = AwaitExit(pid);
  XCloseDisplay(display);

  const auto mapUs = std::chrono::duration_cast<std::chrono::microseconds>(mapped.at - launch);
  std::printf("map_us=%lld cpu_us=%lld hwm_kb=%ld maxrss_kb=%ld status=%d\n",
              static_cast<long long>(mapUs.count()), mapped.cpuNs / 1000, hwm, maxrss, status);
  return status == 0 ? 0 : 1;
}
