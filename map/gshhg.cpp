/*
 * Flattens a binned shoreline file into one list of points, with index lists telling where each
 * piece starts and which bin it came from. The reader goes from a bin to its segments and from a
 * segment to its points, turning stored offsets into degrees from BinCorner(). ShorelineFileFor()
 * picks a file by the map's radius and by what can be read.
 */
#include "map/gshhg.h"

#include <unistd.h>

#include <array>
#include <cmath>

#include "map/map_error.h"
#include "map/netcdf_file.h"

namespace varnolt::map {
namespace {

// A segment's word: points << 9 | level << 6 | exit << 3 | entry.
constexpr int kPointsShift = 9;
// Five points at level 2 pack as 5 << 9 | 2 << 6 = 2688; 2688 >> 9 gives back 5, and (2688 >> 6) &
// 7 = 42 & 7 gives 2.
constexpr int kLevelShift = 6;
constexpr int kLevelMask = 7;
// Antarctica's second copy, along the grounding line.
constexpr int kGroundingLineLevel = 6;
constexpr double kUnitsAcrossBin = 65535;

}  // namespace

GeoPoint BinCorner(const Shorelines& lines, int bin) {
  // With 20-degree bins, 18 across, bin 19 is row 1, column 1: its corner is at latitude 90 - 2 *
  // 20 = 50 and longitude 20.
  const int row = bin / lines.BinsAcross;
  const int column = bin % lines.BinsAcross;
  return {90 - (row + 1) * lines.BinSizeDeg, column * lines.BinSizeDeg};
}

Shorelines ReadShorelines(const std::string& path) {
  const NetcdfFile file(path);
  Shorelines lines{};
  lines.BinSizeDeg = file.ScalarInt("Bin_size_in_minutes") / 60.0;
  lines.BinsAcross = file.ScalarInt("N_bins_in_360_longitude_range");
  const auto firstSegment = file.Read<int>("Id_of_first_segment_in_a_bin");
  const auto binSegments = file.Read<short>("N_segments_in_a_bin");
  const auto info = file.Read<int>("Embedded_npts_levels_exit_entry_for_a_segment");
  const auto firstPoint = file.Read<int>("Id_of_first_point_in_a_segment");
  const auto dx = file.Read<unsigned short>("Relative_longitude_from_SW_corner_of_bin");
  const auto dy = file.Read<unsigned short>("Relative_latitude_from_SW_corner_of_bin");
  // The loops below index these arrays in pairs, and BinCorner() divides by BinsAcross.
  if (binSegments.size() != firstSegment.size() || firstPoint.size() != info.size() ||
      dx.size() != dy.size() || lines.BinsAcross <= 0 || lines.BinSizeDeg <= 0) {
    throw MapError("unexpected layout of " + path);
  }

  // The leading 0 keeps SegmentStarts one longer than SegmentBins, so the last piece has an end
  // too.
  lines.SegmentStarts.push_back(0);
  for (std::size_t bin = 0; bin < firstSegment.size(); ++bin) {
    const GeoPoint corner = BinCorner(lines, static_cast<int>(bin));
    for (int k = 0; k < binSegments[bin]; ++k) {
      const std::size_t segment = static_cast<std::size_t>(firstSegment[bin]) + k;
      if (segment >= info.size()) throw MapError("unexpected layout of " + path);
      const int word = info[segment];
      // Skipped before anything is appended, so the index lists stay in step.
      if (((word >> kLevelShift) & kLevelMask) == kGroundingLineLevel) continue;
      const std::size_t first = static_cast<std::size_t>(firstPoint[segment]);
      const std::size_t count = static_cast<std::size_t>(word >> kPointsShift);
      if (first + count > dx.size()) throw MapError("unexpected layout of " + path);
      for (std::size_t p = first; p < first + count; ++p) {
        lines.Points.push_back({corner.Lat + dy[p] / kUnitsAcrossBin * lines.BinSizeDeg,
                                corner.Lon + dx[p] / kUnitsAcrossBin * lines.BinSizeDeg});
      }
      lines.SegmentStarts.push_back(lines.Points.size());
      lines.SegmentBins.push_back(static_cast<int>(bin));
    }
  }
  return lines;
}

std::string ShorelineFileFor(double radiusM, const std::string& folder) {
  constexpr double kLowBelowM = 8e6;
  constexpr double kIntermediateBelowM = 2e6;
  constexpr std::array<char, 3> kDetails{'c', 'l', 'i'};
  const int wanted = radiusM < kIntermediateBelowM ? 2 : radiusM < kLowBelowM ? 1 : 0;
  std::array<int, 3> order{wanted, wanted - 1, wanted - 2};
  // Coarser first, then finer: a coarse map is quick, a fine one slow.
  for (int i = 0, n = 0; i < 3; ++i) {
    // Fills the slots that fell below 0 with finer details: wanted 1 turns {1, 0, -1} into {1, 0,
    // 2}, and wanted 0 turns {0, -1, -2} into {0, 1, 2}.
    if (order[i] < 0) order[i] = wanted + ++n;
  }
  for (const int detail : order) {
    const std::string path = folder + "/binned_GSHHS_" + kDetails[detail] + ".nc";
    if (access(path.c_str(), R_OK) == 0) return path;
  }
  return {};
}

}  // namespace varnolt::map
