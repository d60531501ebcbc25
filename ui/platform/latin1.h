// Texts cross between Qt's Unicode strings and the program's single-byte
// texts as Latin-1: the degree sign is the byte 0xB0.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace varnolt {

/// A character outside Latin-1 becomes "?".
std::string ToSingleByte(const QString& text);

QString FromSingleByte(std::string_view text);

}  // namespace varnolt
