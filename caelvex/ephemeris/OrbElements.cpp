#include "OrbElements.h"

#include <cmath>

namespace OrbElements {

double Evaluate(const Polynomial& element, double jd)
{
    if (element.terms <= 1) {
        return element.c[0];
    }
    const double T = (jd - 2451545.0) / 36525.0;
    double sum = element.c[0] + element.c[1] * T;
    if (element.terms >= 3) {
        sum = sum + element.c[2] * T * T;
    }
    if (element.terms >= 4) {
        sum = sum + element.c[3] * T * T * T;
    }
    return sum;
}

double Reduce360(double degrees)
{
    // Beyond a few thousand turns the whole turns go at once: fmod is exact, and so is each step
    // of 360 below, so the result is the same as stepping turn by turn, but the loops stay short
    // and an infinite angle becomes NaN instead of never leaving them.
    const double farAway = 360.0 * 4096.0;
    if (!(std::fabs(degrees) < farAway)) {
        degrees = std::fmod(degrees, 360.0) + 0.0;
    }
    while (degrees < 0.0) {
        degrees += 360.0;
    }
    while (degrees >= 360.0) {
        degrees -= 360.0;
    }
    return degrees;
}

} // namespace OrbElements
