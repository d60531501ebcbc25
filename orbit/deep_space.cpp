/*
 * Adds the pull of the Sun and Moon, and the resonance with the earth's rotation, to an SGP4
 * orbit. InitDeepSpace turns the epoch orbit into coefficients; ApplyDeepSecular uses them for the
 * steady drift and the resonance up to time t, and ApplyDeepPeriodics for the swings that follow
 * the two bodies. ApplyDeepSecular reads the coefficients from the model's deep member, so they
 * must be there before it runs. Angles are radians and t is minutes from the epoch, negative
 * before it. Neither Apply function keeps anything between calls.
 */
#include "orbit/deep_space.h"

#include <cmath>
#include <numbers>

#include "orbit/wgs72.h"

namespace varnolt::orbit::detail {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The earth's rotation rate (radians per minute) in the resonance terms.
constexpr double kRptim = 4.37526908801129966e-3;
// Eccentricities and mean-motion rates of the solar and lunar arguments.
constexpr double kZes = 0.01675, kZel = 0.05490;
// Radians per minute: 1.19459e-5 × 1440 is 0.017202 a day, the rate that InitDeepSpace uses for
// zmos, and kZnl × 1440 is 0.228027, the rate of zmol once gam's is taken off.
constexpr double kZns = 1.19459e-5, kZnl = 1.5835218e-4;

// The solar or lunar perturbing body's geometry against the orbit, the
// Spacetrack Report #3 "a", "x", "z" and "s" terms.
struct BodyTerms {
  // s1 to s4 carry the body's strength over the mean motion; s5 to s7 are products of direction
  // terms alone.
  double s1, s2, s3, s4, s5, s6, s7;
  double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

// The satellite orbit's side of the geometry, filled once so that the solar and the lunar TermsOf
// see the same values. betasq is 1 - e², rtemsq its root and xnoi the inverse mean motion, so the
// eccentricity must be below 1 and the mean motion not zero.
struct OrbitAngles {
  double sinim, cosim, sinomm, cosomm, em, emsq, betasq, rtemsq, xnoi;
};

// zcosg..zsinh: the body's orbit orientation; cc its strength.
BodyTerms TermsOf(const OrbitAngles& o, double zcosg, double zsing, double zcosi, double zsini,
                  double zcosh, double zsinh, double cc) {
  // a1 to a10 turn the body's orbit axes into the satellite's orbital plane: a1 and a3 lie along
  // the node, a2 and a4 across it in the plane, a5 and a6 along the normal. a2, a4, a5 and a6 need
  // a7 to a10 first.
  const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
  const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
  const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
  const double a8 = zsing * zsini;
  const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
  const double a10 = zcosg * zsini;
  const double a2 = o.cosim * a7 + o.sinim * a8;
  const double a4 = o.cosim * a9 + o.sinim * a10;
  const double a5 = -o.sinim * a7 + o.cosim * a8;
  const double a6 = -o.sinim * a9 + o.cosim * a10;

  // x1 to x4 turn the in-plane parts on by the argument of perigee, so x1 and x2 point to perigee
  // and x3 and x4 lie at right angles to it.
  const double x1 = a1 * o.cosomm + a2 * o.sinomm;
  const double x2 = a3 * o.cosomm + a4 * o.sinomm;
  const double x3 = -a1 * o.sinomm + a2 * o.cosomm;
  const double x4 = -a3 * o.sinomm + a4 * o.cosomm;
  const double x5 = a5 * o.sinomm;
  const double x6 = a6 * o.sinomm;
  const double x7 = a5 * o.cosomm;
  const double x8 = a6 * o.cosomm;

  BodyTerms t{};
  const double emsq = o.emsq;
  t.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
  t.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
  t.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
  t.z1 = 3.0 * (a1 * a1 + a2 * a2) + t.z31 * emsq;
  t.z2 = 6.0 * (a1 * a3 + a2 * a4) + t.z32 * emsq;
  t.z3 = 3.0 * (a3 * a3 + a4 * a4) + t.z33 * emsq;
  t.z11 = -6.0 * a1 * a5 + emsq * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
  t.z12 =
      -6.0 * (a1 * a6 + a3 * a5) + emsq * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
  t.z13 = -6.0 * a3 * a6 + emsq * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
  t.z21 = 6.0 * a2 * a5 + emsq * (24.0 * x1 * x5 - 6.0 * x3 * x7);
  t.z22 =
      6.0 * (a4 * a5 + a2 * a6) + emsq * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
  t.z23 = 6.0 * a4 * a6 + emsq * (24.0 * x2 * x6 - 6.0 * x4 * x8);
  // The second stage of z1 to z3 reads their first-stage values and z31 to z33, so it must stay
  // after both. For a circular orbit z1 ends as 6 (a1² + a2²) + z31.
  t.z1 = t.z1 + t.z1 + o.betasq * t.z31;
  t.z2 = t.z2 + t.z2 + o.betasq * t.z32;
  t.z3 = t.z3 + t.z3 + o.betasq * t.z33;
  t.s3 = cc * o.xnoi;
  t.s2 = -0.5 * t.s3 / o.rtemsq;
  t.s4 = t.s3 * o.rtemsq;
  // At eccentricity 0 this is 0, and with it the terms built on s1 that change the eccentricity:
  // dedt, se2, se3, ee2 and e3.
  t.s1 = -15.0 * o.em * t.s4;
  t.s5 = x1 * x3 + x2 * x4;
  t.s6 = x2 * x3 + x1 * x4;
  t.s7 = x2 * x4 - x1 * x3;
  return t;
}

// The 12 h resonance's eccentricity functions (Hujsak's fits).
struct HalfDayG {
  double g201, g211, g310, g322, g410, g422, g520, g521, g532, g533;
};

// The fits change at 0.65, 0.7 and 0.715, and not together. At em = 0.7, g211 to g422 come from
// the upper set, g520 from the quadratic, g533, g521 and g532 from their upper set, and g201 is
// -0.306 - 0.06 × 0.44 = -0.3324. InitDeepSpace gets here with eccentricities of 0.5 and more.
HalfDayG HalfDayFunctions(double em) {
  const double emsq = em * em;
  const double eoc = em * emsq;
  HalfDayG g{};
  g.g201 = -0.306 - (em - 0.64) * 0.440;
  if (em <= 0.65) {
    g.g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
    g.g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
    g.g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
    g.g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
    g.g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
    g.g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
  } else {
    g.g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
    g.g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
    g.g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
    g.g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
    g.g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
    if (em > 0.715) {
      g.g520 = -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc;
    } else {
      g.g520 = 1464.74 - 4664.75 * em + 3763.64 * emsq;
    }
  }
  if (em < 0.7) {
    g.g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
    g.g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
    g.g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
  } else {
    g.g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
    g.g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
    g.g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
  }
  return g;
}

void InitHalfDayResonance(const Sgp4Model& m, double sinim, double cosim, double aonv, double theta,
                          DeepSpaceTerms& d) {
  constexpr double root22 = 1.7891679e-6, root32 = 3.7393792e-7, root44 = 7.3636953e-9;
  constexpr double root52 = 1.1428639e-7, root54 = 2.1765803e-9;
  const HalfDayG g = HalfDayFunctions(m.ecco);
  const double cosisq = cosim * cosim;
  const double sini2 = sinim * sinim;
  const double f220 = 0.75 * (1.0 + 2.0 * cosim + cosisq);
  const double f221 = 1.5 * sini2;
  const double f321 = 1.875 * sinim * (1.0 - 2.0 * cosim - 3.0 * cosisq);
  const double f322 = -1.875 * sinim * (1.0 + 2.0 * cosim - 3.0 * cosisq);
  const double f441 = 35.0 * sini2 * f220;
  const double f442 = 39.3750 * sini2 * sini2;
  const double f522 = 9.84375 * sinim *
                      (sini2 * (1.0 - 2.0 * cosim - 5.0 * cosisq) +
                       0.33333333 * (-2.0 + 4.0 * cosim + 6.0 * cosisq));
  const double f523 = sinim * (4.92187512 * sini2 * (-2.0 - 4.0 * cosim + 10.0 * cosisq) +
                               6.56250012 * (1.0 + 2.0 * cosim - 3.0 * cosisq));
  const double f542 =
      29.53125 * sinim * (2.0 - 8.0 * cosim + cosisq * (-12.0 + 8.0 * cosim + 10.0 * cosisq));
  const double f543 =
      29.53125 * sinim * (-2.0 - 8.0 * cosim + cosisq * (12.0 + 8.0 * cosim - 10.0 * cosisq));
  const double xno2 = m.no * m.no;
  const double ainv2 = aonv * aonv;
  // temp1 starts at 3 n² aonv² and gains one aonv for each higher degree of the gravity field, so
  // these blocks depend on their order. The factor 2 goes to the terms that ApplyDeepSecular pairs
  // with twice the resonance angle, x2li.
  double temp1 = 3.0 * xno2 * ainv2;
  double temp = temp1 * root22;
  d.d2201 = temp * f220 * g.g201;
  d.d2211 = temp * f221 * g.g211;
  temp1 = temp1 * aonv;
  temp = temp1 * root32;
  d.d3210 = temp * f321 * g.g310;
  d.d3222 = temp * f322 * g.g322;
  temp1 = temp1 * aonv;
  temp = 2.0 * temp1 * root44;
  d.d4410 = temp * f441 * g.g410;
  d.d4422 = temp * f442 * g.g422;
  temp1 = temp1 * aonv;
  temp = temp1 * root52;
  d.d5220 = temp * f522 * g.g520;
  d.d5232 = temp * f523 * g.g532;
  temp = 2.0 * temp1 * root54;
  d.d5421 = temp * f542 * g.g521;
  d.d5433 = temp * f543 * g.g533;
  // The resonance angle at the epoch is M + 2 (node - sidereal angle). ApplyDeepSecular undoes
  // this same sum at time t, so the two must change together.
  d.xlamo = std::fmod(m.mo + m.nodeo + m.nodeo - theta - theta, kTwoPi);
  // The angle's rate less the mean motion, which the integration adds back as xni. It reads dmdt
  // and dnodt, so the secular rates must be in d before this function is called.
  d.xfact = m.mdot + d.dmdt + 2.0 * (m.nodedot + d.dnodt - kRptim) - m.no;
}

void InitOneDayResonance(const Sgp4Model& m, double sinim, double cosim, double emsq, double aonv,
                         double theta, DeepSpaceTerms& d) {
  constexpr double q22 = 1.7891679e-6, q31 = 2.1460748e-6, q33 = 2.2123015e-7;
  const double g200 = 1.0 + emsq * (-2.5 + 0.8125 * emsq);
  const double g310 = 1.0 + 2.0 * emsq;
  const double g300 = 1.0 + emsq * (-6.0 + 6.60937 * emsq);
  const double f220 = 0.75 * (1.0 + cosim) * (1.0 + cosim);
  const double f311 = 0.9375 * sinim * sinim * (1.0 + 3.0 * cosim) - 0.75 * (1.0 + cosim);
  double f330 = 1.0 + cosim;
  f330 = 1.875 * f330 * f330 * f330;
  // This local del1 is the factor common to the three amplitudes, not the field d.del1 set from it
  // below. The 2 and 3 in del2 and del3 match the multiples of the resonance angle they go with in
  // ApplyDeepSecular.
  const double del1 = 3.0 * m.no * m.no * aonv * aonv;
  d.del2 = 2.0 * del1 * f220 * g200 * q22;
  d.del3 = 3.0 * del1 * f330 * g300 * q33 * aonv;
  d.del1 = del1 * f311 * g310 * q31 * aonv;
  // Here the resonance angle is M + node + perigee - sidereal angle, since a one-day orbit keeps
  // pace with the earth once a turn.
  d.xlamo = std::fmod(m.mo + m.nodeo + m.argpo - theta, kTwoPi);
  const double xpidot = m.argpdot + m.nodedot;
  d.xfact = m.mdot + xpidot - kRptim + d.dmdt + d.domdt + d.dnodt - m.no;
}

}  // namespace

// The polynomial gives seconds of time from Julian centuries since 2451545.0, and 240 seconds make
// one degree. At that date it is 67310.54841 / 240 = 280.4606 degrees, or 4.89496 radians. fmod
// keeps the sign, so a negative rest is raised by one turn.
double ModelSiderealAngle(double julianDateUt1) {
  const double tut1 = (julianDateUt1 - 2451545.0) / 36525.0;
  double temp = -6.2e-6 * tut1 * tut1 * tut1 + 0.093104 * tut1 * tut1 +
                (876600.0 * 3600 + 8640184.812866) * tut1 + 67310.54841;
  temp = std::fmod(temp * (std::numbers::pi / 180.0) / 240.0, kTwoPi);
  if (temp < 0.0) temp += kTwoPi;
  return temp;
}

// Reads the epoch elements and also the rates mdot, argpdot and nodedot, which must be set in m
// beforehand. The order inside is fixed: body geometry, periodic coefficients, secular rates, then
// the resonance that builds on those rates.
DeepSpaceTerms InitDeepSpace(const Sgp4Model& m, double epochDays1950) {
  DeepSpaceTerms d{};
  // Day 0 is Julian date 2433281.5, so day 18263.5 gives 2451545.0.
  d.gsto = ModelSiderealAngle(epochDays1950 + 2433281.5);

  OrbitAngles o{};
  o.em = m.ecco;
  o.sinim = std::sin(m.inclo);
  o.cosim = std::cos(m.inclo);
  o.sinomm = std::sin(m.argpo);
  o.cosomm = std::cos(m.argpo);
  o.emsq = o.em * o.em;
  o.betasq = 1.0 - o.emsq;
  o.rtemsq = std::sqrt(o.betasq);
  o.xnoi = 1.0 / m.no;
  const double snodm = std::sin(m.nodeo);
  const double cnodm = std::cos(m.nodeo);

  // The Moon's orbit at the epoch.
  const double day = epochDays1950 + 18261.5;
  // day counts from Julian date 2415020.0, the zero point of the linear formulas below; passing
  // the 1950 count instead would shift the Moon and the Sun.
  const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * day, kTwoPi);
  const double stem = std::sin(xnodce);
  const double ctem = std::cos(xnodce);
  // The cosine stays between 0.878 and 0.949, so zsinil stays above 0.31 and the divisions by it
  // below are defined. It also holds zsinhl under 0.29, which keeps the next root real.
  const double zcosil = 0.91375164 - 0.03568096 * ctem;
  const double zsinil = std::sqrt(1.0 - zcosil * zcosil);
  const double zsinhl = 0.089683511 * stem / zsinil;
  const double zcoshl = std::sqrt(1.0 - zsinhl * zsinhl);
  const double gam = 5.8351514 + 0.0019443680 * day;
  double zx = 0.39785416 * stem / zsinil;
  const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
  zx = std::atan2(zx, zy);
  // gam is the longitude of the Moon's perigee. Taking off its node on the ecliptic and adding the
  // arc to its node on the equator gives the argument of perigee that TermsOf expects.
  zx = gam + zx - xnodce;
  const double zcosgl = std::cos(zx);
  const double zsingl = std::sin(zx);

