// Records written as text lines, csv rows or json lines.
#pragma once

#include <string>
#include <vector>

#include "cli/fields.h"
#include "cli/record.h"

namespace varnolt::cli {

enum class Format {
  kText,   ///< "name value" pairs for people; numbers as the window shows them
  kCsv,    ///< a header, then rows; RFC 4180 quoting, an empty cell for null
  kJsonl,  ///< one json object per line, valid UTF-8
};

/// Writes records with a fixed choice of fields. Numbers in csv and jsonl are
/// the shortest texts that read back as the same double.
class RecordWriter {
 public:
  /// `decimals` (1 to 12) applies to the text format only: 1 shows az, el and
  /// distance exactly as the window does.
  RecordWriter(Format format, std::vector<const Field*> fields, int decimals);

  /// Appends what comes before the first record: csv's header.
  void Begin(std::string& out) const;

  /// Appends one record and its line end. In error records only the fields
  /// marked InErrors have a value; the others are null.
  void Write(const Record& record, std::string& out) const;

 private:
  void WriteText(const Record& record, std::string& out) const;
  void WriteCsv(const Record& record, std::string& out) const;
  void WriteJson(const Record& record, std::string& out) const;

  Format format_;
  std::vector<const Field*> fields_;
  int decimals_;
};

}  // namespace varnolt::cli
