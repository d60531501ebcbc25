// The work on one batch line: split it, compute its record, write it.
#pragma once

#include <optional>

#include "cli/line_stream.h"
#include "cli/pair_record.h"
#include "cli/record.h"
#include "cli/record_writer.h"
#include "geodesy/az_el_chord.h"

namespace varnolt::cli {

class BatchWork : public LineWork {
 public:
  /// Both must outlive the work. Works out home's share of the calculation
  /// once, on the thread that will use it.
  BatchWork(const PairSettings& settings, const RecordWriter& writer);

  std::string_view Process(std::string_view line, long long number, std::string_view problem,
                           std::string& out) override;

 private:
  const PairSettings& settings_;
  const RecordWriter& writer_;
  Record record_;
  std::optional<HomeShare> homeShare_;
};

}  // namespace varnolt::cli
