// Fields that come with an option: the check that a chosen field's option
// was given, and the field lists of --help, both read from the field tables.
#pragma once

#include <span>
#include <string>

#include "cli/fields.h"

namespace varnolt::cli {

/// False, naming the first field and the options it lacks in `error`, when
/// a field of `selection` needs a DX station or a frequency that `given`
/// (kNeedDx, kNeedFreq bits) does not hold. Other Need bits are computed on
/// demand and need no option.
bool CheckFieldOptions(const FieldSelection& selection, unsigned given, std::string& error);

/// `table`'s names in order, those that come with an option (--iaru, DX,
/// --freq) grouped after "with OPTION:": "a, b; with DX: c, d; e".
std::string FieldListHelp(std::span<const Field> table);

}  // namespace varnolt::cli
