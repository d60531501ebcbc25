/*
 * Holds the shared coordinates, zero at start, that box handlers write and calculations read.
 */
#include "ui/stored_values.h"

namespace varnolt {

double HomeLat = 0.0;
double HomeLon = 0.0;
double HomeHeight = 0.0;
double RemoteLat = 0.0;
double RemoteLon = 0.0;
double RemoteHeight = 0.0;
std::int32_t ValCode = 0;
ShortText<24> LocatorText;

}  // namespace varnolt
