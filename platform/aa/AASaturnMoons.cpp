/*
 * Turns one instant into apparent X, Y, Z for eight satellites. Saturn's geocentric place and
 * light time come first, because the orbital theory is evaluated for the moment the light left.
 * Each satellite routine then fills longitude, radius, inclination and node on Saturn's equator:
 * the first four do so directly, the last four build ecliptic elements and pass them through
 * PlaceFromElements. Finally Calculate turns each place to the line of sight, levels it on
 * Saturn's projected axis and applies light-time and perspective corrections. Angles are in
 * degrees throughout.
 */
#include "AASaturnMoons.h"

#include "AADegrees.h"
#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAElliptical.h"
#include "AAPlanetFK5Place.h"
#include "AASaturn.h"

#include <cmath>

namespace
{

using CT = CAACoordinateTransformation;

using namespace aa_degrees;

// Saturn's equator (B1950): inclination and node.
const double kEquatorInclination = 28.0817;
const double kEquatorNode = 168.8112;

struct SaturnPlace
{
  double lambda0, beta0;  // geocentric, equinox B1950, degrees
  double Delta;           // AU
  double tau;             // days
};

// Precession of ecliptic coordinates from the equinox of JD to B1950.0 (rigorous method).
void PrecessToB1950(double JD, double& lambda, double& beta)
{
  // T runs from J2000.0 to JD and t from JD to B1950.0, both in Julian centuries. For JD
  // 2451545.0, T is 0 and t is -0.500002, giving p of about -0.698 degrees: longitudes shrink on
  // the way back to 1950.
  const double T = (JD - 2451545.0) / 36525.0;
  const double t = (2433282.4235 - JD) / 36525.0;
  const double eta = ((47.0029 - 0.06603 * T + 0.000598 * T * T) * t + (-0.03302 + 0.000598 * T) * t * t +
                      0.000060 * t * t * t) / 3600.0;
  const double Pi = 174.876384 + ((3289.4789 * T + 0.60622 * T * T) - (869.8089 + 0.50491 * T) * t +
                                  0.03536 * t * t) / 3600.0;
  const double p = ((5029.0966 + 2.22226 * T - 0.000042 * T * T) * t + (1.11113 - 0.000042 * T) * t * t -
                    0.000006 * t * t * t) / 3600.0;
  const double A = Cos(eta) * Cos(beta) * Sin(Pi - lambda) - Sin(eta) * Sin(beta);
  const double B = Cos(beta) * Cos(Pi - lambda);
  const double C = Cos(eta) * Sin(beta) + Sin(eta) * Cos(beta) * Sin(Pi - lambda);
  lambda = CT::MapTo0To360Range(p + Pi - Atan2Degrees(A, B));
  beta = AsinDegrees(C);
}

// Adds Saturn's heliocentric vector to the Sun's geocentric one, which is the Earth's place
// reversed. The Earth stays at JD, when the light arrives, while Saturn is moved back by the light
// time.
SaturnPlace SaturnAsSeenFromTheEarth(double JD)
{
  const AAPlanetFK5Place earth = AAFK5PlaceOf(CAAEarth::RectangularCoordinates, JD);
  const double sunLongitude = earth.l + 180.0;
  const double sunLatitude = -earth.b;
  const double R = earth.r;

  SaturnPlace p{};
  // Starts from a distance of 9 AU, about 0.052 day of light travel; the second pass uses the
  // distance found by the first.
  double tau = CAAElliptical::DistanceToLightTime(9.0);
  double x = 0, y = 0, z = 0;
  for (int pass = 0; pass < 2; ++pass)
  {
    const AAPlanetFK5Place saturn = AAFK5PlaceOf(CAASaturn::RectangularCoordinates, JD - tau);
    x = saturn.r * Cos(saturn.b) * Cos(saturn.l) + R * Cos(sunLongitude);
    y = saturn.r * Cos(saturn.b) * Sin(saturn.l) + R * Sin(sunLongitude);
    z = saturn.r * Sin(saturn.b) + R * Sin(sunLatitude);
    p.Delta = std::sqrt(x * x + y * y + z * z);
    tau = CAAElliptical::DistanceToLightTime(p.Delta);
  }
  p.tau = tau;
  p.lambda0 = CT::MapTo0To360Range(Atan2Degrees(y, x));
  p.beta0 = CT::RadiansToDegrees(std::atan(z / std::sqrt(x * x + y * y)));
  // The satellite theory and the equator constants refer to B1950, so the place of date has to be
  // precessed before the two are combined.
  PrecessToB1950(JD, p.lambda0, p.beta0);
  return p;
}

// Elements of a satellite's orbit on the ecliptic (B1950) turned into its place on Saturn's equator.
struct OuterElements
{
  double lambdaDash;  // mean longitude
  double p;           // longitude of the pericentre
  double e;
  double a;           // Saturn radii
  double Omega;       // node on the ecliptic
  double i;           // inclination on the ecliptic
};

// Solves the spherical triangle formed by the ecliptic, Saturn's equator and the orbit. Every
// field of el must be set by the caller, since none has a default value.
void PlaceFromElements(const OuterElements& el, CAASaturnMoonDetails& s)
{
  const double e = el.e, e2 = e * e, e3 = e2 * e, e4 = e3 * e, e5 = e4 * e;
  const double M = el.lambdaDash - el.p;
  // Equation of the centre as a series up to e^5, with no Kepler iteration, so it suits only small
  // eccentricities. The largest here is Hyperion's, around 0.1, where the 2e term alone reaches
  // about 11 degrees.
  const double C = CT::RadiansToDegrees(
    (2 * e - e3 / 4 + 0.0520833333 * e5) * Sin(M) + (1.25 * e2 - 0.458333333 * e4) * Sin(2 * M) +
    (1.083333333 * e3 - 0.671875 * e5) * Sin(3 * M) + 1.072917 * e4 * Sin(4 * M) + 1.142708 * e5 * Sin(5 * M));
  s.r = el.a * (1 - e2) / (1 + e * Cos(M + C));
  const double g = el.Omega - kEquatorNode;
  // a1 and a2 are sin(gamma) times the sine and cosine of u, the arc along Saturn's equator from
  // its ecliptic node to the orbit's node. Their length gives gamma, which therefore lies between
  // 0 and 90 degrees.
  const double a1 = Sin(el.i) * Sin(g);
  const double a2 = Cos(kEquatorInclination) * Sin(el.i) * Cos(g) - Sin(kEquatorInclination) * Cos(el.i);
  s.gamma = AsinDegrees(std::sqrt(a1 * a1 + a2 * a2));
  const double u = Atan2Degrees(a1, a2);
  s.Omega = CT::MapTo0To360Range(kEquatorNode + u);
  const double h = Cos(kEquatorInclination) * Sin(el.i) - Sin(kEquatorInclination) * Cos(el.i) * Cos(g);
  // psi is the arc along the orbit from its ecliptic node to its node on Saturn's equator.
  // Two-argument arctangents keep u and psi in matching quadrants: with g = 0 and i below 28.0817
  // both are 180 degrees and cancel, with i above it both are 0.
  const double psi = Atan2Degrees(Sin(kEquatorInclination) * Sin(g), h);
  // lambdaDash + C - el.Omega - psi is the arc from the node on Saturn's equator; adding that
  // node, kEquatorNode + u, gives this sum.
  s.TrueLongitude = CT::MapTo0To360Range(el.lambdaDash + C + u - g - psi);
}

// t1, t4, t6 and t10 are days, t7 and t11 Julian centuries and the others Julian years, each from
// the epoch its own series expects, so they are not interchangeable. W0 to W8 are angles and e1 is
// an eccentricity.
struct TimeArguments
{
  double t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11;
  double W0, W1, W2, W3, W4, W5, W6, W7, W8;
  double e1;
};

TimeArguments TimeArgumentsOf(double JD)
{
  TimeArguments a;
  a.t1 = JD - 2411093.0;
  a.t2 = a.t1 / 365.25;
  a.t3 = (JD - 2433282.423) / 365.25 + 1950.0;
  a.t4 = JD - 2411368.0;
  a.t5 = a.t4 / 365.25;
  a.t6 = JD - 2415020.0;
  a.t7 = a.t6 / 36525.0;
  a.t8 = a.t6 / 365.25;
  a.t9 = (JD - 2442000.5) / 365.25;
  a.t10 = JD - 2409786.0;
  a.t11 = a.t10 / 36525.0;
  // At JD 2433282.423, t3 is 1950.0 and W0 is 5.095 * 83.61 = 426.0 degrees. The angles are left
  // unreduced because they end up only in sines and cosines.
  a.W0 = 5.095 * (a.t3 - 1866.39);
  a.W1 = 74.4 + 32.39 * a.t2;
  a.W2 = 134.3 + 92.62 * a.t2;
  a.W3 = 42.0 - 0.5118 * a.t5;
  a.W4 = 276.59 + 0.5118 * a.t5;
  a.W5 = 267.2635 + 1222.1136 * a.t7;
  a.W6 = 175.4762 + 1221.5515 * a.t7;
  a.W7 = 2.4891 + 0.002435 * a.t7;
  a.W8 = 113.35 - 0.2597 * a.t7;
  a.e1 = 0.05589 - 0.000346 * a.t7;
  return a;
}

void Mimas(const TimeArguments& a, CAASaturnMoonDetails& s)
{
  // The W0 terms are a slow swing with a period of 360 / 5.095 = 70.7 years, which Tethys shares
  // with the opposite sign: 43.57 degrees here against 2.063 there.
  const double L = 127.64 + 381.994497 * a.t1 - 43.57 * Sin(a.W0) - 0.720 * Sin(3 * a.W0) - 0.02144 * Sin(5 * a.W0);
  const double p = 106.1 + 365.549 * a.t2;
  const double M = L - p;
  // These factors are the series of PlaceFromElements worked out for e = 0.01905: 2e - e^3/4 is
  // 2.18287 degrees. The radius below uses the same e, so the numbers must change together.
  const double C = 2.18287 * Sin(M) + 0.025988 * Sin(2 * M) + 0.00043 * Sin(3 * M);
  s.TrueLongitude = CT::MapTo0To360Range(L + C);
  s.r = 3.06879 / (1 + 0.01905 * Cos(M + C));
  s.gamma = 1.563;
  s.Omega = CT::MapTo0To360Range(54.5 - 365.072 * a.t2);
}

void Enceladus(const TimeArguments& a, CAASaturnMoonDetails& s)
{
  // The W1 and W2 terms, with periods of 11.1 and 3.9 years, return in Dione with opposite signs
  // and about a twelfth of the size.
  const double L = 200.317 + 262.7319002 * a.t1 + 0.25667 * Sin(a.W1) + 0.20883 * Sin(a.W2);
  const double p = 309.107 + 123.44121 * a.t2;
  const double M = L - p;
  const double C = 0.55577 * Sin(M) + 0.00168 * Sin(2 * M);
  s.TrueLongitude = CT::MapTo0To360Range(L + C);
  s.r = 3.94118 / (1 + 0.00485 * Cos(M + C));
  s.gamma = 0.0262;
  s.Omega = CT::MapTo0To360Range(348.0 - 151.95 * a.t2);
}

void Tethys(const TimeArguments& a, CAASaturnMoonDetails& s)
{
  // The orbit is treated as circular, so there is no equation of the centre and the radius is
  // constant.
  s.TrueLongitude = CT::MapTo0To360Range(285.306 + 190.69791226 * a.t1 + 2.063 * Sin(a.W0) +
                                         0.03409 * Sin(3 * a.W0) + 0.001015 * Sin(5 * a.W0));
  s.r = 4.880998;
  s.gamma = 1.0976;
  s.Omega = CT::MapTo0To360Range(111.33 - 72.2441 * a.t2);
}

void Dione(const TimeArguments& a, CAASaturnMoonDetails& s)
{
  const double L = 254.712 + 131.53493193 * a.t1 - 0.0215 * Sin(a.W1) - 0.01733 * Sin(a.W2);
  const double p = 174.8 + 30.820 * a.t2;
  const double M = L - p;
  const double C = 0.24717 * Sin(M) + 0.00033 * Sin(2 * M);
  s.TrueLongitude = CT::MapTo0To360Range(L + C);
  s.r = 6.24871 / (1 + 0.002157 * Cos(M + C));
  s.gamma = 0.0139;
  s.Omega = CT::MapTo0To360Range(232.0 - 30.27 * a.t2);
}

void Rhea(const TimeArguments& a, CAASaturnMoonDetails& s)
{
  const double pDash = 342.7 + 10.057 * a.t2;
  // Eccentricity and pericentre come from adding two vectors of lengths 0.000265 and 0.001. The
  // sum is between 0.000735 and 0.001265 long, so it never vanishes and el.p stays defined.
  const double a1 = 0.000265 * Sin(pDash) + 0.001 * Sin(a.W4);
  const double a2 = 0.000265 * Cos(pDash) + 0.001 * Cos(a.W4);
  const double N = 345.0 - 10.057 * a.t2;
  OuterElements el;
  el.e = std::sqrt(a1 * a1 + a2 * a2);
  el.p = Atan2Degrees(a1, a2);
  el.lambdaDash = 359.244 + 79.69004720 * a.t1 + 0.086754 * Sin(N);
  el.i = 28.0362 + 0.346898 * Cos(N) + 0.01930 * Cos(a.W3);
  el.Omega = 168.8034 + 0.736936 * Sin(N) + 0.041 * Sin(a.W3);
  el.a = 8.725924;
  PlaceFromElements(el, s);
}

void Titan(const TimeArguments& a, CAASaturnMoonDetails& s)
{
  const double L = 261.1582 + 22.57697855 * a.t4 + 0.074025 * Sin(a.W3);
  const double iDash = 27.45141 + 0.295999 * Cos(a.W3);
  const double OmegaDash = 168.66925 + 0.628808 * Sin(a.W3);
  // The psi triangle of PlaceFromElements again, with the plane of inclination W7 and node W8 in
  // place of Saturn's equator; sMag is the sine of the orbit's tilt to that plane.
  const double a1 = Sin(a.W7) * Sin(OmegaDash - a.W8);
  const double a2 = Cos(a.W7) * Sin(iDash) - Sin(a.W7) * Cos(iDash) * Cos(OmegaDash - a.W8);
  const double g0 = 102.8623;
  const double psi = Atan2Degrees(a1, a2);
  const double sMag = std::sqrt(a1 * a1 + a2 * a2);
  double g = a.W4 - OmegaDash - psi;
  double varpi = 0;
  // varpi and g depend on each other. An error in g passes into varpi reduced by at least 0.37515
  // * 2 * pi / 180 = 0.013, so a starting error of at most 0.75 degree falls below 0.000002 degree
  // in three passes.
  for (int pass = 0; pass < 3; ++pass)
  {
    varpi = a.W4 + 0.37515 * (Sin(2 * g) - Sin(2 * g0));
    g = varpi - OmegaDash - psi;
  }
  const double eDash = 0.029092 + 0.00019048 * (Cos(2 * g) - Cos(2 * g0));
  const double q = 2 * (a.W5 - varpi);
  const double b1 = Sin(iDash) * Sin(OmegaDash - a.W8);
  const double b2 = Cos(a.W7) * Sin(iDash) * Cos(OmegaDash - a.W8) - Sin(a.W7) * Cos(iDash);
  const double theta = Atan2Degrees(b1, b2) + a.W8;
  const double u = 2 * a.W5 - 2 * theta + psi;
  const double h = 0.9375 * eDash * eDash * Sin(q) + 0.1875 * sMag * sMag * Sin(2 * (a.W5 - theta));

  OuterElements el;
  el.e = eDash + 0.002778797 * eDash * Cos(q);
  el.p = varpi + 0.159215 * Sin(q);
  el.lambdaDash = L - 0.254744 * (a.e1 * Sin(a.W6) + 0.75 * a.e1 * a.e1 * Sin(2 * a.W6) + h);
  el.i = iDash + 0.031843 * sMag * Cos(u);
  // Dividing by Sin(iDash) turns a sideways tilt of the orbit into a shift of its node. iDash
  // stays between 27.1 and 27.8 degrees, so the divisor cannot approach zero.
  el.Omega = OmegaDash + 0.031843 * sMag * Sin(u) / Sin(iDash);
  el.a = 20.216193;
  PlaceFromElements(el, s);
}

void Hyperion(const TimeArguments& a, CAASaturnMoonDetails& s)
{
  const double eta = 92.39 + 0.5621071 * a.t6;
  const double zeta = 148.19 - 19.18 * a.t8;
  const double theta = 184.8 - 35.41 * a.t9;
  const double thetaDash = theta - 7.5;
  const double as = 176.0 + 12.22 * a.t8;
  const double bs = 8.0 + 24.44 * a.t8;
  const double cs = bs + 5.0;
  const double varpi = 69.898 - 18.67088 * a.t8;
  const double phi = 2 * (varpi - a.W5);
  const double chi = 94.9 - 2.292 * a.t8;

  OuterElements el;
  el.a = 24.50601 - 0.08686 * Cos(eta) - 0.00166 * Cos(zeta + eta) + 0.00175 * Cos(zeta - eta);
  // With every angle at 0 the terms add up to 0.1206. The zeta terms, with a period of 360 / 19.18
  // = 18.8 years, drive both this value and the 12.872 degree swing of the pericentre below.
  el.e = 0.103458 - 0.004099 * Cos(eta) - 0.000167 * Cos(zeta + eta) + 0.000235 * Cos(zeta - eta) +
         0.02303 * Cos(zeta) - 0.00212 * Cos(2 * zeta) + 0.000151 * Cos(3 * zeta) + 0.00013 * Cos(phi);
  el.p = varpi + 0.15648 * Sin(chi) - 0.4457 * Sin(eta) - 0.2657 * Sin(zeta + eta) - 0.3573 * Sin(zeta - eta) -
         12.872 * Sin(zeta) + 1.668 * Sin(2 * zeta) - 0.2419 * Sin(3 * zeta) - 0.07 * Sin(phi);
  el.lambdaDash = 177.047 + 16.91993829 * a.t6 + 0.15648 * Sin(chi) + 9.142 * Sin(eta) + 0.007 * Sin(2 * eta) -
                  0.014 * Sin(3 * eta) + 0.2275 * Sin(zeta + eta) + 0.2112 * Sin(zeta - eta) - 0.26 * Sin(zeta) -
                  0.0098 * Sin(2 * zeta) - 0.013 * Sin(as) + 0.017 * Sin(bs) - 0.0303 * Sin(phi);
  el.i = 27.3347 + 0.6434886 * Cos(chi) + 0.315 * Cos(a.W3) + 0.018 * Cos(theta) - 0.018 * Cos(cs);
  el.Omega = 168.6812 + 1.40136 * Cos(chi) + 0.68599 * Sin(a.W3) - 0.0392 * Sin(cs) + 0.0366 * Sin(thetaDash);
  PlaceFromElements(el, s);
}

void Iapetus(const TimeArguments& a, CAASaturnMoonDetails& s)
{
  // Titan's mean longitude without its W3 term, needed for the terms that depend on Titan's
  // position. Both numbers repeat those in Titan and must stay equal to them.
  const double L = 261.1582 + 22.57697855 * a.t4;
  const double varpiDash = 91.796 + 0.562 * a.t7;
  const double psi = 4.367 - 0.195 * a.t7;
  const double theta = 146.819 - 3.198 * a.t7;
  const double phi = 60.470 + 1.521 * a.t7;
  const double PHI = 205.055 - 2.091 * a.t7;
  const double eDash = 0.028298 + 0.001156 * a.t11;
  const double varpi0 = 352.91 + 11.71 * a.t11;
  const double mu = 76.3852 + 4.53795125 * a.t10;
  const double t11 = a.t11;
  const double iDash = 18.4602 - 0.9518 * t11 - 0.072 * t11 * t11 + 0.0054 * t11 * t11 * t11;
  const double OmegaDash = 143.198 - 3.919 * t11 + 0.116 * t11 * t11 + 0.008 * t11 * t11 * t11;
  const double l = mu - varpi0;
  const double g = varpi0 - OmegaDash - psi;
  const double g1 = varpi0 - OmegaDash - phi;
  const double ls = a.W5 - varpiDash;
  const double gs = varpiDash - theta;
  const double lT = L - a.W4;
  const double gT = a.W4 - PHI;
  const double u1 = 2 * (l + g - ls - gs);
  const double u2 = l + g1 - lT - gT;
  const double u3 = l + 2 * (g - ls - gs);
  const double u4 = lT + gT - g1;
  const double u5 = 2 * (ls + gs);

  OuterElements el;
  el.a = 58.935028 + 0.004638 * Cos(u1) + 0.058222 * Cos(u2);
  el.e = eDash - 0.0014097 * Cos(g1 - gT) + 0.0003733 * Cos(u5 - 2 * g) + 0.0001180 * Cos(u3) +
         0.0002408 * Cos(l) + 0.0002849 * Cos(l + u2) + 0.0006190 * Cos(u4);
  // w is the pericentre shift multiplied by the eccentricity, hence the division by eDash below.
  // Its factors are those of el.e turned into degrees: 0.0014097 * 57.2958 = 0.08077.
  const double w = 0.08077 * Sin(g1 - gT) + 0.02139 * Sin(u5 - 2 * g) - 0.00676 * Sin(u3) + 0.01380 * Sin(l) +
                   0.01632 * Sin(l + u2) + 0.03547 * Sin(u4);
  el.p = varpi0 + w / eDash;
  el.lambdaDash = mu - 0.04299 * Sin(u2) - 0.00789 * Sin(u1) - 0.06312 * Sin(ls) - 0.00295 * Sin(2 * ls) -
                  0.02231 * Sin(u5) + 0.00650 * Sin(u5 + psi);
  el.i = iDash + 0.04204 * Cos(u5 + psi) + 0.00235 * Cos(l + g1 + lT + gT + phi) + 0.00360 * Cos(u2 + phi);
  const double wDash = 0.04204 * Sin(u5 + psi) + 0.00235 * Sin(l + g1 + lT + gT + phi) + 0.00358 * Sin(u2 + phi);
  el.Omega = OmegaDash + wDash / Sin(iDash);
  PlaceFromElements(el, s);
}

// Rotations from Saturn's equator to the sky (A4, B4, C4 of the textbook).
CAA3DCoordinate RotateToSky(const CAA3DCoordinate& v, double lambda0, double beta0)
{
  // Tilts by the inclination and turns by the node to reach ecliptic axes, then turns by lambda0
  // and tilts by beta0 to face Saturn. In the result X points west, Y away from the Earth along
  // the line of sight and Z towards ecliptic north.
  const double s1 = Sin(kEquatorInclination), c1 = Cos(kEquatorInclination);
  const double s2 = Sin(kEquatorNode), c2 = Cos(kEquatorNode);
  const double A1 = v.X;
  const double B1 = c1 * v.Y - s1 * v.Z;
  const double C1 = s1 * v.Y + c1 * v.Z;
  const double A2 = c2 * A1 - s2 * B1;
  const double B2 = s2 * A1 + c2 * B1;
  const double C2 = C1;
  const double A3 = A2 * Sin(lambda0) - B2 * Cos(lambda0);
  const double B3 = A2 * Cos(lambda0) + B2 * Sin(lambda0);
  const double C3 = C2;
  return CAA3DCoordinate(A3, B3 * Cos(beta0) + C3 * Sin(beta0), C3 * Cos(beta0) - B3 * Sin(beta0));
}

}  // namespace

