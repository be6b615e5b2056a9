#include <cmath>

#include "GaussOrbit.h"

namespace apc {

// Heliocentric distance at geocentric distance rho.
double r2(double gamma, double R, double rho)
{
    return std::sqrt(R * R + (rho - gamma * R) * (rho - gamma * R) - (gamma * R) * (gamma * R));
}

}  // namespace apc
