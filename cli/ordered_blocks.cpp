#include "cli/ordered_blocks.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "cli/exit_status.h"
#include "cli/output.h"
#include "fpenv/fp_settings.h"

namespace varnolt::cli {
namespace {

constexpr int kMaxWorkers = 2;

// A block's text and how its work ended; the slot, text buffer included, is
// reused by every kBlocksInFlight-th block.
struct Slot {
  enum class State { kFree, kMaking, kDone } State = State::kFree;
  std::string Text;
  std::exception_ptr Error;
};

// Writes `text` to standard output; the exit status when the output ended
// there (a closed pipe quietly), none when all of it went out.
std::optional<int> Write(std::string_view text) {
  const WriteResult result = WriteAll(STDOUT_FILENO, text);
  if (result == WriteResult::kWritten) return std::nullopt;
  if (result == WriteResult::kClosed) return kExitOk;
  Complain(std::string("cannot write the output: ") + std::strerror(errno));
  return kExitUsage;
}

// Makes `slot`'s block, keeping what its work appended before a throw.
void Make(const BlockWork& work, long long index, Slot& slot) {
  slot.Text.clear();
  slot.Error = nullptr;
  try {
    work(index, slot.Text);
  } catch (...) {
    slot.Error = std::current_exception();
  }
}

class Blocks {
 public:
  Blocks(long long count, const std::function<BlockWork()>& makeWork)
      : count_(count), makeWork_(makeWork) {}

  int Run() {
    const int workers =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxWorkers);
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i) threads.emplace_back([this] { Work(); });
    const int status = WriteInOrder();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopped_ = true;
      changed_.notify_all();
    }
    for (std::thread& thread : threads) thread.join();
    if (error_) std::rethrow_exception(error_);
    return status;
  }

 private:
  // A worker: the next block as soon as its slot is free, until none is left
  // or the writer stops.
  void Work() {
    SetUpFloatingPoint();
    const BlockWork work = makeWork_();
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      changed_.wait(lock, [&] {
        return stopped_ || next_ == count_ ||
               slots_[next_ % kBlocksInFlight].State == Slot::State::kFree;
      });
      if (stopped_ || next_ == count_) return;
      const long long index = next_++;
      Slot& slot = slots_[index % kBlocksInFlight];
      slot.State = Slot::State::kMaking;
      lock.unlock();
      Make(work, index, slot);
      lock.lock();
      slot.State = Slot::State::kDone;
      changed_.notify_all();
    }
  }

  // The writer, on the calling thread: blocks in order as they are done, up
  // to the end of the output or the first block whose work threw.
  int WriteInOrder() {
    for (long long index = 0; index < count_; ++index) {
      Slot& slot = slots_[index % kBlocksInFlight];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return slot.State == Slot::State::kDone; });
      }
      if (const std::optional<int> ended = Write(slot.Text)) return *ended;
      if (slot.Error) {
        error_ = slot.Error;
        return kExitOk;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      slot.State = Slot::State::kFree;
      changed_.notify_all();
    }
    return kExitOk;
  }

  const long long count_;
  const std::function<BlockWork()>& makeWork_;
  std::array<Slot, kBlocksInFlight> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  long long next_ = 0;  // the block the next free worker makes
  bool stopped_ = false;
  std::exception_ptr error_;  // the writer's own: the work's exception to rethrow
};

}  // namespace

int WriteBlocksInOrder(std::string_view head, long long count,
                       const std::function<BlockWork()>& makeWork) {
  if (const std::optional<int> ended = Write(head)) return *ended;
  if (count == 0) return kExitOk;
  if (count > 1) {
    Blocks blocks(count, makeWork);
    return blocks.Run();
  }
  // Threads would cost more than one block takes.
  Slot slot;
  Make(makeWork(), 0, slot);
  if (const std::optional<int> ended = Write(slot.Text)) return *ended;
  if (slot.Error) std::rethrow_exception(slot.Error);
  return kExitOk;
}

}  // namespace varnolt::cli
