// The Earth's heliocentric place from the VSOP87 version C series (ecliptic and equinox of date,
// no FK5 correction; caelvex/vsop87/VSOP87Fitted.h), and two quantities of the lunar theory.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 32, on VSOP87 (Bretagnon and Francou,
// Astron. Astrophys. 202, 309, 1988), version C; the lunar theory's M and E, ch. 47 (eqs. 47.3,
// 47.6).
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

#include "AA3DCoordinate.h"

class CAAEarth
{
public:
    // Heliocentric rectangular coordinates of date, AU: VSOP87Place (the fitted series, within
    // 0.001" of orders 0 to 5 of the full series; the full series under VSOP87UseFullSeries).
    static CAA3DCoordinate RectangularCoordinates(double JD);

    // Heliocentric longitude [0, 360) and latitude in degrees, radius vector in AU. The
    // precision flag is accepted; the full series is always used.
    static double EclipticLongitude(double JD, bool bHighPrecision = true);
    static double EclipticLatitude(double JD, bool bHighPrecision = true);
    static double RadiusVector(double JD, bool bHighPrecision = true);

    // The Sun's mean anomaly of the lunar theory (textbook eq. 47.3), degrees [0, 360).
    static double SunMeanAnomaly(double JD);
    // The factor E = 1 - 0.002516 T - 0.0000074 T^2 (eq. 47.6) by which lunar terms containing
    // the Sun's mean anomaly are multiplied; about 1, not the orbital eccentricity.
    static double Eccentricity(double JD);
    // The Earth's orbital eccentricity (eq. 25.4) and the longitude of its perihelion
    // (degrees), as used by the annual aberration.
    static double OrbitalEccentricity(double JD);
    static double LongitudeOfPerihelion(double JD);
};
