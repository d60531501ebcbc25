/*
 * Evaluates closed formulas on distances, range rates and a frequency, keeping no state between
 * calls. Path losses need positive distances and a positive frequency, since they take logarithms.
 */
#include "ephemeris/radio_path.h"

#include <cmath>
#include <numbers>

namespace varnolt {

double EchoDelayS(double distanceM) { return 2 * distanceM / kSpeedOfLight; }

// Power falls with the fourth power of distance over the two ways, hence 40: a tenth farther than
// the reference adds about 1.66 dB, and closer gives a negative value.
double MoonPathLossDb(double distanceM) { return 40 * std::log10(distanceM / kMoonPerigeeM); }

double EmePathLossDb(double freqHz, double sendM, double receiveM) {
  constexpr double kFourPi = 4 * std::numbers::pi;
  constexpr double kCrossSectionM2 =
      kMoonReflectivity * std::numbers::pi * kMoonRadiusM * kMoonRadiusM;
  const double wavelengthM = kSpeedOfLight / freqHz;
  return 10 * std::log10(kFourPi * kFourPi * kFourPi * sendM * sendM * receiveM * receiveM /
                         (wavelengthM * wavelengthM * kCrossSectionM2));
}

double OneWayDopplerHz(double freqHz, double rangeRateMS) {
  return -freqHz * rangeRateMS / kSpeedOfLight;
}

double SelfEchoDopplerHz(double freqHz, double rangeRateMS) {
  return -2 * freqHz * rangeRateMS / kSpeedOfLight;
}

double DxEchoDopplerHz(double freqHz, double homeRangeRateMS, double dxRangeRateMS) {
  return -freqHz * (homeRangeRateMS + dxRangeRateMS) / kSpeedOfLight;
}

}  // namespace varnolt
