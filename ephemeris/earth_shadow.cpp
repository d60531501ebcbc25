/*
 * Drops the point's part along the Sun's unit vector and compares what is left, squared, with the
 * shadow's radius.
 */
#include "ephemeris/earth_shadow.h"

namespace varnolt {

bool Sunlit(double x, double y, double z, const EarthFixedDirection& sun) {
  const double along = x * sun.X + y * sun.Y + z * sun.Z;
  if (along >= 0) return true;
  const double px = x - along * sun.X, py = y - along * sun.Y, pz = z - along * sun.Z;
  return px * px + py * py + pz * pz > kShadowRadiusM * kShadowRadiusM;
}

}  // namespace varnolt
