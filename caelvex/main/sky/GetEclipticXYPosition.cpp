/*
 * Turns a right ascension and declination into chart pixels, with the reference hour straight
 * below the centre.
 */
#include "GetEclipticXYPosition.h"

#include <cmath>

#include "FixedChartGeometry.h"

void GetEclipticXYPosition(double raRef, double ra, double dec, double* x, double* y)
{
    const double theta = fixed_chart::Angle(raRef, ra);
    const double r = fixed_chart::Radius(dec);
    *x = 308 - r * std::sin(theta);
    *y = 99.3 + r * std::cos(theta);
}
