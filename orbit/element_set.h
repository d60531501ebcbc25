// One satellite's mean elements at their epoch, as an element set gives them.
#pragma once

#include <cstdint>
#include <string>

#include "orbit/julian_date.h"

namespace varnolt::orbit {

/// Mean elements in the units element sets write them.
struct ElementSet {
  std::string name;            ///< up to 24 characters; empty when the set has none
  std::int64_t catalogNumber;  ///< 1 to 999,999,999
  int epochYear;               ///< four digits
  int epochDayOfYear;          ///< 1 = January 1
  double epochDayFraction;     ///< [0, 1), kept apart so that it keeps its digits
  double meanMotionRevPerDay;  ///< Kozai mean motion (revolutions per day)
  double eccentricity;         ///< [0, 1)
  double inclinationDeg;       ///< degrees
  double raanDeg;              ///< right ascension of the ascending node (degrees)
  double argPerigeeDeg;        ///< argument of perigee (degrees)
  double meanAnomalyDeg;       ///< degrees
  double bstar;                ///< drag term (1 / earth radii)
  double meanMotionDot;        ///< first derivative / 2 (revolutions per day^2)
  double meanMotionDdot;       ///< second derivative / 6 (revolutions per day^3)
};

/// The epoch as a two-part Julian date (UTC).
JulianDateUtc EpochJulianDate(const ElementSet& set);

/// Minutes from the epoch to `t`, negative before it: the model's time.
double MinutesSinceEpoch(const ElementSet& set, JulianDateUtc t);

/// The epoch as days since 1949-12-31 00:00 UTC, the zero of SGP4's clock,
/// taken from the Julian date as the model's reference does: the rounding
/// moves deep-space orbits by up to 1e-5 km.
double EpochDaysSince1950(const ElementSet& set);

}  // namespace varnolt::orbit
