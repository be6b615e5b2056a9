// Vectors, matrices, rotations and their text form.
// Every expected value is worked by hand from the definitions (dot and cross products, sums,
// spherical angles of axis vectors, rotation matrices by their angle).
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "APC_VecMat3D.h"

using namespace apc;

namespace {

void ExpectPolar(Vec3D v, double phi_, double theta_, double r_)
{
    EXPECT_DOUBLE_EQ(v[phi], phi_);
    EXPECT_DOUBLE_EQ(v[theta], theta_);
    EXPECT_DOUBLE_EQ(v[r], r_);
}

}  // namespace

TEST(Vec3D, PolarFormOfSpecialVectors)
{
    ExpectPolar(Vec3D(0, 0, -2), 0.0, -pi / 2, 2.0);
    ExpectPolar(Vec3D(0, 0, 0), 0.0, 0.0, 0.0);
    ExpectPolar(Vec3D(1, -1, 0), 7 * pi / 4, 0.0, std::sqrt(2.0));
}

TEST(Vec3D, FromPolarKeepsTheGivenAnglesUnreduced)
{
    Vec3D v(Polar(-1, 2, -3));
    EXPECT_EQ(v[phi], -1.0);
    EXPECT_EQ(v[theta], 2.0);
    EXPECT_EQ(v[r], -3.0);
    EXPECT_DOUBLE_EQ(v[x], -3 * std::cos(-1.0) * std::cos(2.0));
    EXPECT_DOUBLE_EQ(v[y], -3 * std::sin(-1.0) * std::cos(2.0));
    EXPECT_DOUBLE_EQ(v[z], -3 * std::sin(2.0));
}

TEST(Vec3D, AddingInvalidatesThePolarCache)
{
    Vec3D v(Polar(0.5, 0.0, 1.0));
    v += Vec3D(-2.0, 0.0, 0.0);
    EXPECT_NEAR(v[phi], std::atan2(std::sin(0.5), std::cos(0.5) - 2.0), 1e-15);
    Vec3D w(Polar(0.5, 0.0, 1.0));
    w -= Vec3D(0.0, 2.0, 0.0);
    EXPECT_GT(w[phi], pi);  // now below the x axis
}

TEST(Vec3D, UnknownPolarIndexGivesPhi)
{
    Vec3D v(0.0, 1.0, 0.0);
    EXPECT_DOUBLE_EQ(v[pol_index(7)], pi / 2);
}

TEST(Vec3D, Arithmetic)
{
    const Vec3D a(1, 2, 3), b(-4, 5, 0.5);
    EXPECT_DOUBLE_EQ(Dot(a, b), 7.5);
    EXPECT_DOUBLE_EQ(Norm(Vec3D(2, 3, 6)), 7.0);
    const Vec3D c = Cross(a, b);
    EXPECT_DOUBLE_EQ(c[x], 2 * 0.5 - 3 * 5);
    EXPECT_DOUBLE_EQ(c[y], 3 * -4 - 1 * 0.5);
    EXPECT_DOUBLE_EQ(c[z], 1 * 5 - 2 * -4);
    const Vec3D d = 2.0 * a - b / 2.0 + (-a) + a * 1.0;
    EXPECT_DOUBLE_EQ(d[x], 4.0);
    EXPECT_DOUBLE_EQ(d[y], 1.5);
    EXPECT_DOUBLE_EQ(d[z], 5.75);
}

TEST(Mat3D, ColumnsRowsAndProducts)
{
    const Vec3D a(1, 2, 3), b(4, 5, 6), c(7, 8, 10);
    const Mat3D M(a, b, c);
    const Vec3D col = Col(M, y);
    EXPECT_EQ(col[x], 4.0);
    EXPECT_EQ(col[z], 6.0);
    const Vec3D row = Row(M, y);
    EXPECT_EQ(row[x], 2.0);
    EXPECT_EQ(row[y], 5.0);
    EXPECT_EQ(row[z], 8.0);

    const Vec3D v(0.3, -1.2, 2.5);
    const Vec3D left = v * M, right = Transp(M) * v;
    for (xyz_index i : {x, y, z}) EXPECT_DOUBLE_EQ(left[i], right[i]);

    const Mat3D I = M * Id3D() - M + Id3D();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_EQ(I(i, j), i == j ? 1.0 : 0.0);
    const Mat3D S = (2.0 * M + (-M)) / 2.0 * 2.0;
    EXPECT_EQ(S(2, 2), 10.0);
}

TEST(Mat3D, RotationsTurnTheFrame)
{
    const double a = 0.7;
    const Vec3D u = R_z(a) * Vec3D(1, 0, 0);
    EXPECT_DOUBLE_EQ(u[x], std::cos(a));
    EXPECT_DOUBLE_EQ(u[y], -std::sin(a));
    EXPECT_EQ(u[z], 0.0);
    const Vec3D w = R_z(pi / 2) * Vec3D(1, 0, 0);
    EXPECT_NEAR(w[x], 0.0, 1e-16);
    EXPECT_DOUBLE_EQ(w[y], -1.0);
    const Vec3D ex = R_x(pi / 2) * Vec3D(0, 1, 0);
    EXPECT_DOUBLE_EQ(ex[z], -1.0);
    const Vec3D ey = R_y(pi / 2) * Vec3D(0, 0, 1);
    EXPECT_DOUBLE_EQ(ey[x], -1.0);
}

TEST(Vec3DOutput, UsesTheEntryWidthForEachNumber)
{
    std::ostringstream os;
    os << std::fixed << std::setprecision(3) << std::setw(8) << Vec3D(1, 2, 3);
    EXPECT_EQ(os.str(), " (   1.000,   2.000,   3.000)\n");
}

TEST(Mat3DOutput, WidthZeroWritesNaturalWidths)
{
    std::ostringstream os;
    os << Mat3D(Vec3D(1, 2, 3), Vec3D(4, 5, 6), Vec3D(7, 8, 9.5));
    EXPECT_EQ(os.str(), " (1,4,7)\n (2,5,8)\n (3,6,9.5)\n");
}
