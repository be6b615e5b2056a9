/*
 * Finds an orbit by successive approximation of the three distances from the observer. Each pass
 * solves for the middle distance, derives the outer two from it, corrects the times for light
 * travel and refines the coefficients mu1 and mu3 for the next pass. Once the middle distance
 * settles, or the passes run out, the first and third positions give the elements.
 */
#include <cmath>

#include "APC_Const.h"
#include "APC_Kepler.h"
#include "GaussOrbit.h"

namespace apc {

namespace {

// Directions whose triple product is at rounding level span no volume.
const double CoplanarLimit = 1e-13;

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

GaussStatus GaussMethod(const Vec3D R_Sun[3], const Vec3D e[3], const double Mjd[3], int& n,
                        int& n_sol, double& Mjd_p, double& q, double& ecc, double& inc,
                        double& Omega, double& omega)
{
    if (Mjd[0] == Mjd[1] || Mjd[1] == Mjd[2] || Mjd[0] == Mjd[2]) return GaussEqualTimes;
    // NaN compares unequal to everything, so it gets past the test for equal times and is caught
    // here.
    for (int i = 0; i < 3; ++i)
        if (!Finite(Mjd[i])) return GaussNotFinite;

    // Each d[i] is perpendicular to the other two directions, so a dot product with it isolates
    // the distance along e[i].
    const Vec3D d[3] = {Cross(e[1], e[2]), Cross(e[2], e[0]), Cross(e[0], e[1])};
    double D[3][3];
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) D[i][k] = Dot(d[i], R_Sun[k]);
    const double det = Dot(e[2], d[2]);
    if (!(std::fabs(det) > CoplanarLimit)) return GaussCoplanarDirections;
    const double R = Norm(R_Sun[1]);
    const double gamma = Dot(e[1], R_Sun[1]) / R;

    // tau[i] is the interval between the other two observations, so tau[1] is the whole span and
    // the divisor below.
    double tau[3] = {kGauss * (Mjd[2] - Mjd[1]), kGauss * (Mjd[2] - Mjd[0]), kGauss * (Mjd[1] - Mjd[0])};
    // Starting values before any position is known; for equal intervals h both are h * h / 4.
    double mu1 = tau[0] * tau[2] * (1.0 + tau[0] / tau[1]) / 6.0;
    double mu3 = tau[0] * tau[2] * (1.0 + tau[2] / tau[1]) / 6.0;

    double rho[3] = {0.0, 0.0, 0.0};
    double t[3] = {Mjd[0], Mjd[1], Mjd[2]};
    Vec3D r[3];
    bool converged = false;
    for (int pass = 1;; ++pass) {
        const double rho2_old = rho[1];
        // Recomputed in each pass because Retard changes tau.
        const double c1_0 = tau[0] / tau[1];
        const double c3_0 = tau[2] / tau[1];
        // A and B put the middle distance in the form rho = A - B / r^3, with r the distance from
        // the Sun.
        const double A = -(c1_0 * D[1][0] - D[1][1] + c3_0 * D[1][2]) / det;
        const double B = (mu1 * D[1][0] + mu3 * D[1][2]) / det;

        double rho_a, rho_b, rho_c;
        SolveGL(gamma, R, A, B, rho_a, rho_b, rho_c, n_sol);
        // The number of roots can change between passes, so a root found earlier may be gone.
        if (!Select(rho_a, rho_b, rho_c, n_sol, n, rho[1])) return GaussRootNumber;

        const Vec3D r2v = rho[1] * e[1] - R_Sun[1];
        const double r2_3 = std::pow(Norm(r2v), 3);
        const double c1 = c1_0 + mu1 / r2_3;
        const double c3 = c3_0 + mu3 / r2_3;
        rho[0] = (D[0][0] * c1 - D[0][1] + D[0][2] * c3) / (c1 * det);
        rho[2] = (D[2][0] * c1 - D[2][1] + D[2][2] * c3) / (c3 * det);

        // Starts from the observed times in Mjd, so the corrections do not add up over the passes.
        Retard(Mjd, rho, t, tau);
        for (int i = 0; i < 3; ++i) r[i] = rho[i] * e[i] - R_Sun[i];

        const double eta1 = FindEta(r[1], r[2], tau[0]);
        const double eta2 = FindEta(r[0], r[2], tau[1]);
        const double eta3 = FindEta(r[0], r[1], tau[2]);
        const double s2_3 = std::pow(Norm(r[1]), 3);
        // Chosen so that c1_0 + mu1 / r^3 equals (eta2 / eta1) * (tau[0] / tau[1]) at the current
        // r; mu3 does the same for c3.
        mu1 = (eta2 / eta1 - 1.0) * (tau[0] / tau[1]) * s2_3;
        mu3 = (eta2 / eta3 - 1.0) * (tau[2] / tau[1]) * s2_3;

        if (!Finite(rho[1])) return GaussNotFinite;
        if (pass >= GaussMaxPasses) break;  // stops on the 20th pass even when it converged
        if (!(std::fabs(rho[1] - rho2_old) > 1e-8)) {
            converged = true;
            break;
        }
    }

    // Collected locally so that a result that is not finite leaves the caller's elements
    // untouched.
    double el[6];
    Elements(GM_Sun, t[0], t[2], r[0], r[2], el[0], el[1], el[2], el[3], el[4], el[5]);
    for (double v : el)
        if (!Finite(v)) return GaussNotFinite;
    Mjd_p = el[0];
    q = el[1];
    ecc = el[2];
    inc = el[3];
    Omega = el[4];
    omega = el[5];
    return converged ? GaussOK : GaussNoConvergence;
}

}  // namespace apc
