#include "cli/line_stream.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/exit_status.h"
#include "cli/output.h"
#include "fpenv/fp_settings.h"

namespace varnolt::cli {
namespace {

// About 2,000 typical lines: big enough that handing chunks between threads
// costs nothing, small enough that the chunks in flight stay a few MiB.
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kReadBytes = 64 * 1024;
// Longer lines are kept only this far and give an error record.
constexpr std::size_t kMaxLineBytes = 64 * 1024;
constexpr int kSlots = 8;
constexpr int kMaxWorkers = 2;
constexpr auto kProgressInterval = std::chrono::milliseconds(250);
constexpr std::string_view kClearLine = "\r\x1b[K";

struct LineSpan {
  std::size_t Offset, Length;
  bool TooLong;
};

struct Chunk {
  enum class State { kFree, kFilled, kDone } State = State::kFree;
  std::string Text;
  std::vector<LineSpan> Lines;
  long long FirstLine = 1;
  unsigned long long EndOffset = 0;  // input bytes read up to this chunk's end
  std::string Output, Messages;
  long long Rejected = 0;
};

std::string TooLongMessage() {
  std::string message = "line is longer than ";
  char digits[24];
  message.append(digits, std::to_chars(digits, digits + sizeof digits, kMaxLineBytes).ptr);
  message += " bytes";
  return message;
}

void AppendCount(unsigned long long value, std::string& out) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

class Stream {
 public:
  Stream(const StreamSource& source, const std::function<std::unique_ptr<LineWork>()>& makeWork)
      : source_(source), makeWork_(makeWork) {}

  int Run() {
    const WriteResult header = WriteAll(STDOUT_FILENO, source_.Header);
    if (header != WriteResult::kWritten) return OutputEnded(header, errno, kExitOk);
    std::thread reader([this] { Read(); });
    const int workers =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxWorkers);
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i) threads.emplace_back([this] { Work(); });
    const int status = Write();
    Stop();
    reader.join();
    for (std::thread& thread : threads) thread.join();
    return status;
  }