  // TermsOf wants the node measured from the body's own. The Sun's is at 0, so the satellite's
  // sine and cosine serve as they are; for the Moon the products form the cosine and sine of the
  // difference.
  const BodyTerms sun =
      TermsOf(o, 0.1945905, -0.98088458, 0.91744867, 0.39785416, cnodm, snodm, 2.9864797e-6);
  const BodyTerms moon = TermsOf(o, zcosgl, zsingl, zcosil, zsinil, zcoshl * cnodm + zsinhl * snodm,
                                 snodm * zcoshl - cnodm * zsinhl, 4.7968065e-7);
  d.zmol = std::fmod(4.7199672 + 0.22997150 * day - gam, kTwoPi);
  d.zmos = std::fmod(6.2565837 + 0.017201977 * day, kTwoPi);

  const double emsq = o.emsq;
  // The digit at the end of a name tells its partner in ApplyDeepPeriodics: 2 goes with f2, 3 with
  // f3 and 4 with sinzf.
  d.se2 = 2.0 * sun.s1 * sun.s6;
  d.se3 = 2.0 * sun.s1 * sun.s7;
  d.si2 = 2.0 * sun.s2 * sun.z12;
  d.si3 = 2.0 * sun.s2 * (sun.z13 - sun.z11);
  d.sl2 = -2.0 * sun.s3 * sun.z2;
  d.sl3 = -2.0 * sun.s3 * (sun.z3 - sun.z1);
  d.sl4 = -2.0 * sun.s3 * (-21.0 - 9.0 * emsq) * kZes;
  d.sgh2 = 2.0 * sun.s4 * sun.z32;
  d.sgh3 = 2.0 * sun.s4 * (sun.z33 - sun.z31);
  d.sgh4 = -18.0 * sun.s4 * kZes;
  d.sh2 = -2.0 * sun.s2 * sun.z22;
  d.sh3 = -2.0 * sun.s2 * (sun.z23 - sun.z21);

