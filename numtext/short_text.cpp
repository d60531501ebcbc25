/*
 * Finds and copies parts of a text by 1-based positions.
 */
#include "numtext/short_text.h"

namespace varnolt {

int FindText(std::string_view sub, std::string_view text) {
  if (sub.empty() || sub.size() > text.size()) return 0;
  const std::size_t at = text.find(sub);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

ShortText<255> CopyText(std::string_view text, int index, int count) {
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), 0x7FFFFFFF));
  if (index < 1) index = 1;
  if (index > length || count < 1) return {};
  // The count is cut to what remains, index included: from index 4 of five characters that is 5 -
  // 4 + 1 = 2.
  return text.substr(static_cast<std::size_t>(index - 1),
                     static_cast<std::size_t>(std::min(count, length - index + 1)));
}

}  // namespace varnolt
