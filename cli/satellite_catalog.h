// The satellites of the --elements files, each with its model initialised once.
#pragma once

#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "orbit/element_set.h"
#include "orbit/sgp4.h"

namespace varnolt::cli {

/// Elements further than this from the instant are warned about (days).
inline constexpr double kStaleDays = 14;

class SatelliteCatalog {
 public:
  /// Reads each file of `paths` whole. A bad set is reported in `messages`
  /// as "varnolt-cli:FILE:LINE: why" and the rest still load; of the sets
  /// of one catalogue number the newest epoch wins, on a tie the one read
  /// last. Returns false, saying why in `error`, for a file that cannot be
  /// read.
  bool Load(std::span<const std::string> paths, std::string& messages, std::string& error);

  /// One set per catalogue number, in the order first read.
  std::span<const orbit::ElementSet> Sets() const { return sets_; }

  /// The model of Sets()[index].
  const orbit::Sgp4Model& Model(std::size_t index) const { return models_[index]; }

  /// Warns on standard error, once per satellite and run, from any thread,
  /// when an instant is more than kStaleDays from the epoch of Sets()[index]:
  /// "sat:25544 (ISS (ZARYA)): elements are 40.2 days old".
  void WarnIfStale(std::size_t index, double ageDays) const;

 private:
  std::vector<orbit::ElementSet> sets_;
  std::vector<orbit::Sgp4Model> models_;
  mutable std::mutex mutex_;
  mutable std::vector<bool> warned_;
};

}  // namespace varnolt::cli