  // The same formulas as for the Sun, with the Moon's terms and kZel; a change to one block
  // belongs in the other.
  d.ee2 = 2.0 * moon.s1 * moon.s6;
  d.e3 = 2.0 * moon.s1 * moon.s7;
  d.xi2 = 2.0 * moon.s2 * moon.z12;
  d.xi3 = 2.0 * moon.s2 * (moon.z13 - moon.z11);
  d.xl2 = -2.0 * moon.s3 * moon.z2;
  d.xl3 = -2.0 * moon.s3 * (moon.z3 - moon.z1);
  d.xl4 = -2.0 * moon.s3 * (-21.0 - 9.0 * emsq) * kZel;
  d.xgh2 = 2.0 * moon.s4 * moon.z32;
  d.xgh3 = 2.0 * moon.s4 * (moon.z33 - moon.z31);
  d.xgh4 = -18.0 * moon.s4 * kZel;
  d.xh2 = -2.0 * moon.s2 * moon.z22;
  d.xh3 = -2.0 * moon.s2 * (moon.z23 - moon.z21);

  // Secular rates from the Sun, then the Moon.
  const double sinim = o.sinim;
  const double cosim = o.cosim;
  // Near 0 and 180 degrees the node is undefined; its rate is left out.
  const bool nodeUndefined = m.inclo < 5.2359877e-2 || m.inclo > std::numbers::pi - 5.2359877e-2;
  // The limit of 5.2359877e-2 radians is 3 degrees. A zeroed shs also drops its share of the
  // perigee rate, through sgs.
  const double ses = sun.s1 * kZns * sun.s5;
  const double sis = sun.s2 * kZns * (sun.z11 + sun.z13);
  const double sls = -kZns * sun.s3 * (sun.z1 + sun.z3 - 14.0 - 6.0 * emsq);
  const double sghs = sun.s4 * kZns * (sun.z31 + sun.z33 - 6.0);
  double shs = -kZns * sun.s2 * (sun.z21 + sun.z23);
  if (nodeUndefined) shs = 0.0;
  if (sinim != 0.0) shs = shs / sinim;
  const double sgs = sghs - cosim * shs;

