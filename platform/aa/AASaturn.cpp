/*
 * Evaluates the Saturn series for one instant and derives longitude, latitude and radius from the
 * same rectangular place; each of the three calls VSOP87Place anew and ignores its flag.
 */
#include "AASaturn.h"

#include "AASpherical.h"
#include "VSOP87Fitted.h"

CAA3DCoordinate CAASaturn::RectangularCoordinates(double JD)
{
    const VSOP87Position p = VSOP87Place(VSOP87Saturn, JD);
    return CAA3DCoordinate(p.X, p.Y, p.Z);
}

double CAASaturn::EclipticLongitude(double JD, bool)
{
    return AASphericalOf(RectangularCoordinates(JD)).longitude;
}

double CAASaturn::EclipticLatitude(double JD, bool)
{
    return AASphericalOf(RectangularCoordinates(JD)).latitude;
}

double CAASaturn::RadiusVector(double JD, bool)
{
    return AASphericalOf(RectangularCoordinates(JD)).radius;
}
