/*
 * Copies text in steps: a run of printable ASCII goes over in one piece, anything else as one
 * character that is replaced, escaped or copied.
 */
#include "cli/clean_text.h"

#include "numtext/utf8.h"

namespace varnolt::cli {
namespace {

// Appends `text` character by character; `escape` also writes the control
// characters as "\xHH".
void AppendClean(std::string_view text, bool escape, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  while (!text.empty()) {
    std::size_t plain = 0;
    while (plain < text.size() && text[plain] >= 0x20 && text[plain] < 0x7F) ++plain;
    out += text.substr(0, plain);
    text.remove_prefix(plain);
    if (text.empty()) break;
    const std::size_t bytes = Utf8CharacterBytes(text);
    if (bytes == 0) {
      // Dropping a single byte lets the next turn look for a character right after it.
      out += kReplacementCharacter;
      text.remove_prefix(1);
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // C1 is U+0080 to U+009F, two bytes C2 80 to C2 9F.
    const unsigned code =
        bytes == 1 ? lead : (lead == 0xC2 ? static_cast<unsigned char>(text[1]) : 0x100u);
    if (escape && (code < 0x20 || (code >= 0x7F && code <= 0x9F))) {
      out += "\\x";
      out += kHex[code >> 4];
      out += kHex[code & 0xF];
    } else {
      out += text.substr(0, bytes);
    }
    text.remove_prefix(bytes);
  }
}

}  // namespace

void AppendUtf8(std::string_view text, std::string& out) { AppendClean(text, false, out); }

void AppendPrintable(std::string_view text, std::string& out) { AppendClean(text, true, out); }

std::string Printable(std::string_view text) {
  std::string out;
  AppendPrintable(text, out);
  return out;
}

}  // namespace varnolt::cli
