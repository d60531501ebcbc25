/*
 * Writes track records to standard output in two ways. WriteSteps counts the steps first, cuts
 * them into blocks and lets WriteBlocksInOrder run them; a block's instants follow from the span
 * and the block's number alone, so blocks need nothing from one another. WriteWindows cannot know
 * its count ahead, so it fills one buffer from ForEachWindow's callback and flushes it as it
 * grows.
 */
#include "cli/track_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "cli/exit_status.h"
#include "cli/ordered_blocks.h"
#include "cli/output.h"
#include "ephemeris/ephemeris_error.h"

namespace varnolt::cli {
namespace {

// Written out whenever this much is waiting.
constexpr std::size_t kFlushBytes = 64 * 1024;

// Writes and empties `out`; false when the output ended, `status` then saying how.
bool Flush(std::string& out, int& status) {
  // `status` changes only for kFailed: any other end of the output returns false and leaves the
  // status as it was.
  const WriteResult result = WriteAll(STDOUT_FILENO, out);
  out.clear();
  if (result == WriteResult::kWritten) return true;
  if (result == WriteResult::kFailed) {
    Complain(std::string("cannot write the output: ") + std::strerror(errno));
    status = kExitUsage;
  }
  return false;
}

}  // namespace

void FillTrackRecord(const TrackSetup& setup, UtcInstant t, Record& record) {
  record.Track = TrackAt(setup, t);
  record.Time = FormatInstant(t);
}

void FillWindowRecord(const TrackWindow& window, Record& record) {
  record.Window = window;
  record.WindowStart = FormatInstant(window.Start);
  record.WindowEnd = FormatInstant(window.End);
}

int WriteTrack(const TrackSetup& setup, const TrackSpan& span, const RecordWriter& writer) {
  return WriteSteps(span, writer, [&setup]() -> StepFill {
    return [&setup](UtcInstant t, Record& record) { FillTrackRecord(setup, t, record); };
  });
}

std::int64_t StepCount(const TrackSpan& span) {
  // The steps after the first keep From's milliseconds (a leap second's
  // less 1000) on whole seconds of the count.
  const UtcInstant second = Later(span.From, span.StepS);
  if (second > span.To) return 1;
  // Whole seconds left after the second instant, one fewer when its milliseconds are past To's.
  // From 0.500 to 20.200 by 10: 20 - 10 - 1 = 9, and 2 + 9 / 10 = 2 steps, as 20.500 is too late.
  const std::int64_t room =
      span.To.UnixSeconds - second.UnixSeconds - (second.Millisecond > span.To.Millisecond ? 1 : 0);
  return 2 + room / span.StepS;
}

int WriteSteps(const TrackSpan& span, const RecordWriter& writer,
               const std::function<StepFill()>& makeFill) {
  std::string head;
  writer.Begin(head);
  const std::int64_t steps = StepCount(span);
  const auto makeWork = [&]() -> BlockWork {
    // `fill` and `record` belong to this one piece of work, and mutable lets them keep state
    // between its blocks.
    return [&, fill = makeFill(), record = Record()](long long block, std::string& out) mutable {
      const std::int64_t first = block * kStepsPerBlock;
      const std::int64_t end = std::min(steps, first + kStepsPerBlock);
      UtcInstant t = Later(span.From, first * span.StepS);
      for (std::int64_t k = first; k < end; ++k, t = Later(t, span.StepS)) {
        fill(t, record);
        writer.Write(record, out);
      }
    };
  };
  try {
    // Rounds up: 512 steps make 1 block, 513 make 2.
    return WriteBlocksInOrder(head, (steps + kStepsPerBlock - 1) / kStepsPerBlock, makeWork);
  } catch (const EphemerisError& error) {
    Complain(error.what());
    return kExitUsage;
  }
}

int WriteWindows(const TrackSetup& setup, const TrackSpan& span, const RecordWriter& writer) {
  int status = kExitOk;
  std::string out;
  writer.Begin(out);
  Record record;
  bool open = true;
  ForEachWindow(setup, span.From, span.To, span.StepS, [&](const TrackWindow& window) {
    FillWindowRecord(window, record);
    writer.Write(record, out);
    // False stops the search for windows once the output has ended; the last flush below is then
    // skipped.
    open = out.size() < kFlushBytes || Flush(out, status);
    return open;
  });
  if (open) Flush(out, status);
  return status;
}

}  // namespace varnolt::cli
