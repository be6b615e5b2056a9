#include "AAEarth.h"

#include "AACoordinateTransformation.h"
#include "AAInstantMemo.h"
#include "AASpherical.h"
#include "VSOP87.h"

namespace {

CAA3DCoordinate EarthSeries(double JD)
{
    const double t = (JD - 2451545.0) / 365250;
    // X and Y of every order at once (they share their frequencies); orders added from 0 upward.
    double x[6], y[6];
    Earth_XY(t, x, y);
    const double X = x[0] + x[1] + x[2] + x[3] + x[4] + x[5];
    const double Y = y[0] + y[1] + y[2] + y[3] + y[4] + y[5];
    const double Z = Earth_Z0(t) + Earth_Z1(t) + Earth_Z2(t) + Earth_Z3(t) + Earth_Z4(t)
                     + Earth_Z5(t);
    return CAA3DCoordinate(X, Y, Z);
}

} // namespace

CAA3DCoordinate CAAEarth::RectangularCoordinates(double JD)
{
    // The Sun's place, the planets' places and the rising and setting of three days share the
    // Earth's series at each instant.
    thread_local AAInstantMemo<double, CAA3DCoordinate, 4> memo;
    if (const CAA3DCoordinate* kept = memo.Find(JD))
        return *kept;
    return memo.Keep(JD, EarthSeries(JD));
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
