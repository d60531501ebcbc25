/*
 * Fills one Record from a line of input or from one locator argument. ComputePair settles home
 * first, then places the remote as a satellite, a body or a plain position, and computes from the
 * two what the Needs bits ask for. The order matters: looks at a body or satellite are taken from
 * record.Home, and the IARU distance uses the locators written just before it. A problem leaves a
 * message in record.Error and ends the work on that record, whose other fields may then still hold
 * values from an earlier line.
 */
#include "cli/pair_record.h"

#include <utility>

#include "cli/fields.h"
#include "cli/iaru_distance.h"
#include "cli/position.h"
#include "cli/satellite_at.h"
#include "cli/satellite_lookup.h"
#include "cli/satellite_name.h"
#include "ephemeris/body_look.h"
#include "ephemeris/ephemeris_error.h"
#include "fpenv/floating_point_error.h"
#include "geodesy/az_el_chord.h"
#include "geodesy/topocentric.h"
#include "locator/maidenhead.h"

namespace varnolt::cli {
namespace {

constexpr int kRecordLocatorLength = 6;

// On failure only the message is moved into the record; `position` and `asRead` keep what they
// held before.
bool TakeReading(PositionReading reading, TGeoPosition& position, PositionAsRead& asRead,
                 Record& record) {
  if (!reading.Ok) {
    record.Error = std::move(reading.Error);
    return false;
  }
  position = reading.Position;
  asRead = reading.AsRead;
  return true;
}

// The remote's sub-point and the body seen from home; false, with the
// message in the record, outside the years the bodies are computed for.
bool PlaceBody(Body body, const BodiesAt& bodies, Record& record, BodyLook& look) {
  try {
    const BodyState state = bodies.Get(body);
    record.Remote = SubPoint(state);
    look = LookAtBody(state, record.Home);
    return true;
  } catch (const EphemerisError& error) {
    record.Error = "remote \"";
    record.Error += BodyName(body);
    record.Error += "\": ";
    record.Error += error.what();
    return false;
  }
}

// The satellite `target` names, its sub-point and its look from home; false,
// with the message in the record, for one not loaded or one the model fails
// on at the instant.
bool PlaceSatellite(std::string_view target, const PairSettings& settings, Record& record,
                    BodyLook& look) {
  // The start of the message is written before anything can go wrong, so each failure below only
  // appends its reason. Success clears it again.
  record.Error = "remote \"";
  record.Error += target;
  record.Error += "\": ";
  if (settings.Satellites == nullptr) {
    record.Error += "a satellite needs --elements FILE";
    return false;
  }
  SatelliteName name;
  std::string error;
  // The name is looked up only if it could be read. Both calls get the same `error`, which
  // supplies the reason when there is no index.
  const std::optional<std::size_t> index =
      ReadSatelliteName(target, name, error)
          ? FindSatellite(settings.Satellites->Sets(), name, error)
          : std::nullopt;
  if (!index) {
    record.Error += error;
    return false;
  }
  const orbit::ElementSet& set = settings.Satellites->Sets()[*index];
  // The instant comes from settings.Bodies, so that pointer must be set for a satellite too.
  const UtcInstant t = settings.Bodies->Time();
  const SatelliteFix fix = SatelliteAt(set, settings.Satellites->Model(*index), t);
  // This comes before the check of fix.Error, so the age is passed on even when the model fails.
  settings.Satellites->WarnIfStale(*index, fix.AgeDays);
  if (fix.Error != orbit::Sgp4Error::None) {
    record.Error += SatelliteErrorText(fix.Error, t);
    return false;
  }
  record.Error.clear();
  // The record names the satellite by its number even if the line gave a name: catalog number
  // 25544 becomes "sat:25544". ComputePair also takes a non-empty RemoteSatellite as the sign of a
  // satellite.
  record.RemoteSatellite = "sat:" + std::to_string(set.catalogNumber);
  record.TleAgeDays = fix.AgeDays;
  record.Remote = SubPoint(fix.State);
  look = LookAtBody(fix.State, record.Home);
  return true;
}

// Positions in range always have a locator.
LocatorString LocatorOf(const TGeoPosition& position) {
  return WriteLocator(position.Lat, position.Lon, kRecordLocatorLength).Locator;
}

}  // namespace

void ComputePair(const BatchLine& line, const PairSettings& settings, Record& record,
                 const HomeShare* homeShare) {
  record.Error.clear();
  record.Label = line.Label;
  // A record is reused line after line: no text may outlive its line.
  record.HomeAsRead = {};
  record.RemoteAsRead = {};
  if (!line.Error.empty()) {
    record.Error = line.Error;
    return;
  }
  // A home given for all lines wins: line.Home is then not read at all.
  if (settings.Home != nullptr) {
    record.Home = *settings.Home;
    record.HomeAsRead = settings.HomeAsRead;
  } else if (!TakeReading(ReadStation(line.Home, "home", "home"), record.Home, record.HomeAsRead,
                          record)) {
    return;
  }
  // Both marks are set anew for each line. One left from an earlier line would make a plain
  // position count as aloft below.
  record.RemoteBody = BodyFromName(line.Remote);
  record.RemoteSatellite.clear();
  BodyLook look{};
  if (IsSatelliteTarget(line.Remote)) {
    if (!PlaceSatellite(line.Remote, settings, record, look)) return;
  } else if (record.RemoteBody) {
    if (!PlaceBody(*record.RemoteBody, *settings.Bodies, record, look)) return;
  } else if (!TakeReading(ReadPosition(line.Remote, "remote"), record.Remote, record.RemoteAsRead,
                          record)) {
    return;
  }

  const TGeoPosition& home = record.Home;
  const TGeoPosition& remote = record.Remote;
  // A body or a satellite has no locator and no path along the surface.
  const bool aloft = record.RemoteBody || !record.RemoteSatellite.empty();
  // The bits that make no sense aloft are masked out here, so the steps below need no tests of
  // their own: a moon line asking for kNeedShortPath and kNeedTopoAz keeps only kNeedTopoAz.
  const unsigned needs =
      aloft ? settings.Needs & ~(kNeedShortPath | kNeedLongPath | kNeedRemoteLocator | kNeedIaru)
            : settings.Needs;
  if (aloft) {
    // The window's numbers for a body: its own direction about home's
    // ellipsoid normal and its distance, not the sub-point's.
    record.Numbers = {true, look.AzimuthDeg, look.ElevationDeg, look.DistanceM};
  } else if (needs & kNeedAzElChord) {
    // A floating-point fault becomes the record's message, headed by the three fields it spoils,
    // and the path and locators are then not computed.
    try {
      record.Numbers = homeShare != nullptr
                           ? CalcAzElChord(*homeShare, remote.Lat, remote.Lon, remote.Height)
                           : CalcAzElChord(home.Lat, home.Lon, home.Height, remote.Lat, remote.Lon,
                                           remote.Height);
    } catch (const FloatingPointError& fault) {
      record.Error = "az_deg, el_deg, chord_m: ";
      record.Error += fault.what();
      return;
    }
  }
  // The long path comes from the same call as the short one, so kNeedLongPath has an effect only
  // together with kNeedShortPath.
  if (needs & kNeedShortPath) {
    record.Path =
        FindSurfacePath(home.Lat, home.Lon, remote.Lat, remote.Lon, needs & kNeedLongPath);
  }
  if (needs & kNeedTopoAz) {
    record.TopoAzDeg = aloft ? look.AzimuthDeg : TopocentricAzimuth(home, remote);
  }
  if (needs & kNeedHomeLocator) record.HomeLocator = LocatorOf(home);
  if (needs & kNeedRemoteLocator) record.RemoteLocator = LocatorOf(remote);
  // Both locators are read back from the record, so kNeedIaru must come with both locator bits;
  // otherwise the distance would rest on whatever the record held. As it runs between cells, two
  // homes in the same six-character cell give the same result.
  if (needs & kNeedIaru) {
    const LocatorCell a = ReadLocator(record.HomeLocator.View()).Cell;
    const LocatorCell b = ReadLocator(record.RemoteLocator.View()).Cell;
    record.QrbIaruKm = IaruDistanceKm(a.LatDeg, a.LonDeg, b.LatDeg, b.LonDeg);
  }
}

void ComputeLocator(std::string_view word, int length, Record& record) {
  record.Error.clear();
  if (StartsLikeLocator(word)) {
    const LocatorReading reading = ReadLocator(word);
    if (!reading.Ok) {
      record.Error = "locator \"";
      record.Error += word;
      record.Error += "\" is not a locator: ";
      record.Error += reading.Error.View();
      return;
    }
    record.Cell = reading.Cell;
    // The locator is written again from its cell at the length it was given in, so `length` plays
    // no part on this path.
    record.Locator = WriteLocator(reading.Cell.LatDeg, reading.Cell.LonDeg, reading.Length).Locator;
    return;
  }
  // With an empty field name the message starts at the part, as in: latitude "91" must lie between
  // -90 and 90.
  PositionReading reading = ReadPosition(word, "");
  if (!reading.Ok) {
    record.Error = std::move(reading.Error);
    return;
  }
  const TGeoPosition& position = reading.Position;
  record.Locator = WriteLocator(position.Lat, position.Lon, length).Locator;
  // The cell is read back from the finished locator, so it describes the square that holds the
  // position and not the position itself.
  record.Cell = ReadLocator(record.Locator.View()).Cell;
}

}  // namespace varnolt::cli
