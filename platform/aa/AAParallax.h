// The observer's place on the Earth's ellipsoid and the correction of a geocentric place for
// parallax (textbook chapters 11 and 40): topocentric right ascension and declination.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 11 and ch. 40.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

#include "AA2DCoordinate.h"

class CAAParallax
{
public:
    // rho sin(phi') and rho cos(phi') of an observer at geodetic latitude (degrees) and height
    // above sea level (metres), in equatorial Earth radii (IAU 1976 ellipsoid).
    static double RhoSinPhiPrime(double Latitude, double Height);
    static double RhoCosPhiPrime(double Latitude, double Height);

    // Topocentric place of a body at geocentric apparent (Alpha hours, Delta degrees) and
    // Distance (AU) for an observer at Longitude (degrees, positive west), Latitude (degrees)
    // and Height (metres), at the UT Julian day JD: X = right ascension in hours [0, 24),
    // Y = declination in degrees. The rigorous formulae (40.2, 40.3).
    static CAA2DCoordinate Equatorial2Topocentric(double Alpha, double Delta, double Distance,
                                                  double Longitude, double Latitude, double Height,
                                                  double JD);
};
