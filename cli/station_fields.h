// The fields of point's and follow's records.
#pragma once

#include <span>

#include "cli/fields.h"

namespace varnolt::cli {

/// time, target_az_deg, target_el_deg, sent_az_deg, sent_el_deg,
/// rotator_az_deg, rotator_el_deg, rx_hz, tx_hz, state: the defaults, in
/// this order.
std::span<const Field> StationFields();

/// All of StationFields, comma-separated.
std::string DefaultStationFieldNames();

}  // namespace varnolt::cli
