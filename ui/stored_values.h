// The numbers behind the coordinate boxes, kept for the whole run.
#pragma once

#include <cstdint>

#include "numtext/short_text.h"

namespace varnolt {

extern double HomeLat;       ///< degrees, north positive; Edit1
extern double HomeLon;       ///< degrees, east positive; Edit2
extern double HomeHeight;    ///< metres above the ellipsoid; Edit3
extern double RemoteLat;     ///< Edit5
extern double RemoteLon;     ///< Edit6
extern double RemoteHeight;  ///< Edit7

/// Error position of the last box read (0: the text was a number).
extern std::int32_t ValCode;

/// The text a locator box last wrote into a coordinate box; long enough for
/// the shortest text of any double, as the precise locators write them.
extern ShortText<24> LocatorText;

}  // namespace varnolt
