#include "AAJupiter.h"

#include "AASpherical.h"
#include "VSOP87.h"

CAA3DCoordinate CAAJupiter::RectangularCoordinates(double JD)
{
  const double t = (JD - 2451545.0) / 365250;
  const double X = Jupiter_X0(t) + Jupiter_X1(t) + Jupiter_X2(t) + Jupiter_X3(t) + Jupiter_X4(t) +
                   Jupiter_X5(t);
  const double Y = Jupiter_Y0(t) + Jupiter_Y1(t) + Jupiter_Y2(t) + Jupiter_Y3(t) + Jupiter_Y4(t) +
                   Jupiter_Y5(t);
  const double Z = Jupiter_Z0(t) + Jupiter_Z1(t) + Jupiter_Z2(t) + Jupiter_Z3(t) + Jupiter_Z4(t) +
                   Jupiter_Z5(t);
  return CAA3DCoordinate(X, Y, Z);
}

double CAAJupiter::EclipticLongitude(double JD, bool)
{
  return AASphericalOf(RectangularCoordinates(JD)).longitude;
}

double CAAJupiter::EclipticLatitude(double JD, bool)
{
  return AASphericalOf(RectangularCoordinates(JD)).latitude;
}

double CAAJupiter::RadiusVector(double JD, bool)
{
  return AASphericalOf(RectangularCoordinates(JD)).radius;
}
