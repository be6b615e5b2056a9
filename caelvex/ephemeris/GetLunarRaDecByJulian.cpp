/*
 * Takes JD to TT once, evaluates longitude, latitude and obliquity at that instant, and rotates
 * them into right ascension and declination.
 */
#include "GetLunarRaDecByJulian.h"

#include "AACoordinateTransformation.h"
#include "AADynamicalTime.h"
#include "AAMoon.h"
#include "AANutation.h"

void GetLunarRaDecByJulian(double JD, double& RA, double& Dec)
{
    const double JDE = CAADynamicalTime::UTC2TT(JD);
    // The Moon's longitude already holds the nutation in longitude.
    const double lambda = CAAMoon::EclipticLongitude(JDE);
    const double beta = CAAMoon::EclipticLatitude(JDE);
    // The true obliquity, not the mean one, matches a longitude that already includes nutation.
    const double epsilon = CAANutation::TrueObliquityOfEcliptic(JDE);
    const CAA2DCoordinate equatorial =
        CAACoordinateTransformation::Ecliptic2Equatorial(lambda, beta, epsilon);
    RA = equatorial.X;
    Dec = equatorial.Y;
}
