/*
 * Loads element files into a list of satellites and warns when their elements are far from the
 * instant asked for. Sets, models and warning flags share one index, so they are rebuilt together.
 */
#include "cli/satellite_catalog.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cli/output.h"
#include "orbit/element_file.h"

namespace varnolt::cli {

bool SatelliteCatalog::Load(std::span<const std::string> paths, std::string& messages,
                            std::string& error) {
  std::vector<orbit::ElementSet> all;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it passes as a file without sets.
    if (!in || in.bad()) {
      error = "cannot read the element file " + path + ": " + std::strerror(errno);
      return false;
    }
    orbit::ElementFile file = orbit::ReadElementText(text.view());
    for (const orbit::ElementProblem& problem : file.problems) {
      AppendLineMessage(path, problem.line, problem.reason, messages);
    }
    for (orbit::ElementSet& set : file.sets) all.push_back(std::move(set));
  }
  // Reached only when all files were read, so a failed Load leaves the earlier satellites in
  // place.
  sets_ = orbit::NewestPerSatellite(all);
  models_.clear();
  models_.reserve(sets_.size());
  for (const orbit::ElementSet& set : sets_) models_.push_back(orbit::InitSgp4(set));
  warned_.assign(sets_.size(), false);
  return true;
}

void SatelliteCatalog::WarnIfStale(std::size_t index, double ageDays) const {
  // Written as a negation so that a NaN age also returns without a warning.
  if (!(std::fabs(ageDays) > kStaleDays)) return;
  {
    // Testing and setting the flag under one lock lets a single thread through per satellite; the
    // message is built after the lock is released.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (warned_[index]) return;
    warned_[index] = true;
  }
  char days[32];
  const auto end =
      std::to_chars(days, days + sizeof days, std::fabs(ageDays), std::chars_format::fixed, 1).ptr;
  const orbit::ElementSet& set = sets_[index];
  std::string message = "sat:" + std::to_string(set.catalogNumber);
  if (!set.name.empty()) message += " (" + set.name + ")";
  message += ageDays > 0 ? ": elements are " : ": elements are dated ";
  message.append(days, end);
  message += ageDays > 0 ? " days old" : " days after the instant";
  Complain(message);
}

}  // namespace varnolt::cli
