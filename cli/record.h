// One output record: what a batch line, the pair, a locator argument or a
// step of a track gave.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/position.h"
#include "cli/station_step.h"
#include "ephemeris/body_position.h"
#include "ephemeris/track.h"
#include "ephemeris/utc_instant.h"
#include "geodesy/az_el_chord.h"
#include "geodesy/geodesy.h"
#include "locator/maidenhead.h"
#include "surface/surface_path.h"

namespace varnolt::cli {

/// Everything a field may show. Only what the chosen fields need is
/// computed; the rest keeps stale values that no field reads.
struct Record {
  long long Line = 0;      ///< the input line or the argument's number, from 1
  std::string_view Label;  ///< empty: none
  std::string Error;       ///< empty: the record is good

  // The pair commands'.
  TGeoPosition Home{0, 0, 0}, Remote{0, 0, 0};  ///< a body's remote is its sub-point
  PositionAsRead HomeAsRead, RemoteAsRead;      ///< their numbers as read, where read
  std::optional<Body> RemoteBody;               ///< the remote when it is the Moon or the Sun
  std::string RemoteSatellite;                  ///< "sat:NUMBER" when the remote is a satellite
  double TleAgeDays = 0;  ///< a satellite's instant minus its elements' epoch (days)
  LocatorString HomeLocator, RemoteLocator;  ///< 6 characters
  AzElChord Numbers{false, 0, 0, 0};
  SurfacePath Path{0, 0, 0, 0, false};
  int QrbIaruKm = 0;
  double TopoAzDeg = 0;  ///< about home's ellipsoid normal (degrees)

  // The locator command's.
  LocatorString Locator;
  LocatorCell Cell{0, 0, 0, 0};

  // The track command's: a step, or a window with --windows.
  TrackRecord Track{};
  InstantText Time;  ///< Track.Time as text
  TrackWindow Window{};
  InstantText WindowStart, WindowEnd;

  // point's and follow's.
  StationStep Station{};

  // A satellite's step of a track (TleAgeDays above too).
  bool Satellite = false;  ///< the step is a satellite's, even one the model failed at
  TGeoPosition SatellitePoint{0, 0, 0};  ///< the point under it and its height
  bool Sunlit = false;

  // A satellite's pass with --windows.
  std::optional<double> AosAzDeg, LosAzDeg;  ///< none where the span cuts the pass
  InstantText MaxElevationTime;
  std::string Target;        ///< "sat:NUMBER"
  std::string_view SatName;  ///< empty: the set has none
};

}  // namespace varnolt::cli