  d.dedt = ses + moon.s1 * kZnl * moon.s5;
  d.didt = sis + moon.s2 * kZnl * (moon.z11 + moon.z13);
  d.dmdt = sls - kZnl * moon.s3 * (moon.z1 + moon.z3 - 14.0 - 6.0 * emsq);
  const double sghl = moon.s4 * kZnl * (moon.z31 + moon.z33 - 6.0);
  double shll = -kZnl * moon.s2 * (moon.z21 + moon.z23);
  if (nodeUndefined) shll = 0.0;
  d.domdt = sgs + sghl;
  d.dnodt = shs;
  if (sinim != 0.0) {
    d.domdt = d.domdt - cosim / sinim * shll;
    d.dnodt = d.dnodt + shll / sinim;
  }

  // Geopotential resonances: one-day orbits, and half-day orbits of
  // eccentricity 0.5 and more.
  const double nm = m.no;
  // As periods, the first band is 1200 to 1800 minutes and the second about 680 to 761. A
  // 1436-minute orbit has 0.0043755 and gets 1; a 718-minute orbit has 0.00875 and gets 2 at
  // eccentricity 0.7 but stays at 0 at 0.01.
  if (nm < 0.0052359877 && nm > 0.0034906585) {
    d.resonance = 1;
  } else if (nm >= 8.26e-3 && nm <= 9.24e-3 && m.ecco >= 0.5) {
    d.resonance = 2;
  }
  if (d.resonance != 0) {
    // By Kepler's third law this is the inverse semi-major axis in earth radii, about 1/6.61 for
    // one turn a day.
    const double aonv = std::pow(nm / wgs72::Xke(), 2.0 / 3.0);
    const double theta = std::fmod(d.gsto, kTwoPi);
    if (d.resonance == 2) {
      InitHalfDayResonance(m, sinim, cosim, aonv, theta, d);
    } else {
      InitOneDayResonance(m, sinim, cosim, emsq, aonv, theta, d);
    }
  }
  return d;
}

