#include "station/hamlib_frame.h"

#include <cmath>

namespace varnolt {

AzEl ToHamlib(AzEl rotator, const HamlibFrame& frame) {
  double az = rotator.AzDeg;
  // Hamlib maps x to x - 180 from 180 up and to x + 180 below; this is the
  // x it maps to az, for an azimuth in any turn.
  if (frame.SouthZero) az += az >= 0 ? 180 : -180;
  return {az - frame.AzOffsetDeg, rotator.ElDeg - frame.ElOffsetDeg};
}

AzEl FromHamlib(AzEl reported, const HamlibFrame& frame, double nearAzDeg) {
  double az = reported.AzDeg + frame.AzOffsetDeg;
  if (frame.SouthZero) {
    az += 180;
    az += 360 * std::round((nearAzDeg - az) / 360);
  }
  return {az, reported.ElDeg + frame.ElOffsetDeg};
}

}  // namespace varnolt
