// Two-body motion: Kepler's equation, orbital-plane states, Gaussian vectors, elements.
// Expected values are Kepler's equation put back, the vis-viva and angular-momentum laws of the
// two-body problem, the Stumpff functions' closed forms, and round trips through the elements.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "APC_Kepler.h"
#include "APC_Math.h"

using namespace apc;

namespace {

void ExpectVecNear(const Vec3D& a, const Vec3D& b, double tol)
{
    for (xyz_index i : {x, y, z}) EXPECT_NEAR(a[i], b[i], tol) << "component " << i;
}

}  // namespace

TEST(EccAnom, ReducesTheMeanAnomalyFirst)
{
    const double E = EccAnom(7.0, 0.3);
    EXPECT_GE(E, 0.0);
    EXPECT_LT(E, pi2);
    EXPECT_NEAR(E - 0.3 * std::sin(E), 7.0 - pi2, 1e-14);
    EXPECT_NEAR(EccAnom(7.0, 0.0), 7.0 - pi2, 1e-15);
}

TEST(EccAnom, SolvesKeplersEquationForHighEccentricity)
{
    for (double M : {0.01, 1.0, 3.0, 6.0})
        for (double e : {0.8, 0.95, 0.999}) {
            const double E = EccAnom(M, e);
            EXPECT_NEAR(E - e * std::sin(E), M, 1e-13) << M << " " << e;
        }
}

TEST(EccAnom, IterationLimitWritesOneLineAndReturnsTheLastIterate)
{
    testing::internal::CaptureStderr();
    const double E = EccAnom(1e-5, 0.99999999);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, " Convergence problems in EccAnom\n");
    EXPECT_TRUE(std::isfinite(E));
}

TEST(HypAnom, SolvesTheHyperbolicEquation)
{
    for (double Mh : {-5.0, -0.1, 0.5, 40.0}) {
        const double H = HypAnom(Mh, 1.5);
        EXPECT_NEAR(1.5 * std::sinh(H) - H, Mh, 1e-12 * (1 + std::fabs(Mh)));
    }
}

TEST(Stumpff, ValuesAtZeroAndForNonFiniteArguments)
{
    double c1, c2, c3;
    Stumpff(0.0, c1, c2, c3);
    EXPECT_EQ(c1, 1.0);
    EXPECT_EQ(c2, 0.5);
    EXPECT_DOUBLE_EQ(c3, 1.0 / 6.0);
    Stumpff(1.0, c1, c2, c3);  // sin(1), 1 - cos(1), 1 - sin(1)
    EXPECT_NEAR(c1, std::sin(1.0), 1e-14);
    EXPECT_NEAR(c2, 1.0 - std::cos(1.0), 1e-14);
    EXPECT_NEAR(c3, 1.0 - std::sin(1.0), 1e-14);
    // Must return, not loop: non-finite input
    Stumpff(std::numeric_limits<double>::infinity(), c1, c2, c3);
    Stumpff(std::numeric_limits<double>::quiet_NaN(), c1, c2, c3);
}

TEST(Ellip, StateOnTheEllipse)
{
    Vec3D r_, v;
    const double a = 2.5, e = 0.2, M = 1.0;
    Ellip(GM_Sun, M, a, e, r_, v);
    EXPECT_EQ(r_[z], 0.0);
    // vis-viva and the angular momentum of the ellipse
    EXPECT_NEAR(Dot(v, v), GM_Sun * (2 / Norm(r_) - 1 / a), 1e-18);
    EXPECT_NEAR(Norm(Cross(r_, v)), std::sqrt(GM_Sun * a * (1 - e * e)), 1e-16);
}

TEST(Kepler, UsesTheParabolicSolutionBeforePerihelion)
{
    const double q = 0.9, e = 0.95;
    const Mat3D PQR = GaussVec(0.2, 0.4, 0.6);
    Vec3D r_, v, rp, vp;
    Kepler(GM_Sun, 50000.0, 49800.0, q, e, PQR, r_, v);
    Parab(GM_Sun, 50000.0, 49800.0, q, e, rp, vp);
    ExpectVecNear(r_, PQR * rp, 1e-15);
    ExpectVecNear(v, PQR * vp, 1e-15);
    // ... and that solution is the elliptic one of the same orbit
    Vec3D re, ve;
    const double a = q / (1 - e);
    Ellip(GM_Sun, std::sqrt(GM_Sun / (a * a * a)) * (49800.0 - 50000.0), a, e, re, ve);
    ExpectVecNear(rp, re, 1e-10);
    ExpectVecNear(vp, ve, 1e-12);
}

