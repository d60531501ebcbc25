/*
 * Keeps the station's settings in a QSettings store and turns them into the values the station
 * code takes. Loading and saving use the same keys, so a key changed in one must change in the
 * other. Loading starts from the defaults of StationSettings and mends values the window cannot
 * use. The small functions at the end each pick their part of the settings.
 */
#include "ui/station_settings.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace varnolt {
namespace {

constexpr double kHzPerMhz = 1e6;
// The first key also tells whether a home was saved at all, so it must be written whenever a home
// is.
constexpr std::array<const char*, 4> kHomeKeys = {"home/latitude", "home/longitude", "home/height",
                                                  "home/locator"};
// SaveStationSettings indexes this by the mode's numeric value, so the order must follow
// DopplerMode, and DopplerModeFromName must know the same names.
constexpr std::array<const char*, 4> kDopplerNames = {"none", "full-dx", "constant-moon",
                                                      "own-echo"};

// The file the map window keeps its geometry in, too.
QSettings Store() { return QSettings(QStringLiteral("varnolt"), QStringLiteral("varnolt")); }

DeviceAddress Address(int model, const QString& port) {
  return {model, port.trimmed().toStdString(), {}};
}

}  // namespace

StationSettings LoadStationSettings() {
  QSettings store = Store();
  // Puts the keys under "station/", apart from what else the shared file holds.
  store.beginGroup(QStringLiteral("station"));
  StationSettings s;
  // The default applies when the key is absent. Text that is no number converts to 0 here and in
  // the numeric fields below, not to the default.
  s.RotatorModel = store.value("rotator/model", s.RotatorModel).toInt();
  s.RotatorPort = store.value("rotator/port").toString();
  s.AzOffsetDeg = store.value("rotator/az_offset", s.AzOffsetDeg).toDouble();
  s.ElOffsetDeg = store.value("rotator/el_offset", s.ElOffsetDeg).toDouble();
  s.ToleranceDeg = store.value("rotator/tolerance", s.ToleranceDeg).toDouble();
  s.MinElDeg = store.value("rotator/min_el", s.MinElDeg).toDouble();
  s.Refraction = store.value("rotator/refraction", s.Refraction).toBool();
  s.Flip = store.value("rotator/flip", s.Flip).toBool();
  s.ParkBelow = store.value("rotator/park_below", s.ParkBelow).toBool();
  s.SouthZero = store.value("rotator/south_zero", s.SouthZero).toBool();
  s.RigModel = store.value("radio/model", s.RigModel).toInt();
  s.RigPort = store.value("radio/port").toString();
  // An unknown name counts as no Doppler correction.
  s.Doppler = DopplerModeFromName(store.value("radio/doppler", "none").toString().toStdString())
                  .value_or(DopplerMode::kNone);
  // The window tunes for the Moon only; a satellite's mode, written by hand,
  // is not one of the dialog's.
  if (s.Doppler == DopplerMode::kSatellite) s.Doppler = DopplerMode::kNone;
  s.SkedMhz = store.value("radio/sked_mhz", s.SkedMhz).toDouble();
  // A stored step of 0 or less becomes 1 Hz.
  s.FreqStepHz = std::max(store.value("radio/freq_step_hz", s.FreqStepHz).toInt(), 1);
  // Only the latitude's key is looked for; if another of the four is absent, its text is empty.
  if (store.contains(kHomeKeys[0])) {
    std::array<QString, 4> home;
    for (std::size_t i = 0; i < home.size(); ++i) home[i] = store.value(kHomeKeys[i]).toString();
    s.Home = home;
  }
  return s;
}

void SaveStationSettings(const StationSettings& s) {
  QSettings store = Store();
  store.beginGroup(QStringLiteral("station"));
  store.setValue("rotator/model", s.RotatorModel);
  store.setValue("rotator/port", s.RotatorPort);
  store.setValue("rotator/az_offset", s.AzOffsetDeg);
  store.setValue("rotator/el_offset", s.ElOffsetDeg);
  store.setValue("rotator/tolerance", s.ToleranceDeg);
  store.setValue("rotator/min_el", s.MinElDeg);
  store.setValue("rotator/refraction", s.Refraction);
  store.setValue("rotator/flip", s.Flip);
  store.setValue("rotator/park_below", s.ParkBelow);
  store.setValue("rotator/south_zero", s.SouthZero);
  store.setValue("radio/model", s.RigModel);
  store.setValue("radio/port", s.RigPort);
  // The mode must be one of the four named, as the index is not checked.
  store.setValue("radio/doppler", kDopplerNames[static_cast<std::size_t>(s.Doppler)]);
  store.setValue("radio/sked_mhz", s.SkedMhz);
  store.setValue("radio/freq_step_hz", s.FreqStepHz);
  for (std::size_t i = 0; i < kHomeKeys.size(); ++i) {
    if (s.Home) {
      store.setValue(kHomeKeys[i], (*s.Home)[i]);
    } else {
      // Without this, a home given up in the dialog would come back at the next load.
      store.remove(kHomeKeys[i]);
    }
  }
}

DeviceAddress RotatorAddress(const StationSettings& s) {
  return Address(s.RotatorModel, s.RotatorPort);
}

DeviceAddress RigAddress(const StationSettings& s) { return Address(s.RigModel, s.RigPort); }

Mount MountOf(const StationSettings& s) { return {s.AzOffsetDeg, s.ElOffsetDeg, s.SouthZero}; }

AimSettings AimingOf(const StationSettings& s) { return {s.MinElDeg, s.Refraction}; }

double SkedHz(const StationSettings& s) {
  // Rounding removes the binary error of the decimal input: 144.1 MHz gives exactly 144100000.
  return static_cast<double>(std::llround(s.SkedMhz * kHzPerMhz));
}

}  // namespace varnolt
