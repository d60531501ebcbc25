// Finds a command module's entry at run time (see command_modules.h).
#pragma once
#include "cli/exit_status.h"

namespace varnolt::cli {

/// The address of `entry` in the module `module` ("station" or "map"),
/// which is installed at a fixed place relative to the program; nullptr,
/// after a message on standard error, when it cannot be loaded.
void* FindModuleEntry(const char* module, const char* entry);

/// Runs `entry`, declared as `Entry` in command_modules.h, with `args`.
/// Returns its exit status, or kExitUsage when the module cannot be loaded.
template <class Entry, class... Args>
int RunInModule(const char* module, const char* entry, const Args&... args) {
  void* found = FindModuleEntry(module, entry);
  return found == nullptr ? kExitUsage : reinterpret_cast<Entry*>(found)(args...);
}

}  // namespace varnolt::cli
