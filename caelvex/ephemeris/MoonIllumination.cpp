/*
 * Places the Sun and the Moon for one instant and derives the Moon's lit fraction and its
 * direction of change separately. The fraction is the same on both sides of full moon, so waxing
 * is read from the difference of ecliptic longitudes instead.
 */
#include "MoonIllumination.h"

#include <cmath>

#include "AACoordinateTransformation.h"
#include "AADynamicalTime.h"
#include "AAMoon.h"
#include "AAMoonIlluminatedFraction.h"
#include "AANutation.h"
#include "AASun.h"
#include "GetLunarRaDecByJulian.h"

MoonIllumination MoonIlluminationAt(double julianDay)
{
    const double tt = CAADynamicalTime::UTC2TT(julianDay);
    const double sunLongitude = CAASun::ApparentEclipticLongitude(tt, true);
    const double sunLatitude = CAASun::ApparentEclipticLatitude(tt, true);
    const double obliquity = CAANutation::TrueObliquityOfEcliptic(tt);
    const CAA2DCoordinate sun = CAACoordinateTransformation::Ecliptic2Equatorial(sunLongitude, sunLatitude, obliquity);
    double moonRA = 0, moonDec = 0;
    // The Moon's call gets the unconverted julianDay, while the Sun's calls get tt.
    GetLunarRaDecByJulian(julianDay, moonRA, moonDec);
    // AA+ takes right ascensions in hours here, the unit Ecliptic2Equatorial gives in sun.X.
    const double elongation = CAAMoonIlluminatedFraction::GeocentricElongation(moonRA, moonDec, sun.X, sun.Y);
    MoonIllumination result;
    result.phaseAngle = CAAMoonIlluminatedFraction::PhaseAngle(elongation, 368410, 149971520);
    result.fraction = CAAMoonIlluminatedFraction::IlluminatedFraction(result.phaseAngle);
    return result;
}

double MoonElongationInLongitude(double julianDay)
{
    const double tt = CAADynamicalTime::UTC2TT(julianDay);
    // Both longitudes hold the nutation in longitude (true equinox of date).
    const double difference = CAAMoon::EclipticLongitude(tt) - CAASun::ApparentEclipticLongitude(tt, true);
    // fmod keeps the sign: Moon 10 and Sun 350 give -340, which becomes 20.
    double reduced = std::fmod(difference, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    // A tiny negative remainder plus 360 rounds to 360 exactly; answering 0 keeps the range half
    // open.
    return reduced >= 360.0 ? 0.0 : reduced;
}

bool MoonWaxingAt(double julianDay)
{
    return MoonElongationInLongitude(julianDay) < 180.0;
}
