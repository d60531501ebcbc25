// A track's steps on the worker threads: how many there are, every record in
// order and as one thread writes it, an error stopping the output at its
// step, and a reader that goes away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "captured_output.h"
#include "cli/fields.h"
#include "cli/ordered_blocks.h"
#include "cli/satellite_track.h"
#include "cli/track_output.h"
#include "ephemeris/ephemeris_error.h"
#include "orbit/two_line_set.h"

namespace varnolt::cli {
namespace {

RecordWriter CsvWriter(const char* fields) {
  FieldSelection selection;
  std::string error;
  EXPECT_TRUE(SelectFields(TrackFields(), fields, selection, error)) << error;
  return RecordWriter(Format::kCsv, selection.Fields, 1);
}

// What WriteSteps wrote, and its exit status.
struct Outcome {
  std::string Out, Err;
  int Status;
};

Outcome RunSteps(const TrackSpan& span, const RecordWriter& writer,
                 const std::function<StepFill()>& makeFill) {
  int status = 0;
  const CapturedOutput output = CaptureOutput([&] { status = WriteSteps(span, writer, makeFill); });
  return {output.Out, output.Err, status};
}

// The instants a plain loop steps through, as the track used to.
std::int64_t CountByLoop(const TrackSpan& span) {
  std::int64_t count = 0;
  for (UtcInstant t = span.From; t <= span.To; t = Later(t, span.StepS)) ++count;
  return count;
}

// Off by one at the end where the last step meets To, or where From's
// milliseconds (or a leap second's) are past To's.
TEST(TrackSteps, CountAsTheLoopSteps) {
  struct Case {
    const char *from, *to;
    std::int64_t stepS;
  };
  const Case cases[] = {
      {"2026-12-15T00:00:00Z", "2026-12-15T00:00:00Z", 1},
      {"2026-12-15T00:00:00Z", "2026-12-15T00:00:00.999Z", 1},
      {"2026-12-15T00:00:00Z", "2026-12-15T00:00:01Z", 1},
      {"2026-12-15T00:00:00Z", "2026-12-16T00:00:00Z", 1},
      {"2026-12-15T00:00:00Z", "2026-12-16T00:00:00Z", 7},
      {"2026-12-15T00:00:00Z", "2026-12-15T23:59:59Z", 3600},
      {"2026-12-15T00:00:00.500Z", "2026-12-15T00:00:10.499Z", 5},
      {"2026-12-15T00:00:00.500Z", "2026-12-15T00:00:10.500Z", 5},
      {"2026-12-15T00:00:00.500Z", "2026-12-15T00:00:10.501Z", 5},
      {"2016-12-31T23:59:60Z", "2017-01-01T00:00:00Z", 1},
      {"2016-12-31T23:59:60.750Z", "2017-01-01T00:00:02.749Z", 1},
      {"2016-12-31T23:59:60.750Z", "2017-01-01T00:00:02.750Z", 1},
      {"2016-12-31T23:59:59Z", "2016-12-31T23:59:60.500Z", 1},
      {"2026-12-15T00:00:00Z", "2026-12-15T00:00:00Z", 86400},
      {"2026-12-15T00:00:00Z", "2027-12-15T00:00:00Z", 86400},
  };
  for (const Case& c : cases) {
    const TrackSpan span{ParseInstant(c.from), ParseInstant(c.to), c.stepS};
    EXPECT_EQ(StepCount(span), CountByLoop(span)) << c.from << " to " << c.to << " by " << c.stepS;
  }
}

class SatelliteSteps : public testing::Test {
 protected:
  SatelliteSteps()
      : set_(std::get<orbit::ElementSet>(orbit::ParseTwoLineSet(
            "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997",
            "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818"))),
        model_(orbit::InitSgp4(set_)),
        setup_{set_, model_, {46.7, 11.6, 0}, std::nullopt, 0, std::nullopt} {}

  // The records of `span` written by one thread with one Sun cache.
  std::string OneThread(const TrackSpan& span, const RecordWriter& writer) const {
    std::string out;
    writer.Begin(out);
    SatelliteStepCache cache(setup_);
    Record record;
    for (UtcInstant t = span.From; t <= span.To; t = Later(t, span.StepS)) {
      FillSatelliteTrackRecord(setup_, cache, t, record);
      writer.Write(record, out);
    }
    return out;
  }