TEST(Kepler, HyperbolicOrbit)
{
    const double q = 1.2, e = 1.8;
    Vec3D r_, v;
    Kepler(GM_Sun, 50000.0, 50300.0, q, e, Id3D(), r_, v);
    const double a = q / (e - 1);
    EXPECT_NEAR(Dot(v, v), GM_Sun * (2 / Norm(r_) + 1 / a), 1e-16);  // energy of the hyperbola
    EXPECT_NEAR(Norm(Cross(r_, v)), std::sqrt(GM_Sun * q * (1 + e)), 1e-15);
}

TEST(GaussVec, IdentityAndNodeRotation)
{
    const Mat3D I = GaussVec(0, 0, 0);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_EQ(I(i, j), i == j ? 1.0 : 0.0);
    const Vec3D node = GaussVec(0.7, 0, 0) * Vec3D(1, 0, 0);
    ExpectVecNear(node, Vec3D(std::cos(0.7), std::sin(0.7), 0.0), 1e-16);
}

TEST(Elements, RoundTripThroughEllip)
{
    struct Orbit { double a, e, i, Omega, omega, M; };
    for (const Orbit& o : {Orbit{2.7666, 0.0792, 0.1848, 1.4007, 1.2791, 2.5456},
                           Orbit{1.0, 0.6, 2.5, 5.9, 0.1, 6.0}, Orbit{40.0, 0.0001, 0.01, 0.5, 4.0, 0.3}}) {
        Vec3D r_, v;
        Ellip(GM_Sun, o.M, o.a, o.e, r_, v);
        const Mat3D PQR = GaussVec(o.Omega, o.i, o.omega);
        double a, e, i, Omega, omega, M;
        Elements(GM_Sun, PQR * r_, PQR * v, a, e, i, Omega, omega, M);
        EXPECT_NEAR(a, o.a, 1e-12 * o.a);
        EXPECT_NEAR(e, o.e, 1e-12);
        EXPECT_NEAR(i, o.i, 1e-12);
        EXPECT_NEAR(Omega, o.Omega, 1e-12);
        // for a nearly circular orbit omega and M trade against each other
        EXPECT_NEAR(Modulo(omega + M, pi2), Modulo(o.omega + o.M, pi2), 1e-10);
        EXPECT_NEAR(M, o.M, o.e < 0.001 ? 1e-7 : 1e-11);
        for (double angle : {Omega, omega, M}) {
            EXPECT_GE(angle, 0.0);
            EXPECT_LT(angle, pi2);
        }
    }
}

TEST(Elements, FromTwoPositions)
{
    const double q = 2.0, e = 0.2, i = 0.3, Omega = 1.2, omega = 2.0, Mjd_p = 50000.0;
    const Mat3D PQR = GaussVec(Omega, i, omega);
    Vec3D r_a, r_b, v;
    Kepler(GM_Sun, Mjd_p, 50100.0, q, e, PQR, r_a, v);
    Kepler(GM_Sun, Mjd_p, 50160.0, q, e, PQR, r_b, v);

    double Mjd_p2, q2, e2, i2, Omega2, omega2;
    Elements(GM_Sun, 50100.0, 50160.0, r_a, r_b, Mjd_p2, q2, e2, i2, Omega2, omega2);
    EXPECT_NEAR(q2, q, 1e-10);
    EXPECT_NEAR(e2, e, 1e-10);
    EXPECT_NEAR(i2, i, 1e-12);
    EXPECT_NEAR(Omega2, Omega, 1e-12);
    EXPECT_NEAR(omega2, omega, 1e-9);
    EXPECT_NEAR(Mjd_p2, Mjd_p, 1e-6);
}

TEST(FindEta, NonFiniteIntervalReturnsANonFiniteRatio)
{
    // An infinite interval makes the lower bound of eta infinite: the search must return (not
    // hang) with a ratio the caller can see is no result, never a finite number made up.
    const Vec3D r_a(1, 0, 0), r_b(0, 1.1, 0);
    EXPECT_FALSE(std::isfinite(FindEta(r_a, r_b, std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(std::isfinite(FindEta(r_a, r_b, std::numeric_limits<double>::quiet_NaN())));
    // A finite interval still gives a ratio just above 1 (sector slightly larger than triangle).
    const double eta = FindEta(r_a, r_b, 0.5);
    EXPECT_GT(eta, 1.0);
    EXPECT_LT(eta, 1.2);
}