void ApplyDeepSecular(const Sgp4Model& m, double t, MeanState& s) {
  constexpr double fasx2 = 0.13130908, fasx4 = 2.8843198, fasx6 = 0.37448087;
  constexpr double g22 = 5.7686396, g32 = 0.95240898, g44 = 1.8014998;
  constexpr double g52 = 1.0508330, g54 = 4.4108898;
  constexpr double step = 720.0, step2 = 259200.0;
  const DeepSpaceTerms& d = m.deep;

  s.em += d.dedt * t;
  s.inclm += d.didt * t;
  s.argpm += d.domdt * t;
  s.nodem += d.dnodt * t;
  // For a resonant orbit this sum is replaced at the end, where dmdt has already come in through
  // xfact.
  s.mm += d.dmdt * t;
  if (d.resonance == 0) return;

  // Euler-Maclaurin steps of 720 minutes from the epoch towards t. Always
  // starting at the epoch gives the same numbers as resuming a previous run.
  const double theta = std::fmod(d.gsto + t * kRptim, kTwoPi);
  const double delt = t > 0.0 ? step : -step;
  double atime = 0.0;
  double xni = m.no;
  double xli = d.xlamo;
  double xndt = 0.0, xldot = 0.0, xnddt = 0.0, ft = 0.0;
  for (;;) {
    if (d.resonance != 2) {
      xndt = d.del1 * std::sin(xli - fasx2) + d.del2 * std::sin(2.0 * (xli - fasx4)) +
             d.del3 * std::sin(3.0 * (xli - fasx6));
      xldot = xni + d.xfact;
      xnddt = d.del1 * std::cos(xli - fasx2) + 2.0 * d.del2 * std::cos(2.0 * (xli - fasx4)) +
              3.0 * d.del3 * std::cos(3.0 * (xli - fasx6));
      xnddt = xnddt * xldot;
    } else {
      // The perigee moves during the integration, so it is taken at atime, the time that xli and
      // xni stand for.
      const double xomi = m.argpo + m.argpdot * atime;
      const double x2omi = xomi + xomi;
      const double x2li = xli + xli;
      xndt = d.d2201 * std::sin(x2omi + xli - g22) + d.d2211 * std::sin(xli - g22) +
             d.d3210 * std::sin(xomi + xli - g32) + d.d3222 * std::sin(-xomi + xli - g32) +
             d.d4410 * std::sin(x2omi + x2li - g44) + d.d4422 * std::sin(x2li - g44) +
             d.d5220 * std::sin(xomi + xli - g52) + d.d5232 * std::sin(-xomi + xli - g52) +
             d.d5421 * std::sin(xomi + x2li - g54) + d.d5433 * std::sin(-xomi + x2li - g54);
      xldot = xni + d.xfact;
      xnddt =
          d.d2201 * std::cos(x2omi + xli - g22) + d.d2211 * std::cos(xli - g22) +
          d.d3210 * std::cos(xomi + xli - g32) + d.d3222 * std::cos(-xomi + xli - g32) +
          d.d5220 * std::cos(xomi + xli - g52) + d.d5232 * std::cos(-xomi + xli - g52) +
          2.0 * (d.d4410 * std::cos(x2omi + x2li - g44) + d.d4422 * std::cos(x2li - g44) +
                 d.d5421 * std::cos(xomi + x2li - g54) + d.d5433 * std::cos(-xomi + x2li - g54));
      xnddt = xnddt * xldot;
    }
    // Tested after the rates are computed, so the last part step uses rates at atime. For t = 1500
    // the loop advances to 720 and 1440 and leaves ft = 60; for t = -1000 it advances to -720 and
    // leaves -280.
    if (std::fabs(t - atime) < step) {
      ft = t - atime;
      break;
    }
    // step2 is 720² / 2, the second-order factor, and is the same in both directions. xli must
    // advance before xni, though both use rates taken at the old atime.
    xli = xli + xldot * delt + xndt * step2;
    xni = xni + xndt * delt + xnddt * step2;
    atime = atime + delt;
  }
  const double nm = xni + xndt * ft + xnddt * ft * ft * 0.5;
  const double xl = xli + xldot * ft + xndt * ft * ft * 0.5;
  // Takes the mean anomaly back out of the resonance angle, using the node and perigee already
  // drifted above and the sidereal angle at t. At t = 0 with the epoch elements it returns mo,
  // give or take whole turns.
  if (d.resonance != 1) {
    s.mm = xl - 2.0 * s.nodem + 2.0 * theta;
  } else {
    s.mm = xl - s.nodem - s.argpm + theta;
  }
  s.nm = m.no + (nm - m.no);
}

