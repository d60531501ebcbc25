/*
 * Computes a satellite's position and velocity from its element set with the SGP4 model. InitSgp4
 * converts the units and derives the coefficients once; PropagateSgp4 then takes the model as
 * const and works out each instant from the epoch, not from an earlier result. Orbits with long
 * periods also go through the deep-space functions, both at initialisation and at each instant.
 * Inside, lengths are in earth radii and times in minutes, and only the final step turns them into
 * kilometres and kilometres per second. Failures are returned as error codes with a zeroed state.
 */
#include "orbit/sgp4.h"

#include <cmath>
#include <numbers>

#include "orbit/deep_space.h"
#include "orbit/wgs72.h"

namespace varnolt::orbit {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kTwoThirds = 2.0 / 3.0;
// Below this, 1 + cos(i) is taken as this, so that retrograde equatorial
// orbits do not divide by zero.
constexpr double kTinyOnePlusCos = 1.5e-12;

// Used at initialisation and again in PropagateSgp4 for deep-space orbits, whose inclination
// changes with time.
double LongPeriodLcof(double sinI, double cosI) {
  const double onePlusCos = std::fabs(cosI + 1.0) > kTinyOnePlusCos ? 1.0 + cosI : kTinyOnePlusCos;
  return -0.25 * (wgs72::kJ3 / wgs72::kJ2) * sinI * (3.0 + 5.0 * cosI) / onePlusCos;
}

// Recovers the Brouwer mean motion from the Kozai one that element sets
// carry, and sets the secular and drag coefficients.
void InitNearEarth(Sgp4Model& m, double noKozai) {
  const double xke = wgs72::Xke();
  const double j2 = wgs72::kJ2;
  const double re = wgs72::kEarthRadiusKm;

  const double eccsq = m.ecco * m.ecco;
  const double omeosq = 1.0 - eccsq;
  const double rteosq = std::sqrt(omeosq);
  const double cosio = std::cos(m.inclo);
  const double cosio2 = cosio * cosio;

  // Kepler's third law, a = (xke / n)^(2/3), gives a first semi-major axis in earth radii from the
  // Kozai motion. The J2 correction `del` is computed from it, refined once through `adel`, and
  // then divides the Kozai motion. Everything below must use the corrected m.no.
  const double ak = std::pow(xke / noKozai, kTwoThirds);
  const double d1 = 0.75 * j2 * (3.0 * cosio2 - 1.0) / (rteosq * omeosq);
  double del = d1 / (ak * ak);
  const double adel = ak * (1.0 - del * del - del * (1.0 / 3.0 + 134.0 * del * del / 81.0));
  del = d1 / (adel * adel);
  m.no = noKozai / (1.0 + del);

  const double ao = std::pow(xke / m.no, kTwoThirds);
  const double sinio = std::sin(m.inclo);
  const double po = ao * omeosq;
  const double con42 = 1.0 - 5.0 * cosio2;
  // Works out to 3 * cosio2 - 1, the form PropagateSgp4 uses when it recomputes this for deep
  // space.
  m.con41 = -con42 - cosio2 - cosio2;
  const double posq = po * po;
  const double rp = ao * (1.0 - m.ecco);

  // Perigees under 220 km take the simple drag terms only.
  m.simpleDrag = rp < 220.0 / re + 1.0;
  // The drag fit takes a lower reference height, 78 km by default, kept here as a radius in earth
  // radii.
  double sfour = 78.0 / re + 1.0;
  double qzms24 = std::pow((120.0 - 78.0) / re, 4.0);
  const double perigeeKm = (rp - 1.0) * re;
  if (perigeeKm < 156.0) {
    // Lower perigees bring the reference height down: a perigee of 140 km gives 62 km, and below
    // 98 km it stays at 20. The pieces join, as 156 - 78 is 78 and 98 - 78 is 20. Until the
    // conversion two lines on, `sfour` is a height in kilometres, which the power just below
    // relies on.
    sfour = perigeeKm < 98.0 ? 20.0 : perigeeKm - 78.0;
    qzms24 = std::pow((120.0 - sfour) / re, 4.0);
    sfour = sfour / re + 1.0;
  }
  const double pinvsq = 1.0 / posq;
  const double tsi = 1.0 / (ao - sfour);
  m.eta = ao * m.ecco * tsi;
  const double etasq = m.eta * m.eta;
  const double eeta = m.ecco * m.eta;
  // The absolute value keeps the base of the power 3.5 from being negative, which would give NaN.
  const double psisq = std::fabs(1.0 - etasq);
  const double coef = qzms24 * std::pow(tsi, 4.0);
  const double coef1 = coef / std::pow(psisq, 3.5);
  const double cc2 = coef1 * m.no *
                     (ao * (1.0 + 1.5 * etasq + eeta * (4.0 + etasq)) +
                      0.375 * j2 * tsi / psisq * m.con41 * (8.0 + 3.0 * etasq * (8.0 + etasq)));
  m.cc1 = m.bstar * cc2;
  double cc3 = 0.0;
  // This divides by the eccentricity, so for nearly circular orbits the term is left at zero. The
  // same limit guards m.xmcof further down, which divides by `eeta`.
  if (m.ecco > 1.0e-4) cc3 = -2.0 * coef * tsi * (wgs72::kJ3 / j2) * m.no * sinio / m.ecco;
  m.x1mth2 = 1.0 - cosio2;
  m.cc4 = 2.0 * m.no * coef1 * ao * omeosq *
          (m.eta * (2.0 + 0.5 * etasq) + m.ecco * (0.5 + 2.0 * etasq) -
           j2 * tsi / (ao * psisq) *
               (-3.0 * m.con41 * (1.0 - 2.0 * eeta + etasq * (1.5 - 0.5 * eeta)) +
                0.75 * m.x1mth2 * (2.0 * etasq - eeta * (1.0 + etasq)) * std::cos(2.0 * m.argpo)));
  m.cc5 = 2.0 * coef1 * ao * omeosq * (1.0 + 2.75 * (etasq + eeta) + eeta * etasq);

  const double cosio4 = cosio2 * cosio2;
  const double temp1 = 1.5 * j2 * pinvsq * m.no;
  const double temp2 = 0.5 * temp1 * j2 * pinvsq;
  const double temp3 = -0.46875 * wgs72::kJ4 * pinvsq * pinvsq * m.no;
  m.mdot = m.no + 0.5 * temp1 * rteosq * m.con41 +
           0.0625 * temp2 * rteosq * (13.0 - 78.0 * cosio2 + 137.0 * cosio4);
  m.argpdot = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7.0 - 114.0 * cosio2 + 395.0 * cosio4) +
              temp3 * (3.0 - 36.0 * cosio2 + 49.0 * cosio4);
  const double xhdot1 = -temp1 * cosio;
  m.nodedot =
      xhdot1 + (0.5 * temp2 * (4.0 - 19.0 * cosio2) + 2.0 * temp3 * (3.0 - 7.0 * cosio2)) * cosio;
  m.omgcof = m.bstar * cc3 * std::cos(m.argpo);
  m.xmcof = 0.0;
  if (m.ecco > 1.0e-4) m.xmcof = -kTwoThirds * coef * m.bstar / eeta;
  m.nodecf = 3.5 * omeosq * xhdot1 * m.cc1;
  m.t2cof = 1.5 * m.cc1;
  m.xlcof = LongPeriodLcof(sinio, cosio);
  m.aycof = -0.5 * (wgs72::kJ3 / j2) * sinio;
  // These two are the epoch values of terms that PropagateSgp4 computes at time t. It subtracts
  // them, so those drag corrections are zero at t = 0.
  m.delmo = std::pow(1.0 + m.eta * std::cos(m.mo), 3.0);
  m.sinmao = std::sin(m.mo);
  m.x7thm1 = 7.0 * cosio2 - 1.0;

