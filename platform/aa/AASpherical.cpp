/*
 * Turns a rectangular vector into longitude, latitude and distance, angles in degrees.
 */
#include "AASpherical.h"

#include "AACoordinateTransformation.h"

#include <cmath>

AASphericalPlace AASphericalOf(const CAA3DCoordinate& r)
{
    using CT = CAACoordinateTransformation;
    const double xy = std::sqrt(r.X * r.X + r.Y * r.Y);
    AASphericalPlace place;
    place.longitude = CT::MapTo0To360Range(CT::RadiansToDegrees(std::atan2(r.Y, r.X)));
    // As xy is never negative, atan2 stays within -90..90, and a zero vector gives 0, not NaN.
    place.latitude = CT::RadiansToDegrees(std::atan2(r.Z, xy));
    place.radius = std::sqrt(r.X * r.X + r.Y * r.Y + r.Z * r.Z);
    return place;
}
