// The options point and follow share: the target, home, the rotator and how
// the antenna is aimed, and their records' writer.
#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/record_writer.h"
#include "geodesy/geodesy.h"
#include "station/aim.h"
#include "station/device_address.h"
#include "station/pointing.h"

namespace varnolt::cli {

/// As given on the command line.
struct StationOptions {
  std::string Target, Home, Rotator, RotatorConf;
  std::vector<std::string> Elements;
  double AzOffsetDeg = 0, ElOffsetDeg = 0, ToleranceDeg = 2, MinElDeg = 0;
  bool Refraction = false, SouthZero = false, Verbose = false;
  std::string Format = "text", Fields;
  int Decimals = 1;
};

/// The options read and checked.
struct StationSetup {
  varnolt::Target Aimed;
  TGeoPosition Home;
  std::optional<DeviceAddress> Rotator;  ///< none without --rotator
  Mount Offsets;                         ///< SouthZero as asked; the open rotator may add its own
  AimSettings Aiming;
  double ToleranceDeg;
  std::unique_ptr<RecordWriter> Writer;
};

/// Adds TARGET, HOME and the station's options to `command`; --rotator is
/// required with `needsRotator`.
void AddStationOptions(CLI::App& command, StationOptions& options, bool needsRotator);

/// Reads `options` into `setup`. Returns false, after saying why on standard
/// error, for anything that cannot be used: a usage error.
bool ReadStationOptions(const StationOptions& options, StationSetup& setup);

/// The device `text` names, given by `option`, with the Hamlib settings
/// `conf`, given by `confOption`, into `device`. Returns false, after saying
/// why on standard error, when either cannot be read.
bool ReadDeviceOptions(const std::string& text, const char* option, const std::string& conf,
                       const char* confOption, DeviceAddress& device);

/// What --help says about the fields and the rotator's frame.
extern const char kStationFieldsHelp[];

}  // namespace varnolt::cli
