/*
 * Cuts one batch line into views, from the outside in: first the line end, comment and outer
 * blanks go, then words are taken off the front. The words point into the caller's text, which
 * must outlive the result.
 */
#include "cli/batch_line.h"

namespace varnolt::cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The first word of `text` (which starts with no blank), and `text` after it.
std::string_view TakeWord(std::string_view& text) {
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  const std::string_view word = text.substr(0, end);
  text = TrimStart(text.substr(end));
  return word;
}

}  // namespace

BatchLine SplitBatchLine(std::string_view line, bool homeGiven) {
  BatchLine result{false, {}, {}, {}, {}};
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Cutting at "#" before trimming also drops the blanks in front of it. Without a "#", find gives
  // npos and substr keeps the whole line.
  line = TrimEnd(TrimStart(line.substr(0, line.find('#'))));
  if (line.empty()) return result;

  result.HasRecord = true;
  if (!homeGiven) result.Home = TakeWord(line);
  if (line.empty()) {
    result.Error = "remote position is missing";
    return result;
  }
  result.Remote = TakeWord(line);
  result.Label = line;
  return result;
}

}  // namespace varnolt::cli
