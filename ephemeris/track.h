// Following a body over time from one station, or from two for a path by way
// of the body: one record per step, and the windows in which it is up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ephemeris/body_look.h"
#include "ephemeris/body_position.h"
#include "ephemeris/utc_instant.h"
#include "geodesy/geodesy.h"

namespace varnolt {

/// What to follow, from where.
struct TrackSetup {
  Body Target;
  TGeoPosition Home;               ///< degrees, degrees, metres above the ellipsoid
  std::optional<TGeoPosition> Dx;  ///< the other station, when there is one
  double MinElevationDeg = 0;      ///< degrees
  std::optional<double> FreqHz;    ///< the radio frequency (hertz), for the Doppler shifts
};

/// The body at one instant.
struct TrackRecord {
  UtcInstant Time;
  BodyLook Home;
  double EchoDelayS;                 ///< 2d/c from home (seconds)
  std::optional<double> PathLossDb;  ///< Moon only: MoonPathLossDb from home (decibels)
  std::optional<BodyLook> Dx;        ///< with a DX station
  std::optional<bool> Common;        ///< with a DX station: both elevations at or above the minimum
  std::optional<double> HomeDopplerHz;  ///< with a frequency: one way, −f·ṙ/c (hertz)
  std::optional<double> SelfDopplerHz;  ///< with a frequency: own echo, −2f·ṙ/c (hertz)
  std::optional<double> DxDopplerHz;  ///< with a frequency and DX: −f·(ṙ_home + ṙ_dx)/c (hertz)
  std::optional<double> EmeLossDb;    ///< Moon, with a frequency: home's own echo (decibels)
  std::optional<double> DxEmeLossDb;  ///< Moon, with a frequency and DX: home to DX (decibels)
};

/// An interval in which the elevation (with DX, the lower of the two) is at or
/// above the minimum. Elevations are of the geometric centre: the almanac's
/// rise (upper limb, with refraction) comes minutes earlier.
struct TrackWindow {
  UtcInstant Start;        ///< first instant of the scan at or above the minimum
  UtcInstant End;          ///< last instant of the scan at or above the minimum
  std::int64_t DurationS;  ///< End − Start (seconds)
  double MaxElevationDeg;  ///< highest elevation in the window, to the second (degrees)
};

/// The longest time between two elevations FindWindows compares (seconds).
inline constexpr std::int64_t kLongestWindowScanS = 300;

/// The record at `t`. Throws EphemerisError as BodyAt does.
TrackRecord TrackAt(const TrackSetup& setup, UtcInstant t);

/// The windows between `from` and `to`, on the instants `from`, `from` + 1 s,
/// ... up to `to` (a window open at either end is cut there). The elevation
/// is sampled every `stepS` seconds, but at most kLongestWindowScanS apart,
/// and at the end; each crossing of the minimum between samples is bisected
/// to the second, so a window that begins and ends between two samples is
/// missed. Throws EphemerisError when `to` is before `from`, when `stepS` is
/// not positive, or as BodyAt does.
std::vector<TrackWindow> FindWindows(const TrackSetup& setup, UtcInstant from, UtcInstant to,
                                     std::int64_t stepS);

/// FindWindows handing each window to `found` as soon as it ends, keeping
/// none, so that memory stays flat over any span. Stops when `found` returns
/// false. Throws as FindWindows does.
void ForEachWindow(const TrackSetup& setup, UtcInstant from, UtcInstant to, std::int64_t stepS,
                   const std::function<bool(const TrackWindow&)>& found);

}  // namespace varnolt
