#include "AAEquinoxesAndSolstices.h"

#include "AACoordinateTransformation.h"
#include "AASun.h"

#include <cmath>

namespace
{

struct EquinoxPeriodicTerm
{
  double A;
  double B;  // degrees
  double C;  // degrees per Julian century
};

#include "AAEquinoxesAndSolsticesTerms.inc"

double MeanInstant(long Year, int season)
{
  // Table for the years 1000 to 3000 from the year 1000 on, the other one before it.
  const bool modern = Year >= 1000;
  const double Y = modern ? (Year - 2000) / 1000.0 : Year / 1000.0;
  const double* c = modern ? g_MeanInstantFrom1000[season] : g_MeanInstantBefore1000[season];
  return c[0] + Y * (c[1] + Y * (c[2] + Y * (c[3] + Y * c[4])));
}

// The Sun's apparent longitude's rate, degrees per day: its geometric rate referred to a fixed
// ecliptic plus the general precession in longitude (5029.0966" a century).
double ApparentLongitudeRate(double JDE)
{
  return (CAASun::VariationGeometricEclipticLongitude(JDE) + 5029.0966 / 36525) / 3600;
}

}  // namespace

double CAAEquinoxesAndSolstices::MeanPlusPeriodicInstant(long Year, Season season)
{
  using CT = CAACoordinateTransformation;
  const double JDE0 = MeanInstant(Year, season);
  const double T = (JDE0 - 2451545.0) / 36525.0;
  const double W = CT::DegreesToRadians(35999.373 * T - 2.47);
  const double deltaLambda = 1.0 + 0.0334 * std::cos(W) + 0.0007 * std::cos(2 * W);
  double S = 0.0;
  for (const EquinoxPeriodicTerm& term : g_EquinoxPeriodicTerms)
    S += term.A * std::cos(CT::DegreesToRadians(term.B + term.C * T));
  return JDE0 + 0.00001 * S / deltaLambda;
}

double CAAEquinoxesAndSolstices::Instant(long Year, Season season, bool bHighPrecision)
{
  using CT = CAACoordinateTransformation;
  const double target = 90.0 * season;  // the Sun's apparent longitude at the event
  double JDE = MeanPlusPeriodicInstant(Year, season);
  // Newton steps on the Sun's apparent longitude with its rate at the estimate. A step of c days
  // leaves about 3.5e-4 c^2 days (the rate changes by under 0.0007 degree a day per day) plus c
  // times the rate's relative error (under 1e-4 for the years -1000 to 3000: the nutation's own
  // rate is left out), so a step under kLastStep leaves under 3e-7 day (0.03 s). From the
  // mean-plus-periodic estimate, within about two minutes for those years, one step suffices; the
  // bound on the passes only guards against a pathological input.
  const double kLastStep = 0.003;
  for (int pass = 0; pass < 20; ++pass)
  {
    const double lambda = CAASun::ApparentEclipticLongitude(JDE, bHighPrecision);
    const double correction = CT::MapToMinus180To180Range(target - lambda) / ApparentLongitudeRate(JDE);
    JDE += correction;
    if (!(std::fabs(correction) >= kLastStep))
      break;
  }
  return JDE;
}

double CAAEquinoxesAndSolstices::NorthwardEquinox(long Year, bool bHighPrecision)
{
  return Instant(Year, MARCH_EQUINOX, bHighPrecision);
}

double CAAEquinoxesAndSolstices::NorthernSolstice(long Year, bool bHighPrecision)
{
  return Instant(Year, JUNE_SOLSTICE, bHighPrecision);
}

double CAAEquinoxesAndSolstices::SouthwardEquinox(long Year, bool bHighPrecision)
{
  return Instant(Year, SEPTEMBER_EQUINOX, bHighPrecision);
}

double CAAEquinoxesAndSolstices::SouthernSolstice(long Year, bool bHighPrecision)
{
  return Instant(Year, DECEMBER_SOLSTICE, bHighPrecision);
}
