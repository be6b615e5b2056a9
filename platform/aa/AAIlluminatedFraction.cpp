/*
 * Derives a planet's phase angle, lit fraction and brightness from its distances, without keeping
 * any state. Each magnitude is a constant plus DistanceTerm, with a phase polynomial for some
 * planets and SaturnRingTerm for Saturn. The AA and Muller sets have different constants, so their
 * results are not interchangeable.
 */
#include "AAIlluminatedFraction.h"

#include "AACoordinateTransformation.h"

#include <algorithm>
#include <cmath>

namespace {

using CT = CAACoordinateTransformation;

// Vanishes at r = Delta = 1 AU, which makes the leading constants magnitudes at those distances.
// With r = 5 and Delta = 4 it adds 5 * log10(20), about 6.5.
double DistanceTerm(double r, double Delta)
{
    return 5 * std::log10(r * Delta);
}

// Both signs are dropped, so either face of the ring counts alike. B = 30 gives -1.3 + 0.3125 =
// -0.9875, a brighter planet, before DeltaU adds its part.
double SaturnRingTerm(double DeltaU, double B)
{
    const double sinB = std::sin(CT::DegreesToRadians(std::fabs(B)));
    return 0.044 * std::fabs(DeltaU) - 2.60 * sinB + 1.25 * sinB * sinB;
}

} // namespace

double CAAIlluminatedFraction::PhaseAngle(double r, double R, double Delta)
{
    // Law of cosines in the triangle Sun - Earth - planet; rounding may leave the cosine a hair
    // outside [-1, 1].
    const double cosI = (r * r + Delta * Delta - R * R) / (2 * r * Delta);
    return CT::RadiansToDegrees(std::acos(std::max(-1.0, std::min(1.0, cosI))));
}

double CAAIlluminatedFraction::IlluminatedFraction(double PhaseAngle)
{
    return (1 + std::cos(CT::DegreesToRadians(PhaseAngle))) / 2;
}

double CAAIlluminatedFraction::IlluminatedFraction(double r, double R, double Delta)
{
    // Puts the law of cosines straight into (1 + cos i) / 2, which saves computing the angle.
    // Three equal distances give 3 / 4, as 60 degrees does in the other overload.
    return ((r + Delta) * (r + Delta) - R * R) / (4 * r * Delta);
}

double CAAIlluminatedFraction::MercuryMagnitudeAA(double r, double Delta, double i)
{
    return -0.42 + DistanceTerm(r, Delta) + 0.0380 * i - 0.000273 * i * i + 0.000002 * i * i * i;
}

double CAAIlluminatedFraction::VenusMagnitudeAA(double r, double Delta, double i)
{
    return -4.40 + DistanceTerm(r, Delta) + 0.0009 * i + 0.000239 * i * i
           - 0.00000065 * i * i * i;
}

double CAAIlluminatedFraction::MarsMagnitudeAA(double r, double Delta, double i)
{
    return -1.52 + DistanceTerm(r, Delta) + 0.016 * i;
}

double CAAIlluminatedFraction::JupiterMagnitudeAA(double r, double Delta, double i)
{
    return -9.40 + DistanceTerm(r, Delta) + 0.005 * i;
}

double CAAIlluminatedFraction::SaturnMagnitudeAA(double r, double Delta, double DeltaU, double B)
{
    return -8.88 + DistanceTerm(r, Delta) + SaturnRingTerm(DeltaU, B);
}

double CAAIlluminatedFraction::UranusMagnitudeAA(double r, double Delta)
{
    return -7.19 + DistanceTerm(r, Delta);
}

double CAAIlluminatedFraction::NeptuneMagnitudeAA(double r, double Delta)
{
    return -6.87 + DistanceTerm(r, Delta);
}

double CAAIlluminatedFraction::MercuryMagnitudeMuller(double r, double Delta, double i)
{
    // The phase is measured from 50 degrees, where both phase terms vanish.
    const double x = i - 50;
    return 1.16 + DistanceTerm(r, Delta) + 0.02838 * x + 0.0001023 * x * x;
}

double CAAIlluminatedFraction::VenusMagnitudeMuller(double r, double Delta, double i)
{
    return -4.00 + DistanceTerm(r, Delta) + 0.01322 * i + 0.0000004247 * i * i * i;
}

double CAAIlluminatedFraction::MarsMagnitudeMuller(double r, double Delta, double i)
{
    return -1.30 + DistanceTerm(r, Delta) + 0.01486 * i;
}

double CAAIlluminatedFraction::JupiterMagnitudeMuller(double r, double Delta)
{
    return -8.93 + DistanceTerm(r, Delta);
}

double CAAIlluminatedFraction::SaturnMagnitudeMuller(double r, double Delta, double DeltaU,
                                                     double B)
{
    return -8.68 + DistanceTerm(r, Delta) + SaturnRingTerm(DeltaU, B);
}

double CAAIlluminatedFraction::UranusMagnitudeMuller(double r, double Delta)
{
    return -6.85 + DistanceTerm(r, Delta);
}

double CAAIlluminatedFraction::NeptuneMagnitudeMuller(double r, double Delta)
{
    return -7.05 + DistanceTerm(r, Delta);
}
