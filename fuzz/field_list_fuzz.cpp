// The --fields list reader on any bytes, against every field table.
//
// SelectFields accepts exactly the lists of known names, each once, joined
// with commas: an accepted list joined back is the input, byte for byte, and
// its needs are the union of its fields'. Anything else is refused with a
// message. CheckFieldOptions refuses a list exactly when one of its fields
// needs DX or --freq and that option is missing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cli/field_options.h"
#include "cli/fields.h"
#include "fuzz/require.h"

using varnolt::fuzz::Require;
using namespace varnolt::cli;

namespace {

void Check(std::span<const Field> table, std::string_view text) {
  FieldSelection selection;
  std::string error;
  if (!SelectFields(table, text, selection, error)) {
    Require(!error.empty(), "refused without a message", text);
    return;
  }
  std::string joined;
  unsigned needs = kNeedNothing;
  for (std::size_t i = 0; i < selection.Fields.size(); ++i) {
    if (i > 0) joined += ',';
    joined += selection.Fields[i]->Name;
    needs |= selection.Fields[i]->Needs;
    for (std::size_t j = 0; j < i; ++j) {
      Require(selection.Fields[j] != selection.Fields[i], "a field accepted twice", text);
    }
  }
  Require(joined == text, "the accepted list joined back differs", text);
  Require(needs == selection.Needs, "needs are not the union of the fields'", text);

  const unsigned options[] = {kNeedNothing, kNeedDx, kNeedFreq, kNeedDx | kNeedFreq};
  for (const unsigned given : options) {
    const bool lacking = (needs & (kNeedDx | kNeedFreq) & ~given) != 0;
    Require(CheckFieldOptions(selection, given, error) != lacking,
            "option check disagrees with the needs", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::span<const Field> table :
       {PairFields(), LocatorFields(), TrackFields(), WindowFields(), ArgumentErrorFields()}) {
    Check(table, text);
  }
  return 0;
}
