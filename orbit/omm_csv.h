// Reading element sets from CelesTrak's OMM CSV: a header row that names the
// columns, then one row per satellite. Unlike two-line sets, it carries
// catalogue numbers past 99999.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "orbit/element_set.h"

namespace varnolt::orbit {

/// Splits one CSV row into its cells; a cell may be quoted, with "" for a
/// quote inside.
std::vector<std::string> CsvCells(std::string_view row);

/// Where each column the model needs sits in a header row.
struct OmmColumns {
  int name, epoch, meanMotion, eccentricity, inclination, raan, argPerigee, meanAnomaly,
      catalogNumber, bstar, meanMotionDot, meanMotionDdot;
};

/// The columns of `header`, or why it is not an OMM header (a column
/// missing).
std::variant<OmmColumns, std::string> OmmHeader(std::string_view header);

/// One satellite's row, or why it cannot be read.
std::variant<ElementSet, std::string> ParseOmmRow(const OmmColumns& columns, std::string_view row);

}  // namespace varnolt::orbit
