/*
 * Declares the command line options that point and follow share and turns the parsed text into a
 * StationSetup. AddStationOptions binds the options to a StationOptions before parsing; afterwards
 * ReadStationOptions builds the record writer, the target, home and the optional rotator from it,
 * then checks the numeric ranges. ReadTarget reduces the kinds of target to one Target value,
 * where a satellite becomes a function that computes its state at an instant. Each reader says
 * what is wrong through Complain and returns false, which ends the reading at the first error.
 */
#include "cli/station_options.h"

#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>

#include "cli/output.h"
#include "cli/position.h"
#include "cli/satellite_at.h"
#include "cli/satellite_catalog.h"
#include "cli/satellite_lookup.h"
#include "cli/satellite_name.h"
#include "cli/station_fields.h"
#include "ephemeris/body_position.h"
#include "ephemeris/ephemeris_error.h"

namespace varnolt::cli {

const char kStationFieldsHelp[] =
    "TARGET is a position, a locator, moon, sun or sat:NUMBER or sat:NAME (a satellite of the "
    "--elements files, as for pair); HOME a position on the earth. A position is "
    "LAT,LON[,HEIGHT] or a locator[,HEIGHT], as for pair.\n\n"
    "The antenna is aimed at the target's geometric direction about home's ellipsoid normal "
    "(as topo_az_deg and track give it), plus --az-offset and --el-offset. A station on the "
    "earth, nearly always below the horizon, is aimed at its azimuth and at --min-el; a body "
    "below --min-el is waited for at the azimuth where it next rises to it (searched 7 days "
    "ahead, every 10 minutes; a satellite every 30 seconds, so a pass shorter than that may be "
    "missed). The azimuth sent is the one of its turns within the rotator's "
    "limits (read from the device, or from the network daemon) nearest to the rotator, so an "
    "overlapping rotator does not turn a full circle past its stop.\n\n"
    "Fields (csv and jsonl, in this order): time, target_az_deg, target_el_deg (the target, "
    "geometric), sent_az_deg, sent_el_deg (the position sent, in the rotator's frame: offsets "
    "and south zero applied, the azimuth in the turn chosen; null when nothing was sent), "
    "rotator_az_deg, rotator_el_deg (the rotator as last read, in its frame), rx_hz, tx_hz "
    "(the radio's; null without one), state.\n\n";

namespace {

// The keys must match the names IsMember allows for --format: ReadStationOptions looks them up
// with at(), which throws for a name not in the map.
const std::map<std::string, Format> kFormats = {
    {"text", Format::kText}, {"csv", Format::kCsv}, {"jsonl", Format::kJsonl}};

// A satellite of the --elements files, its model shared with the target's
// look; a failure of the model is an EphemerisError at that instant.
bool ReadSatellite(const StationOptions& options, Target& target) {
  // Checked before the name and the files, so a missing --elements is reported as such and not as
  // an unknown satellite.
  if (options.Elements.empty()) {
    Complain("TARGET " + options.Target + " needs --elements FILE");
    return false;
  }
  SatelliteName name;
  std::string messages, error;
  if (!ReadSatelliteName(options.Target, name, error)) {
    Complain("TARGET " + options.Target + ": " + error);
    return false;
  }
  // Shared, because the function stored in `target` outlives this call; it holds a copy of this
  // pointer, which keeps the sets and models alive as long as it or a copy of it exists.
  auto catalog = std::make_shared<SatelliteCatalog>();
  const bool loaded = catalog->Load(options.Elements, messages, error);
  // Written before the result is looked at, so what Load has to say is shown when it fails too.
  WriteAll(STDERR_FILENO, messages);
  if (!loaded) {
    Complain(error);
    return false;
  }
  const std::optional<std::size_t> index = FindSatellite(catalog->Sets(), name, error);
  if (!index) {
    Complain(error);
    return false;
  }
  // There is no body here and the position is a filler; the function gives the state. It captures
  // the index by value, as `index` is local to this call.
  target = {std::nullopt, {0, 0, 0}, [catalog, i = *index](UtcInstant t) {
              const SatelliteFix fix = SatelliteAt(catalog->Sets()[i], catalog->Model(i), t);
              if (fix.Error != orbit::Sgp4Error::None) {
                throw EphemerisError(SatelliteErrorText(fix.Error, t));
              }
              catalog->WarnIfStale(i, fix.AgeDays);
              return fix.State;
            }};
  return true;
}

// Tries the forms in a fixed order: satellite, body name, then position or locator. Whatever the
// first two do not claim goes to ReadPosition, so a misspelt moon is judged as a position.
bool ReadTarget(const StationOptions& options, Target& target) {
  const std::string& text = options.Target;
  if (IsSatelliteTarget(text)) return ReadSatellite(options, target);
  if (const std::optional<Body> body = BodyFromName(text)) {
    target = {*body, {0, 0, 0}};
    return true;
  }
  const PositionReading reading = ReadPosition(text, "target");
  if (!reading.Ok) {
    Complain(reading.Error);
    return false;
  }
  target = {std::nullopt, reading.Position};
  return true;
}

// Returns `ok` itself, so checks can be chained with && and stop after the first complaint.
bool Check(bool ok, const char* message) {
  if (!ok) Complain(message);
  return ok;
}

}  // namespace

// CLI11 writes into the fields of `options` during parsing, so `options` must outlive it; an
// option not given leaves the default there. TARGET and HOME have no dashes and are positional,
// filled in the order they are added here.
void AddStationOptions(CLI::App& command, StationOptions& options, bool needsRotator) {
  command.add_option("TARGET", options.Target, "a position, a locator, moon, sun or sat:N")
      ->required();
  command.add_option("--elements", options.Elements,
                     "element sets (two- or three-line, or OMM CSV) for a sat: TARGET; "
                     "repeatable");
  command.add_option("HOME", options.Home, "home position")->required();
  command
      .add_option("--rotator", options.Rotator,
                  "the rotator: MODEL:PORT, such as 2:127.0.0.1:4533 for rotctld or "
                  "603:/dev/ttyUSB0 (varnolt-cli rotators lists the models)")
      ->required(needsRotator);
  command.add_option("--rotator-conf", options.RotatorConf,
                     "Hamlib settings of the rotator: key=value,... such as serial_speed=9600");
  command.add_option("--az-offset", options.AzOffsetDeg,
                     "added to the azimuth sent (degrees, default 0), to calibrate the mount");
  command.add_option("--el-offset", options.ElOffsetDeg,
                     "added to the elevation sent (degrees, default 0)");
  command.add_flag("--refraction", options.Refraction,
                   "raise the elevation by the standard atmosphere's refraction (Bennett's "
                   "formula). Off by default: radio refraction depends on the humidity");
  command.add_flag("--south-zero", options.SouthZero, "the rotator's azimuth 0 points south");
  command.add_option("--tolerance", options.ToleranceDeg,
                     "pointing tolerance (degrees, default 2): the antenna is kept within half "
                     "of it");
  command.add_option("--min-el", options.MinElDeg,
                     "the lowest elevation to point at (degrees, default 0)");
  command.add_flag("--verbose", options.Verbose, "let Hamlib write its debug text to stderr");
  command.add_option("--format", options.Format, "text, csv or jsonl (default text)")
      ->check(CLI::IsMember({"text", "csv", "jsonl"}));
  command.add_option("--fields", options.Fields, "exactly these fields, in this order: a,b,c");
  command.add_option("-p,--precision", options.Decimals, "decimals of the text format (1 to 12)")
      ->check(CLI::Range(1, 12));
}

bool ReadDeviceOptions(const std::string& text, const char* option, const std::string& conf,
                       const char* confOption, DeviceAddress& device) {
  const DeviceReading reading = ReadDevice(text, option);
  if (!reading.Ok) {
    Complain(reading.Error);
    return false;
  }
  // Assigned before the settings are read, since ReadDeviceConf is given the Conf of this device;
  // when that fails, `device` is already changed.
  device = reading.Device;
  std::string error;
  if (!ReadDeviceConf(conf, confOption, device.Conf, error)) {
    Complain(error);
    return false;
  }
  return true;
}

// On failure `setup` may be partly filled, so use it only after true. The numeric ranges come
// last: with both a bad target and a bad tolerance, the target is the one reported.
bool ReadStationOptions(const StationOptions& options, StationSetup& setup) {
  FieldSelection selection;
  std::string error;
  // An empty --fields means the default list, so both cases go through the same selection.
  if (!SelectFields(StationFields(),
                    options.Fields.empty() ? DefaultStationFieldNames() : options.Fields, selection,
                    error)) {
    Complain(error);
    return false;
  }
  setup.Writer = std::make_unique<RecordWriter>(kFormats.at(options.Format),
                                                std::move(selection.Fields), options.Decimals);
  if (!ReadTarget(options, setup.Aimed)) return false;
  const PositionReading home = ReadStation(options.Home, "home", "home");
  if (!home.Ok) {
    Complain(home.Error);
    return false;
  }
  setup.Home = home.Position;
  if (!options.Rotator.empty()) {
    setup.Rotator.emplace();
    if (!ReadDeviceOptions(options.Rotator, "--rotator", options.RotatorConf, "--rotator-conf",
                           *setup.Rotator)) {
      return false;
    }
  }
  setup.Offsets = {options.AzOffsetDeg, options.ElOffsetDeg, options.SouthZero};
  setup.Aiming = {options.MinElDeg, options.Refraction};
  setup.ToleranceDeg = options.ToleranceDeg;
  // A NaN fails every one of these tests, as ordered comparisons with it are false. The limits
  // themselves are allowed, except 0 for the tolerance: 90 passes, 0 does not.
  return Check(std::isfinite(options.AzOffsetDeg) && std::abs(options.AzOffsetDeg) <= 360,
               "--az-offset must lie between -360 and 360 degrees") &&
         Check(std::isfinite(options.ElOffsetDeg) && std::abs(options.ElOffsetDeg) <= 90,
               "--el-offset must lie between -90 and 90 degrees") &&
         Check(options.ToleranceDeg > 0 && options.ToleranceDeg <= 90,
               "--tolerance must be more than 0 and at most 90 degrees") &&
         Check(options.MinElDeg >= -90 && options.MinElDeg <= 90,
               "--min-el must lie between -90 and 90 degrees");
}

}  // namespace varnolt::cli
