// Benchmarks that time our code and a peer doing the same job in one run.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace varnolt::bench {

using BenchmarkFunction = void (*)(benchmark::State&);

/// Registers "<subject>/ours" and "<subject>/peer". After the run the summary
/// prints ours/peer next to `target`, the largest ratio we accept. Each
/// iteration of both functions makes `callsPerIteration` calls, so the
/// summary can show the time of one call.
void AddPair(const std::string& subject, BenchmarkFunction ours, BenchmarkFunction peer,
             double target, int callsPerIteration);

/// Registers a benchmark that has no peer; the summary shows its time alone.
void AddSingle(const std::string& subject, BenchmarkFunction ours, int callsPerIteration);

/// Runs the registered benchmarks with the command line's flags and prints
/// the summary. bench/main.cpp calls only this; a program that must set
/// something up first (a QApplication, say) writes its own main around it.
int RunPairs(int argc, char** argv);

}  // namespace varnolt::bench
