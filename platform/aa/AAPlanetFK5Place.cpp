/*
 * Converts the series' rectangular position to spherical form, then corrects longitude before
 * latitude; the radius passes through unchanged.
 */
#include "AAPlanetFK5Place.h"

#include "AAFK5.h"
#include "AASpherical.h"

AAPlanetFK5Place AAFK5PlaceOf(AARectangularSeries series, double JD)
{
  const AASphericalPlace place = AASphericalOf(series(JD));
  AAPlanetFK5Place p;
  p.l = place.longitude + CAAFK5::CorrectionInLongitude(place.longitude, place.latitude, JD);
  p.b = place.latitude + CAAFK5::CorrectionInLatitude(p.l, JD);
  p.r = place.radius;
  return p;
}
