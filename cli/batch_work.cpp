/*
 * Takes a batch line from text to written record. One Record serves line after line, and the
 * home's share is worked out in the constructor.
 */
#include "cli/batch_work.h"

#include "cli/batch_line.h"

namespace varnolt::cli {

BatchWork::BatchWork(const PairSettings& settings, const RecordWriter& writer)
    : settings_(settings), writer_(writer) {
  if (const TGeoPosition* home = settings.Home) {
    homeShare_ = ShareOfHome(home->Lat, home->Lon, home->Height);
  }
}

std::string_view BatchWork::Process(std::string_view line, long long number,
                                    std::string_view problem, std::string& out) {
  record_.Line = number;
  if (!problem.empty()) {
    // The label would otherwise still be the previous line's, since this path neither splits nor
    // computes.
    record_.Label = {};
    record_.Error = problem;
  } else {
    const BatchLine words = SplitBatchLine(line, settings_.Home != nullptr);
    if (!words.HasRecord) return {};
    ComputePair(words, settings_, record_, homeShare_ ? &*homeShare_ : nullptr);
  }
  writer_.Write(record_, out);
  return record_.Error;
}

}  // namespace varnolt::cli
