/*
 * Defines the output columns of each kind of record as constant tables, whose rows pair a name and
 * its Needs bits with a function that reads the value from a filled Record. The default-name
 * functions turn a table, or a fixed text list, into a comma-separated list. SelectFields turns
 * such a list back into pointers to rows and joins their Needs. Table order is therefore also the
 * default column order wherever the list is built from the table.
 */
#include "cli/fields.h"

#include <algorithm>
#include <optional>

#include "numtext/shortest_text.h"

namespace varnolt::cli {
namespace {

// The helpers from here on fill the slot that belongs to their kind and leave the others zero or
// empty: the second for integers and bools, the third for numbers, the fourth for text.
constexpr FieldValue Null() { return {FieldValue::Kind::kNull, 0, 0, {}}; }
constexpr FieldValue Integer(long long value) { return {FieldValue::Kind::kInteger, value, 0, {}}; }
constexpr FieldValue Number(double value) { return {FieldValue::Kind::kNumber, 0, value, {}}; }
// A coordinate read from a word, with the word's text where to_chars would
// write the same.
FieldValue Coordinate(double value, const NumberAsRead& asRead) {
  // Unlike Number, this fills the text slot beside the value.
  return {FieldValue::Kind::kNumber, 0, value, ShortestTextAsRead(asRead.Text, asRead.Read)};
}
constexpr FieldValue Text(std::string_view value) { return {FieldValue::Kind::kText, 0, 0, value}; }
// Errors get a kind of their own, apart from ordinary text; an empty message means there was no
// error and gives null.
constexpr FieldValue MessageOrNull(std::string_view value) {
  return value.empty() ? Null() : FieldValue{FieldValue::Kind::kMessage, 0, 0, value};
}
constexpr FieldValue TextOrNull(std::string_view value) {
  return value.empty() ? Null() : Text(value);
}
constexpr FieldValue Bool(bool value) { return {FieldValue::Kind::kBool, value ? 1 : 0, 0, {}}; }
template <typename T>
constexpr FieldValue NumberOrNull(const std::optional<T>& value) {
  // The value is tested before it is read, so an optional that was never filled gives null and not
  // a stale or zero number.
  return value ? Number(*value) : Null();
}
// Null for a body or a satellite: it has no locator, and no path along the
// surface leads to it.
constexpr FieldValue OnEarth(const Record& r, FieldValue value) {
  // The caller has already built `value` when this test runs, so its source must be readable even
  // for a body or a satellite. A value behind an optional needs its own test first.
  return r.RemoteBody || !r.RemoteSatellite.empty() ? Null() : value;
}
FieldValue RemoteBody(const Record& r) {
  // The body is tried first, then the satellite's name; for an ordinary position both are absent
  // and the result is null.
  if (r.RemoteBody) return Text(BodyName(*r.RemoteBody));
  return TextOrNull(r.RemoteSatellite);
}

using enum TextForm;

constexpr unsigned kSurface = kNeedShortPath;
// Choosing a long-path column asks for the short path as well.
constexpr unsigned kLong = kNeedShortPath | kNeedLongPath;
// The locator bits are part of this set, so qrb_iaru_km asks for both locators even when neither
// locator column is chosen.
constexpr unsigned kIaru = kNeedHomeLocator | kNeedRemoteLocator | kNeedIaru;

// The rows every command's records start with.
constexpr Field kLine{"line",       "line", kPlain,
                      kNeedNothing, true,   [](const Record& r) { return Integer(r.Line); }};
// Status is derived from Error, the same member the error column shows, so the two columns cannot
// disagree.
constexpr Field kStatus{
    "status",     "status", kPlain,
    kNeedNothing, true,     [](const Record& r) { return Text(r.Error.empty() ? "ok" : "error"); }};
constexpr Field kError{"error", "error",
                       kPlain,  kNeedNothing,
                       true,    [](const Record& r) { return MessageOrNull(r.Error); }};

// The row order is the column order of the default list for output other than text. Surface values
// go through OnEarth and turn null for a body or satellite, while azimuth, elevation and chord
// stay. The azimuth is null when HasAzimuth is false, and the element age is null unless the
// remote is a satellite.
constexpr Field kPairFields[] = {
    kLine,
    {"label", "label", kPlain, kNeedNothing, true,
     [](const Record& r) { return TextOrNull(r.Label); }},
    kStatus,
    kError,
    {"home_lat_deg", "home_lat", kCoordinate, kNeedNothing, false,
     [](const Record& r) { return Coordinate(r.Home.Lat, r.HomeAsRead.Lat); }},
    {"home_lon_deg", "home_lon", kCoordinate, kNeedNothing, false,
     [](const Record& r) { return Coordinate(r.Home.Lon, r.HomeAsRead.Lon); }},
    {"home_height_m", "home_height", kMetres, kNeedNothing, false,
     [](const Record& r) { return Coordinate(r.Home.Height, r.HomeAsRead.Height); }},
    {"home_locator", "home", kPlain, kNeedHomeLocator, false,
     [](const Record& r) { return Text(r.HomeLocator.View()); }},
    {"remote_lat_deg", "remote_lat", kCoordinate, kNeedNothing, false,
     [](const Record& r) { return Coordinate(r.Remote.Lat, r.RemoteAsRead.Lat); }},
    {"remote_lon_deg", "remote_lon", kCoordinate, kNeedNothing, false,
     [](const Record& r) { return Coordinate(r.Remote.Lon, r.RemoteAsRead.Lon); }},
    {"remote_height_m", "remote_height", kMetres, kNeedNothing, false,
     [](const Record& r) { return Coordinate(r.Remote.Height, r.RemoteAsRead.Height); }},
    {"remote_locator", "remote", kPlain, kNeedRemoteLocator, false,
     [](const Record& r) { return OnEarth(r, Text(r.RemoteLocator.View())); }},
    {"az_deg", "az", kWindowAzimuth, kNeedAzElChord, false,
     [](const Record& r) { return r.Numbers.HasAzimuth ? Number(r.Numbers.AzimuthDeg) : Null(); }},
    {"el_deg", "el", kWindowElevation, kNeedAzElChord, false,
     [](const Record& r) { return Number(r.Numbers.ElevationDeg); }},
    {"chord_m", "dist", kWindowDistance, kNeedAzElChord, false,
     [](const Record& r) { return Number(r.Numbers.ChordM); }},
    {"gc_az_deg", "gc_az", kAzimuth, kSurface, false,
     [](const Record& r) { return OnEarth(r, Number(r.Path.GcAzDeg)); }},
    {"gc_dist_m", "gc_dist", kKm, kSurface, false,
     [](const Record& r) { return OnEarth(r, Number(r.Path.GcDistM)); }},
    {"lp_az_deg", "lp_az", kAzimuth, kLong, false,
     [](const Record& r) { return OnEarth(r, Number(r.Path.LpAzDeg)); }},
    {"lp_dist_m", "lp_dist", kKm, kLong, false,
     [](const Record& r) { return OnEarth(r, Number(r.Path.LpDistM)); }},
    {"lp_exact", "lp_exact", kPlain, kLong, false,
     [](const Record& r) { return OnEarth(r, Bool(r.Path.LpExact)); }},
    {"qrb_iaru_km", "qrb_iaru", kWholeKm, kIaru, false,
     [](const Record& r) { return OnEarth(r, Integer(r.QrbIaruKm)); }},
    {"topo_az_deg", "topo_az", kAzimuth, kNeedTopoAz, false,
     [](const Record& r) { return Number(r.TopoAzDeg); }},
    {"remote_body", "remote", kPlain, kNeedNothing, false, RemoteBody},
    {"tle_age_days", "tle_age", kDays, kNeedElements, false,
     [](const Record& r) { return r.RemoteSatellite.empty() ? Null() : Number(r.TleAgeDays); }},
};

// Coordinates here use Number, as there is no as-read text to hand on as in the pair table.
constexpr Field kLocatorFields[] = {
    kLine,
    kStatus,
    kError,
    {"locator", "locator", kPlain, kNeedNothing, false,
     [](const Record& r) { return Text(r.Locator.View()); }},
    {"lat_deg", "lat", kCoordinate, kNeedNothing, false,
     [](const Record& r) { return Number(r.Cell.LatDeg); }},
    {"lon_deg", "lon", kCoordinate, kNeedNothing, false,
     [](const Record& r) { return Number(r.Cell.LonDeg); }},
    {"lat_size_deg", "lat_size", kDegrees, kNeedNothing, false,
     [](const Record& r) { return Number(r.Cell.LatSizeDeg); }},
    {"lon_size_deg", "lon_size", kDegrees, kNeedNothing, false,
     [](const Record& r) { return Number(r.Cell.LonSizeDeg); }},
};

// Columns with this set drop out of the default list when either the DX or the frequency is
// absent.
constexpr unsigned kDxFreq = kNeedDx | kNeedFreq;
// Marks columns that the default lists for the Moon and the Sun leave out; kNeedBody does the
// reverse for satellites.
constexpr unsigned kSat = kNeedSatellite;

// Null but for a satellite's step.
constexpr FieldValue OfSatellite(const Record& r, FieldValue value) {
  // As in OnEarth, `value` is built before the test, so the members passed in must be readable on
  // any step.
  return r.Satellite ? value : Null();
}

// A column can be chosen by name even where the defaults omit it, so the functions must cope with
// the other kind of target: the echo delay is null for a satellite, and the satellite columns are
// null for a body. Dx and Common are optional and are tested before being read. The status and
// error rows are written out here and not taken from kStatus and kError because they carry kSat,
// which keeps them out of the default list for the Moon and the Sun.
constexpr Field kTrackFields[] = {
    {"time", "time", kPlain, kNeedNothing, true,
     [](const Record& r) { return Text(r.Time.View()); }},
    {"home_az_deg", "home_az", kAzimuth, kNeedNothing, false,
     [](const Record& r) { return Number(r.Track.Home.AzimuthDeg); }},
    {"home_el_deg", "home_el", kAngle, kNeedNothing, false,
     [](const Record& r) { return Number(r.Track.Home.ElevationDeg); }},
    {"home_dist_m", "home_dist", kKm, kNeedNothing, false,
     [](const Record& r) { return Number(r.Track.Home.DistanceM); }},
    {"home_range_rate_m_s", "home_range_rate", kMetresPerSecond, kNeedNothing, false,
     [](const Record& r) { return Number(r.Track.Home.RangeRateMS); }},
    {"echo_delay_s", "echo_delay", kSeconds, kNeedBody, false,
     [](const Record& r) { return r.Satellite ? Null() : Number(r.Track.EchoDelayS); }},
    {"path_loss_db", "path_loss", kDecibels, kNeedBody, false,
     [](const Record& r) { return NumberOrNull(r.Track.PathLossDb); }},
    {"dx_az_deg", "dx_az", kAzimuth, kNeedDx, false,
     [](const Record& r) { return r.Track.Dx ? Number(r.Track.Dx->AzimuthDeg) : Null(); }},
    {"dx_el_deg", "dx_el", kAngle, kNeedDx, false,
     [](const Record& r) { return r.Track.Dx ? Number(r.Track.Dx->ElevationDeg) : Null(); }},
    {"dx_dist_m", "dx_dist", kKm, kNeedDx, false,
     [](const Record& r) { return r.Track.Dx ? Number(r.Track.Dx->DistanceM) : Null(); }},
    {"dx_range_rate_m_s", "dx_range_rate", kMetresPerSecond, kNeedDx, false,
     [](const Record& r) { return r.Track.Dx ? Number(r.Track.Dx->RangeRateMS) : Null(); }},
    {"common", "common", kPlain, kNeedDx, false,
     [](const Record& r) { return r.Track.Common ? Bool(*r.Track.Common) : Null(); }},
    {"home_doppler_hz", "home_doppler", kHertz, kNeedFreq, false,
     [](const Record& r) { return NumberOrNull(r.Track.HomeDopplerHz); }},
    {"self_doppler_hz", "self_doppler", kHertz, kNeedFreq | kNeedBody, false,
     [](const Record& r) { return NumberOrNull(r.Track.SelfDopplerHz); }},
    {"dx_doppler_hz", "dx_doppler", kHertz, kDxFreq | kNeedBody, false,
     [](const Record& r) { return NumberOrNull(r.Track.DxDopplerHz); }},
    {"eme_loss_db", "eme_loss", kDecibels, kNeedFreq | kNeedBody, false,
     [](const Record& r) { return NumberOrNull(r.Track.EmeLossDb); }},
    {"dx_eme_loss_db", "dx_eme_loss", kDecibels, kDxFreq | kNeedBody, false,
     [](const Record& r) { return NumberOrNull(r.Track.DxEmeLossDb); }},
    {"sat_lat_deg", "sat_lat", kCoordinate, kSat, false,
     [](const Record& r) { return OfSatellite(r, Number(r.SatellitePoint.Lat)); }},
    {"sat_lon_deg", "sat_lon", kCoordinate, kSat, false,
     [](const Record& r) { return OfSatellite(r, Number(r.SatellitePoint.Lon)); }},
    {"sat_height_m", "sat_height", kKm, kSat, false,
     [](const Record& r) { return OfSatellite(r, Number(r.SatellitePoint.Height)); }},
    {"sunlit", "sunlit", kPlain, kSat, false,
     [](const Record& r) { return OfSatellite(r, Bool(r.Sunlit)); }},
    {"tle_age_days", "tle_age", kDays, kSat, true,
     [](const Record& r) { return OfSatellite(r, Number(r.TleAgeDays)); }},
    {"status", "status", kPlain, kSat, true,
     [](const Record& r) { return Text(r.Error.empty() ? "ok" : "error"); }},
    {"error", "error", kPlain, kSat, true, [](const Record& r) { return MessageOrNull(r.Error); }},
};

// The first four columns serve all targets; the rest carry kSat. The rise and set azimuths and the
// time of the highest point may be absent, which gives null.
constexpr Field kWindowFields[] = {
    {"start", "start", kPlain, kNeedNothing, false,
     [](const Record& r) { return Text(r.WindowStart.View()); }},
    {"end", "end", kPlain, kNeedNothing, false,
     [](const Record& r) { return Text(r.WindowEnd.View()); }},
    {"duration_s", "duration", kWholeSeconds, kNeedNothing, false,
     [](const Record& r) { return Integer(r.Window.DurationS); }},
    {"max_el_deg", "max_el", kAngle, kNeedNothing, false,
     [](const Record& r) { return Number(r.Window.MaxElevationDeg); }},
    {"aos_az_deg", "aos_az", kAzimuth, kSat, false,
     [](const Record& r) { return NumberOrNull(r.AosAzDeg); }},
    {"los_az_deg", "los_az", kAzimuth, kSat, false,
     [](const Record& r) { return NumberOrNull(r.LosAzDeg); }},
    {"max_el_time", "max_el_time", kPlain, kSat, false,
     [](const Record& r) { return TextOrNull(r.MaxElevationTime.View()); }},
    {"target", "target", kPlain, kSat, true, [](const Record& r) { return TextOrNull(r.Target); }},
    {"sat_name", "sat_name", kPlain, kSat, true,
     [](const Record& r) { return TextOrNull(r.SatName); }},
    {"status", "status", kPlain, kSat, true,
     [](const Record& r) { return Text(r.Error.empty() ? "ok" : "error"); }},
    {"error", "error", kPlain, kSat, true, [](const Record& r) { return MessageOrNull(r.Error); }},
};

// These rows are the same constants that the pair and locator tables use, so the shared columns
// keep their names and values.
constexpr Field kArgumentErrorFields[] = {kLine, kStatus, kError};

// The names of `table`'s fields, leaving out those that need any of `without`.
std::string JoinNames(std::span<const Field> table, unsigned without = kNeedNothing) {
  std::string names;
  for (const Field& field : table) {
    // One shared bit is enough to drop a field: dx_doppler_hz needs a DX, a frequency and a body,
    // and goes if `without` holds any of them. Keeping everything by default relies on
    // kNeedNothing having no bit set.
    if ((field.Needs & without) != 0) continue;
    if (!names.empty()) names += ',';
    names += field.Name;
  }
  return names;
}

}  // namespace

// The tables have static storage, so these spans, and the row pointers SelectFields takes from
// them, stay valid for the whole run.
std::span<const Field> PairFields() { return kPairFields; }

std::span<const Field> LocatorFields() { return kLocatorFields; }

std::span<const Field> TrackFields() { return kTrackFields; }

std::span<const Field> WindowFields() { return kWindowFields; }

std::span<const Field> ArgumentErrorFields() { return kArgumentErrorFields; }

bool SelectFields(std::span<const Field> table, std::string_view names, FieldSelection& selection,
                  std::string& error) {
  // Earlier contents are discarded at once. After a failure the selection holds the fields
  // accepted before the bad name, so it is meaningful only when the result is true.
  selection = {};
  // An empty list gets its own message here. An empty name further on, as in "az_deg,", matches no
  // row and is reported as an unknown field.
  if (names.empty()) {
    error = "the list is empty; the fields are " + JoinNames(table);
    return false;
  }
  while (true) {
    const std::size_t comma = names.find(',');
    // Without a comma the count is npos, which takes all that is left. Names must match exactly: a
    // blank after a comma becomes part of the name.
    const std::string_view name = names.substr(0, comma);
    const Field* found = nullptr;
    for (const Field& field : table) {
      if (field.Name == name) found = &field;
    }
    if (found == nullptr) {
      error = "unknown field \"";
      error += name;
      error += "\"; the fields are ";
      error += JoinNames(table);
      return false;
    }
    // A second column of the same name would be ambiguous in csv and invalid in json.
    if (std::find(selection.Fields.begin(), selection.Fields.end(), found) !=
        selection.Fields.end()) {
      error = "field \"";
      error += name;
      error += "\" is named twice";
      return false;
    }
    // Fields are kept in the order they were named, not in table order.
    selection.Fields.push_back(found);
    // The union lets fields with the same need ask for it once: gc_az_deg and gc_dist_m together
    // set just kNeedShortPath.
    selection.Needs |= found->Needs;
    // This must come before the prefix is removed: npos + 1 wraps to 0, so the last name would
    // stay and be reported as named twice.
    if (comma == std::string_view::npos) return true;
    names.remove_prefix(comma + 1);
  }
}

std::string DefaultPairFieldNames(bool text, bool iaru, bool elements) {
  if (!text) {
    // With `iaru` true and `elements` false, `without` is kNeedElements and tle_age_days is the
    // one column left out.
    return JoinNames(kPairFields,
                     (iaru ? kNeedNothing : kNeedIaru) | (elements ? kNeedNothing : kNeedElements));
  }
  // This list is kept by hand, so a new row in kPairFields does not appear in it. Its names must
  // exist in that table, or SelectFields rejects the list. The adjacent pieces join into one
  // string: "gc_dist_" and "m," make "gc_dist_m,".
  std::string names =
      "line,error,home_locator,remote_locator,remote_body,az_deg,el_deg,chord_m,gc_az_deg,gc_dist_"
      "m,"
      "lp_az_deg,lp_dist_m,lp_exact";
  if (iaru) names += ",qrb_iaru_km";
  if (elements) names += ",tle_age_days";
  // Label last: it may hold blanks.
  names += ",topo_az_deg,label";
  return names;
}

std::string DefaultLocatorFieldNames(bool text) {
  // The text list is the table's without status; like the pair list, it must be changed by hand
  // when a row is added or renamed.
  return text ? "line,error,locator,lat_deg,lon_deg,lat_size_deg,lon_size_deg"
              : JoinNames(kLocatorFields);
}

std::string DefaultTrackFieldNames(bool dx, bool freq) {
  // With a frequency but no DX, home_doppler_hz, self_doppler_hz and eme_loss_db stay, while the
  // DX angles, `common`, dx_doppler_hz and dx_eme_loss_db go.
  return JoinNames(kTrackFields, kNeedSatellite | (dx ? kNeedNothing : kNeedDx) |
                                     (freq ? kNeedNothing : kNeedFreq));
}

std::string DefaultSatelliteTrackFieldNames(bool dx, bool freq) {
  // Here kNeedBody is excluded in place of kNeedSatellite. Of the columns that need a frequency,
  // home_doppler_hz alone can remain, since the others also need a body.
  return JoinNames(kTrackFields,
                   kNeedBody | (dx ? kNeedNothing : kNeedDx) | (freq ? kNeedNothing : kNeedFreq));
}

// Leaves start, end, duration_s and max_el_deg, the rows without kSat.
std::string DefaultWindowFieldNames() { return JoinNames(kWindowFields, kNeedSatellite); }

std::string DefaultSatelliteWindowFieldNames() { return JoinNames(kWindowFields); }

std::string DefaultArgumentErrorFieldNames(bool text) {
  // Both names exist in the pair and locator tables too, so this short list starts like their text
  // defaults.
  return text ? "line,error" : JoinNames(kArgumentErrorFields);
}

}  // namespace varnolt::cli
