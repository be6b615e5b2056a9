#include "KeplersEqn.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using KeplersEqn::alphaToTheta;
using KeplersEqn::apply;
using KeplersEqn::MToTheta;
using KeplersEqn::PI;
using KeplersEqn::solve;
using KeplersEqn::solveApprox;
using KeplersEqn::thetaToAlpha;

double Iterate(double e, double M, int n)
{
    double E = M;
    for (int i = 0; i < n; ++i) {
        E = std::sin(E) * e + M;
    }
    return E;
}

TEST(KeplersEqn, IterationCountFollowsTheEccentricity)
{
    const struct {
        double e;
        int iterations;
    } cases[] = {{-0.5, 7}, {0.0, 7},   {0.05, 7},       {0.1, 7},   {0.1000001, 13}, {0.2, 13},
                 {0.25, 19}, {0.3, 19}, {0.35, 25},      {0.45, 31}, {0.5, 31},       {0.55, 37},
                 {0.65, 43}, {0.75, 49}, {0.8, 49},      {0.8000001, 55}, {0.9, 55},  {0.967, 55},
                 {1.5, 55}};
    const double anomalies[] = {0.05, 1.0, 2.5, 4.0};
    for (const auto& c : cases) {
        for (double M : anomalies) {
            EXPECT_EQ(solve(c.e, M), Iterate(c.e, M, c.iterations)) << c.e << " " << M;
        }
        // Near perihelion the iteration converges slowly: six iterations fewer give a
        // different value, so the count is pinned.
        if (c.e > 0.0 && c.e < 1.0) {
            EXPECT_NE(solve(c.e, 0.05), Iterate(c.e, 0.05, c.iterations - 6)) << c.e;
        }
    }
}

TEST(KeplersEqn, ReferenceValues)
{
    // E - e sin E = M solved to rounding for the first two (a round trip through Kepler's equation);
    // the third is a regression pin of the 55 fixed iterations at e = 0.967, short of the root.
    const struct {
        double e, M, E, tolerance;
    } solves[] = {{0.0167, 1.0, 1.0141790871647, 5e-14},
                  {0.5, 1.0, 1.4987011335178, 5e-14},
                  {0.967, 0.05, 0.5796676, 5e-8}};
    for (const auto& s : solves) {
        EXPECT_NEAR(solve(s.e, s.M), s.E, s.tolerance) << s.e << " " << s.M;
    }
    // 55 iterations at e = 0.967 stop short of the root 0.5796815.
    EXPECT_GT(std::fabs(solve(0.967, 0.05) - 0.5796815), 1e-5);

    // Worked by hand from tan(theta/2) = sqrt((1 + e)/(1 - e)) tan(E/2), in the half turn of E.
    const struct {
        double E, e, theta;
    } anomalies[] = {{0.5, 0.2, 0.606186431},  {3.2, 0.2, 3.189286571}, {6.0, 0.2, 5.937502963},
                     {-0.5, 0.2, -0.606186431}, {7.0, 0.2, -5.422936104}};
    for (const auto& a : anomalies) {
        EXPECT_NEAR(alphaToTheta(a.E, a.e), a.theta, 5e-10) << a.E;
    }
    EXPECT_NEAR(alphaToTheta(7.0, 0.2) + 2 * PI, 0.860249203, 5e-10);
}

TEST(KeplersEqn, ZeroPiAndCircularOrbits)
{
    EXPECT_EQ(PI, 3.141592653589793);
    const double eccentricities[] = {0.0, 0.0167, 0.1, 0.3, 0.5, 0.8, 0.9, 0.967, 0.99};
    for (double e : eccentricities) {
        EXPECT_EQ(solve(e, 0.0), 0.0) << e;
        EXPECT_EQ(alphaToTheta(0.0, e), 0.0) << e;
        EXPECT_EQ(solve(e, PI), PI) << e;
        EXPECT_EQ(alphaToTheta(solve(e, PI), e), PI) << e;
        EXPECT_EQ(thetaToAlpha(PI, e), PI) << e;
    }
    for (double E = 0.0; E < 2 * PI; E += 0.01) {
        EXPECT_EQ(solve(0.0, E), E);
        // A circle: the true anomaly is the eccentric anomaly.
        EXPECT_NEAR(alphaToTheta(E, 0.0), E, 1e-12) << E;
    }
}

TEST(KeplersEqn, AnomaliesStayInTheirHalfTurnAndPassPiContinuously)
{
    const double e = 0.6;
    double previous = alphaToTheta(0.0, e);
    for (int k = 1; k <= 3600; ++k) {
        const double E = 2 * PI * k / 3600;
        const double theta = alphaToTheta(E, e);
        if (E < PI) {
            EXPECT_GE(theta, 0.0);
            EXPECT_LT(theta, PI);
        } else {
            EXPECT_GE(theta, PI);
            EXPECT_LE(theta, 2 * PI + 1e-12);
        }
        EXPECT_GT(theta, previous) << E;
        previous = theta;
    }
    // The true anomaly of the aphelion is pi (continuity across it).
    EXPECT_NEAR(alphaToTheta(PI - 1e-9, e), PI, 1e-8);
    EXPECT_NEAR(alphaToTheta(PI + 1e-9, e), PI, 1e-8);
}

TEST(KeplersEqn, UncalledFunctionsAgreeWithSolveAndAlphaToTheta)
{
    const double eccentricities[] = {0.0, 0.0167, 0.1, 0.2, 0.5};
    for (double e : eccentricities) {
        for (double M = 0.0; M < 2 * PI; M += 0.1) {
            const double E = solve(e, M);
            // At e <= 0.2 solve has converged to rounding; at 0.5, 31 iterations to ~1e-8.
            // Round trips: Kepler's equation applied to its solution, and theta back to E.
            EXPECT_NEAR(apply(e, E), M, 1e-8) << e << " " << M;
            EXPECT_EQ(MToTheta(M, e), alphaToTheta(E, e));
            EXPECT_NEAR(thetaToAlpha(alphaToTheta(E, e), e), E, 1e-12) << e << " " << M;
            if (e <= 0.1) {
                // The series through e^6 leaves an error of the order of e^7.
                EXPECT_NEAR(solveApprox(e, M), E, 1e-7) << e << " " << M;
            }
        }
    }
    EXPECT_EQ(apply(0.5, 0.0), 0.0);
    EXPECT_EQ(apply(0.5, PI / 2), PI / 2 - 0.5);
    EXPECT_EQ(solveApprox(0.0, 1.25), 1.25);
}

} // namespace
