// Chebyshev approximation: when it refits, how often it calls the function, and what it gives.
// Expected values: the fitted functions themselves (a cubic is reproduced exactly by a fit of degree
// 3, sin and cos closely by degree 10), and the Chebyshev nodes mid +- half cos(pi/8) of a fit of
// degree 3, worked from the node formula.
#include "APC_Cheb.h"
#include "MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace apc;

namespace {

int g_calls = 0;
std::vector<double> g_times;

Vec3D Cubic(double t)
{
    ++g_calls;
    g_times.push_back(t);
    return Vec3D(1 + 2 * t, t * t - 3, 0.5 * t * t * t - t);
}

void ResetCounts()
{
    g_calls = 0;
    g_times.clear();
}

}  // namespace

TEST(Cheb3D, RefitsOnlyOutsideTheWidenedWindow)
{
    ResetCounts();
    Cheb3D cheb(Cubic, 3, 1.0);
    EXPECT_EQ(0, g_calls);  // construction calls nothing
    struct Step {
        double t;
        int calls;  // calls of f made by this evaluation
        double lo, hi;  // window of the fit (when calls > 0)
    };
    const std::vector<Step> steps = {
        {3.2, 4, 2.99, 4.01},   // the first evaluation always fits
        {3.7, 0, 0, 0},
        {4.005, 0, 0, 0},       // inside the 1 % margin
        {4.01, 0, 0, 0},        // exactly the end of the window
        {4.02, 4, 3.99, 5.01},
        {-0.3, 4, -1.01, 0.01}, // floor goes towards minus infinity
        {4.5, 4, 3.99, 5.01},   // switching back refits again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.t);
        ResetCounts();
        cheb.Value(s.t);
        ASSERT_EQ(s.calls, g_calls);
        if (s.calls > 0) {
            double lo = g_times.front(), hi = g_times.front();
            for (double t : g_times) {
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
            // Nodes run from the upper end of the window to the lower end.
            EXPECT_GT(g_times.front(), g_times.back());
            const double half = (s.hi - s.lo) / 2, mid = (s.hi + s.lo) / 2;
            EXPECT_NEAR(mid + half * std::cos(kPi / 8), hi, 1e-12);
            EXPECT_NEAR(mid - half * std::cos(kPi / 8), lo, 1e-12);
        }
    }
}

TEST(Cheb3D, ReproducesAPolynomialOfItsDegree)
{
    Cheb3D cheb(Cubic, 3, 1.0);
    for (double t : {2.0, 2.1, 2.5, 2.99, 3.0}) {
        const Vec3D v = cheb.Value(t);
        const Vec3D want = Cubic(t);
        EXPECT_NEAR(want[x], v[x], 1e-12);
        EXPECT_NEAR(want[y], v[y], 1e-12);
        EXPECT_NEAR(want[z], v[z], 1e-12);
    }
}

TEST(Cheb3D, DegreeZeroGivesTheMiddleOfTheWindow)
{
    Cheb3D cheb(Cubic, 0, 2.0);
    ResetCounts();
    const Vec3D v = cheb.Value(4.5);  // window [3.98, 6.02], middle 5
    EXPECT_EQ(1, g_calls);
    const Vec3D mid = Cubic(5.0);
    for (double t : {4.0, 4.5, 6.0}) {
        const Vec3D w = cheb.Value(t);
        EXPECT_DOUBLE_EQ(mid[x], w[x]);
        EXPECT_DOUBLE_EQ(mid[y], w[y]);
        EXPECT_DOUBLE_EQ(mid[z], w[z]);
    }
    EXPECT_DOUBLE_EQ(mid[x], v[x]);
}

TEST(Cheb3D, ApproximatesASmoothFunction)
{
    struct Local {
        static Vec3D Circle(double t) { return Vec3D(std::cos(t), std::sin(t), 0.1 * t); }
    };
    Cheb3D cheb(Local::Circle, 10, 0.5);
    for (double t = -1.0; t <= 1.0; t += 0.0625) {
        const Vec3D v = cheb.Value(t);
        EXPECT_NEAR(std::cos(t), v[x], 1e-13);
        EXPECT_NEAR(std::sin(t), v[y], 1e-13);
        EXPECT_NEAR(0.1 * t, v[z], 1e-14);
    }
}
