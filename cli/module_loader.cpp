#include "cli/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "cli/output.h"

namespace varnolt::cli {
namespace {

// The program's own folder, wherever it was started from.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) == sizeof path) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

}  // namespace

void* FindModuleEntry(const char* module, const char* entry) {
  const std::string folder = ProgramFolder();
  if (folder.empty()) {
    Complain(std::string("cannot find the program's folder: ") + std::strerror(errno));
    return nullptr;
  }
  // VARNOLT_MODULE_DIR is relative to the program, the same in the build
  // tree and installed.
  const std::string path =
      folder + "/" VARNOLT_MODULE_DIR "/varnolt-cli-" + std::string(module) + ".so";
  // Never closed: the command runs until the program ends.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* found = handle == nullptr ? nullptr : dlsym(handle, entry);
  if (found == nullptr) {
    const char* why = dlerror();
    Complain(std::string("cannot load the command: ") + (why != nullptr ? why : path.c_str()));
  }
  return found;
}

}  // namespace varnolt::cli