void ApplyDeepPeriodics(const DeepSpaceTerms& d, double t, PeriodicState& p) {
  double zm = d.zmos + kZns * t;
  // The body's true anomaly from its mean anomaly, to first order in its eccentricity. f2 then
  // equals -cos(2 zf) / 4 and f3 -sin(2 zf) / 4, so these terms swing twice in each of the body's
  // revolutions.
  double zf = zm + 2.0 * kZes * std::sin(zm);
  double sinzf = std::sin(zf);
  double f2 = 0.5 * sinzf * sinzf - 0.25;
  double f3 = -0.5 * sinzf * std::cos(zf);
  const double ses = d.se2 * f2 + d.se3 * f3;
  const double sis = d.si2 * f2 + d.si3 * f3;
  const double sls = d.sl2 * f2 + d.sl3 * f3 + d.sl4 * sinzf;
  const double sghs = d.sgh2 * f2 + d.sgh3 * f3 + d.sgh4 * sinzf;
  const double shs = d.sh2 * f2 + d.sh3 * f3;
  // zm, zf, sinzf, f2 and f3 are reused for the Moon, so the solar sums must be complete by here.
  zm = d.zmol + kZnl * t;
  zf = zm + 2.0 * kZel * std::sin(zm);
  sinzf = std::sin(zf);
  f2 = 0.5 * sinzf * sinzf - 0.25;
  f3 = -0.5 * sinzf * std::cos(zf);
  const double sel = d.ee2 * f2 + d.e3 * f3;
  const double sil = d.xi2 * f2 + d.xi3 * f3;
  const double sll = d.xl2 * f2 + d.xl3 * f3 + d.xl4 * sinzf;
  const double sghl = d.xgh2 * f2 + d.xgh3 * f3 + d.xgh4 * sinzf;
  const double shll = d.xh2 * f2 + d.xh3 * f3;
  const double pe = ses + sel;
  const double pinc = sis + sil;
  const double pl = sls + sll;
  double pgh = sghs + sghl;
  double ph = shs + shll;

  // The inclination goes first, because its perturbed value feeds the sine and cosine and picks
  // the branch; 0.2 radians is about 11.5 degrees.
  p.inclp = p.inclp + pinc;
  p.ep = p.ep + pe;
  const double sinip = std::sin(p.inclp);
  const double cosip = std::cos(p.inclp);
  if (p.inclp >= 0.2) {
    // ph holds the node's change times the sine of the inclination until this division, and the
    // perigee's correction needs the divided value.
    ph = ph / sinip;
    pgh = pgh - cosip * ph;
    p.argpp = p.argpp + pgh;
    p.nodep = p.nodep + ph;
    p.mp = p.mp + pl;
    return;
  }
  // Lyddane's form, which stays defined at low inclinations.
  const double sinop = std::sin(p.nodep);
  const double cosop = std::cos(p.nodep);
  // The node is carried as sin i sin(node) and sin i cos(node), which are corrected as a pair
  // without dividing by sin i.
  double alfdp = sinip * sinop;
  double betdp = sinip * cosop;
  const double dalf = ph * cosop + pinc * cosip * sinop;
  const double dbet = -ph * sinop + pinc * cosip * cosop;
  alfdp = alfdp + dalf;
  betdp = betdp + dbet;
  p.nodep = std::fmod(p.nodep, kTwoPi);
  double xls = p.mp + p.argpp + cosip * p.nodep;
  const double dls = pl + pgh - pinc * p.nodep * sinip;
  xls = xls + dls;
  const double xnoh = p.nodep;
  p.nodep = std::atan2(alfdp, betdp);
  // atan2 answers within half a turn of 0, so the node is put back on the turn it came from: 6.20
  // before and -0.05 after becomes 6.233. Otherwise the perigee below would jump by a turn times
  // cos i, which is not a whole turn.
  if (std::fabs(xnoh - p.nodep) > std::numbers::pi) {
    p.nodep += p.nodep < xnoh ? kTwoPi : -kTwoPi;
  }
  p.mp = p.mp + pl;
  // The perigee takes what the sum xls leaves after the new mean anomaly and node, so both must be
  // updated before it.
  p.argpp = xls - p.mp - cosip * p.nodep;
}

}  // namespace varnolt::orbit::detail
