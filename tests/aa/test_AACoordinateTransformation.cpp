#include "AACoordinateTransformation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CT = CAACoordinateTransformation;

// Expected values: the worked examples of Meeus, Astronomical Algorithms, 2nd ed., ch. 13.
TEST(AACoordinateTransformation, PolluxEquatorialToEclipticAndBack)
{
    // Ex. 13.a.
    const double alpha = CT::DMSToDegrees(7, 45, 18.946);
    const double delta = CT::DMSToDegrees(28, 1, 34.26);
    const CAA2DCoordinate ecl = CT::Equatorial2Ecliptic(alpha, delta, 23.4392911);
    EXPECT_NEAR(ecl.X, 113.2156292, 1e-7);
    EXPECT_NEAR(ecl.Y, 6.6841701, 1e-7);

    const CAA2DCoordinate equ = CT::Ecliptic2Equatorial(113.21563, 6.68417, 23.4392911);
    EXPECT_NEAR(equ.X, alpha, 0.0005 / 3600);
    EXPECT_NEAR(equ.Y, delta, 0.005 / 3600);
}

TEST(AACoordinateTransformation, VenusSeenFromWashington)
{
    // Ex. 13.b: azimuth from the south.
    const double theta = CT::DMSToDegrees(8, 34, 56.853);
    const double L = CT::DMSToDegrees(5, 8, 15.7);             // hours, west
    const double alpha = CT::DMSToDegrees(23, 9, 16.641);
    const double delta = CT::DMSToDegrees(-6, -43, -11.61);
    const double phi = CT::DMSToDegrees(38, 55, 17);
    const double H = theta - L - alpha;
    EXPECT_NEAR(CT::MapTo0To360Range(CT::HoursToDegrees(H)), 64.3521333, 1e-6);
    const CAA2DCoordinate hor = CT::Equatorial2Horizontal(H, delta, phi);
    EXPECT_NEAR(hor.X, 68.03369, 1e-5);
    EXPECT_NEAR(hor.Y, 15.12487, 1e-5);

    const CAA2DCoordinate back = CT::Horizontal2Equatorial(hor.X, hor.Y, phi);
    EXPECT_NEAR(back.X, CT::MapTo0To24Range(H), 1e-9);
    EXPECT_NEAR(back.Y, delta, 1e-9);
}

TEST(AACoordinateTransformation, AzimuthRunsFromTheSouthThroughTheWest)
{
    // Due south at transit, west at a positive hour angle, north for a circumpolar star below
    // the pole.
    EXPECT_NEAR(CT::Equatorial2Horizontal(0, 0, 45).X, 0, 1e-9);
    EXPECT_NEAR(CT::Equatorial2Horizontal(6, 0, 45).X, 90, 1e-9);
    EXPECT_NEAR(CT::Equatorial2Horizontal(18, 0, 45).X, 270, 1e-9);
    EXPECT_NEAR(CT::Equatorial2Horizontal(12, 80, 45).X, 180, 1e-9);
}

TEST(AACoordinateTransformation, RightAscensionStaysBelow24Hours)
{
    // Just short of the equinox the right ascension is just below 24 h, never negative or 24.
    for (double lambda : {359.9999999, 360 - 1e-12, -1e-15, 0.0, 360.0}) {
        const CAA2DCoordinate equ = CT::Ecliptic2Equatorial(lambda, 0, 23.44);
        EXPECT_GE(equ.X, 0) << lambda;
        EXPECT_LT(equ.X, 24) << lambda;
    }
    const CAA2DCoordinate below = CT::Ecliptic2Equatorial(359.99, 0, 23.44);
    EXPECT_GT(below.X, 23.99);
    // North of the ecliptic at longitude 0 the place lies just before 24 h.
    EXPECT_GT(CT::Ecliptic2Equatorial(0.0, 5, 23.44).X, 23);
}

TEST(AACoordinateTransformation, AngleHelpers)
{
    // Worked by hand from the definitions.
    EXPECT_DOUBLE_EQ(CT::MapTo0To360Range(-30), 330);
    EXPECT_DOUBLE_EQ(CT::MapTo0To360Range(725), 5);
    EXPECT_GE(CT::MapTo0To360Range(-1e-300), 0);
    EXPECT_LT(CT::MapTo0To360Range(-1e-300), 360);
    EXPECT_DOUBLE_EQ(CT::MapTo0To24Range(-1), 23);
    EXPECT_DOUBLE_EQ(CT::MapToMinus180To180Range(190), -170);
    EXPECT_DOUBLE_EQ(CT::MapToMinus180To180Range(-190), 170);
    EXPECT_TRUE(std::isnan(CT::MapTo0To360Range(std::nan(""))));
    EXPECT_DOUBLE_EQ(CT::DegreesToRadians(180), CT::PI());
    EXPECT_DOUBLE_EQ(CT::RadiansToDegrees(CT::PI()), 180);
    EXPECT_DOUBLE_EQ(CT::HoursToRadians(12), CT::PI());
    EXPECT_DOUBLE_EQ(CT::RadiansToHours(CT::PI()), 12);
    // Each part keeps its own sign; false negates the whole.
    EXPECT_DOUBLE_EQ(CT::DMSToDegrees(-6, -43, -11.61), -(6 + 43 / 60.0 + 11.61 / 3600));
    EXPECT_DOUBLE_EQ(CT::DMSToDegrees(-0.0, 30, 0), 0.5);
    EXPECT_DOUBLE_EQ(CT::DMSToDegrees(0, 30, 0, false), -0.5);
}

} // namespace
