/*
 * Converts JD to TT once, then passes the ecliptic place and the obliquity of that instant through
 * the rotation to equatorial coordinates.
 */
#include "GetSolarRaDecByJulian.h"

#include "AACoordinateTransformation.h"
#include "AADynamicalTime.h"
#include "AANutation.h"
#include "AASun.h"

void GetSolarRaDecByJulian(double JD, bool bHighPrecision, double& RA, double& Dec,
                           double& Lambda, double& Beta, double& Epsilon)
{
    const double JDE = CAADynamicalTime::UTC2TT(JD);
    // The outputs double as working values that the rotation reads back, so the references must
    // name distinct variables.
    Lambda = CAASun::ApparentEclipticLongitude(JDE, bHighPrecision);
    Beta = CAASun::ApparentEclipticLatitude(JDE, bHighPrecision);
    Epsilon = CAANutation::TrueObliquityOfEcliptic(JDE);
    const CAA2DCoordinate equatorial =
        CAACoordinateTransformation::Ecliptic2Equatorial(Lambda, Beta, Epsilon);
    RA = equatorial.X;
    Dec = equatorial.Y;
}
