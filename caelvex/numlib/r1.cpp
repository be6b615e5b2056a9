#include <cmath>

#include "GaussOrbit.h"

namespace apc {

// Left side of the Gauss-Lagrange equation; a negative base gives NaN, not a negative root.
double r1(double B, double A, double rho) { return std::pow(B / (A - rho), 1.0 / 3.0); }

}  // namespace apc
