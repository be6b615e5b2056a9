#include <cmath>

#include "GaussOrbit.h"

namespace apc {

// The two sides of the Gauss-Lagrange equation, each the object's distance from the Sun at
// geocentric distance rho; a negative base gives NaN, not a negative root.
double SunDistanceFromDynamics(double B, double A, double rho) { return std::pow(B / (A - rho), 1.0 / 3.0); }

double SunDistanceFromGeometry(double gamma, double R, double rho)
{
    return std::sqrt(R * R + (rho - gamma * R) * (rho - gamma * R) - (gamma * R) * (gamma * R));
}

}  // namespace apc
