// Writing to a file descriptor, where a reader that went away is not an error.
#pragma once

#include <string>
#include <string_view>

namespace varnolt::cli {

enum class WriteResult {
  kWritten,  ///< everything was written
  kClosed,   ///< the reader closed the pipe: end quietly
  kFailed,   ///< any other failure; errno says why
};

/// Writes all of `text` to `fd`, retrying short and interrupted writes.
/// Expects SIGPIPE to be ignored.
WriteResult WriteAll(int fd, std::string_view text);

/// Writes "varnolt-cli: `message`" and a line end to standard error.
/// Messages here and below quote input: control characters in them are
/// escaped as AppendPrintable does.
void Complain(std::string_view message);

/// Writes the lines of `text` to standard error as they are, escaped.
void ComplainLines(std::string_view text);

/// Appends "varnolt-cli:`name`:`line`: `message`" and a line end to `out`:
/// how standard error reports a rejected line or argument. `name` is a path,
/// "<stdin>" or "<arguments>".
void AppendLineMessage(std::string_view name, long long line, std::string_view message,
                       std::string& out);

}  // namespace varnolt::cli
