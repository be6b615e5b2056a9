#include <cmath>

#include "GaussOrbit.h"

namespace apc {

// Bisection to 1e-9; the step bound keeps a NaN bracket from looping.
double BiSect(double gamma, double R, double A, double B, double x1, double x2)
{
    double rho = 0.0;
    for (int step = 0; step < GaussMaxRootSteps; ++step) {
        rho = (x1 + x2) / 2.0;
        if (SunDistanceFromDynamics(B, A, rho) - SunDistanceFromGeometry(gamma, R, rho) > 0.0)
            x2 = rho;
        else
            x1 = rho;
        if (std::fabs(x1 - x2) <= 1e-9) break;
    }
    return rho;
}

}  // namespace apc
