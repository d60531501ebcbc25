// Between the rotator's frame, where Hamlib checks the limits, and the
// numbers rot_set_position takes and rot_get_position gives. Hamlib adds its
// own offsets to what it is given and then, with south_zero, moves the
// azimuth half a turn into [0, 360); it undoes both when it reads.
#pragma once

#include "station/pointing.h"

namespace varnolt {

/// Hamlib's own frame settings of an open rotator, client and daemon
/// together: each is applied once, on one side.
struct HamlibFrame {
  double AzOffsetDeg = 0;
  double ElOffsetDeg = 0;
  bool SouthZero = false;
};

/// What rot_set_position must be given to put the rotator at `rotator` (the
/// limits' frame, azimuth in any turn).
AzEl ToHamlib(AzEl rotator, const HamlibFrame& frame);

/// The rotator's frame of what rot_get_position gave. Hamlib's south_zero
/// folds the azimuth into one turn; the turn nearest `nearAzDeg` is taken.
AzEl FromHamlib(AzEl reported, const HamlibFrame& frame, double nearAzDeg);

}  // namespace varnolt
