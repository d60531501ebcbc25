// Walking UTF-8 text one character at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace varnolt {

/// Bytes of the well-formed UTF-8 character that `text` starts with; 0 when
/// `text` is empty or starts none (a stray byte, an overlong form, a surrogate,
/// a code past U+10FFFF or a sequence cut short).
std::size_t Utf8CharacterBytes(std::string_view text);

/// U+FFFD, which stands for a byte that starts no character.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace varnolt
