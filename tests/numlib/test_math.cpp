// Fractional part, modulo, sexagesimal conversion, interpolation, root finding, Angle output.
// Every expected value is worked by hand from the definitions (12 30 36 = 12.51 degrees, the roots
// of x^2 - 1/2, sqrt 2 as the root of x^2 - 2) or is a trigonometric identity.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "APC_Math.h"

using namespace apc;

TEST(Math, FracAndModulo)
{
    // The fraction is counted up from the next lower integer: -0.25 - (-1) = 0.75. Modulo likewise
    // gives a result from 0 up to the period for a negative value, -30 + 360 = 330.
    EXPECT_EQ(Frac(-0.25), 0.75);
    EXPECT_EQ(Frac(3.5), 0.5);
    EXPECT_EQ(Modulo(-30, 360), 330.0);
    EXPECT_NEAR(Modulo(725, 360), 5.0, 1e-12);
}

TEST(Math, AddTheIsTheSumOfTwoAngles)
{
    double c, s;
    // Only cosines and sines go in and come out; 0.3 + 1.1 = 1.4 is never formed as an angle.
    AddThe(std::cos(0.3), std::sin(0.3), std::cos(1.1), std::sin(1.1), c, s);
    EXPECT_NEAR(c, std::cos(1.4), 1e-15);
    EXPECT_NEAR(s, std::sin(1.4), 1e-15);
}

TEST(Math, DddSignRule)
{
    // One negative part makes the whole value negative, and the parts add up by size: (-1, 30, 0)
    // is -(1 + 30/60) = -1.5, not -0.5.
    EXPECT_EQ(Ddd(0, -30, 0), -0.5);
    EXPECT_EQ(Ddd(0, 30, -0.0), 0.5);  // minus zero is not below zero
    EXPECT_EQ(Ddd(-1, 30, 0), -1.5);
    EXPECT_DOUBLE_EQ(Ddd(12, 30, 36), 12.51);
}

TEST(Math, DmsPutsTheSignOnTheFirstNonZeroPart)
{
    struct Case { double Dd; int D, M; double S; };
    // An int cannot hold minus zero, so the sign moves on to the first part that is not zero:
    // -0.0125 degrees is 45 seconds, and only S can carry the minus.
    for (const Case& c : {Case{-0.5, 0, -30, 0.0}, Case{-1.5, -1, 30, 0.0}, Case{-0.0125, 0, 0, -45.0},
                          Case{12.51, 12, 30, 36.0}}) {
        int D, M;
        double S;
        DMS(c.Dd, D, M, S);
        EXPECT_EQ(D, c.D) << c.Dd;
        EXPECT_EQ(M, c.M) << c.Dd;
        EXPECT_NEAR(S, c.S, 1e-9) << c.Dd;
    }
}

TEST(Math, DmsOfValuesBeyondInt)
{
    // D and M start at 1 so that the zeros below are seen to be written.
    int D = 1, M = 1;
    double S;
    DMS(1e12, D, M, S);
    EXPECT_EQ(D, 0);
    EXPECT_EQ(M, 0);
    // The degrees do not fit an int, so the whole value comes back unscaled in S.
    EXPECT_EQ(S, 1e12);
    DMS(std::nan(""), D, M, S);
    EXPECT_TRUE(std::isnan(S));
}

