/*
 * Reads the Needs bits of field tables through one small list that ties bits to option names. The
 * check looks at required options alone, while the help groups fields by the whole list.
 */
#include "cli/field_options.h"

#include <string_view>

namespace varnolt::cli {
namespace {

struct OptionNeed {
  unsigned Bit;
  std::string_view Option;
  bool Required;  ///< false: only the defaults leave the field out without it
};

// The order here is the order in which OptionNames joins names in messages and help.
constexpr OptionNeed kOptionNeeds[] = {
    {kNeedIaru, "--iaru", false},
    {kNeedDx, "DX", true},
    {kNeedFreq, "--freq", true},
    {kNeedElements, "--elements", false},
};

// "A", "A and B": the options of `bits`.
std::string OptionNames(unsigned bits) {
  std::string names;
  for (const OptionNeed& need : kOptionNeeds) {
    if ((bits & need.Bit) == 0) continue;
    if (!names.empty()) names += " and ";
    names += need.Option;
  }
  return names;
}

unsigned OptionBits(unsigned needs, bool requiredOnly) {
  unsigned bits = 0;
  for (const OptionNeed& need : kOptionNeeds) {
    if (!requiredOnly || need.Required) bits |= needs & need.Bit;
  }
  return bits;
}

}  // namespace

bool CheckFieldOptions(const FieldSelection& selection, unsigned given, std::string& error) {
  for (const Field* field : selection.Fields) {
    // For dx_doppler_hz with just a DX given, the mask leaves kNeedFreq, so the message ends in
    // "needs --freq".
    const unsigned missing = OptionBits(field->Needs, true) & ~given;
    if (missing == 0) continue;
    error = "field \"";
    error += field->Name;
    error += "\" needs ";
    error += OptionNames(missing);
    return false;
  }
  return true;
}

std::string FieldListHelp(std::span<const Field> table) {
  std::string help;
  unsigned group = 0;
  for (const Field& field : table) {
    const unsigned bits = OptionBits(field.Needs, false);
    // Groups follow runs of equal bits, not sorting: fields with the same options that stand apart
    // in the table open a second group.
    const bool opensGroup = help.empty() || bits != group;
    if (!help.empty()) help += opensGroup ? "; " : ", ";
    if (opensGroup && bits != 0) help += "with " + OptionNames(bits) + ": ";
    help += field.Name;
    group = bits;
  }
  return help;
}

}  // namespace varnolt::cli
