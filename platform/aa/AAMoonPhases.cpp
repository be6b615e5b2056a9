/*
 * Finds the instant of a phase as a polynomial mean time plus sums of sine terms. TruePhase takes
 * the reduced angles from Arguments, picks a coefficient table by the fraction of k, adds the
 * planetary terms that all phases share, and puts the total on top of MeanPhase. K returns an
 * unrounded number, so a caller must move it to a whole number or quarter before passing it on.
 */
#include "AAMoonPhases.h"

#include <cmath>

#include "AARemainder.h"
#include "MathConstants.h"

namespace
{

struct MoonPhaseTerm
{
  double coefficient;  // days
  int ePower;          // power of the eccentricity factor E
  int kM, kMp, kF, kOmega;
};

struct MoonPhasePlanetaryArgument
{
  double constant;  // degrees
  double rate;      // degrees per lunation
  double t2;        // degrees per century squared
  double amplitude; // days
};

#include "AAMoonPhasesTerms.inc"

double PowerOfE(double E, int power)
{
  return power == 0 ? 1.0 : (power == 1 ? E : E * E);
}

// Taking the table by reference lets N follow its length. The multipliers are integers, so
// reducing the arguments by whole turns beforehand leaves the sines unchanged.
template <int N>
double SumPhaseTerms(const MoonPhaseTerm (&terms)[N], double E, double M, double Mp, double F,
                     double Omega, double kDegToRad)
{
  double sum = 0.0;
  for (const MoonPhaseTerm& t : terms)
  {
    const double angle = t.kM * M + t.kMp * Mp + t.kF * F + t.kOmega * Omega;
    sum += t.coefficient * PowerOfE(E, t.ePower) * std::sin(angle * kDegToRad);
  }
  return sum;
}

}  // namespace

double CAAMoonPhases::K(double Year)
{
  // 2000.5 gives 6.18425; the nearest New Moon is then k = 6 and the nearest First Quarter k =
  // 6.25.
  return (Year - 2000.0) * 12.3685;
}

double CAAMoonPhases::MeanPhase(double k)
{
  const double T = k / 1236.85;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;
  return 2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.000000150 * T3 +
         0.00000000073 * T4;
}

double CAAMoonPhases::ArgumentOfLatitude(double k)
{
  const double T = k / 1236.85;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;
  return AARemainder<360>(160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
}

CAAMoonPhaseArguments CAAMoonPhases::Arguments(double k)
{
  const double T = k / 1236.85;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;

  CAAMoonPhaseArguments a;
  a.T = T;
  a.E = 1.0 - 0.002516 * T - 0.0000074 * T2;
  a.M = AARemainder<360>(2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3);
  a.Mp = AARemainder<360>(201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4);
  a.F = ArgumentOfLatitude(k);
  a.Omega = AARemainder<360>(124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3);
  return a;
}

double CAAMoonPhases::TruePhase(double k)
{
  return TruePhase(k, kPi);
}

double CAAMoonPhases::TruePhase(double k, double pi)
{
  // pi acts on the sines and cosines alone; MeanPhase and the arguments in degrees don't depend on
  // it.
  const double kDegToRad = pi / 180.0;
  const CAAMoonPhaseArguments a = Arguments(k);
  const double E = a.E, M = a.M, Mp = a.Mp, F = a.F, Omega = a.Omega;

  // The fraction of k picks the phase (tolerant bands around 0, 0.25, 0.5, 0.75).
  const double fraction = k - std::floor(k);
  // floor goes down for negative k too, so -0.25 has the fraction 0.75, a Last Quarter. New Moon
  // needs a band at each end because a k computed as 2.9999999 instead of 3 has a fraction near 1.
  double correction = 0.0;
  if (fraction < 0.125 || fraction >= 0.875)
    correction = SumPhaseTerms(g_NewMoonTerms, E, M, Mp, F, Omega, kDegToRad);
  else if (fraction >= 0.375 && fraction < 0.625)
    correction = SumPhaseTerms(g_FullMoonTerms, E, M, Mp, F, Omega, kDegToRad);
  else
  {
    correction = SumPhaseTerms(g_QuarterTerms, E, M, Mp, F, Omega, kDegToRad);
    const double W = 0.00306 - 0.00038 * E * std::cos(M * kDegToRad) + 0.00026 * std::cos(Mp * kDegToRad) -
                     0.00002 * std::cos((Mp - M) * kDegToRad) + 0.00002 * std::cos((Mp + M) * kDegToRad) +
                     0.00002 * std::cos(2 * F * kDegToRad);
    // This branch holds 0.125 to 0.375 and 0.625 to 0.875, so 0.5 separates the two quarters.
    correction += fraction < 0.5 ? W : -W;  // First Quarter adds, Last Quarter subtracts
  }

  double additional = 0.0;
  for (const MoonPhasePlanetaryArgument& p : g_PlanetaryArguments)
    additional += p.amplitude * std::sin((p.constant + p.rate * k + p.t2 * a.T * a.T) * kDegToRad);

  return MeanPhase(k) + correction + additional;
}
