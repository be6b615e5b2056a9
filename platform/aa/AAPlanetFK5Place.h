// A heliocentric place from a VSOP87C series reduced to the FK5 system (the starting point of
// the ring and satellite computations).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 32, on VSOP87 (Bretagnon and Francou,
// Astron. Astrophys. 202, 309, 1988), version C.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

#include "AA3DCoordinate.h"

struct AAPlanetFK5Place
{
  double l;  // longitude, degrees
  double b;  // latitude, degrees
  double r;  // radius vector, AU
};

using AARectangularSeries = CAA3DCoordinate (*)(double JD);

// The place at JD of the body whose series is given, with the FK5 corrections added (the
// latitude's correction taken at the corrected longitude).
AAPlanetFK5Place AAFK5PlaceOf(AARectangularSeries series, double JD);
