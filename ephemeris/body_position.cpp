#include "ephemeris/body_position.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "ephemeris/ephemeris_error.h"

namespace varnolt {
namespace {

// The earth's rotation rate (radians per UT1 second), from the rate in
// ERFA's earth rotation angle.
constexpr double kEarthRotation = 2 * ERFA_DPI * 1.00273781191135448 / ERFA_DAYSEC;

constexpr double kMetresPerSecondPerAuPerDay = ERFA_DAU / ERFA_DAYSEC;

// The slow parts of a position, ERFA's costliest (about 38 µs each): the
// celestial intermediate pole (X, Y) and the CIO locator s of IAU 2006/2000A
// precession-nutation, and the Earth of Epv00. They are computed at nodes
// kNodeDays of TT apart, counted from J2000, and interpolated between: X, Y
// and s linearly (nutation's shortest strong term, 13.7 days, bends them by
// under 0.01 arcseconds over a day), the Sun by a cubic through the positions
// and velocities at both nodes (under 100 m, 6e-10 of its distance). At a
// node both are ERFA's own.
constexpr double kNodeDays = 1.0;

struct PoleNode {
  double X, Y, S;
};

struct SunNode {
  double Pv[2][3];  // the Sun from the earth (au, au per day)
};

PoleNode ComputePole(std::int64_t node) {
  const double tt2 = static_cast<double>(node) * kNodeDays;
  double rbpn[3][3];
  eraPnm06a(ERFA_DJ00, tt2, rbpn);
  PoleNode n{};
  eraBpn2xy(rbpn, &n.X, &n.Y);
  n.S = eraS06(ERFA_DJ00, tt2, n.X, n.Y);
  return n;
}

SunNode ComputeSun(std::int64_t node) {
  double earthHelio[2][3], earthBary[2][3];
  eraEpv00(ERFA_DJ00, static_cast<double>(node) * kNodeDays, earthHelio, earthBary);
  SunNode n{};
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < 3; ++k) n.Pv[i][k] = -earthHelio[i][k];
  }
  return n;
}

// The nodes last used on this thread, by node number modulo its size: two
// neighbours never share a slot, and steps in a row reuse them. A node's
// values depend on its number alone, so results do not depend on what was
// asked before.
template <typename Node, Node (*Compute)(std::int64_t)>
class NodeMemo {
 public:
  const Node& At(std::int64_t node) {
    Slot& slot = slots_[static_cast<std::size_t>(node & 3)];
    if (!slot.Valid || slot.Number != node) slot = {node, true, Compute(node)};
    return slot.Value;
  }

 private:
  struct Slot {
    std::int64_t Number = 0;
    bool Valid = false;
    Node Value{};
  };
  Slot slots_[4];
};

thread_local NodeMemo<PoleNode, ComputePole> poles;
thread_local NodeMemo<SunNode, ComputeSun> suns;

// The Sun at fraction `w` of the way from `node` to the next.
void SunAt(std::int64_t node, double w, double pv[2][3]) {
  const SunNode& a = suns.At(node);
  if (w == 0) {
    std::memcpy(pv, a.Pv, sizeof a.Pv);
    return;
  }
  const SunNode& b = suns.At(node + 1);
  const double w2 = w * w, w3 = w2 * w;
  const double h00 = 2 * w3 - 3 * w2 + 1, h10 = w3 - 2 * w2 + w;
  const double h01 = -2 * w3 + 3 * w2, h11 = w3 - w2;
  const double d00 = 6 * w2 - 6 * w, d10 = 3 * w2 - 4 * w + 1;
  const double d01 = -6 * w2 + 6 * w, d11 = 3 * w2 - 2 * w;
  const double h = kNodeDays;
  for (int k = 0; k < 3; ++k) {
    const double p0 = a.Pv[0][k], v0 = a.Pv[1][k], p1 = b.Pv[0][k], v1 = b.Pv[1][k];
    pv[0][k] = h00 * p0 + h10 * h * v0 + h01 * p1 + h11 * h * v1;
    pv[1][k] = (d00 * p0 + d10 * h * v0 + d01 * p1 + d11 * h * v1) / h;
  }
}

// ERFA's eraC2t06a with the pole and s interpolated, the earth rotation
// angle and the TIO locator s' exact. No polar motion.
void CelestialToTerrestrial(std::int64_t node, double w, double tt1, double tt2, double ut11,
                            double ut12, double rc2t[3][3]) {
  PoleNode pole = poles.At(node);
  if (w != 0) {
    const PoleNode& b = poles.At(node + 1);
    pole = {pole.X + w * (b.X - pole.X), pole.Y + w * (b.Y - pole.Y), pole.S + w * (b.S - pole.S)};
  }
  double rc2i[3][3], rpom[3][3];
  eraC2ixys(pole.X, pole.Y, pole.S, rc2i);
  eraPom00(0.0, 0.0, eraSp00(tt1, tt2), rpom);
  eraC2tcio(rc2i, eraEra00(ut11, ut12), rpom, rc2t);
}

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

  const double daysSinceJ2000 = (tt1 - ERFA_DJ00) + tt2;
  const double first = std::floor(daysSinceJ2000 / kNodeDays);
  const double w = daysSinceJ2000 / kNodeDays - first;
  const auto node = static_cast<std::int64_t>(first);

  // Geocentric, celestial axes, au and au per day. TT stands in for TDB:
  // they differ by under 2 ms.
  double pv[2][3];
  if (body == Body::Moon) {
    eraMoon98(tt1, tt2, pv);
  } else {
    SunAt(node, w, pv);
  }

  double rc2t[3][3];
  CelestialToTerrestrial(node, w, tt1, tt2, ut11, ut12, rc2t);
  double p[3], v[3];
  eraRxp(rc2t, pv[0], p);
  eraRxp(rc2t, pv[1], v);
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