 private:
  // The reader: whole lines into chunks, in order.
  void Read() {
    std::vector<char> buffer(kReadBytes);
    long long line = 1;
    unsigned long long offset = 0;
    Chunk* chunk = Acquire(line);
    std::size_t lineStart = 0, lineLength = 0;
    bool tooLong = false;
    auto finishLine = [&] {
      chunk->Lines.push_back({lineStart, chunk->Text.size() - lineStart, tooLong});
      lineStart = chunk->Text.size();
      lineLength = 0;
      tooLong = false;
      ++line;
    };
    // Hands on the complete lines; the one in progress moves to the next chunk.
    auto passOn = [&] {
      chunk->EndOffset = offset - lineLength;
      Publish();
      Chunk* const next = Acquire(line);
      if (next != nullptr) next->Text.append(chunk->Text, lineStart);
      chunk = next;
      lineStart = 0;
    };
    while (chunk != nullptr) {
      const ssize_t got = read(source_.Fd, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        readError_ = errno;
        break;
      }
      if (got == 0) break;
      const char* p = buffer.data();
      const char* const end = p + got;
      while (p < end && chunk != nullptr) {
        const char* newline = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* pieceEnd = newline != nullptr ? newline : end;
        const auto piece = static_cast<std::size_t>(pieceEnd - p);
        const std::size_t kept =
            std::min(piece, kMaxLineBytes - std::min(lineLength, kMaxLineBytes));
        chunk->Text.append(p, kept);
        tooLong = tooLong || kept < piece;
        lineLength += piece;
        offset += piece;
        p = pieceEnd;
        if (newline == nullptr) break;
        ++p;
        ++offset;
        finishLine();
        if (chunk->Text.size() >= kChunkBytes) passOn();
      }
      // A short read from a pipe or a terminal: the caller may be waiting for
      // these lines' records before it writes more.
      if (chunk != nullptr && !source_.Regular && static_cast<std::size_t>(got) < buffer.size() &&
          !chunk->Lines.empty()) {
        passOn();
      }
    }
    if (chunk != nullptr) {
      if (lineLength > 0) finishLine();
      chunk->EndOffset = offset;
      Publish();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    inputEnded_ = true;
    changed_.notify_all();
  }

  // The slot of the next chunk, emptied, once the writer has freed it; nullptr
  // when stopped.
  Chunk* Acquire(long long firstLine) {
    std::unique_lock<std::mutex> lock(mutex_);
    Chunk& chunk = slots_[published_ % kSlots];
    changed_.wait(lock, [&] { return stopped_ || chunk.State == Chunk::State::kFree; });
    if (stopped_) return nullptr;
    chunk.Text.clear();
    chunk.Lines.clear();
    chunk.FirstLine = firstLine;
    return &chunk;
  }

  void Publish() {
    std::lock_guard<std::mutex> lock(mutex_);
    slots_[published_ % kSlots].State = Chunk::State::kFilled;
    ++published_;
    changed_.notify_all();
  }

  void Work() {
    SetUpFloatingPoint();
    const std::unique_ptr<LineWork> work = makeWork_();
    const std::string tooLong = TooLongMessage();
    while (true) {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return stopped_ || taken_ < published_ || inputEnded_; });
      if (stopped_ || taken_ == published_) return;
      Chunk& chunk = slots_[taken_ % kSlots];
      ++taken_;
      lock.unlock();

      chunk.Output.clear();
      chunk.Messages.clear();
      chunk.Rejected = 0;
      long long number = chunk.FirstLine;
      for (const LineSpan& span : chunk.Lines) {
        const std::string_view text(chunk.Text.data() + span.Offset, span.Length);
        const std::string_view message =
            work->Process(text, number, span.TooLong ? tooLong : std::string_view(), chunk.Output);
        if (!message.empty()) {
          ++chunk.Rejected;
          AppendLineMessage(source_.Name, number, message, chunk.Messages);
        }
        ++number;
      }

      lock.lock();
      chunk.State = Chunk::State::kDone;
      changed_.notify_all();
    }
  }

  // The writer, on the calling thread: chunks in order as they are done. Ends
  // the process when the output does.
  int Write() {
    long long rejected = 0;
    const auto start = std::chrono::steady_clock::now();
    auto shown = start;
    bool progressShown = false;
    for (long long next = 0;; ++next) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        Chunk& slot = slots_[next % kSlots];
        changed_.wait(lock, [&] {
          return slot.State == Chunk::State::kDone || (inputEnded_ && next == published_);
        });
        if (slot.State == Chunk::State::kDone) chunk = &slot;
      }
      if (chunk == nullptr) break;

      if (progressShown && !chunk->Messages.empty()) {
        WriteAll(STDERR_FILENO, kClearLine);
        progressShown = false;
      }
      const WriteResult result = WriteAll(STDOUT_FILENO, chunk->Output);
      if (result != WriteResult::kWritten) {
        const int error = errno;
        if (progressShown) WriteAll(STDERR_FILENO, kClearLine);
        // The reader may be blocked in read() on a pipe or a terminal for as
        // long as the other side likes; all output went out unbuffered.
        std::_Exit(OutputEnded(result, error, rejected > 0 ? kExitRejected : kExitOk));
      }
      WriteAll(STDERR_FILENO, chunk->Messages);
      rejected += chunk->Rejected;

      const auto now = std::chrono::steady_clock::now();
      if (source_.ShowProgress && now - shown >= kProgressInterval) {
        ShowProgress(*chunk, now - start);
        shown = now;
        progressShown = true;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      chunk->State = Chunk::State::kFree;
      changed_.notify_all();
    }
    if (progressShown) WriteAll(STDERR_FILENO, kClearLine);
    if (readError_ != 0) {
      std::string message = "cannot read ";
      message += source_.Name;
      message += ": ";
      message += std::strerror(readError_);
      Complain(message);
      return kExitUsage;
    }
    return rejected > 0 ? kExitRejected : kExitOk;
  }

  void ShowProgress(const Chunk& chunk, std::chrono::steady_clock::duration elapsed) {
    const long long lines = chunk.FirstLine + static_cast<long long>(chunk.Lines.size()) - 1;
    const double seconds = std::chrono::duration<double>(elapsed).count();
    std::string line(kClearLine);
    line += "varnolt-cli: ";
    AppendCount(source_.Size > 0 ? chunk.EndOffset * 100 / source_.Size : 100, line);
    line += "% done, ";
    AppendCount(static_cast<unsigned long long>(lines / std::max(seconds, 1e-3)), line);
    line += " lines/s";
    WriteAll(STDERR_FILENO, line);
  }

  // The status after a write that did not go through: a closed pipe ends
  // quietly with the status so far.
  static int OutputEnded(WriteResult result, int error, int statusSoFar) {
    if (result == WriteResult::kClosed) return statusSoFar;
    std::string message = "cannot write the output: ";
    message += std::strerror(error);
    Complain(message);
    return kExitUsage;
  }

  void Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }

  const StreamSource& source_;
  const std::function<std::unique_ptr<LineWork>()>& makeWork_;
  std::array<Chunk, kSlots> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  long long published_ = 0;  // chunks the reader has filled
  long long taken_ = 0;      // chunks a worker has started
  bool inputEnded_ = false;
  bool stopped_ = false;
  int readError_ = 0;
};

}  // namespace

int RunLineStream(const StreamSource& source,
                  const std::function<std::unique_ptr<LineWork>()>& makeWork) {
  Stream stream(source, makeWork);
  return stream.Run();
}

}  // namespace varnolt::cli
