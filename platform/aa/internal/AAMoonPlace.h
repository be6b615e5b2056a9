// The Moon's place at one instant as CAAMoon gives it, in one pass: the ecliptic longitude with
// the nutation in longitude (degrees [0, 360)), the ecliptic latitude (degrees) and the distance
// between the centres of the Earth and the Moon (km). The arguments are worked out once and the
// longitude's and the distance's terms, which share them, take one sine and cosine each. The
// last two instants' places are kept per thread: CAAMoon's longitude, latitude and distance of one
// instant, asked for one after the other, are one evaluation.
// The Julian day is used as given (TT).
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 47.
#pragma once

struct AAMoonPlace
{
    double longitude;  // as CAAMoon::EclipticLongitude
    double latitude;   // as CAAMoon::EclipticLatitude
    double distance;   // as CAAMoon::RadiusVector
};

AAMoonPlace AAMoonPlaceAt(double JD);
