/*
 * Writes text to a file descriptor and builds the program's messages. Complain and ComplainLines
 * put their whole escaped text in one string before handing it to WriteAll, whose result they
 * ignore, while AppendLineMessage only appends to the caller's string.
 */
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "cli/clean_text.h"

namespace varnolt::cli {

WriteResult WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      // A signal came before any byte was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return errno == EPIPE ? WriteResult::kClosed : WriteResult::kFailed;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return WriteResult::kWritten;
}

void Complain(std::string_view message) {
  std::string line = "varnolt-cli: ";
  AppendPrintable(message, line);
  line += '\n';
  WriteAll(STDERR_FILENO, line);
}

void ComplainLines(std::string_view text) {
  std::string lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    AppendPrintable(text.substr(0, end), lines);
    lines += '\n';
    // The last line may lack a line end; npos + 1 would wrap to 0 and the loop would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  WriteAll(STDERR_FILENO, lines);
}

void AppendLineMessage(std::string_view name, long long line, std::string_view message,
                       std::string& out) {
  out += "varnolt-cli:";
  AppendPrintable(name, out);
  out += ':';
  // A 64-bit number takes at most 20 characters with its sign, so to_chars has room.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, line).ptr);
  out += ": ";
  AppendPrintable(message, out);
  out += '\n';
}

}  // namespace varnolt::cli
