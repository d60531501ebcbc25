// Standard output and error of a call, caught in files, and long texts
// compared without printing them whole.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace varnolt::cli {

/// What standard output and error got.
struct CapturedOutput {
  std::string Out, Err;
};

/// The text of `file` from its start; closes it.
inline std::string ReadBack(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    text.append(buffer, got);
  }
  std::fclose(file);
  return text;
}

/// Runs `run` with standard output and error sent to files for its time.
inline CapturedOutput CaptureOutput(const std::function<void()>& run) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = dup(STDOUT_FILENO);
  const int savedErr = dup(STDERR_FILENO);
  dup2(fileno(out), STDOUT_FILENO);
  dup2(fileno(err), STDERR_FILENO);
  run();
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  close(savedOut);
  close(savedErr);
  return {ReadBack(out), ReadBack(err)};
}

/// Equal texts, or where they part, without printing megabytes.
inline void ExpectSameText(const std::string& actual, const std::string& expected,
                           const std::string& what) {
  if (actual == expected) return;
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::size_t from = at < 40 ? 0 : at - 40;
  ADD_FAILURE() << what << ": differ at byte " << at << " of " << actual.size() << " (expected "
                << expected.size() << ")\n  got:      " << actual.substr(from, 80)
                << "\n  expected: " << expected.substr(from, 80);
}

}  // namespace varnolt::cli
