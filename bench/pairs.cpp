/*
 * Collects benchmarks by subject, runs them with Google Benchmark and prints a summary of the time
 * per call. AddPair and AddSingle note an entry and register its functions under the subject plus
 * a suffix; this has to happen before RunPairs. While the benchmarks run, PairReporter files each
 * time under the registered name, and at the end it joins entries and times through those names. A
 * subject must therefore be unique. A missed target shows in the table but leaves the exit status
 * alone.
 */
#include "bench/pairs.h"

#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

#include "fpenv/fp_settings.h"

namespace varnolt::bench {
namespace {

// Without a peer the target has no meaning; AddSingle stores 0.0 and the summary skips it.
struct Entry {
  std::string subject;
  bool hasPeer;
  double target;
  int callsPerIteration;
};

// A static inside the function is built on the first call, so registrations made while other
// source files initialise their globals find a ready list, whatever their order.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// Registration and summary both build names from these suffixes; a mismatch would drop rows from
// the table.
constexpr std::string_view kOurs = "/ours";
constexpr std::string_view kPeer = "/peer";

// Cuts a line at 159 characters. The values go straight to snprintf, so their types must fit the
// format.
template <class... T>
void Line(std::ostream& out, const char* format, T... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, values...);
  out << line << '\n';
}

// Prints the usual table, then one line per subject with the time of one
// call and the ratio. Medians over the repetitions when there are several,
// so that a single disturbed repetition on a busy machine does not decide.
class PairReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string& name = run.run_name.function_name;
      // Once a median is stored, single runs may no longer overwrite it. Without repetitions there
      // is no median and the run's own time stays.
      if (!median && medians_.count(name) != 0) continue;
      if (median) medians_.insert(name);
      // The time is per iteration in the run's unit; dividing by the units in a second gives
      // seconds, so 250 ns becomes 2.5e-7.
      seconds_[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nOne call, median CPU time\n";
    Line(out, "%-32s %10s %10s %10s %8s", "subject", "ours ns", "peer ns", "ours/peer", "target");
    for (const Entry& entry : Entries()) {
      const auto ours = seconds_.find(entry.subject + std::string(kOurs));
      // A command-line filter can leave subjects without a time; they get no row, nor does a pair
      // with only one side run.
      if (ours == seconds_.end()) continue;
      // For 8e-7 s an iteration and 8 calls this gives 800 / 8 = 100 ns. With a peer at 400 ns the
      // ratio is 0.250, and a ratio equal to the target still counts as met.
      const double oursNs = ours->second * 1e9 / entry.callsPerIteration;
      if (!entry.hasPeer) {
        Line(out, "%-32s %10.1f", entry.subject.c_str(), oursNs);
        continue;
      }
      const auto peer = seconds_.find(entry.subject + std::string(kPeer));
      if (peer == seconds_.end()) continue;
      const double peerNs = peer->second * 1e9 / entry.callsPerIteration;
      const double ratio = oursNs / peerNs;
      Line(out, "%-32s %10.1f %10.1f %10.3f  <= %.2f %s", entry.subject.c_str(), oursNs, peerNs,
           ratio, entry.target, ratio <= entry.target ? "met" : "MISSED");
    }
    out.flush();
  }

 private:
  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};

}  // namespace

void AddPair(const std::string& subject, BenchmarkFunction ours, BenchmarkFunction peer,
             double target, int callsPerIteration) {
  Entries().push_back({subject, true, target, callsPerIteration});
  benchmark::RegisterBenchmark((subject + std::string(kOurs)).c_str(), ours);
  benchmark::RegisterBenchmark((subject + std::string(kPeer)).c_str(), peer);
}

void AddSingle(const std::string& subject, BenchmarkFunction ours, int callsPerIteration) {
  Entries().push_back({subject, false, 0.0, callsPerIteration});
  benchmark::RegisterBenchmark((subject + std::string(kOurs)).c_str(), ours);
}

int RunPairs(int argc, char** argv) {
  // Defaults for a noisy machine: several repetitions, interleaved, judged
  // by their median. Flags given on the command line come later and win.
  std::vector<char*> args(argv, argv + argc);
  // Writable arrays, since Initialize takes char** and a string literal would not convert.
  char repetitions[] = "--benchmark_repetitions=5";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_display_aggregates_only=true";
  // They go behind the program name at index 0, ahead of the user's flags.
  args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  // Initialize has removed the flags it knows and lowered the count, so whatever is left is a
  // mistake.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  // Set before any benchmark runs, so both sides work under the same floating-point settings.
  SetUpFloatingPoint();
  PairReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace varnolt::bench
