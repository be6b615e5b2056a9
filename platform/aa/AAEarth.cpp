/*
 * Takes the Earth's rectangular place from VSOP87Place and derives longitude, latitude and radius
 * from it through AASphericalOf. Nothing is kept between calls, so asking for all three evaluates
 * the place three times. The remaining functions are polynomials in T, Julian centuries from
 * J2000.0, and don't use the series.
 */
#include "AAEarth.h"

#include "AACoordinateTransformation.h"
#include "AASpherical.h"
#include "VSOP87Fitted.h"

CAA3DCoordinate CAAEarth::RectangularCoordinates(double JD)
{
    const VSOP87Position p = VSOP87Place(VSOP87Earth, JD);
    return CAA3DCoordinate(p.X, p.Y, p.Z);
}

double CAAEarth::EclipticLongitude(double JD, bool)
{
    return AASphericalOf(RectangularCoordinates(JD)).longitude;
}

double CAAEarth::EclipticLatitude(double JD, bool)
{
    return AASphericalOf(RectangularCoordinates(JD)).latitude;
}

double CAAEarth::RadiusVector(double JD, bool)
{
    return AASphericalOf(RectangularCoordinates(JD)).radius;
}

double CAAEarth::SunMeanAnomaly(double JD)
{
    const double T = (JD - 2451545.0) / 36525;
    // The polynomial grows by about 36000 degrees a century, hence the reduction to one turn.
    return CAACoordinateTransformation::MapTo0To360Range(
        357.5291092 + 35999.0502909 * T - 0.0001536 * T * T + T * T * T / 24490000);
}

double CAAEarth::Eccentricity(double JD)
{
    const double T = (JD - 2451545.0) / 36525;
    return 1 - 0.002516 * T - 0.0000074 * T * T;
}

double CAAEarth::OrbitalEccentricity(double JD)
{
    const double T = (JD - 2451545.0) / 36525;
    return 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
}

double CAAEarth::LongitudeOfPerihelion(double JD)
{
    const double T = (JD - 2451545.0) / 36525;
    return 102.93735 + 1.71946 * T + 0.00046 * T * T;
}
