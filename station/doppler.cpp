/*
 * Computes the receive and transmit dials by adding a Doppler correction to a sked frequency.
 * DopplerDials takes corrections in hertz around one shared frequency, while SatelliteDials
 * derives them from range rate for separate downlink and uplink.
 */
#include "station/doppler.h"

#include <cmath>

#include "ephemeris/radio_path.h"

namespace varnolt {
namespace {

struct ModeName {
  DopplerMode Mode;
  std::string_view Name;
};

constexpr ModeName kNames[] = {{DopplerMode::kNone, "none"},
                               {DopplerMode::kFullDx, "full-dx"},
                               {DopplerMode::kConstantMoon, "constant-moon"},
                               {DopplerMode::kOwnEcho, "own-echo"},
                               {DopplerMode::kSatellite, "sat"}};

// Only the correction is rounded, so the dial keeps the sked's own offset from the step grid: a
// correction of 127 at a step of 50 adds 150. The step must not be zero.
double Corrected(double skedHz, double correctionHz, double stepHz) {
  return skedHz + std::round(correctionHz / stepHz) * stepHz;
}

}  // namespace

std::optional<DopplerMode> DopplerModeFromName(std::string_view name) {
  for (const ModeName& mode : kNames) {
    if (mode.Name == name) return mode.Mode;
  }
  return std::nullopt;
}

bool NeedsDx(DopplerMode mode) { return mode == DopplerMode::kFullDx; }

Dials DopplerDials(DopplerMode mode, double skedHz, double dxHz, double echoHz, double stepHz) {
  double rx = 0, tx = 0;
  switch (mode) {
    case DopplerMode::kNone:
      break;
    case DopplerMode::kFullDx:
      rx = dxHz;
      tx = -dxHz;
      break;
    case DopplerMode::kConstantMoon:
      rx = echoHz / 2;
      tx = -echoHz / 2;
      break;
    case DopplerMode::kOwnEcho:
      rx = echoHz;
      break;
    // Both corrections stay zero here; this mode's come from SatelliteDials.
    case DopplerMode::kSatellite:
      break;
  }
  return {Corrected(skedHz, rx, stepHz), Corrected(skedHz, tx, stepHz)};
}

Dials SatelliteDials(Sked sked, double rangeRateMS, double stepHz) {
  // Receding at 6000 m/s, a 435 MHz downlink arrives about 8706 Hz low, so RX goes down and TX
  // goes up.
  const double beta = rangeRateMS / kSpeedOfLight;
  return {Corrected(sked.DownHz, -sked.DownHz * beta, stepHz),
          Corrected(sked.UpHz, sked.UpHz * beta, stepHz)};
}

}  // namespace varnolt
