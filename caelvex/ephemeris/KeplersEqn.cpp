/*
 * Moves between mean, eccentric and true anomaly: solve iterates from M to E, alphaToTheta takes E
 * to the true anomaly, and thetaToAlpha followed by apply leads back to M.
 */
#include "KeplersEqn.h"
#include "MathConstants.h"

#include <cmath>

namespace KeplersEqn {

const double PI = kPi;

namespace {

int SolveIterations(double e)
{
    // The orrery draws with these counts; a comparison that fails for NaN falls through to the
    // largest one, so every e gets a finite number of steps.
    static const double thresholds[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    int k = 1;
    for (double t : thresholds) {
        // e = 0.25 exceeds 0.1 and 0.2 and stops at 0.3 with k = 3, giving 19 iterations.
        if (e <= t) {
            return 6 * k + 1;
        }
        ++k;
    }
    return 6 * k + 1;
}

} // namespace

double solve(double e, double M)
{
    const int iterations = SolveIterations(e);
    // M is the starting guess; each pass shrinks the error by a factor of at most e, so larger
    // eccentricities need more passes.
    double E = M;
    for (int i = 0; i < iterations; ++i) {
        E = std::sin(E) * e + M;
    }
    return E;
}

double alphaToTheta(double E, double e)
{
    if (E == PI) {
        return PI;
    }
    const double d = std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(E / 2.0);
    if (E < PI) {
        return 2.0 * std::atan2(d, 1.0);
    }
    // Past PI the tangent is negative, and negating both arguments keeps the half angle in the
    // second quadrant. With e = 0 and E = 3 PI / 2, d is -1 and 2 * atan2(1, -1) gives 3 PI / 2.
    return 2.0 * std::atan2(-d, -1.0);
}

double apply(double e, double E)
{
    return E - std::sin(E) * e;
}

double solveApprox(double e, double M)
{
    const double e2 = e * e;
    const double e3 = e2 * e;
    const double e4 = e3 * e;
    const double e5 = e4 * e;
    const double e6 = e5 * e;
    return M + e * std::sin(M) + (e2 / 2.0) * std::sin(2.0 * M) +
           (e3 / 24.0) * (9.0 * std::sin(3.0 * M) - 3.0 * std::sin(M)) +
           (e4 / 192.0) * (64.0 * std::sin(4.0 * M) - 32.0 * std::sin(2.0 * M)) +
           (e5 / 1920.0) * (625.0 * std::sin(5.0 * M) - 405.0 * std::sin(3.0 * M) + 10.0 * std::sin(M)) +
           (e6 / 23040.0) *
               (7776.0 * std::sin(6.0 * M) - 6144.0 * std::sin(4.0 * M) + 480.0 * std::sin(2.0 * M));
}

double MToTheta(double M, double e)
{
    return alphaToTheta(solve(e, M), e);
}

double thetaToAlpha(double theta, double e)
{
    if (theta == PI) {
        return PI;
    }
    // The reciprocal ratio undoes the factor used in alphaToTheta.
    const double d = std::sqrt((1.0 - e) / (1.0 + e)) * std::tan(theta / 2.0);
    if (theta < PI) {
        return 2.0 * std::atan2(d, 1.0);
    }
    return 2.0 * std::atan2(-d, -1.0);
}

} // namespace KeplersEqn
