// Precession, nutation, equator/ecliptic, horizon system, site vectors, plate projection.
#include <gtest/gtest.h>

#include <cmath>

#include "APC_PrecNut.h"
#include "APC_Spheric.h"

using namespace apc;

namespace {

void ExpectMatrixNear(const Mat3D& A, const Mat3D& B, double tol)
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_NEAR(A(i, j), B(i, j), tol) << i << "," << j;
}

// IAU 1976 precession matrix from J2000 to t centuries later, written out element by element
// from the accumulated angles zeta_A, z_A, theta_A (Lieske et al. 1977).
Mat3D Iau1976Precession(double t)
{
    const double as = pi / (180.0 * 3600.0);
    const double zeta = ((0.017998 * t + 0.30188) * t + 2306.2181) * t * as;
    const double zz = ((0.018203 * t + 1.09468) * t + 2306.2181) * t * as;
    const double th = ((-0.041833 * t - 0.42665) * t + 2004.3109) * t * as;
    const double cz = std::cos(zeta), sz = std::sin(zeta);
    const double cZ = std::cos(zz), sZ = std::sin(zz);
    const double ct = std::cos(th), st = std::sin(th);
    Mat3D P;
    P(0, 0) = cz * ct * cZ - sz * sZ;
    P(0, 1) = -sz * ct * cZ - cz * sZ;
    P(0, 2) = -st * cZ;
    P(1, 0) = cz * ct * sZ + sz * cZ;
    P(1, 1) = -sz * ct * sZ + cz * cZ;
    P(1, 2) = -st * sZ;
    P(2, 0) = cz * st;
    P(2, 1) = -sz * st;
    P(2, 2) = ct;
    return P;
}

}  // namespace

TEST(Precession, EqualEpochsGiveTheIdentity)
{
    for (double T : {0.0, -0.5, 1.3}) {
        ExpectMatrixNear(PrecMatrix_Ecl(T, T), Id3D(), 1e-15);
        ExpectMatrixNear(PrecMatrix_Equ(T, T), Id3D(), 1e-15);
    }
}

TEST(Precession, EclipticLongitudeAdvancesBy5030ArcsecondsPerCentury)
{
    Vec3D e = PrecMatrix_Ecl(0, 1) * Vec3D(1, 0, 0);
    // The rate of the ecliptic precession matrix: 5030.207" in longitude and +4.392" in latitude after
    // one century, the check value of the series' reference data (shared/data/apc/README.md).
    EXPECT_NEAR(e[phi] * Arcs, 5030.21, 0.005);
    EXPECT_NEAR(e[theta] * Arcs, 4.39, 0.005);
}

TEST(Precession, EquatorialMatrixIsTheIau1976Matrix)
{
    for (double t : {-3.0, -1.0, -0.5, 0.01, 0.24, 1.0, 2.0})
        // Against the IAU 1976 matrix written out above from Lieske et al. (1977).
        ExpectMatrixNear(PrecMatrix_Equ(0.0, t), Iau1976Precession(t), 1e-12);
}

TEST(Precession, ForwardAndBackIsTheIdentity)
{
    // The angles are truncated series, so the inverse holds to their precision only.
    ExpectMatrixNear(PrecMatrix_Ecl(1.0, -0.5) * PrecMatrix_Ecl(-0.5, 1.0), Id3D(), 1e-9);
    ExpectMatrixNear(PrecMatrix_Equ(0.3, 0.0) * PrecMatrix_Equ(0.0, 0.3), Id3D(), 1e-12);
}

TEST(Nutation, IsASmallRotation)
{
    const Mat3D N = NutMatrix(0.24);
    ExpectMatrixNear(N * Transp(N), Id3D(), 1e-15);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(N(i, i), 1.0, 1e-8);
    EXPECT_GT(std::fabs(N(0, 1)), 1e-6);  // about 17" in longitude
}

TEST(Obliquity, EquatorEclipticRotation)
{
    const double eps = 23.43929111 * Rad;
    // J2000 obliquity 84381.448" = 23.43929111 degrees (IAU 1976).
    ExpectMatrixNear(Equ2EclMatrix(0), R_x(eps), 1e-16);
    const Vec3D pole = Ecl2EquMatrix(0) * Vec3D(0, 0, 1);
    EXPECT_NEAR(pole[x], 0.0, 1e-16);
    EXPECT_DOUBLE_EQ(pole[y], -std::sin(eps));
    EXPECT_DOUBLE_EQ(pole[z], std::cos(eps));
}

TEST(Horizon, MeridianAndWestPoint)
{
    double h, Az;
    Equ2Hor(0.0, 0.0, 0.8, h, Az);
    // The meridian and the west point, worked by hand: h = 90 deg - (phi - delta), Az 0 and 90 deg.
    EXPECT_NEAR(Az, 0.0, 1e-15);
    EXPECT_NEAR(h, pi / 2 - 0.8, 1e-15);
    Equ2Hor(0.0, pi / 2, 0.8, h, Az);
    EXPECT_NEAR(Az, pi / 2, 1e-15);
    EXPECT_NEAR(h, 0.0, 1e-15);
}

TEST(Horizon, RoundTrip)
{
    for (double tau : {0.3, 2.0, 4.5, 6.0}) {
        double h, Az, Dec, tau2;
        Equ2Hor(-0.4, tau, 0.9, h, Az);
        Hor2Equ(h, Az, 0.9, Dec, tau2);
        EXPECT_NEAR(Dec, -0.4, 1e-14);
        EXPECT_NEAR(tau2, tau, 1e-14);
    }
}

TEST(Site, EquatorAndPole)
{
    const Vec3D eq = Site(0, 0);
    // The Earth's ellipsoid: equatorial radius 6378.137 km (WGS 84) and flattening 1/298.257 give a
    // polar radius of 6356.7523 km, worked by hand.
    EXPECT_DOUBLE_EQ(eq[x], 6378.137);
    EXPECT_EQ(eq[y], 0.0);
    EXPECT_EQ(eq[z], 0.0);
    const Vec3D pole = Site(0, pi / 2);
    EXPECT_NEAR(pole[x], 4e-13, 1e-13);
    EXPECT_NEAR(pole[z], (1 - 1 / 298.257) * 6378.137, 1e-9);
    EXPECT_NEAR(pole[z], 6356.7523, 5e-5);
}

TEST(Plate, StandardCoordinates)
{
    double X, Y, RA, Dec;
    EquStd(1.0, 0.5, 1.0, 0.5, X, Y);
    // The plate centre maps to the origin and back (round trip).
    EXPECT_NEAR(X, 0.0, 1e-16);
    EXPECT_NEAR(Y, 0.0, 1e-16);
    StdEqu(1.0, 0.5, 0.0, 0.0, RA, Dec);
    EXPECT_DOUBLE_EQ(RA, 1.0);
    EXPECT_DOUBLE_EQ(Dec, 0.5);
    EquStd(1.0, 0.5, 1.1, 0.6, X, Y);
    EXPECT_LT(X, 0.0);  // X grows towards decreasing right ascension
    EXPECT_GT(Y, 0.0);
    StdEqu(1.0, 0.5, X, Y, RA, Dec);
    EXPECT_NEAR(RA, 1.1, 1e-14);
    EXPECT_NEAR(Dec, 0.6, 1e-14);
}
