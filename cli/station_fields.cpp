/*
 * Defines the columns of a station record as one table, each row pairing its names and text form
 * with a function that reads the value out of a Record. The same table serves field selection and
 * the default list, so a row added here appears in both, at its place in the table. Values that
 * may be absent go through Az, El or HertzOrNull, which turn an empty optional into a null field
 * instead of a zero.
 */
#include "cli/station_fields.h"

#include <cmath>

namespace varnolt::cli {
namespace {

constexpr FieldValue Null() { return {FieldValue::Kind::kNull, 0, 0, {}}; }
constexpr FieldValue Number(double value) { return {FieldValue::Kind::kNumber, 0, value, {}}; }
constexpr FieldValue Text(std::string_view value) { return {FieldValue::Kind::kText, 0, 0, value}; }
// Dials are set in whole hertz.
FieldValue HertzOrNull(const std::optional<double>& value) {
  // Halves round away from zero: 144300000.5 gives 144300001.
  return value ? FieldValue{FieldValue::Kind::kInteger, std::llround(*value), 0, {}} : Null();
}
// Sent and Rotator are there whole or not at all, so their azimuth and elevation are null
// together.
constexpr FieldValue Az(const std::optional<AzEl>& value) {
  return value ? Number(value->AzDeg) : Null();
}
constexpr FieldValue El(const std::optional<AzEl>& value) {
  return value ? Number(value->ElDeg) : Null();
}

using enum TextForm;

constexpr Field kStationFields[] = {
    {"time", "time", kPlain, kNeedNothing, false,
     [](const Record& r) { return Text(r.Station.Time.View()); }},
    {"target_az_deg", "target_az", kAngle, kNeedNothing, false,
     [](const Record& r) { return Number(r.Station.Target.AzDeg); }},
    {"target_el_deg", "target_el", kAngle, kNeedNothing, false,
     [](const Record& r) { return Number(r.Station.Target.ElDeg); }},
    {"sent_az_deg", "sent_az", kAngle, kNeedNothing, false,
     [](const Record& r) { return Az(r.Station.Sent); }},
    {"sent_el_deg", "sent_el", kAngle, kNeedNothing, false,
     [](const Record& r) { return El(r.Station.Sent); }},
    {"rotator_az_deg", "rotator_az", kAngle, kNeedNothing, false,
     [](const Record& r) { return Az(r.Station.Rotator); }},
    {"rotator_el_deg", "rotator_el", kAngle, kNeedNothing, false,
     [](const Record& r) { return El(r.Station.Rotator); }},
    {"rx_hz", "rx_hz", kPlain, kNeedNothing, false,
     [](const Record& r) { return HertzOrNull(r.Station.RxHz); }},
    {"tx_hz", "tx_hz", kPlain, kNeedNothing, false,
     [](const Record& r) { return HertzOrNull(r.Station.TxHz); }},
    {"state", "state", kPlain, kNeedNothing, false,
     [](const Record& r) { return Text(r.Station.State); }},
};

}  // namespace

std::span<const Field> StationFields() { return kStationFields; }

std::string DefaultStationFieldNames() {
  std::string names;
  for (const Field& field : kStationFields) {
    // The comma goes before every name but the first, so the list does not end in one.
    if (!names.empty()) names += ',';
    names += field.Name;
  }
  return names;
}

}  // namespace varnolt::cli
