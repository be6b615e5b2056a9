/*
 * Defines the angle and radius that both fixed polar charts share, then uses them to place a point
 * on the equator chart.
 */
#include "GetEquatorXYPosition.h"

#include <cmath>

#include "FixedChartGeometry.h"
#include "MathConstants.h"

namespace fixed_chart {

double Angle(double raRef, double ra)
{
    // The charts were laid out with pi taken as 3.1415926.
    return (ra - raRef) * 15 * kPiTo7Decimals / 180;
}

double Radius(double dec)
{
    // Linear in declination: +90 gives 0, 0 gives 244 and -45 gives 366.
    return 244 - dec * (244.0 / 90);
}

}  // namespace fixed_chart

void GetEquatorXYPosition(double raRef, double ra, double dec, double* x, double* y)
{
    const double theta = fixed_chart::Angle(raRef, ra);
    const double r = fixed_chart::Radius(dec);
    *x = 307 - r * std::sin(theta) - 5 * std::sin(theta);
    *y = 163 + r * std::cos(theta);
}
