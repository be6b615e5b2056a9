// Heliocentric spherical coordinates from rectangular ones (shared by the planet classes).
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

#include "AA3DCoordinate.h"

struct AASphericalPlace
{
    double longitude;  // degrees [0, 360)
    double latitude;   // degrees
    double radius;     // same unit as the rectangular coordinates
};

AASphericalPlace AASphericalOf(const CAA3DCoordinate& rectangular);
