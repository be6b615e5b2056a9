// The Sun's geocentric place from the Earth's complete VSOP87 version C series.
// Julian days are TT (JDE).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 25, on VSOP87 (Bretagnon and Francou,
// Astron. Astrophys. 202, 309, 1988), version C.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAASun
{
public:
    // Geometric place referred to the VSOP87 dynamical ecliptic and equinox of date, degrees.
    static double GeometricEclipticLongitude(double JD, bool bHighPrecision = true);
    static double GeometricEclipticLatitude(double JD, bool bHighPrecision = true);
    // Geometric place reduced to the FK5 system, degrees.
    static double GeometricFK5EclipticLongitude(double JD, bool bHighPrecision = true);
    static double GeometricFK5EclipticLatitude(double JD, bool bHighPrecision = true);

    // Apparent place (FK5, nutation in longitude and aberration included), degrees; the
    // longitude in [0, 360). True: aberration from the daily variation of the Sun's longitude;
    // false: the constant aberration -20.4898" / R.
    static double ApparentEclipticLongitude(double JD, bool bHighPrecision = true);
    static double ApparentEclipticLatitude(double JD, bool bHighPrecision = true);

    // Daily variation of the Sun's longitude, arcseconds per day.
    static double VariationGeometricEclipticLongitude(double JD);
};
