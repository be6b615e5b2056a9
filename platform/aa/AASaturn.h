// Saturn's heliocentric place from the complete VSOP87 version C series (ecliptic and equinox
// of date, no FK5 correction).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 32, on VSOP87 (Bretagnon and Francou,
// Astron. Astrophys. 202, 309, 1988), version C.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

#include "AA3DCoordinate.h"

class CAASaturn
{
public:
    // Heliocentric rectangular coordinates of date, AU: VSOP87Place (the fitted series, within
    // 0.001" of orders 0 to 5 of the full series; the full series under VSOP87UseFullSeries).
    static CAA3DCoordinate RectangularCoordinates(double JD);

    // Longitude [0, 360) and latitude in degrees, radius vector in AU; the full series is
    // used whatever the flag.
    static double EclipticLongitude(double JD, bool bHighPrecision = true);
    static double EclipticLatitude(double JD, bool bHighPrecision = true);
    static double RadiusVector(double JD, bool bHighPrecision = true);
};
