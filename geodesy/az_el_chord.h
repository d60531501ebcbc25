// The azimuth, elevation and straight-line distance between two positions as
// numbers: the doubles the window's result text is rendered from.
#pragma once

#include "geodesy/geodesy.h"

namespace varnolt {

/// What CalcAzElDist renders, before any rounding to text.
struct AzElChord {
  bool HasAzimuth;      ///< false where the window shows "---.-"
  double AzimuthDeg;    ///< degrees clockwise from north, in [0, 360); 0 without an azimuth
  double ElevationDeg;  ///< degrees above home's horizon, in [-90, 90]
  double ChordM;        ///< straight-line distance (metres)
};

/// Azimuth, elevation and chord from home to remote: latitudes and longitudes
/// in degrees, heights in metres above the ellipsoid. Clears the fault flags
/// first. Throws FloatingPointError, delivering nothing, when the arithmetic
/// faults (an infinite input, points too far apart for a double).
AzElChord CalcAzElChord(double homeLat, double homeLon, double homeHeight, double remoteLat,
                        double remoteLon, double remoteHeight);

/// Home's share of CalcAzElChord: what is the same for every remote.
struct HomeShare {
  TGeoPosition Home;  ///< degrees, degrees, metres above the ellipsoid
  bool Ready;         ///< false: working it out faulted, and each remote starts over
  TEarthPoint Point;  ///< home's earth-centred point
  double CosG, SinG;  ///< the turn into home's frame
};

/// Home's share for the CalcAzElChord below. Never throws.
HomeShare ShareOfHome(double homeLat, double homeLon, double homeHeight);

/// CalcAzElChord from home's share worked out before: the same numbers bit
/// for bit, and the same faults, for a fraction of the time.
AzElChord CalcAzElChord(const HomeShare& home, double remoteLat, double remoteLon,
                        double remoteHeight);

/// The window's result text of `numbers`, as CalcAzElDist returns it.
ResultText AzElDistText(const AzElChord& numbers);

}  // namespace varnolt