  // Periods of 225 minutes and more are deep space.
  m.deepSpace = kTwoPi / m.no >= 225.0;
  // Deep-space orbits use the simple drag terms whatever their perigee. The limit of 225 minutes
  // is 6.4 revolutions a day; an orbit with 15.5 a day takes about 93 minutes and is not deep
  // space.
  if (m.deepSpace) m.simpleDrag = true;
  // PropagateSgp4 reads these higher drag coefficients under the same flag. When the block is
  // skipped they keep the zeros InitSgp4 gave them.
  if (!m.simpleDrag) {
    const double cc1sq = m.cc1 * m.cc1;
    m.d2 = 4.0 * ao * tsi * cc1sq;
    const double temp = m.d2 * tsi * m.cc1 / 3.0;
    m.d3 = (17.0 * ao + sfour) * temp;
    m.d4 = 0.5 * temp * ao * tsi * (221.0 * ao + 31.0 * sfour) * m.cc1;
    m.t3cof = m.d2 + 2.0 * cc1sq;
    m.t4cof = 0.25 * (3.0 * m.d3 + m.cc1 * (12.0 * m.d2 + 10.0 * cc1sq));
    m.t5cof = 0.2 * (3.0 * m.d4 + 12.0 * m.cc1 * m.d3 + 6.0 * m.d2 * m.d2 +
                     15.0 * cc1sq * (2.0 * m.d2 + cc1sq));
  }
}

