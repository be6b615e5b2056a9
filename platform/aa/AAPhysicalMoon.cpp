/*
 * Computes how the Moon's globe is turned toward the Earth or the Sun by running one routine on
 * two directions. ArgumentsOf gathers the nutation, node and physical terms of the date, and
 * LibrationOf combines them with an ecliptic place. CalculateGeocentric passes the Moon's place
 * seen from the Earth and then derives the axis angle; CalculateSelenographicPositionOfSun first
 * builds the Moon's place seen from the Sun.
 */
#include "AAPhysicalMoon.h"

#include "AADegrees.h"
#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAMoon.h"
#include "AANutation.h"
#include "AASun.h"

#include <cmath>

namespace
{

// One row of a series: the coefficient, times E where ePower asks for it, times the sine or cosine
// of a sum of integer multiples.
struct LibrationTerm
{
  double coefficient;  // degrees
  bool cosine;         // cos instead of sin
  int kD, kM, kMp, kF, kOmega, kK1, kK2;
  int ePower;
};

#include "AAPhysicalMoonTerms.inc"

using CT = CAACoordinateTransformation;

const double kInclination = 1.54242;          // mean lunar equator to the ecliptic, degrees
const double kKilometresPerAU = 149597870.7;

using namespace aa_degrees;

// Quantities of the date shared by the Moon's and the Sun's librations.
struct LibrationArguments
{
  double deltaPsi;  // nutation in longitude, degrees
  double F, Omega;  // degrees
  double rho, sigma, tau;
};

template <int N>
double SumSeries(const LibrationTerm (&terms)[N], const double arguments[7], double E)
{
  double sum = 0.0;
  for (const LibrationTerm& t : terms)
  {
    const double angle = t.kD * arguments[0] + t.kM * arguments[1] + t.kMp * arguments[2] +
                         t.kF * arguments[3] + t.kOmega * arguments[4] + t.kK1 * arguments[5] +
                         t.kK2 * arguments[6];
    const double value = t.cosine ? Cos(angle) : Sin(angle);
    // A nonzero ePower applies E once, whatever its value.
    sum += t.coefficient * (t.ePower == 0 ? 1.0 : E) * value;
  }
  return sum;
}

LibrationArguments ArgumentsOf(double JD)
{
  LibrationArguments a;
  const double T = (JD - 2451545.0) / 36525.0;
  a.deltaPsi = CAANutation::NutationInLongitude(JD) / 3600.0;
  a.F = CAAMoon::ArgumentOfLatitude(JD);
  a.Omega = CAAMoon::MeanLongitudeAscendingNode(JD);
  // SumSeries reads these by index, so their order must match the order of the k fields in its
  // sum.
  const double arguments[7] = {
    CAAMoon::MeanElongation(JD), CAAEarth::SunMeanAnomaly(JD), CAAMoon::MeanAnomaly(JD), a.F, a.Omega,
    119.75 + 131.849 * T,  // K1
    72.56 + 20.186 * T,    // K2
  };
  const double E = CAAEarth::Eccentricity(JD);
  a.rho = SumSeries(g_RhoTerms, arguments, E);
  a.sigma = SumSeries(g_SigmaTerms, arguments, E);
  a.tau = SumSeries(g_TauTerms, arguments, E);
  return a;
}

struct Libration
{
  double A;  // degrees
  double ldash, bdash, ldash2, bdash2;
};

// Optical and physical librations for a body seen from the Moon's centre at (lambda, beta).
Libration LibrationOf(double lambda, double beta, const LibrationArguments& a)
{
  Libration r;
  // lambda carries nutation while Omega is a mean value, so deltaPsi is removed before the two are
  // compared.
  const double W = lambda - a.deltaPsi - a.Omega;
  r.A = CT::RadiansToDegrees(std::atan2(Sin(W) * Cos(beta) * Cos(kInclination) - Sin(beta) * Sin(kInclination),
                                        Cos(W) * Cos(beta)));
  // A lies in -180 to 180 and F in 0 to 360, so the raw difference can be a turn off: -170 - 185 =
  // -355 becomes 5.
  r.ldash = CT::MapToMinus180To180Range(r.A - a.F);
  r.bdash = CT::RadiansToDegrees(std::asin(-Sin(W) * Cos(beta) * Sin(kInclination) - Sin(beta) * Cos(kInclination)));
  // Needs the optical latitude just found. rho, sigma and tau are in degrees, so both physical
  // parts are too.
  r.ldash2 = -a.tau + (a.rho * Cos(r.A) + a.sigma * Sin(r.A)) * std::tan(CT::DegreesToRadians(r.bdash));
  r.bdash2 = a.sigma * Cos(r.A) - a.rho * Sin(r.A);
  return r;
}

}  // namespace

