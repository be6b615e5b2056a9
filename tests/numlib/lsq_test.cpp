// Least squares by Givens rotations.
#include "APC_LSQ.h"

#include <gtest/gtest.h>

using namespace apc;

TEST(SolverLSQ, ConsistentThenInconsistentEquations)
{
    SolverLSQ lsq(3);
    const double e0[3] = {1, 0, 0}, e1[3] = {0, 1, 0}, e2[3] = {0, 0, 1};
    lsq.Accumulate(e0, 1);
    lsq.Accumulate(e1, 2);
    lsq.Accumulate(e2, 3);
    double x[3] = {0, 0, 0};
    ASSERT_TRUE(lsq.Solve(x));
    // Worked by hand: the three unit rows give x = (1, 2, 3); a second row for x_0 with the value 2
    // makes x_0 the mean of 1 and 2.
    EXPECT_DOUBLE_EQ(1.0, x[0]);
    EXPECT_DOUBLE_EQ(2.0, x[1]);
    EXPECT_DOUBLE_EQ(3.0, x[2]);
    lsq.Accumulate(e0, 2);  // inconsistent with x_0 = 1
    ASSERT_TRUE(lsq.Solve(x));
    EXPECT_DOUBLE_EQ(1.5, x[0]);
    EXPECT_DOUBLE_EQ(2.0, x[1]);
}

TEST(SolverLSQ, SingularSystemIsReportedNotFatal)
{
    SolverLSQ lsq(3);
    double x[3] = {7, 7, 7};
    EXPECT_FALSE(lsq.Solve(x));  // no equation at all
    const double a[3] = {1, 2, 1}, b[3] = {2, 1, 1};
    lsq.Accumulate(a, 1);
    lsq.Accumulate(b, 2);
    EXPECT_FALSE(lsq.Solve(x));  // two equations, three unknowns
    EXPECT_EQ(7.0, x[0]);
    const double zero[3] = {0, 0, 0};
    lsq.Accumulate(zero, 5);  // changes nothing
    EXPECT_FALSE(lsq.Solve(x));
    lsq.Init();
    const double c[3] = {1, 1, 1};
    lsq.Accumulate(a, 1);
    lsq.Accumulate(b, 2);
    lsq.Accumulate(c, 3);
    EXPECT_TRUE(lsq.Solve(x));
}

TEST(SolverLSQ, PlateConstantsFromFourStars)
{
    // X = a x + b y + c fitted to exact data recovers a, b, c.
    SolverLSQ lsq(3);
    const double pts[4][2] = {{1, 2}, {-3, 0.5}, {2, -1}, {0.2, 0.7}};
    for (const auto& p : pts) {
        const double A[3] = {p[0], p[1], 1};
        lsq.Accumulate(A, 0.5 * p[0] - 0.25 * p[1] + 3);
    }
    double x[3];
    ASSERT_TRUE(lsq.Solve(x));
    EXPECT_NEAR(0.5, x[0], 1e-14);
    EXPECT_NEAR(-0.25, x[1], 1e-14);
    EXPECT_NEAR(3.0, x[2], 1e-14);
}