Sgp4Result Failure(Sgp4Error error) { return {error, {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}}; }

}  // namespace

const char* Sgp4ErrorText(Sgp4Error error) {
  switch (error) {
    case Sgp4Error::None:
      return "no error";
    case Sgp4Error::MeanEccentricity:
      return "mean eccentricity out of range";
    case Sgp4Error::MeanMotion:
      return "mean motion negative";
    case Sgp4Error::PerturbedEccentricity:
      return "perturbed eccentricity out of range";
    case Sgp4Error::SemiLatusRectum:
      return "semi-latus rectum negative";
    case Sgp4Error::Decayed:
      return "decayed";
  }
  // Reached only by a value that is not one of the enumerators, such as 5, which the enum skips.
  return "unknown error";
}

// The order matters: InitNearEarth fills the corrected motion and decides `deepSpace`, the
// deep-space terms are then built from that model, and the trial run at the epoch needs both.
Sgp4Model InitSgp4(const ElementSet& set) {
  Sgp4Model m{};
  m.bstar = set.bstar;
  m.ecco = set.eccentricity;
  m.inclo = set.inclinationDeg * kDegToRad;
  m.nodeo = set.raanDeg * kDegToRad;
  m.argpo = set.argPerigeeDeg * kDegToRad;
  m.mo = set.meanAnomalyDeg * kDegToRad;
  // Revolutions per day become radians per minute: 15.5 / 229.18 is about 0.0676.
  const double noKozai = set.meanMotionRevPerDay / (1440.0 / kTwoPi);
  InitNearEarth(m, noKozai);
  if (m.deepSpace) m.deep = detail::InitDeepSpace(m, EpochDaysSince1950(set));
  // A run at t = 0 shows whether the set fails at its own epoch, so the caller can tell before
  // asking for other times.
  m.epochError = PropagateSgp4(m, 0.0).error;
  return m;
}

