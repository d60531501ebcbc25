// Writing to a file descriptor, where a reader that went away is not an error.
#pragma once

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
void Complain(std::string_view message);

}  // namespace varnolt::cli
