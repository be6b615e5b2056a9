/*
 * Copies root n into rho, or returns false and leaves rho untouched when n lies outside 1..n_sol.
 */
#include "GaussOrbit.h"

namespace apc {

bool Select(double rho_a, double rho_b, double rho_c, int n_sol, int n, double& rho)
{
    if (n <= 0 || n > n_sol) return false;
    switch (n) {
    case 1: rho = rho_a; break;
    case 2: rho = rho_b; break;
    case 3: rho = rho_c; break;
    default: rho = 0.0; break;
    }
    return true;
}

}  // namespace apc
