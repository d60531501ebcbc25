/*
 * Runs the command-line program through the shell with its two output streams sent to files, then
 * reads both files back and deletes them.
 */
#include "cli_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace varnolt {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(path.c_str());
  return text.str();
}

}  // namespace

CliRun RunCli(const std::string& arguments) {
  // One pair of files per process: ctest runs the tests side by side.
  const std::string base = testing::TempDir() + "varnolt_station_" + std::to_string(getpid());
  const std::string out = base + ".out", err = base + ".err";
  // The arguments stay unquoted so that the shell splits them into words.
  const std::string command =
      std::string("'") + VARNOLT_CLI + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  // WEXITSTATUS has meaning only after a normal exit; a failed system() also ends as -1.
  CliRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, {}};
  run.Out = Slurp(out);
  run.Err = Slurp(err);
  return run;
}

}  // namespace varnolt
