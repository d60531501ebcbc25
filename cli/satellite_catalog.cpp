#include "cli/satellite_catalog.h"

#include <cerrno>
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
  sets_ = orbit::NewestPerSatellite(all);
  models_.clear();
  models_.reserve(sets_.size());
  for (const orbit::ElementSet& set : sets_) models_.push_back(orbit::InitSgp4(set));
  return true;
}

}  // namespace varnolt::cli
