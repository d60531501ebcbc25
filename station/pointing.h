// Where to turn a rotator: the frame its limits are in, the choice among
// equivalent azimuths, and when a new command is worth sending. Plain
// functions of their arguments; no device is touched.
#pragma once

#include <cstdint>
#include <optional>

namespace varnolt {

/// A direction (degrees): azimuth clockwise from north, elevation above the
/// horizon.
struct AzEl {
  double AzDeg;
  double ElDeg;
  bool operator==(const AzEl&) const = default;
};

/// The positions a rotator accepts, in the rotator's frame (degrees). An
/// azimuth range wider than 360 degrees is an overlap, such as -180 to 540.
struct RotatorLimits {
  double MinAzDeg, MaxAzDeg;
  double MinElDeg, MaxElDeg;
};

/// How the mount sits. The rotator's frame is the sky's turned by the
/// offsets and, for a mount whose zero points south, by 180 degrees.
struct Mount {
  double AzOffsetDeg = 0;  ///< added to the azimuth (degrees)
  double ElOffsetDeg = 0;  ///< added to the elevation (degrees)
  bool SouthZero = false;  ///< azimuth 0 of the rotator points south
};

/// The refraction of the standard atmosphere (degrees) to add to a geometric
/// elevation (degrees) for the apparent one, by Bennett's formula solved for
/// the apparent elevation: within 0.1 arcminute of Saemundsson's from the
/// horizon up. Where the apparent elevation would be below -1 degree, where
/// the formula fails, it keeps its value there. Never throws.
double BennettRefractionDeg(double geometricElDeg);

/// The angle on the sky between two directions (degrees, [0, 180]).
double SkyAngleDeg(AzEl a, AzEl b);

/// `sky` in the rotator's frame: azimuth in [0, 360) before the limits
/// choose among its turns.
AzEl ToRotatorFrame(AzEl sky, const Mount& mount);

/// A position in the rotator's frame back on the sky, azimuth in [0, 360).
AzEl FromRotatorFrame(AzEl rotator, const Mount& mount);

/// Among `azDeg` and the azimuths a whole number of turns away, the one
/// within the limits nearest to `nearAzDeg`, the rotator's last known
/// azimuth; nothing when none lies within them. An overlapping rotator so
/// never turns a full circle as a target crosses its stop.
std::optional<double> ChooseAzimuth(double azDeg, const RotatorLimits& limits, double nearAzDeg);

/// The position to send for `rotator` (the rotator's frame, azimuth in any
/// turn), in hundredths of a degree, or nothing when it lies outside the
/// limits. Never throws.
std::optional<AzEl> PlaceWithinLimits(AzEl rotator, const RotatorLimits& limits, double nearAzDeg);

/// Positions go out in hundredths of a degree, so that a repeat is an exact
/// repeat and a limit holds for what is sent.
AzEl RoundToHundredths(AzEl position);

/// Where to aim at a target on the earth or in the air: its azimuth, and its
/// elevation but never below `minElDeg`.
AzEl HoldAboveMinimum(AzEl target, double minElDeg);

/// Whether the target has moved more than half the tolerance (degrees) on
/// the sky from the last aim sent; always, when nothing was sent yet.
bool NeedsNewAim(AzEl target, const std::optional<AzEl>& lastAim, double toleranceDeg);

/// The aim half a tolerance ahead of `now`, along the way to `later` (the
/// target a little later), so that the error swings from -tolerance/2 to
/// +tolerance/2 between commands instead of from 0 to tolerance. `now` when
/// the target stands still.
AzEl AimAhead(AzEl now, AzEl later, double toleranceDeg);

/// Whether a command may go out at `nowMs` (milliseconds): at most one per
/// `cycleMs`, and never the position sent last.
bool MaySend(const std::optional<std::int64_t>& lastSendMs, std::int64_t nowMs,
             std::int64_t cycleMs, const std::optional<AzEl>& lastSent, AzEl position);

}  // namespace varnolt
