/*
 * Computes where Jupiter's four satellites appear around its disc, by one of two separate routes
 * that Calculate selects. The precise route finds Jupiter's direction and light time, sums a table
 * of periodic terms for each satellite, rotates the vectors into the observer's view and then
 * levels them on Jupiter's projected axis. The short route uses a few closed formulas and leaves
 * the longitude and latitude fields at 0. Nothing is kept between calls.
 */
#include "AAGalileanMoons.h"

#include "AADegrees.h"
#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAElliptical.h"
#include "AAJupiter.h"
#include "AAPlanetFK5Place.h"
#include "AASpherical.h"

#include <cmath>

namespace
{

// One row contributes coefficient times the sine or cosine of constant plus the weighted
// arguments. The coefficient's unit follows the series: degrees for longitude, the tangent for
// latitude, a fraction of the mean distance for radius.
struct GalileanTerm
{
  int satellite;  // 1..4
  int series;     // 0 longitude, 1 latitude, 2 radius
  bool cosine;
  double coefficient;
  double multiples[19];  // l1..l4, pi1..pi4, om1..om4, psi, PI, G, G', PHI, L, Sigma
  double constant;    // degrees
};

#include "AAGalileanMoonsTerms.inc"

using CT = CAACoordinateTransformation;

using namespace aa_degrees;

enum SeriesKind { SERIES_LONGITUDE = 0, SERIES_LATITUDE = 1, SERIES_RADIUS = 2 };
enum ArgumentIndex { ARG_PSI = 12, ARG_L = 17, ARG_SIGMA = 18, ARGUMENT_COUNT = 19 };

// Scans the whole table and returns 0 when no row matches. Satellites count from 1 here but from 0
// in the caller's arrays, hence the j + 1 it passes.
double SumSeries(int satellite, int series, const double arguments[ARGUMENT_COUNT])
{
  double sum = 0.0;
  for (const GalileanTerm& t : g_GalileanTerms)
  {
    if (t.satellite != satellite || t.series != series)
      continue;
    double angle = t.constant;
    for (int i = 0; i < ARGUMENT_COUNT; ++i)
      if (t.multiples[i] != 0)
        angle += t.multiples[i] * arguments[i];
    sum += t.coefficient * (t.cosine ? Cos(angle) : Sin(angle));
  }
  return sum;
}

// Jupiter's geocentric direction and distance, retarded by the light time (two passes). The Sun's
// place is reduced to FK5, Jupiter's is taken from its series as it is.
struct JupiterPlace
{
  double lambda0, beta0;  // degrees
  double Delta;           // AU
  double tau;             // days
};

// The Earth stays at JD and Jupiter alone is moved back by tau, starting from a guess of 5 AU. The
// second pass uses the light time of the first distance, and the returned tau belongs to the
// returned Delta.
JupiterPlace JupiterAsSeenFromTheEarth(double JD)
{
  const AAPlanetFK5Place earth = AAFK5PlaceOf(CAAEarth::RectangularCoordinates, JD);
  const double sunLongitude = earth.l + 180.0;
  const double sunLatitude = -earth.b;
  const double R = earth.r;

  JupiterPlace p{};
  double tau = CAAElliptical::DistanceToLightTime(5.0);
  double x = 0, y = 0, z = 0;
  for (int pass = 0; pass < 2; ++pass)
  {
    const AASphericalPlace jupiter = AASphericalOf(CAAJupiter::RectangularCoordinates(JD - tau));
    const double l = jupiter.longitude, b = jupiter.latitude, r = jupiter.radius;
    // Adds the Sun's geocentric vector to Jupiter's heliocentric one. The cosine of the Sun's
    // latitude, an angle of about an arcsecond, is taken as 1.
    x = r * Cos(b) * Cos(l) + R * Cos(sunLongitude);
    y = r * Cos(b) * Sin(l) + R * Sin(sunLongitude);
    z = r * Sin(b) + R * Sin(sunLatitude);
    p.Delta = std::sqrt(x * x + y * y + z * z);
    tau = CAAElliptical::DistanceToLightTime(p.Delta);
  }
  p.tau = tau;
  p.lambda0 = CT::MapTo0To360Range(Atan2Degrees(y, x));
  p.beta0 = CT::RadiansToDegrees(std::atan(z / std::sqrt(x * x + y * y)));
  return p;
}

// Rotations from Jupiter's equator to the sky (A6, B6, C6 of the textbook).
CAA3DCoordinate RotateToSky(const CAA3DCoordinate& v, double I, double psi, double Omega, double i,
                            double lambda0, double beta0)
{
  // The turns do not commute, so their order matters. This one, by I, leads from Jupiter's equator
  // to its orbital plane.
  const double A1 = v.X;
  const double B1 = v.Y * Cos(I) - v.Z * Sin(I);
  const double C1 = v.Y * Sin(I) + v.Z * Cos(I);
  const double phi = psi - Omega;
  const double A2 = A1 * Cos(phi) - B1 * Sin(phi);
  const double B2 = A1 * Sin(phi) + B1 * Cos(phi);
  const double C2 = C1;
  const double A3 = A2;
  const double B3 = B2 * Cos(i) - C2 * Sin(i);
  const double C3 = B2 * Sin(i) + C2 * Cos(i);
  const double A4 = A3 * Cos(Omega) - B3 * Sin(Omega);
  const double B4 = A3 * Sin(Omega) + B3 * Cos(Omega);
  const double C4 = C3;
  // Turns the line of sight onto the second axis: with lambda0 = 0, A4 = 1 and B4 = 0 become A5 =
  // 0 and B5 = 1. After the last turn, by beta0, the result holds west in X, depth away from the
  // Earth in Y and north in Z.
  const double A5 = A4 * Sin(lambda0) - B4 * Cos(lambda0);
  const double B5 = A4 * Cos(lambda0) + B4 * Sin(lambda0);
  const double C5 = C4;
  return CAA3DCoordinate(A5, C5 * Sin(beta0) + B5 * Cos(beta0), C5 * Cos(beta0) - B5 * Sin(beta0));
}

CAAGalileanMoonDetails& SatelliteOf(CAAGalileanMoonsDetails& d, int index)
{
  switch (index)
  {
    case 0: return d.Satellite1;
    case 1: return d.Satellite2;
    case 2: return d.Satellite3;
    default: return d.Satellite4;
  }
}

CAAGalileanMoonsDetails HighPrecision(double JD)
{
  CAAGalileanMoonsDetails details;
  const JupiterPlace jupiter = JupiterAsSeenFromTheEarth(JD);
  details.EarthJupiterDistance = jupiter.Delta;
  details.LightTime = jupiter.tau;
  // Days from the epoch to the moment the light left Jupiter, not to JD itself, so the satellites
  // are placed as they are seen.
  const double t = JD - 2443000.5 - jupiter.tau;

  const double l[4] = {106.07719 + 203.488955790 * t, 175.73161 + 101.374724735 * t,
                       120.55883 + 50.317609207 * t, 84.44459 + 21.571071177 * t};
  const double pi[4] = {97.0881 + 0.16138586 * t, 154.8663 + 0.04726307 * t, 188.1840 + 0.00712734 * t,
                        335.2868 + 0.00184000 * t};
  const double omega[4] = {312.3346 - 0.13279386 * t, 100.4411 - 0.03263064 * t,
                           119.1942 - 0.00717703 * t, 322.6186 - 0.00175934 * t};
  const double Gamma = 0.33033 * Sin(163.679 + 0.0010512 * t) + 0.03439 * Sin(34.486 - 0.0161731 * t);
  const double PhiLambda = 199.6766 + 0.17379190 * t;
  const double psi = 316.5182 - 0.00000208 * t;
  const double G = 30.23756 + 0.0830925701 * t + Gamma;
  const double Gdash = 31.97853 + 0.0334597339 * t;
  const double PI = 13.469942;

  double arguments[ARGUMENT_COUNT] = {};
  for (int j = 0; j < 4; ++j)
  {
    arguments[j] = std::fmod(l[j], 360.0);
    arguments[4 + j] = std::fmod(pi[j], 360.0);
    arguments[8 + j] = std::fmod(omega[j], 360.0);
  }
  arguments[ARG_PSI] = psi;
  arguments[13] = PI;
  arguments[14] = G;
  arguments[15] = Gdash;
  arguments[16] = PhiLambda;

  // Precession from B1950 to the equinox of date, and the inclination of Jupiter's equator.
  const double T0 = (JD - 2433282.423) / 36525.0;
  const double P = 1.3966626 * T0 + 0.0003088 * T0 * T0;
  const double T = (JD - 2415020.0) / 36525.0;
  const double I = 3.120262 + 0.0006 * T;
  // Node and inclination of Jupiter's orbit on the ecliptic and mean equinox of date.
  const double Tj = (JD - 2451545.0) / 36525.0;
  const double Omega = 100.464407 + Tj * (1.0209774 + Tj * (0.00040315 + Tj * 0.000000404));
  const double inclination = 1.303267 + Tj * (-0.0054965 + Tj * (0.00000466 - Tj * 0.000000002));

  const double a[4] = {5.90569, 9.39657, 14.98832, 26.36273};
  const double K[4] = {17295, 21819, 27558, 36548};
  CAA3DCoordinate sky[4];
  double radius[4];
  for (int j = 0; j < 4; ++j)
  {
    CAAGalileanMoonDetails& s = SatelliteOf(details, j);
    // Longitude must be summed first, since L and sigma are arguments of the other two series.
    // During this call their slots still hold 0 or the previous satellite's values, so a longitude
    // row may not use them.
    const double sigma = SumSeries(j + 1, SERIES_LONGITUDE, arguments);
    const double L = l[j] + sigma;
    arguments[ARG_L] = L;
    arguments[ARG_SIGMA] = sigma;
    const double B = CT::RadiansToDegrees(std::atan(SumSeries(j + 1, SERIES_LATITUDE, arguments)));
    radius[j] = a[j] * (1.0 + SumSeries(j + 1, SERIES_RADIUS, arguments));

    s.MeanLongitude = CT::MapTo0To360Range(l[j]);
    s.TrueLongitude = CT::MapTo0To360Range(L);
    s.TropicalLongitude = CT::MapTo0To360Range(L + P);
    s.EquatorialLatitude = B;
    s.r = radius[j];

    // P cancels here, leaving L - psi, the angle from the node of Jupiter's equator on its orbit.
    // Precession acts through the psi + P given to RotateToSky.
    const double u = L + P - (psi + P);
    const CAA3DCoordinate jovicentric(radius[j] * Cos(u) * Cos(B), radius[j] * Sin(u) * Cos(B),
                                      radius[j] * Sin(B));
    sky[j] = RotateToSky(jovicentric, I, psi + P, Omega, inclination, jupiter.lambda0, jupiter.beta0);
  }
  // A fictitious fifth satellite on Jupiter's north pole gives the tilt D of the projected axis.
  const CAA3DCoordinate pole =
    RotateToSky(CAA3DCoordinate(0, 0, 1), I, psi + P, Omega, inclination, jupiter.lambda0, jupiter.beta0);
  // Turning by D brings the pole to X = 0. With a pole at X = 0.3, Z = 0.4, sin D is 0.6 and cos D
  // is 0.8, so X becomes 0.24 - 0.24 = 0 and Y becomes 0.5.
  const double D = Atan2Degrees(pole.X, pole.Z);

  for (int j = 0; j < 4; ++j)
  {
    double X = sky[j].X * Cos(D) - sky[j].Z * Sin(D);
    const double Y = sky[j].X * Sin(D) + sky[j].Z * Cos(D);
    const double Z = sky[j].Y;
    // Differential light time, then perspective (2095 Jupiter radii in one AU).
    const double ratio = X / radius[j];
    X += std::fabs(Z) / K[j] * std::sqrt(std::fmax(0.0, 1.0 - ratio * ratio));
    // W is below 1 for a satellite behind Jupiter: Delta = 5 and Z = 26 give 5 / 5.0124, about
    // 0.9975. The depth Z itself is not scaled.
    const double W = jupiter.Delta / (jupiter.Delta + Z / 2095.0);
    SatelliteOf(details, j).ApparentRectangularCoordinates = CAA3DCoordinate(X * W, Y * W, Z);
  }
  return details;
}

// The textbook's short method (about 0.1 Jupiter radius).
CAAGalileanMoonsDetails LowPrecision(double JD)
{
  CAAGalileanMoonsDetails details;
  const double d = JD - 2451545.0;
  const double V = 172.74 + 0.00111588 * d;
  const double M = 357.529 + 0.9856003 * d;
  const double N = 20.020 + 0.0830853 * d + 0.329 * Sin(V);
  const double J = 66.115 + 0.9025179 * d - 0.329 * Sin(V);
  const double A = 1.915 * Sin(M) + 0.020 * Sin(2 * M);
  const double B = 5.555 * Sin(N) + 0.168 * Sin(2 * N);
  const double K = J + A - B;
  const double R = 1.00014 - 0.01671 * Cos(M) - 0.00014 * Cos(2 * M);
  const double r = 5.20872 - 0.25208 * Cos(N) - 0.00611 * Cos(2 * N);
  const double Delta = std::sqrt(r * r + R * R - 2 * r * R * Cos(K));
  // R stays far below r, so this angle at Jupiter is acute and asin finds it without ambiguity; it
  // takes the sign of sin K.
  const double psi = CT::RadiansToDegrees(std::asin(R / Delta * Sin(K)));
  const double lambda = 34.35 + 0.083091 * d + 0.329 * Sin(V) + B;
  const double DS = 3.12 * Sin(lambda + 42.8);
  const double DE = DS - 2.22 * Sin(psi) * Cos(lambda + 22) - 1.30 * ((r - Delta) / Delta) * Sin(lambda - 100.5);
  details.EarthJupiterDistance = Delta;
  details.LightTime = Delta / 173.0;

  const double dd = d - Delta / 173.0;
  double u[4] = {163.8069 + 203.4058646 * dd + psi - B, 358.4140 + 101.2916335 * dd + psi - B,
                 5.7176 + 50.2345180 * dd + psi - B, 224.8092 + 21.4879800 * dd + psi - B};
  const double G = 331.18 + 50.310482 * dd;
  const double H = 87.45 + 21.569231 * dd;
  // The radii and the corrections below both read the uncorrected u, so a correction must not be
  // added to u before both arrays are filled.
  const double radius[4] = {5.9057 - 0.0244 * Cos(2 * (u[0] - u[1])), 9.3966 - 0.0882 * Cos(2 * (u[1] - u[2])),
                            14.9883 - 0.0216 * Cos(G), 26.3627 - 0.1939 * Cos(H)};
  const double correction[4] = {0.473 * Sin(2 * (u[0] - u[1])), 1.065 * Sin(2 * (u[1] - u[2])),
                                0.165 * Sin(G), 0.843 * Sin(H)};
  for (int j = 0; j < 4; ++j)
  {
    const double uj = u[j] + correction[j];
    CAAGalileanMoonDetails& s = SatelliteOf(details, j);
    s.r = radius[j];
    // uj counts from the point nearest the Earth: 0 gives X = 0 and Z = -r, in front of Jupiter;
    // 90 gives X = +r, to the west; 180 gives Z = +r, behind it.
    s.ApparentRectangularCoordinates =
      CAA3DCoordinate(radius[j] * Sin(uj), -radius[j] * Cos(uj) * Sin(DE), -radius[j] * Cos(uj));
  }
  return details;
}

}  // namespace

// Index 3 and any value outside 0..3 both give the fourth satellite.
const CAAGalileanMoonDetails& CAAGalileanMoonsDetails::operator[](int index) const
{
  switch (index)
  {
    case 0: return Satellite1;
    case 1: return Satellite2;
    case 2: return Satellite3;
    default: return Satellite4;
  }
}

CAAGalileanMoonsDetails CAAGalileanMoons::Calculate(double JD, bool bHighPrecision)
{
  return bHighPrecision ? HighPrecision(JD) : LowPrecision(JD);
}
