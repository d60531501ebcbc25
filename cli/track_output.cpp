#include "cli/track_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/exit_status.h"
#include "cli/output.h"

namespace varnolt::cli {
namespace {

// Written out whenever this much is waiting.
constexpr std::size_t kFlushBytes = 64 * 1024;

// Writes and empties `out`; false when the output ended, `status` then saying how.
bool Flush(std::string& out, int& status) {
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
  return WriteSteps(span, writer,
                    [&setup](UtcInstant t, Record& record) { FillTrackRecord(setup, t, record); });
}

int WriteSteps(const TrackSpan& span, const RecordWriter& writer,
               const std::function<void(UtcInstant, Record&)>& fill) {
  int status = kExitOk;
  std::string out;
  writer.Begin(out);
  Record record;
  for (UtcInstant t = span.From; t <= span.To; t = Later(t, span.StepS)) {
    fill(t, record);
    writer.Write(record, out);
    if (out.size() >= kFlushBytes && !Flush(out, status)) return status;
  }
  Flush(out, status);
  return status;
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
    open = out.size() < kFlushBytes || Flush(out, status);
    return open;
  });
  if (open) Flush(out, status);
  return status;
}

}  // namespace varnolt::cli
