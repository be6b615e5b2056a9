// The Sun's apparent place as CAASun gives it (FK5, nutation in longitude and aberration), from
// the Earth's heliocentric place at the instant given by the caller: the longitude, latitude and
// radius vector from one place. JD in TT; the place of date in AU.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 25.
#pragma once

#include "AA3DCoordinate.h"
#include "AASpherical.h"

struct AASunApparentPlace
{
    double longitude;  // degrees [0, 360), as CAASun::ApparentEclipticLongitude
    double latitude;   // degrees, as CAASun::ApparentEclipticLatitude
    double radius;     // the Earth's radius vector, AU, as CAAEarth::RadiusVector
};

AASunApparentPlace AASunApparentFromEarth(double JD, const CAA3DCoordinate& earth, bool bHighPrecision);

// The same place without the nutation in longitude (referred to the mean equinox of date), with the
// aberration of the high-precision method: what the Sun's place is beside the Moon's geometric
// place, the nutation turning both alike.
AASunApparentPlace AASunAberratedFromEarth(double JD, const CAA3DCoordinate& earth);

// The same from the Earth's heliocentric spherical place (AASphericalOf), with the daily variation
// of the Sun's geometric longitude given (arcseconds a day, referred to a fixed ecliptic) in place
// of the series' (CAASun::VariationGeometricEclipticLongitude): for a caller that has the Earth's
// motion at hand.
AASunApparentPlace AASunAberratedFromEarth(double JD, const AASphericalPlace& earth, double variation);
