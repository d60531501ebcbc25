// One line of a batch: HOME REMOTE [LABEL], or REMOTE [LABEL] when the home
// is given once for all lines.
#pragma once

#include <string_view>

namespace varnolt::cli {

/// The words of a batch line, views into the line.
struct BatchLine {
  bool HasRecord;         ///< false for a blank or comment-only line
  std::string_view Home;  ///< empty when the home is given for all lines
  std::string_view Remote;
  std::string_view Label;  ///< empty when there is none
  std::string_view Error;  ///< empty unless the line has a record but too few words
};

/// Splits `line` (without its "\n"; a final "\r" is dropped) at blanks and
/// tabs. "#" starts a comment running to the end of the line. The label is the
/// rest of the line after the positions, with the blanks around it removed.
BatchLine SplitBatchLine(std::string_view line, bool homeGiven);

}  // namespace varnolt::cli
