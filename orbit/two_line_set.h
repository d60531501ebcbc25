// Reading one two-line element set, column by column.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "orbit/element_set.h"

namespace varnolt::orbit {

/// Whether column 69 of each line is checked.
enum class Checksum { Verify, Ignore };

/// Why a set was not read, and on which of its two lines (1 or 2).
struct TwoLineError {
  int line;
  std::string reason;
};

/// Reads the set from its two lines, each 69 columns (a CR and blanks after
/// them are ignored). Blank optional fields (classification, designator,
/// second derivative, ephemeris type, set and revolution numbers) are
/// accepted. Two-digit years 57-99 are 19xx, 00-56 are 20xx; catalogue
/// numbers may be Alpha-5 (A0000 = 100000 ... Z9999 = 339999, no I or O).
std::variant<ElementSet, TwoLineError> ParseTwoLineSet(std::string_view line1,
                                                       std::string_view line2,
                                                       Checksum checksum = Checksum::Verify);

/// The checksum of a line: the digits of columns 1-68 plus one per minus
/// sign, modulo 10.
int TwoLineChecksum(std::string_view line);

/// A five-character catalogue field: digits (leading blanks allowed) or
/// Alpha-5. Nothing for anything else.
std::optional<long> CatalogNumber(std::string_view field);

}  // namespace varnolt::orbit
