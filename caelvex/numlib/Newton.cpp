/*
 * Finds the rho at which SunDistanceFromDynamics and SunDistanceFromGeometry agree, stepping from
 * rho0 and giving up once an iterate leaves the interval.
 */
#include <cmath>

#include "GaussOrbit.h"

namespace apc {

// Newton's method between gamma R and A; failed stays true unless |f| < 1e-8 was reached.
double Newton(double gamma, double R, double A, double B, double rho0, bool& failed)
{
    // For negative B the interval runs from A up to gamma * R; s lets one test serve both.
    const double s = (B > 0.0) ? 1.0 : -1.0;
    failed = true;
    double rho = rho0;
    for (int step = 0; step < GaussMaxRootSteps; ++step) {
        if ((rho - gamma * R) * s < 0.0 || (rho - A) * s >= 0.0) break;
        const double f1 = SunDistanceFromDynamics(B, A, rho);
        const double f2 = SunDistanceFromGeometry(gamma, R, rho);
        const double f = f1 - f2;
        const double df = std::pow(f1, 4) / (3.0 * B) - (rho - gamma * R) / f2;
        const double d2f = 4.0 * std::pow(f1, 7) / (9.0 * B * B) - R * R * (1.0 - gamma * gamma) / std::pow(f2, 3);
        if (std::fabs(f) < 1e-8) {
            failed = false;
            break;
        }
        // Slope and curvature must have the signs that keep steps from overshooting.
        if (s * df <= 0.0 || f * d2f <= 0.0) break;
        rho = rho - f / df;
    }
    return rho;
}

}  // namespace apc
