// The track command's records: one per step, written while they are
// computed, or one per window in which the body is up.
#pragma once

#include <cstdint>
#include <functional>

#include "cli/record.h"
#include "cli/record_writer.h"
#include "ephemeris/track.h"
#include "ephemeris/utc_instant.h"

namespace varnolt::cli {

/// The instants a track covers: From, Later(From, StepS), ... up to To
/// (included when it falls on a step), all within the years BodyAt covers.
struct TrackSpan {
  UtcInstant From, To;
  std::int64_t StepS;  ///< seconds, at least 1
};

/// Fills the track fields of `record` with the step at `t`. Throws
/// EphemerisError as TrackAt does.
void FillTrackRecord(const TrackSetup& setup, UtcInstant t, Record& record);

/// Fills the window fields of `record`.
void FillWindowRecord(const TrackWindow& window, Record& record);

/// Writes csv's header and the record of every step of `span` to standard
/// output, a piece at a time, so memory stays flat however many steps there
/// are. A closed pipe ends it quietly. Returns the exit status.
int WriteTrack(const TrackSetup& setup, const TrackSpan& span, const RecordWriter& writer);

/// Fills the record of the step at `t`.
using StepFill = std::function<void(UtcInstant t, Record& record)>;

/// Steps go to the worker threads in blocks of this many; a span of one
/// block is written on the calling thread.
inline constexpr std::int64_t kStepsPerBlock = 512;

/// The number of instants in `span`, whose From is not after its To.
std::int64_t StepCount(const TrackSpan& span);

/// WriteTrack for any target: each thread fills records with a fill of its
/// own from `makeFill`, so fills may keep state. An EphemerisError at a step
/// ends the output after the records before it, with its message and exit
/// status 2.
int WriteSteps(const TrackSpan& span, const RecordWriter& writer,
               const std::function<StepFill()>& makeFill);

/// The same for the windows ForEachWindow gives over `span`, written as they
/// are found.
int WriteWindows(const TrackSetup& setup, const TrackSpan& span, const RecordWriter& writer);

}  // namespace varnolt::cli
