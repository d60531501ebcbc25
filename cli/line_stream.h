// A stream of lines turned into records on two cores, in input order, in
// constant memory.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace varnolt::cli {

/// A chunk of lines goes to a worker at this many lines or bytes of text,
/// whichever comes first, so that memory stays bounded for lines of any
/// length, empty ones included.
inline constexpr std::size_t kStreamChunkLines = 1024;
inline constexpr std::size_t kStreamChunkBytes = 64 * 1024;
/// The input is read this much at a time.
inline constexpr std::size_t kStreamReadBytes = 64 * 1024;
/// Longer lines are kept only this far and give an error record.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

/// Turns one line into its record; each worker thread owns one.
class LineWork {
 public:
  virtual ~LineWork() = default;

  /// Appends the record of line `number` (its text without its line end) to
  /// `out`, if the line gives one. A non-empty `problem` (a line too long to
  /// keep) makes it an error record with that message. Returns the record's error
  /// message, empty when there is none; valid until the next call.
  virtual std::string_view Process(std::string_view line, long long number,
                                   std::string_view problem, std::string& out) = 0;
};

/// Where the lines come from and what comes before the records.
struct StreamSource {
  int Fd;                   ///< read to its end
  std::string_view Name;    ///< as messages show it: a path or "<stdin>"
  bool Regular;             ///< a regular file; else lines are passed on as they come
  bool ShowProgress;        ///< a progress line on standard error, cleared at the end
  unsigned long long Size;  ///< bytes to read, for the progress line
  std::string_view Header;  ///< written before the first record
};

/// Reads every line of `source`, processes them on worker threads that
/// `makeWork` equips (each thread sets up its floating-point environment
/// first), and writes the records to standard output and each error as
/// "varnolt-cli:NAME:LINE: message" to standard error, in input order.
/// A line ends at a line feed, a carriage return or both (CRLF, also when
/// they arrive in different reads); a UTF-8 byte-order mark at the very start
/// is skipped. A read error ends the input: the line it cut short is dropped,
/// the records before it are written, then the message, and the status is 2.
/// Returns the exit status. A closed output pipe ends the process quietly, and
/// a failed write with a message, at once: the rest of the input is not waited for.
int RunLineStream(const StreamSource& source,
                  const std::function<std::unique_ptr<LineWork>()>& makeWork);

}  // namespace varnolt::cli
