/*
 * Finds the distances rho at which the dynamic and geometric Sun distances agree, by bracketing or
 * Newton steps around g = gamma * R, then trims the list to at most two roots.
 */
#include <cmath>
#include <utility>

#include "GaussOrbit.h"

namespace apc {

void SolveGL(double gamma, double R, double A, double B, double& rho_a, double& rho_b,
             double& rho_c, int& n_sol)
{
    const double s = (B > 0.0) ? 1.0 : -1.0;
    const double g = gamma * R;
    rho_a = rho_b = rho_c = 0.0;

    if ((A - g) * s <= 0.0) {
        const double x1 = A - s * std::pow(std::fabs(B), 0.25);
        const double x2 = A - B / std::pow(std::fabs(g - x1) + R, 3);
        rho_a = BiSect(gamma, R, A, B, x1, x2);
        n_sol = 1;
    } else {
        bool failed_c = false, failed_a = false;
        // With r0 the dynamic distance at g, moving r0 away from g makes the geometric side the
        // larger one (for |gamma| <= 1), so a root lies between x1 and g.
        if (SunDistanceFromDynamics(B, A, g) >= SunDistanceFromGeometry(gamma, R, g)) {
            const double x1 = g - s * std::pow(B / (A - g), 1.0 / 3.0);
            rho_c = BiSect(gamma, R, A, B, x1, g);
        } else {
            rho_c = Newton(gamma, R, A, B, g, failed_c);
        }
        rho_a = Newton(gamma, R, A, B, A - B / std::pow(std::fabs(A - g) + R, 3), failed_a);
        if (failed_c || failed_a) {
            n_sol = 1;
            if (failed_a) rho_a = rho_c;
        } else {
            n_sol = 3;
            rho_b = BiSect(gamma, R, A, B, rho_a, rho_c);
            if (rho_a > rho_b) std::swap(rho_a, rho_c);
        }
    }
    // Drop the smallest of three roots, and a leading root below 0.01 AU while others remain.
    while ((rho_a < 0.01 && n_sol > 1) || n_sol == 3) {
        // Dropping rotates the roots: 0.005, 0.8, 2.0 becomes 0.8, 2.0, 0.005 with n_sol = 2.
        --n_sol;
        const double first = rho_a;
        rho_a = rho_b;
        rho_b = rho_c;
        rho_c = first;
    }
}

}  // namespace apc
