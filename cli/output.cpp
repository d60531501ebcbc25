#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace varnolt::cli {

WriteResult WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno == EPIPE ? WriteResult::kClosed : WriteResult::kFailed;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return WriteResult::kWritten;
}

void Complain(std::string_view message) {
  std::string line = "varnolt-cli: ";
  line += message;
  line += '\n';
  WriteAll(STDERR_FILENO, line);
}

void AppendLineMessage(std::string_view name, long long line, std::string_view message,
                       std::string& out) {
  out += "varnolt-cli:";
  out += name;
  out += ':';
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, line).ptr);
  out += ": ";
  out += message;
  out += '\n';
}

}  // namespace varnolt::cli
