// The fields a record can be written with: one table row per field, with how
// each is shown and what must be computed for it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/record.h"

namespace varnolt::cli {

/// What a field needs computed; a selection computes the union of its fields'.
enum Need : unsigned {
  kNeedNothing = 0,
  kNeedAzElChord = 1u << 0,      ///< CalcAzElChord
  kNeedShortPath = 1u << 1,      ///< the geodesic
  kNeedLongPath = 1u << 2,       ///< the long geodesic, or its estimate
  kNeedHomeLocator = 1u << 3,    ///< home's 6-character locator
  kNeedRemoteLocator = 1u << 4,  ///< the remote's
  kNeedIaru = 1u << 5,           ///< both locators' IARU distance
  kNeedTopoAz = 1u << 6,         ///< the azimuth about home's ellipsoid normal
  kNeedDx = 1u << 7,             ///< track: a DX station; in the defaults only with one
  kNeedFreq = 1u << 8,           ///< track: a frequency; in the defaults only with one
  kNeedElements = 1u << 9,       ///< pair, batch: in the defaults only with --elements
  kNeedSatellite = 1u << 10,     ///< track: in the defaults only for a satellite
  kNeedBody = 1u << 11,          ///< track: in the defaults only for the Moon and the Sun
};

/// One value of a record: null, an integer, a truth value, a number, a text
/// or a message (a text that may quote input, written with its control
/// characters escaped in every format).
struct FieldValue {
  enum class Kind { kNull, kInteger, kBool, kNumber, kText, kMessage } Kind;
  long long Integer;  ///< also a truth value's: 0 or 1
  double Number;
  std::string_view Text;  ///< also a number's as to_chars writes it, where known
};

/// How the text format shows a value.
enum class TextForm {
  kPlain,            ///< as csv writes it
  kWindowAzimuth,    ///< exactly as the window shows it, "---.-" for none
  kWindowElevation,  ///< exactly as the window shows it
  kWindowDistance,   ///< the chord in km exactly as the window shows it
  kAngle,            ///< degrees with the chosen decimals and "°"
  kAzimuth,          ///< as kAngle, but 0 for what rounds to 360
  kKm,               ///< metres shown as km with the chosen decimals
  kCoordinate,       ///< degrees with at least 4 decimals and "°"
  kDegrees,          ///< degrees as csv writes them, with "°"
  kMetres,           ///< metres as csv writes them, with " m"
  kWholeKm,          ///< an integer with " km"
  kSeconds,          ///< seconds with at least 3 decimals and " s"
  kWholeSeconds,     ///< an integer with " s"
  kMetresPerSecond,  ///< with the chosen decimals and " m/s"
  kDecibels,         ///< with the chosen decimals and " dB"
  kHertz,            ///< with the chosen decimals and " Hz"
  kDays,             ///< with the chosen decimals and " d"
};

/// A row of a field table.
struct Field {
  std::string_view Name;      ///< the csv header and the json key
  std::string_view TextName;  ///< the text format's name
  TextForm Text;
  unsigned Needs;  ///< Need bits
  bool InErrors;   ///< shown in error records too; else null there
  FieldValue (*Get)(const Record&);
};

/// The fields of `pair` and `batch`, in their default order.
std::span<const Field> PairFields();

/// The fields of `locator`, in their default order.
std::span<const Field> LocatorFields();

/// The fields of `track`'s steps, in their default order.
std::span<const Field> TrackFields();

/// The fields of `track --windows`, in their default order.
std::span<const Field> WindowFields();

/// The fields of the error records `track` writes for a bad BODY, HOME or DX
/// instead of its steps: line, status, error.
std::span<const Field> ArgumentErrorFields();

/// The chosen fields, in order, and what they need.
struct FieldSelection {
  std::vector<const Field*> Fields;
  unsigned Needs = kNeedNothing;
};

/// The fields of `table` named in `names` ("a,b,c"), each at most once.
/// Returns false, saying why in `error`, for an empty list, an unknown name
/// (listing the known ones) or a name given twice. An accepted list is
/// exactly its fields' names joined with commas.
bool SelectFields(std::span<const Field> table, std::string_view names, FieldSelection& selection,
                  std::string& error);

/// The comma-separated names the program writes when --fields is not given.
/// `text` for the text format, `iaru` with --iaru, `elements` with --elements.
std::string DefaultPairFieldNames(bool text, bool iaru, bool elements = false);
std::string DefaultLocatorFieldNames(bool text);
/// `dx` with a DX station, `freq` with a frequency.
std::string DefaultTrackFieldNames(bool dx, bool freq);
/// The same for a satellite: its own fields, without the bodies' radio path.
std::string DefaultSatelliteTrackFieldNames(bool dx, bool freq);
std::string DefaultWindowFieldNames();
/// The same for a satellite's passes.
std::string DefaultSatelliteWindowFieldNames();
std::string DefaultArgumentErrorFieldNames(bool text);

}  // namespace varnolt::cli