const CAASaturnMoonDetails& CAASaturnMoonsDetails::operator[](int index) const
{
  switch (index)
  {
    case 0: return Satellite1;
    case 1: return Satellite2;
    case 2: return Satellite3;
    case 3: return Satellite4;
    case 4: return Satellite5;
    case 5: return Satellite6;
    case 6: return Satellite7;
    // Every index other than 0 to 6 ends here, negative ones included.
    default: return Satellite8;
  }
}

CAASaturnMoonDetails& CAASaturnMoonsDetails::operator[](int index)
{
  return const_cast<CAASaturnMoonDetails&>(static_cast<const CAASaturnMoonsDetails&>(*this)[index]);
}

CAASaturnMoonsDetails CAASaturnMoons::Calculate(double JD, bool /*bHighPrecision*/)
{
  CAASaturnMoonsDetails details;
  const SaturnPlace saturn = SaturnAsSeenFromTheEarth(JD);
  details.EarthSaturnDistance = saturn.Delta;
  details.LightTime = saturn.tau;

  // The satellites are seen where they were when their light left.
  const TimeArguments a = TimeArgumentsOf(JD - saturn.tau);
  Mimas(a, details.Satellite1);
  Enceladus(a, details.Satellite2);
  Tethys(a, details.Satellite3);
  Dione(a, details.Satellite4);
  Rhea(a, details.Satellite5);
  Titan(a, details.Satellite6);
  Hyperion(a, details.Satellite7);
  Iapetus(a, details.Satellite8);

  // A fictitious ninth satellite on Saturn's north pole gives the tilt D of the projected axis.
  const CAA3DCoordinate pole = RotateToSky(CAA3DCoordinate(0, 0, 1), saturn.lambda0, saturn.beta0);
  // Rotating by D brings the projected pole onto the positive Y axis, which makes X run along the
  // projected equator.
  const double D = Atan2Degrees(pole.X, pole.Z);

  // One divisor per satellite, in the order of details[0] to details[7].
  const double K[8] = {20947, 23715, 26382, 29876, 35313, 53800, 59222, 91820};
  for (int j = 0; j < 8; ++j)
  {
    CAASaturnMoonDetails& s = details[j];
    // u is the satellite's arc from its node. w counts the node from kEquatorNode because the X
    // axis that RotateToSky tilts about points there.
    const double u = s.TrueLongitude - s.Omega;
    const double w = s.Omega - kEquatorNode;
    const CAA3DCoordinate equatorial(s.r * (Cos(u) * Cos(w) - Sin(u) * Cos(s.gamma) * Sin(w)),
                                     s.r * (Sin(u) * Cos(w) * Cos(s.gamma) + Cos(u) * Sin(w)),
                                     s.r * Sin(u) * Sin(s.gamma));
    const CAA3DCoordinate sky = RotateToSky(equatorial, saturn.lambda0, saturn.beta0);
    double X = sky.X * Cos(D) - sky.Z * Sin(D);
    const double Y = sky.X * Sin(D) + sky.Z * Cos(D);
    const double Z = sky.Y;
    // Differential light time, then perspective (2475 Saturn radii in one AU).
    const double ratio = X / s.r;
    // The shift is largest in front of or behind Saturn and vanishes where |X| = r. Titan at X = 0
    // and |Z| = 20.2 moves by 20.2 / 53800 = 0.0004 radii. fmax keeps a ratio that rounds to just
    // above 1 from making the root NaN.
    X += std::fabs(Z) / K[j] * std::sqrt(std::fmax(0.0, 1.0 - ratio * ratio));
    // A satellite behind Saturn looks closer to it: with Z = 58.9 and Delta = 9, W is 9 / 9.0238 =
    // 0.9974. Z itself is stored unscaled.
    const double W = saturn.Delta / (saturn.Delta + Z / 2475.0);
    s.ApparentRectangularCoordinates = CAA3DCoordinate(X * W, Y * W, Z);
  }
  return details;
}
