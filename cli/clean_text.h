// Texts that hold input, made safe to write: always valid UTF-8, and where a
// person reads them (a terminal) without control characters that could
// drive it.
#pragma once

#include <string>
#include <string_view>

namespace varnolt::cli {

/// Appends `text` with each byte that starts no UTF-8 character replaced by
/// U+FFFD.
void AppendUtf8(std::string_view text, std::string& out);

/// As AppendUtf8, with each control character (C0, DEL, C1) written as
/// "\xHH", its code point in two lower-case hex digits: ESC is "\x1b".
void AppendPrintable(std::string_view text, std::string& out);

/// What AppendPrintable appends.
std::string Printable(std::string_view text);

}  // namespace varnolt::cli