  orbit::ElementSet set_;
  orbit::Sgp4Model model_;
  SatelliteTrackSetup setup_;
};

// Spans around the block size and past every slot, with each worker's own
// Sun cache: every record once, in order, as one thread writes it, also when
// the first block is the last one done.
TEST_F(SatelliteSteps, SameRecordsInOrderAsOneThread) {
  const RecordWriter writer = CsvWriter("time,home_az_deg,home_el_deg,sat_lat_deg,sunlit,status");
  constexpr std::int64_t kBlock = kStepsPerBlock;
  const std::int64_t counts[] = {
      1, 2, kBlock - 1, kBlock, kBlock + 1, 2 * kBlock + 1, (2 * kBlocksInFlight + 1) * kBlock + 3};
  const UtcInstant from = ParseInstant("2026-12-16T06:00:00.250Z");
  for (const std::int64_t count : counts) {
    const TrackSpan span{from, Later(from, (count - 1) * 3), 3};
    const Outcome outcome = RunSteps(span, writer, [&]() -> StepFill {
      return [&, cache = SatelliteStepCache(setup_)](UtcInstant t, Record& record) mutable {
        if (t == from) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        FillSatelliteTrackRecord(setup_, cache, t, record);
      };
    });
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Err, "");
    ExpectSameText(outcome.Out, OneThread(span, writer), std::to_string(count));
  }
}

// An error at a step: the records before it, its message, status 2, and
// nothing of the steps after it, whether they would fail too or not, in the
// first block, at a block's edge or in a later one.
TEST(TrackSteps, ErrorEndsTheOutputAtItsStep) {
  struct Case {
    std::int64_t at;
    bool onward;  // every step from `at` on fails, as past the end of the ephemeris
  };
  constexpr std::int64_t kBlock = kStepsPerBlock;
  const Case cases[] = {{0, false},
                        {1, true},
                        {kBlock - 1, false},
                        {kBlock, true},
                        {kBlock + 1, false},
                        {3 * kBlock + 5, true},
                        {6 * kBlock - 1, false}};
  const RecordWriter writer = CsvWriter("time");
  const UtcInstant from = ParseInstant("2026-12-15T00:00:00Z");
  const TrackSpan span{from, Later(from, 6 * kBlock - 1), 1};
  for (const Case& c : cases) {
    const UtcInstant bad = Later(from, c.at);
    const Outcome outcome = RunSteps(span, writer, [&]() -> StepFill {
      return [&](UtcInstant t, Record& record) {
        if (t == bad || (c.onward && t > bad)) throw EphemerisError("no Sun at this step");
        record.Time = FormatInstant(t);
      };
    });
    std::string expected = "time\n";
    for (UtcInstant t = from; t < bad; t = Later(t, 1)) {
      expected += FormatInstant(t).View();
      expected += '\n';
    }
    EXPECT_EQ(outcome.Status, 2) << c.at;
    EXPECT_EQ(outcome.Err, "varnolt-cli: no Sun at this step\n") << c.at;
    ExpectSameText(outcome.Out, expected, std::to_string(c.at));
  }
}

// A reader that takes the start and goes away: quietly, with status 0, and
// without computing the rest of a long span.
TEST(TrackSteps, ClosedPipeEndsSoon) {
  std::signal(SIGPIPE, SIG_IGN);  // as the program does
  constexpr std::size_t kTaken = 100000, kPipeBytes = 65536, kRecordBytes = 21;
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread reader([&] {
    char buffer[4096];
    for (std::size_t got = 0; got < kTaken;) {
      const ssize_t n = read(ends[0], buffer, sizeof buffer);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    close(ends[0]);
  });
  std::atomic<long long> filled = 0;
  const UtcInstant from = ParseInstant("2026-12-15T00:00:00Z");
  const TrackSpan span{from, Later(from, 100'000'000), 1};
  std::FILE* err = std::tmpfile();
  const int savedOut = dup(STDOUT_FILENO);
  const int savedErr = dup(STDERR_FILENO);
  dup2(ends[1], STDOUT_FILENO);
  dup2(fileno(err), STDERR_FILENO);
  const int status = WriteSteps(span, CsvWriter("time"), [&]() -> StepFill {
    return [&](UtcInstant t, Record& record) {
      ++filled;
      record.Time = FormatInstant(t);
    };
  });
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  close(savedOut);
  close(savedErr);
  close(ends[1]);
  reader.join();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadBack(err), "");
  // What went through the pipe, and the blocks in flight, a worker's own included.
  EXPECT_LE(filled.load(), static_cast<long long>((kTaken + kPipeBytes) / kRecordBytes +
                                                  (kBlocksInFlight + 2) * kStepsPerBlock));
}

}  // namespace
}  // namespace varnolt::cli
