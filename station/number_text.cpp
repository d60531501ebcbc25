/*
 * Formats numbers with std::to_chars; the buffers exceed the longest results, 20 characters and
 * 24, so no error is checked.
 */
#include "station/number_text.h"

#include <charconv>

namespace varnolt {

std::string NumberText(long long value) {
  char digits[24];
  return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

std::string NumberText(double value) {
  char digits[32];
  return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

}  // namespace varnolt
