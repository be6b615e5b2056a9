/*
 * Evaluates the fitted VSOP87 data for Jupiter into a rectangular vector, from which longitude,
 * latitude and radius are derived; a caller needing all three can convert one vector once.
 */
#include "AAJupiter.h"

#include "AASpherical.h"
#include "VSOP87Fitted.h"

CAA3DCoordinate CAAJupiter::RectangularCoordinates(double JD)
{
  const VSOP87Position p = VSOP87Place(VSOP87Jupiter, JD);
  return CAA3DCoordinate(p.X, p.Y, p.Z);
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
