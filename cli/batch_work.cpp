#include "cli/batch_work.h"

#include "cli/batch_line.h"

namespace varnolt::cli {

std::string_view BatchWork::Process(std::string_view line, long long number,
                                    std::string_view problem, std::string& out) {
  record_.Line = number;
  if (!problem.empty()) {
    record_.Label = {};
    record_.Error = problem;
  } else {
    const BatchLine words = SplitBatchLine(line, settings_.Home != nullptr);
    if (!words.HasRecord) return {};
    ComputePair(words, settings_, record_);
  }
  writer_.Write(record_, out);
  return record_.Error;
}

}  // namespace varnolt::cli
