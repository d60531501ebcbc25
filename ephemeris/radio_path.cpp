#include "ephemeris/radio_path.h"

#include <cmath>

namespace varnolt {

double EchoDelayS(double distanceM) { return 2 * distanceM / kSpeedOfLight; }

double MoonPathLossDb(double distanceM) { return 40 * std::log10(distanceM / kMoonPerigeeM); }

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