Sgp4Result PropagateSgp4(const Sgp4Model& m, double t) {
  const double xke = wgs72::Xke();
  const double j2 = wgs72::kJ2;
  // Speeds below are in units of xke earth radii per minute; this factor turns them into
  // kilometres per second.
  const double vkmpersec = wgs72::kEarthRadiusKm * xke / 60.0;

  // Secular gravity and drag.
  const double xmdf = m.mo + m.mdot * t;
  const double argpdf = m.argpo + m.argpdot * t;
  const double nodedf = m.nodeo + m.nodedot * t;
  const double t2 = t * t;
  // The running mean elements. Drag and the deep-space step work on this object, and the model
  // itself stays as it was.
  detail::MeanState s{m.ecco, m.inclo, nodedf + m.nodecf * t2, argpdf, xmdf, m.no};
  double tempa = 1.0 - m.cc1 * t;
  double tempe = m.bstar * m.cc4 * t;
  double templ = m.t2cof * t2;
  if (!m.simpleDrag) {
    const double delomg = m.omgcof * t;
    const double delmtemp = 1.0 + m.eta * std::cos(xmdf);
    const double delm = m.xmcof * (delmtemp * delmtemp * delmtemp - m.delmo);
    const double temp = delomg + delm;
    // What is added to the mean anomaly is taken from the argument of perigee, so their sum is
    // unchanged by this correction.
    s.mm = xmdf + temp;
    s.argpm = argpdf - temp;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    tempa = tempa - m.d2 * t2 - m.d3 * t3 - m.d4 * t4;
    tempe = tempe + m.bstar * m.cc5 * (std::sin(s.mm) - m.sinmao);
    templ = templ + m.t3cof * t3 + t4 * (m.t4cof + t * m.t5cof);
  }
  if (m.deepSpace) detail::ApplyDeepSecular(m, t, s);
  // The mean motion is a divisor and goes into a fractional power just below, so it must be
  // positive here.
  if (s.nm <= 0.0) return Failure(Sgp4Error::MeanMotion);

  // Drag scales the semi-major axis by the square of `tempa`: 0.99 leaves 0.9801 of it. The mean
  // motion is then recomputed to match the new axis.
  const double am = std::pow(xke / s.nm, kTwoThirds) * tempa * tempa;
  const double nm = xke / std::pow(am, 1.5);
  double em = s.em - tempe;
  if (em >= 1.0 || em < -0.001) return Failure(Sgp4Error::MeanEccentricity);
  // Slightly negative results pass the test above and are raised here: -0.0005 becomes 0.000001.
  if (em < 1.0e-6) em = 1.0e-6;
  double mm = s.mm + m.no * templ;
  double xlm = mm + s.argpm + s.nodem;
  const double nodem = std::fmod(s.nodem, kTwoPi);
  const double argpm = std::fmod(s.argpm, kTwoPi);
  xlm = std::fmod(xlm, kTwoPi);
  // The anomaly is rebuilt from the wrapped angles so that the three still add up to `xlm`, apart
  // from whole turns. fmod keeps the sign, so angles may be negative.
  mm = std::fmod(xlm - argpm - nodem, kTwoPi);

  // Lunar-solar long periodics.
  detail::PeriodicState p{em, s.inclm, nodem, argpm, mm};
  // Without deep-space terms the inclination is the one at the epoch, and the coefficients stored
  // in the model still hold.
  double sinip = std::sin(s.inclm);
  double cosip = std::cos(s.inclm);
  double aycof = m.aycof;
  double xlcof = m.xlcof;
  double con41 = m.con41;
  double x1mth2 = m.x1mth2;
  double x7thm1 = m.x7thm1;
  if (m.deepSpace) {
    detail::ApplyDeepPeriodics(m.deep, t, p);
    // A negative inclination is the same plane seen from the opposite node, so the sign is flipped
    // and half a turn moves from the perigee to the node.
    if (p.inclp < 0.0) {
      p.inclp = -p.inclp;
      p.nodep = p.nodep + std::numbers::pi;
      p.argpp = p.argpp - std::numbers::pi;
    }
    if (p.ep < 0.0 || p.ep > 1.0) return Failure(Sgp4Error::PerturbedEccentricity);
    // The periodics have changed the inclination, so everything that depends on it is computed
    // again; the stored coefficients belong to the epoch value.
    sinip = std::sin(p.inclp);
    cosip = std::cos(p.inclp);
    aycof = -0.5 * (wgs72::kJ3 / j2) * sinip;
    xlcof = LongPeriodLcof(sinip, cosip);
    const double cosisq = cosip * cosip;
    con41 = 3.0 * cosisq - 1.0;
    x1mth2 = 1.0 - cosisq;
    x7thm1 = 7.0 * cosisq - 1.0;
  }

  // Long-period gravity.
  const double axnl = p.ep * std::cos(p.argpp);
  double temp = 1.0 / (am * (1.0 - p.ep * p.ep));
  const double aynl = p.ep * std::sin(p.argpp) + temp * aycof;
  const double xl = p.mp + p.argpp + p.nodep + temp * xlcof * axnl;

  // Kepler's equation in the equinoctial form, steps capped at 0.95.
  const double u = std::fmod(xl - p.nodep, kTwoPi);
  double eo1 = u;
  // The large start value forces at least one pass, without which the sine and cosine used after
  // the loop would stay zero.
  double tem5 = 9999.9;
  double sineo1 = 0.0;
  double coseo1 = 0.0;
  for (int k = 1; std::fabs(tem5) >= 1.0e-12 && k <= 10; ++k) {
    sineo1 = std::sin(eo1);
    coseo1 = std::cos(eo1);
    // A Newton step: this first value is the slope, and the next line divides the remaining error
    // by it. The loop ends when a step falls below 1e-12, or after ten passes.
    tem5 = 1.0 - coseo1 * axnl - sineo1 * aynl;
    tem5 = (u - aynl * coseo1 + axnl * sineo1 - eo1) / tem5;
    if (std::fabs(tem5) >= 0.95) tem5 = tem5 > 0.0 ? 0.95 : -0.95;
    eo1 = eo1 + tem5;
  }

  // Short-period gravity.
  const double ecose = axnl * coseo1 + aynl * sineo1;
  const double esine = axnl * sineo1 - aynl * coseo1;
  const double el2 = axnl * axnl + aynl * aynl;
  const double pl = am * (1.0 - el2);
  // This must precede the square roots of `pl` and 1 - el2, which would be NaN once `el2` passes
  // 1.
  if (pl < 0.0) return Failure(Sgp4Error::SemiLatusRectum);
  const double rl = am * (1.0 - ecose);
  const double rdotl = std::sqrt(am) * esine / rl;
  const double rvdotl = std::sqrt(pl) / rl;
  const double betal = std::sqrt(1.0 - el2);
  temp = esine / (1.0 + betal);
  const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
  const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
  double su = std::atan2(sinu, cosu);
  const double sin2u = (cosu + cosu) * sinu;
  const double cos2u = 1.0 - 2.0 * sinu * sinu;
  temp = 1.0 / pl;
  const double temp1 = 0.5 * j2 * temp;
  const double temp2 = temp1 * temp;

  // From here the J2 short-period terms correct the radius, the argument of latitude, the node,
  // the inclination and the two speeds.
  const double mrt = rl * (1.0 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
  su = su - 0.25 * temp2 * x7thm1 * sin2u;
  const double xnode = p.nodep + 1.5 * temp2 * cosip * sin2u;
  const double xinc = p.inclp + 1.5 * temp2 * cosip * sinip * cos2u;
  const double mvt = rdotl - nm * temp1 * x1mth2 * sin2u / xke;
  const double rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + 1.5 * con41) / xke;

  // Orientation vectors.
  const double sinsu = std::sin(su);
  const double cossu = std::cos(su);
  const double snod = std::sin(xnode);
  const double cnod = std::cos(xnode);
  const double sini = std::sin(xinc);
  const double cosi = std::cos(xinc);
  const double xmx = -snod * cosi;
  const double xmy = cnod * cosi;
  // (ux, uy, uz) is the unit vector towards the satellite, and (vx, vy, vz) is the one a quarter
  // turn ahead of it in the orbital plane.
  const double ux = xmx * sinsu + cnod * cossu;
  const double uy = xmy * sinsu + snod * cossu;
  const double uz = sini * sinsu;
  const double vx = xmx * cossu - cnod * sinsu;
  const double vy = xmy * cossu - snod * sinsu;
  const double vz = sini * cossu;

  // The radius is in earth radii and already includes the short-period correction, so this test
  // cannot move above that step.
  if (mrt < 1.0) return Failure(Sgp4Error::Decayed);
  const double re = wgs72::kEarthRadiusKm;
  // Position lies along u alone; velocity is `mvt` along u plus `rvdot` along v.
  return {Sgp4Error::None,
          {{mrt * ux * re, mrt * uy * re, mrt * uz * re},
           {(mvt * ux + rvdot * vx) * vkmpersec, (mvt * uy + rvdot * vy) * vkmpersec,
            (mvt * uz + rvdot * vz) * vkmpersec}}};
}

}  // namespace varnolt::orbit
