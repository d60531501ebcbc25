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

// Chunks in flight; with a chunk capped by lines and bytes, memory is bounded.
constexpr int kSlots = 8;
constexpr int kMaxWorkers = 2;
constexpr auto kProgressInterval = std::chrono::milliseconds(250);
constexpr std::string_view kClearLine = "\r\x1b[K";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
  // The reader: the input cut into lines, the lines into chunks, in order.
  void Read() {
    std::vector<char> buffer(kStreamReadBytes);
    chunk_ = Acquire();
    bool failed = false;
    while (chunk_ != nullptr) {
      const ssize_t got = read(source_.Fd, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        readError_ = errno;
        failed = true;
        break;
      }
      if (got == 0) break;
      Cut(buffer.data(), buffer.data() + got);
      // A short read from a pipe or a terminal: the caller may be waiting for
      // these lines' records before it writes more.
      if (chunk_ != nullptr && !source_.Regular && static_cast<std::size_t>(got) < buffer.size() &&
          !chunk_->Lines.empty()) {
        PassOn();
      }
    }
    if (chunk_ != nullptr) {
      if (failed) {
        chunk_->Text.resize(lineStart_);
      } else {
        if (!pastMark_) EndOfMark();
        if (lineLength_ > 0) FinishLine();
      }
      chunk_->EndOffset = offset_ - lineLength_;
      Publish();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    inputEnded_ = true;
    changed_.notify_all();
  }

  // Skips the byte-order mark at the start of the input, however the reads
  // split it, then cuts the rest.
  void Cut(const char* p, const char* end) {
    for (; !pastMark_ && p < end; ++p) {
      if (*p != kByteOrderMark[markSeen_]) {
        EndOfMark();
        break;
      }
      if (++markSeen_ == kByteOrderMark.size()) {
        pastMark_ = true;
        offset_ += markSeen_;
      }
    }
    CutLines(p, end);
  }

  // The start of the input was not a whole mark: what matched is text.
  void EndOfMark() {
    pastMark_ = true;
    CutLines(kByteOrderMark.data(), kByteOrderMark.data() + markSeen_);
  }

  void CutLines(const char* p, const char* end) {
    while (p < end && chunk_ != nullptr) {
      if (afterReturn_) {
        afterReturn_ = false;
        if (*p == '\n') {
          ++p;
          ++offset_;
          continue;
        }
      }
      const char* stop = static_cast<const char*>(std::memchr(p, '\n', end - p));
      if (stop == nullptr) stop = end;
      const void* const cr = std::memchr(p, '\r', stop - p);
      if (cr != nullptr) stop = static_cast<const char*>(cr);
      Keep(p, static_cast<std::size_t>(stop - p));
      if (stop == end) return;
      afterReturn_ = *stop == '\r';
      p = stop + 1;
      ++offset_;
      FinishLine();
      if (chunk_->Text.size() >= kStreamChunkBytes || chunk_->Lines.size() >= kStreamChunkLines) {
        PassOn();
      }
    }
  }

  // Adds a piece of the line in progress, up to the longest line kept.
  void Keep(const char* p, std::size_t piece) {
    const std::size_t kept = std::min(piece, kMaxLineBytes - std::min(lineLength_, kMaxLineBytes));
    chunk_->Text.append(p, kept);
    tooLong_ = tooLong_ || kept < piece;
    lineLength_ += piece;
    offset_ += piece;
  }

  void FinishLine() {
    chunk_->Lines.push_back({lineStart_, chunk_->Text.size() - lineStart_, tooLong_});
    lineStart_ = chunk_->Text.size();
    lineLength_ = 0;
    tooLong_ = false;
    ++line_;
  }

  // Hands on the complete lines. The line in progress is moved out first, so
  // the reader never touches a chunk a worker may be reading.
  void PassOn() {
    carry_.assign(chunk_->Text, lineStart_);
    chunk_->Text.resize(lineStart_);
    chunk_->EndOffset = offset_ - lineLength_;
    Publish();
    chunk_ = Acquire();
    if (chunk_ != nullptr) chunk_->Text = carry_;
    lineStart_ = 0;
  }

  // The slot of the next chunk, emptied, once the writer has freed it; nullptr
  // when stopped.
  Chunk* Acquire() {
    std::unique_lock<std::mutex> lock(mutex_);
    Chunk& chunk = slots_[published_ % kSlots];
    changed_.wait(lock, [&] { return stopped_ || chunk.State == Chunk::State::kFree; });
    if (stopped_) return nullptr;
    chunk.Text.clear();
    chunk.Lines.clear();
    chunk.FirstLine = line_;
    return &chunk;
  }

  // Gives the reader's chunk to the workers; the reader holds none after it.
  void Publish() {
    std::lock_guard<std::mutex> lock(mutex_);
    chunk_->State = Chunk::State::kFilled;
    chunk_ = nullptr;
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

  // The reader's own: the chunk it fills and where it is in the input.
  Chunk* chunk_ = nullptr;
  std::string carry_;
  long long line_ = 1;
  unsigned long long offset_ = 0;  // input bytes cut into lines
  std::size_t lineStart_ = 0;      // in chunk_->Text
  std::size_t lineLength_ = 0;     // input bytes of the line in progress
  bool tooLong_ = false;
  bool afterReturn_ = false;  // a line feed next ends no line
  bool pastMark_ = false;     // past where a byte-order mark could be
  std::size_t markSeen_ = 0;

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
