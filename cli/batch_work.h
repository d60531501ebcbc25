// The work on one batch line: split it, compute its record, write it.
#pragma once

#include "cli/line_stream.h"
#include "cli/pair_record.h"
#include "cli/record.h"
#include "cli/record_writer.h"

namespace varnolt::cli {

class BatchWork : public LineWork {
 public:
  /// Both must outlive the work.
  BatchWork(const PairSettings& settings, const RecordWriter& writer)
      : settings_(settings), writer_(writer) {}

  std::string_view Process(std::string_view line, long long number, std::string_view problem,
                           std::string& out) override;

 private:
  const PairSettings& settings_;
  const RecordWriter& writer_;
  Record record_;
};

}  // namespace varnolt::cli
