// What the "Station..." dialog sets: the rotator, the radio and the
// operator's home, kept between runs.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "station/aim.h"
#include "station/device_address.h"
#include "station/doppler.h"
#include "station/pointing.h"

namespace varnolt {

/// The station as the operator set it up.
struct StationSettings {
  int RotatorModel = 0;  ///< Hamlib's model number; 0: no rotator
  QString RotatorPort;   ///< such as "127.0.0.1:4533" or "/dev/ttyUSB0"
  double AzOffsetDeg = 0;
  double ElOffsetDeg = 0;
  double ToleranceDeg = 2;  ///< (degrees) the pointing error allowed, ± half of it
  double MinElDeg = 0;      ///< (degrees) the lowest elevation to point at
  bool Refraction = false;
  bool Flip = false;       ///< the elevation reaches 180: a pass may go over the top
  bool ParkBelow = false;  ///< park while a body is below the minimum, instead of waiting
  bool SouthZero = false;  ///< the mount's azimuth 0 points south
  int RigModel = 0;        ///< Hamlib's model number; 0: no radio
  QString RigPort;
  DopplerMode Doppler = DopplerMode::kNone;
  double SkedMhz = 0;  ///< (MHz) the sked frequency
  int FreqStepHz = 1;  ///< (Hz) corrections and the dial's turns in whole steps of this
  /// The texts of Edit1 to Edit4 the window starts with; none: the built-in
  /// start texts.
  std::optional<std::array<QString, 4>> Home;
  bool operator==(const StationSettings&) const = default;
};

/// What was saved, or the defaults above.
StationSettings LoadStationSettings();

void SaveStationSettings(const StationSettings& settings);

DeviceAddress RotatorAddress(const StationSettings& settings);
DeviceAddress RigAddress(const StationSettings& settings);
Mount MountOf(const StationSettings& settings);
AimSettings AimingOf(const StationSettings& settings);

/// The sked frequency in whole hertz.
double SkedHz(const StationSettings& settings);

}  // namespace varnolt
