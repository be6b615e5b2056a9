#include "AASaturn.h"

#include "AASpherical.h"
#include "VSOP87.h"

CAA3DCoordinate CAASaturn::RectangularCoordinates(double JD)
{
    const double t = (JD - 2451545.0) / 365250;
    const double X = Saturn_X0(t) + Saturn_X1(t) + Saturn_X2(t) + Saturn_X3(t) + Saturn_X4(t)
                     + Saturn_X5(t);
    const double Y = Saturn_Y0(t) + Saturn_Y1(t) + Saturn_Y2(t) + Saturn_Y3(t) + Saturn_Y4(t)
                     + Saturn_Y5(t);
    const double Z = Saturn_Z0(t) + Saturn_Z1(t) + Saturn_Z2(t) + Saturn_Z3(t) + Saturn_Z4(t)
                     + Saturn_Z5(t);
    return CAA3DCoordinate(X, Y, Z);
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
