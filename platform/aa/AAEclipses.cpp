#include "AAEclipses.h"

#include "AAMoonPhases.h"

#include <cmath>

namespace
{

struct EclipseMaximumTerm
{
  double solar;  // days
  double lunar;  // days
  int ePower;
  int kM, kMp, kF1, kOmega, kA1;
};

#include "AAEclipsesTerms.inc"

const double kDegToRad = 3.14159265358979323846 / 180.0;

// What solar and lunar eclipses share: the time of maximum, gamma and u.
struct EclipseGeometry
{
  bool nearNode = false;  // false: the Moon is too far from its node for any eclipse
  double F = 0;
  double jmax = 0;
  double gamma = 0;
  double u = 0;
  double P = 0;
  double Mp = 0;  // Moon's mean anomaly, degrees
};

EclipseGeometry Geometry(double k, bool solar)
{
  EclipseGeometry g;
  const CAAMoonPhaseArguments a = CAAMoonPhases::Arguments(k);
  double F = std::fmod(a.F, 360.0);
  if (F < 0)
    F += 360.0;
  g.F = F;
  g.Mp = a.Mp;
  if (std::fabs(std::sin(F * kDegToRad)) > 0.36)
    return g;
  g.nearNode = true;

  const double E = a.E;
  const double M = a.M * kDegToRad;
  const double Mp = a.Mp * kDegToRad;
  const double Omega = a.Omega * kDegToRad;
  const double F1deg = F - 0.02665 * std::sin(Omega);
  const double F1 = F1deg * kDegToRad;
  const double A1 = (299.77 + 0.107408 * k - 0.009173 * a.T * a.T) * kDegToRad;

  double correction = 0.0;
  for (const EclipseMaximumTerm& t : g_EclipseMaximumTerms)
  {
    const double coefficient = solar ? t.solar : t.lunar;
    const double e = t.ePower == 0 ? 1.0 : (t.ePower == 1 ? E : E * E);
    correction += coefficient * e *
                  std::sin(t.kM * M + t.kMp * Mp + t.kF1 * F1 + t.kOmega * Omega + t.kA1 * A1);
  }
  g.jmax = CAAMoonPhases::MeanPhase(k) + correction;

  const double P = 0.2070 * E * std::sin(M) + 0.0024 * E * std::sin(2 * M) - 0.0392 * std::sin(Mp) +
                   0.0116 * std::sin(2 * Mp) - 0.0073 * E * std::sin(Mp + M) +
                   0.0067 * E * std::sin(Mp - M) + 0.0118 * std::sin(2 * F1);
  const double Q = 5.2207 - 0.0048 * E * std::cos(M) + 0.0020 * E * std::cos(2 * M) -
                   0.3299 * std::cos(Mp) - 0.0060 * E * std::cos(Mp + M) + 0.0041 * E * std::cos(Mp - M);
  const double W = std::fabs(std::cos(F1));
  g.P = P;
  g.gamma = (P * std::cos(F1) + Q * std::sin(F1)) * (1.0 - 0.0048 * W);
  g.u = 0.0059 + 0.0046 * E * std::cos(M) - 0.0182 * std::cos(Mp) + 0.0004 * std::cos(2 * Mp) -
        0.0005 * std::cos(M + Mp);
  return g;
}

// Semi-duration in minutes of a phase whose shadow radius is `radius`; 0 when never reached.
double SemiDuration(double radius, double gamma, double n)
{
  const double radicand = radius * radius - gamma * gamma;
  return radicand > 0 ? 60.0 / n * std::sqrt(radicand) : 0.0;
}

}  // namespace

CAASolarEclipseDetails CAAEclipses::CalculateSolar(double k)
{
  CAASolarEclipseDetails details;
  const EclipseGeometry g = Geometry(k, true);
  details.F = g.F;
  if (!g.nearNode)
    return details;

  details.TimeOfMaximumEclipse = g.jmax;
  details.gamma = g.gamma;
  details.u = g.u;
  details.PenumbralRadius = g.u + 0.5461;

  const double absGamma = std::fabs(g.gamma);
  if (absGamma > 1.5433 + g.u)
    return details;  // the penumbra misses the Earth

  if (absGamma < 0.9972)
  {
    details.Flags = CAASolarEclipseDetails::CENTRAL_ECLIPSE;
    if (g.u < 0)
      details.Flags |= CAASolarEclipseDetails::TOTAL_ECLIPSE;
    else if (g.u > 0.0047)
      details.Flags |= CAASolarEclipseDetails::ANNULAR_ECLIPSE;
    else
    {
      const double omega = 0.00464 * std::sqrt(1.0 - g.gamma * g.gamma);
      details.Flags |= g.u < omega ? CAASolarEclipseDetails::ANNULAR_TOTAL_ECLIPSE
                                   : CAASolarEclipseDetails::ANNULAR_ECLIPSE;
    }
    return details;
  }

  details.Flags = CAASolarEclipseDetails::NON_CENTRAL_ECLIPSE;
  if (absGamma < 0.9972 + std::fabs(g.u))
  {
    // Part of the umbral or antumbral cone touches the polar regions.
    details.Flags |= g.u < 0 ? CAASolarEclipseDetails::TOTAL_ECLIPSE
                             : CAASolarEclipseDetails::ANNULAR_ECLIPSE;
  }
  else
  {
    details.Flags |= CAASolarEclipseDetails::PARTIAL_ECLIPSE;
    details.GreatestMagnitude = (1.5433 + g.u - absGamma) / (0.5461 + 2.0 * g.u);
  }
  return details;
}

CAALunarEclipseDetails CAAEclipses::CalculateLunar(double k)
{
  CAALunarEclipseDetails details;
  const EclipseGeometry g = Geometry(k, false);
  details.F = g.F;
  if (!g.nearNode)
    return details;

  details.TimeOfMaximumEclipse = g.jmax;
  details.gamma = g.gamma;
  details.u = g.u;
  details.rho = 1.2848 + g.u;
  details.sigma = 0.7403 - g.u;

  const double absGamma = std::fabs(g.gamma);
  details.PenumbralMagnitude = (1.5573 + g.u - absGamma) / 0.5450;
  details.UmbralMagnitude = (1.0128 - g.u - absGamma) / 0.5450;
  details.bEclipse = details.PenumbralMagnitude > 0;
  if (!details.bEclipse)
    return details;

  const double n = 0.5458 + 0.0400 * std::cos(g.Mp * kDegToRad);
  details.PartialPhasePenumbraSemiDuration = SemiDuration(1.5573 + g.u, g.gamma, n);
  if (details.UmbralMagnitude > 0)
    details.PartialPhaseSemiDuration = SemiDuration(1.0128 - g.u, g.gamma, n);
  if (details.UmbralMagnitude >= 1)
    details.TotalPhaseSemiDuration = SemiDuration(0.4678 - g.u, g.gamma, n);
  return details;
}
