// SplitBatchLine on any bytes, with and without a home for all lines.
//
// For a line without a carriage return (none reaches it from the stream):
// - without "#", the words it gives, joined with blanks, are the line itself
//   with its runs of blanks squeezed to one and none at either end, and it
//   has a record exactly when that is not empty;
// - a comment and a final "\r" change nothing: the line gives the same as
//   the text before its first "#", and as itself with "\r" added.
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/batch_line.h"
#include "fuzz/require.h"

using varnolt::fuzz::Require;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Runs of blanks as one " ", none at either end.
std::string Squeezed(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (IsBlank(c)) {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

bool SameSplit(const varnolt::cli::BatchLine& a, const varnolt::cli::BatchLine& b) {
  return a.HasRecord == b.HasRecord && a.Home == b.Home && a.Remote == b.Remote &&
         a.Label == b.Label && a.Error == b.Error;
}

void Check(std::string_view line, bool homeGiven) {
  if (line.find('\r') != std::string_view::npos) return;
  const varnolt::cli::BatchLine split = varnolt::cli::SplitBatchLine(line, homeGiven);
  const std::string withReturn = std::string(line) + '\r';
  Require(SameSplit(split, varnolt::cli::SplitBatchLine(withReturn, homeGiven)),
          "a final carriage return changed the words", line);
  if (line.find('#') != std::string_view::npos) {
    Require(
        SameSplit(split, varnolt::cli::SplitBatchLine(line.substr(0, line.find('#')), homeGiven)),
        "the comment changed the words", line);
    return;
  }

  const std::string squeezed = Squeezed(line);
  Require(split.HasRecord == !squeezed.empty(), "a record for a blank line, or none", line);
  Require(split.Home.empty() || !homeGiven, "a home word although home is given", line);
  Require(split.Error.empty() == (!split.HasRecord || !split.Remote.empty()),
          "an error without a missing remote, or none", line);
  std::string joined;
  for (const std::string_view word : {split.Home, split.Remote, split.Label}) {
    if (word.empty()) continue;
    Require(!IsBlank(word.front()) && !IsBlank(word.back()), "a word with blanks around it", line);
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  Require(Squeezed(joined) == squeezed, "the words are not the line", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  Check(line, false);
  Check(line, true);
  return 0;
}
