#include "ephemeris/body_position.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <string>

#include "ephemeris/ephemeris_error.h"

namespace varnolt {
namespace {

// The earth's rotation rate (radians per UT1 second), from the rate in
// ERFA's earth rotation angle.
constexpr double kEarthRotation = 2 * ERFA_DPI * 1.00273781191135448 / ERFA_DAYSEC;

constexpr double kMetresPerSecondPerAuPerDay = ERFA_DAU / ERFA_DAYSEC;

// ERFA's status +1 ("dubious year") is expected for every year leap seconds
// are not yet known for; only negative values are faults.
void Require(int status, UtcInstant t) {
  if (status < 0) {
    throw EphemerisError("ERFA cannot convert " + std::string(FormatInstant(t).View()));
  }
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Body> BodyFromName(std::string_view text) {
  const std::string_view word = Trimmed(text);
  if (SameIgnoringCase(word, "moon")) return Body::Moon;
  if (SameIgnoringCase(word, "sun")) return Body::Sun;
  return std::nullopt;
}

std::string_view BodyName(Body body) { return body == Body::Moon ? "moon" : "sun"; }

BodyState BodyAt(Body body, UtcInstant t) {
  if (t < kFirstBodyInstant || t > kLastBodyInstant) {
    throw EphemerisError("the Moon and the Sun are computed for 1900 to 2100, not for " +
                         std::string(FormatInstant(t).View()));
  }
  const CivilTime c = ToCivil(t);
  double utc1 = 0, utc2 = 0, tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0, ut11 = 0, ut12 = 0;
  const double seconds = c.Second + c.Millisecond / 1000.0;
  Require(eraDtf2d("UTC", c.Year, c.Month, c.Day, c.Hour, c.Minute, seconds, &utc1, &utc2), t);
  Require(eraUtctai(utc1, utc2, &tai1, &tai2), t);
  Require(eraTaitt(tai1, tai2, &tt1, &tt2), t);
  Require(eraUtcut1(utc1, utc2, 0.0, &ut11, &ut12), t);

  // Geocentric, celestial axes, au and au per day. TT stands in for TDB:
  // they differ by under 2 ms.
  double pv[2][3];
  if (body == Body::Moon) {
    eraMoon98(tt1, tt2, pv);
  } else {
    double earthHelio[2][3], earthBary[2][3];
    eraEpv00(tt1, tt2, earthHelio, earthBary);
    for (int i = 0; i < 2; ++i) {
      for (int k = 0; k < 3; ++k) pv[i][k] = -earthHelio[i][k];
    }
  }

  double c2t[3][3];
  eraC2t06a(tt1, tt2, ut11, ut12, 0.0, 0.0, c2t);
  double p[3], v[3];
  eraRxp(c2t, pv[0], p);
  eraRxp(c2t, pv[1], v);
  const double x = p[0] * ERFA_DAU, y = p[1] * ERFA_DAU, z = p[2] * ERFA_DAU;
  // The frame turns under the body: subtract the earth's rotation, ω × r.
  return {x,
          y,
          z,
          v[0] * kMetresPerSecondPerAuPerDay + kEarthRotation * y,
          v[1] * kMetresPerSecondPerAuPerDay - kEarthRotation * x,
          v[2] * kMetresPerSecondPerAuPerDay};
}

TGeoPosition SubPoint(const BodyState& s) {
  constexpr double kDegrees = 180 / ERFA_DPI;
  double xyz[3] = {s.X, s.Y, s.Z};
  double lon = 0, lat = 0, height = 0;
  // Fails only for the earth's centre or a malformed ellipsoid, never for a body.
  eraGc2gd(ERFA_WGS84, xyz, &lon, &lat, &height);
  return {lat * kDegrees, lon * kDegrees, height};
}

}  // namespace varnolt
