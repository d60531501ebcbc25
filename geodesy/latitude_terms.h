// The part of an earth-centred point that depends on the latitude alone.
//
// CalcAzElDist needs the remote point twice, once as given and once turned
// about the polar axis into home's meridian. Turning changes only the
// longitude, so the costly latitude terms (five wide trigonometric calls) are
// computed once and shared; both points come out exactly as GeoToEarthPoint
// makes them.
#pragma once

#include "geodesy/geodesy.h"

namespace varnolt {

struct LatitudeTerms {
  double Lat;  ///< radians
  double Radius, CosPsi, SinPsi, CosLat, SinLat;
};

/// The latitude terms of a geodetic latitude in degrees.
LatitudeTerms TermsOfLatitude(double latDegrees);

/// GeoToEarthPoint of the position at the latitude of `terms`.
TEarthPoint EarthPointAt(const LatitudeTerms& terms, double lonDegrees, double height);

/// The cosine and sine of home's geocentric latitude, negated: the turn of
/// RotateToHomeFrame, the same for every remote.
struct HomeTurn {
  double CosG, SinG;
};

/// The turn for home's geodetic latitude in degrees.
HomeTurn TurnOfHome(double homeLat);

/// TurnOfHome from home's own latitude terms, bit for bit and four wide
/// calls sooner: the turn's latitude is home's negated, and the wide tangent,
/// arc tangent and sine are odd and the cosine even to the last bit.
HomeTurn TurnOf(const LatitudeTerms& home);

/// RotateToHomeFrame with the remote latitude given by its terms and home's
/// turn worked out before.
TEarthVector RotateToHomeFrame(const LatitudeTerms& remote, double remoteLon, double remoteHeight,
                               double homeLon, const HomeTurn& turn, double remoteRadius);

}  // namespace varnolt
