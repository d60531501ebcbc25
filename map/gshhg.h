// GSHHG shorelines as GMT ships them: binned NetCDF files of crude, low and
// intermediate detail.
//
// The earth is cut into square bins numbered row by row from the north pole
// and eastwards from longitude 0. Each bin holds pieces of shoreline whose
// points are stored as 0 to 65535 across the bin's size from its south-west
// corner, so a piece ends where it meets a bin's edge and the next bin's
// piece goes on from there.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "map/geo_point.h"

namespace varnolt::map {

/// Every shoreline piece of a file, points of all pieces one after another.
struct Shorelines {
  double BinSizeDeg;                       ///< a bin's side (degrees)
  int BinsAcross;                          ///< bins in 360 degrees of longitude
  std::vector<GeoPoint> Points;            ///< longitudes in [0, 360]
  std::vector<std::size_t> SegmentStarts;  ///< piece i is [Starts[i], Starts[i + 1])
  std::vector<int> SegmentBins;            ///< the bin of each piece
};

/// Reads every piece of shoreline, lake shore and island of a binned GSHHS
/// file. Antarctica, stored once along its ice front and once along its
/// grounding line, is read once: along the ice front, as GMT draws it by
/// default. Throws MapError, naming the file, when it cannot be read.
Shorelines ReadShorelines(const std::string& path);

/// The south-west corner of bin `bin` (degrees; longitude in [0, 360)).
GeoPoint BinCorner(const Shorelines& lines, int bin);

/// Where Debian's gmt-gshhg-low installs the files.
inline constexpr char kShorelineFolder[] = "/usr/share/gmt-gshhg";

/// The file that suits a map of `radiusM` (metres from home to its edge):
/// crude for most of the earth, low from 8,000 km and intermediate below
/// 2,000 km; when that file is missing, the next coarser one, then the next
/// finer one. Empty when `folder` holds none of them.
std::string ShorelineFileFor(double radiusM, const std::string& folder);

}  // namespace varnolt::map
