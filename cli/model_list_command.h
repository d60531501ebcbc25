// varnolt-cli rotators and varnolt-cli rigs: the models Hamlib knows.
#pragma once

#include <CLI/CLI.hpp>

namespace varnolt::cli {

class ModelListCommands {
 public:
  /// Adds the rotators and rigs commands to `app`.
  explicit ModelListCommands(CLI::App& app);

  CLI::App* Rotators() const { return rotators_; }
  CLI::App* Rigs() const { return rigs_; }

  /// Writes the list asked for. Returns the exit status.
  int Run() const;

 private:
  CLI::App* rotators_;
  CLI::App* rigs_;
};

}  // namespace varnolt::cli
