#include "MeanObliquityEcliptic.h"

double epsilon_mean(double JD)
{
    // Coefficients in arcseconds of U^1 .. U^10; U^0 starts the sum.
    static const double kCoefficients[10] = {-4680.93, -1.55,  1999.25, -51.38, -249.67,
                                             -39.05,   7.12,   27.87,   5.79,   2.45};
    const double U = (JD - 2451545.0) / 3652500.0;
    double sum = 84381.448;
    double power = 1.0;
    for (double coefficient : kCoefficients) {
        power = power * U;
        sum = sum + coefficient * power;
    }
    return sum / 3600.0;
}