CAAPhysicalMoonDetails CAAPhysicalMoon::CalculateGeocentric(double JD)
{
  const LibrationArguments a = ArgumentsOf(JD);
  const double lambda = CAAMoon::EclipticLongitude(JD);
  const double beta = CAAMoon::EclipticLatitude(JD);
  const Libration r = LibrationOf(lambda, beta, a);

  CAAPhysicalMoonDetails details;
  details.ldash = r.ldash;
  details.bdash = r.bdash;
  details.ldash2 = r.ldash2;
  details.bdash2 = r.bdash2;
  details.l = CT::MapToMinus180To180Range(r.ldash + r.ldash2);
  details.b = r.bdash + r.bdash2;

  // Position angle of the axis.
  const double epsilon = CAANutation::TrueObliquityOfEcliptic(JD);
  // The sine of the inclination is about 0.0269, so V magnifies sigma: 0.01 degree there moves V
  // by 0.37 degree.
  const double V = a.Omega + a.deltaPsi + a.sigma / Sin(kInclination);
  const double X = Sin(kInclination + a.rho) * Sin(V);
  const double Y = Sin(kInclination + a.rho) * Cos(V) * Cos(epsilon) - Cos(kInclination + a.rho) * Sin(epsilon);
  const double omega = CT::RadiansToDegrees(std::atan2(X, Y));
  const double alpha = CT::HoursToDegrees(CT::Ecliptic2Equatorial(lambda, beta, epsilon).X);
  // asin gives -90 to 90, so a tilt of -10 is returned as 350. The total latitude details.b must
  // be set before this step.
  details.P = CT::MapTo0To360Range(
    CT::RadiansToDegrees(std::asin(std::sqrt(X * X + Y * Y) * Cos(alpha - omega) / Cos(details.b))));
  return details;
}

CAASelenographicMoonDetails CAAPhysicalMoon::CalculateSelenographicPositionOfSun(double JD,
                                                                                 bool bHighPrecision)
{
  const LibrationArguments a = ArgumentsOf(JD);
  const double lambda = CAAMoon::EclipticLongitude(JD);
  const double beta = CAAMoon::EclipticLatitude(JD);
  // The Earth-Sun distance goes from AU to km first, so the ratio has no unit. It is about 0.0026,
  // which keeps the longitude term below near 0.15 degree at most.
  const double distanceRatio = CAAMoon::RadiusVector(JD) / (CAAEarth::RadiusVector(JD) * kKilometresPerAU);
  const double lambdaSun = CAASun::ApparentEclipticLongitude(JD, bHighPrecision);

  // The Sun as seen from the Moon's centre (heliocentric place of the Moon reversed).
  const double lambdaH = lambdaSun + 180.0 + distanceRatio * 57.296 * Cos(beta) * Sin(lambdaSun - lambda);
  // A latitude of 5 degrees seen from the Earth shrinks to about 0.013 seen from the Sun.
  const double betaH = distanceRatio * beta;
  const Libration r = LibrationOf(lambdaH, betaH, a);

  CAASelenographicMoonDetails details;
  details.l0 = CT::MapToMinus180To180Range(r.ldash + r.ldash2);
  details.b0 = r.bdash + r.bdash2;
  // For l0 = 100 the difference -10 becomes 350.
  details.c0 = CT::MapTo0To360Range(90.0 - details.l0);
  return details;
}
