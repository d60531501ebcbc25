// The Sun's direction at many instants from few of its positions: the
// earth's shadow is tested at every step of a satellite's track, and even
// with its daily nodes BodyAt's UTC-to-TT conversions cost microseconds.
#pragma once

#include <cstdint>

#include "ephemeris/utc_instant.h"

namespace varnolt {

/// A direction in the earth-fixed frame of geodesy.h (unit length).
struct EarthFixedDirection {
  double X, Y, Z;
};

/// Seconds between the instants the Sun is computed at.
inline constexpr std::int64_t kSunKnotSpacingS = 3600;

/// Keeps the Sun at two knots kSunKnotSpacingS apart around the last
/// instant asked for, in axes that turn with Greenwich mean sidereal time
/// 1982 (the earth-fixed axes turned back by it, nearly fixed among the
/// stars), and interpolates between them. The Sun moves about 1 degree a
/// day among the stars, so the chord between knots an hour apart strays
/// from its arc by at most 4e-6 degrees; the tests hold it within 5e-6
/// degrees of BodyAt. The hour before a leap second lasts 3601 s, and adds
/// the Sun's motion in one second there: within 1.2e-5 degrees.
class SunDirectionCache {
 public:
  /// The direction to the Sun's centre at `t`. Throws EphemerisError as
  /// BodyAt does.
  EarthFixedDirection At(UtcInstant t);

 private:
  struct Knot {
    double X, Y, Z;
  };
  Knot SiderealSun(std::int64_t knotSeconds) const;

  std::int64_t first_ = 0;  // seconds of the first knot; valid_ says whether it is set
  bool valid_ = false;
  Knot a_{}, b_{};
};

}  // namespace varnolt
