/*
 * Projects both ends of a chart segment onto a polar chart of the caller's radius and centre. The
 * two ends share one origin and one formula, so segments that meet at a star join exactly.
 */
#include "GetSkyViewXYPosition.h"
#include "MathConstants.h"

#include <cmath>

namespace {

void ProjectEnd(double R, double X0, double Y0, double raRef, double ra, double dec, double* x, double* y)
{
    // Pi to 7 decimals: the chart's angles were laid out with it throughout.
    const double angle = kPiTo7Decimals * ((ra - raRef) * 15) / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The pole falls on the centre and the equator at R: with R = 180, declination 30 gives 120.
    const double r = R - dec * (R / 90);
    *x = X0 - r * s;
    *y = Y0 + r * c;
}

}  // namespace

void GetSkyViewXYPosition(int radius, int xCentre, int yCentre, int, int, int, double raRef, double ra1,
                          double dec1, double ra2, double dec2, double* x1, double* y1, double* x2,
                          double* y2)
{
    const double R = radius;
    const double X0 = static_cast<double>(xCentre - 308);
    // Integer division: a radius of 245 moves the centre up by 122.
    const double Y0 = static_cast<double>(yCentre - radius / 2);
    ProjectEnd(R, X0, Y0, raRef, ra1, dec1, x1, y1);
    ProjectEnd(R, X0, Y0, raRef, ra2, dec2, x2, y2);
}