TEST(Math, QuadRootsAndExtremum)
{
    double xe, ye, root1 = 99, root2 = 99;
    int n;
    // The arguments are the values at -1, 0 and 1, here of 2x^2 - 1, with its minimum -1 at 0 and
    // roots at +-0.7071.
    Quad(1, -1, 1, xe, ye, root1, root2, n);
    EXPECT_EQ(xe, 0.0);
    EXPECT_EQ(ye, -1.0);
    EXPECT_NEAR(root1, -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(root2, std::sqrt(0.5), 1e-15);
    EXPECT_EQ(n, 2);

    root1 = root2 = 99;
    // Now 2x^2 + 1, which stays above zero.
    Quad(3, 1, 3, xe, ye, root1, root2, n);
    EXPECT_EQ(xe, 0.0);
    EXPECT_EQ(ye, 1.0);
    EXPECT_EQ(root1, 99.0);  // no real roots: left untouched
    EXPECT_EQ(root2, 99.0);
    EXPECT_EQ(n, 0);
}

namespace {
double SqrMinus2(double x) { return x * x - 2.0; }
double SqrPlus1(double x) { return x * x + 1.0; }
}  // namespace

TEST(Math, PegasusFindsABracketedRoot)
{
    double root;
    bool ok;
    // The function is -1 at 1 and 2 at 2, so the signs differ and the root is bracketed.
    Pegasus(SqrMinus2, 1.0, 2.0, 1e-12, root, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(root, std::sqrt(2.0), 1e-12);

    Pegasus(SqrPlus1, 1.0, 2.0, 1e-12, root, ok);
    EXPECT_FALSE(ok);
    // Without a change of sign (2 and 5 at the ends) root is set to the lower bound; it still held
    // 1.414 from the call before.
    EXPECT_EQ(root, 1.0);
}

namespace {

std::string Format(double value, AngleFormat format, int width, int precision, bool showPos = false)
{
    std::ostringstream os;
    if (showPos) os << std::showpos;
    // The width comes last because a stream drops it after one output, while the precision stays.
    os << std::setprecision(precision) << std::setw(width) << Angle(value, format);
    return os.str();
}

}  // namespace

TEST(AngleOutput, Formats)
{
    struct Case { double value; AngleFormat format; int width, precision; const char* text; };
    // Rounding carries upwards without wrapping: 359.99999 has 59.9994 minutes, which gives 360 00
    // and neither 359 60 nor 0 00. A minus sign stands at the left edge of the field, so -0.5
    // keeps it although its degrees are 0.
    const Case cases[] = {
        {5.2575, DegMinSecFrac, 14, 2, "    5 15 27.00"},
        {-0.5, DegMin, 8, 0, "-   0 30"},
        {359.99999, DegMin, 0, 0, "360 00"},
        {12.5, DegMin, 0, 0, "12 30"},
        {-10.2575, DegMinSec, 10, 0, "- 10 15 27"},
        {1.5, DegMinFrac, 10, 1, "    1 30.0"},
        {12.345, Decimal, 8, 1, "    12.3"},
        {-0.0125, DegMinSecFrac, 12, 1, "-  0 00 45.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.value, c.format, c.width, c.precision), c.text) << c.value;
}

TEST(AngleOutput, ShowposGivesAPlusSignOnlyToSexagesimalFormats)
{
    EXPECT_EQ(Format(5.2575, DegMinSecFrac, 14, 2, true), "+   5 15 27.00");
    EXPECT_EQ(Format(12.345, Decimal, 0, 1, true), "12.3");
}

TEST(AngleOutput, LeavesFixedRightAlignedStateBehind)
{
    std::ostringstream os;
    os << std::left << std::setprecision(2) << std::setw(14) << Angle(5.2575, DegMinSecFrac);
    // Neither fixed nor right is set here: 1.50 with two leading blanks shows that both remain
    // from the angle, replacing the earlier left.
    os << std::setw(6) << 1.5;
    EXPECT_EQ(os.str(), "    5 15 27.00  1.50");
    EXPECT_EQ(os.fill(), ' ');
    EXPECT_EQ(os.precision(), 2);
}

TEST(AngleOutput, RestoresShowpos)
{
    std::ostringstream os;
    os << std::showpos << Angle(1.0, DegMin);
    EXPECT_TRUE(os.flags() & std::ios::showpos);
    // The opposite case: a stream without showpos must not gain it.
    std::ostringstream plain;
    plain << Angle(1.0, DegMin);
    EXPECT_FALSE(plain.flags() & std::ios::showpos);
}

TEST(AngleOutput, UnknownFormatWritesNothing)
{
    // Not even the padding for width 8 is written.
    EXPECT_EQ(Format(1.0, AngleFormat(9), 8, 2), "");
}
