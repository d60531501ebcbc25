// The records of the pair commands (pair, batch) and of the locator command.
#pragma once

#include <string_view>

#include "cli/batch_line.h"
#include "cli/bodies_at.h"
#include "cli/position.h"
#include "cli/record.h"
#include "cli/satellite_catalog.h"
#include "geodesy/az_el_chord.h"
#include "geodesy/geodesy.h"

namespace varnolt::cli {

/// What every pair record shares.
struct PairSettings {
  const TGeoPosition* Home;  ///< the position given for all lines, or nullptr
  unsigned Needs;            ///< Need bits: only these are computed
  const BodiesAt* Bodies;    ///< where "moon" and "sun" stand as remotes, and when
  const SatelliteCatalog* Satellites = nullptr;  ///< the satellites of --elements, if given
  PositionAsRead HomeAsRead{};                   ///< Home's numbers as read
};

/// Fills `record` (all but Line) from a line that has a record: reads both
/// positions and computes what `settings.Needs` asks for. A remote "moon" or
/// "sun" (any case) stands at its sub-point, and has no locator, surface path
/// or IARU distance; its azimuth, elevation and chord are the body's own as
/// the window shows them (LookAtBody from home), and so is its topocentric
/// azimuth. A remote "sat:NUMBER" or "sat:NAME" is a satellite of
/// `settings.Satellites` at Bodies->Time(), seen the same way, with its
/// elements' age. A problem leaves its message in record.Error. `homeShare`,
/// when given, is ShareOfHome of settings.Home, for a faster CalcAzElChord
/// with the same results. Never throws.
void ComputePair(const BatchLine& line, const PairSettings& settings, Record& record,
                 const HomeShare* homeShare = nullptr);

/// Fills `record` (all but Line) from one argument of the locator command: a
/// locator gives its own cell; a position gives the cell of the locator of
/// `length` characters (2, 4, 6, 8 or 10) holding it. Never throws.
void ComputeLocator(std::string_view word, int length, Record& record);

}  // namespace varnolt::cli
