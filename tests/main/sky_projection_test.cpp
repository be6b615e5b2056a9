// The polar projection of the Sky View and the fixed chart positions and offsets.
#include <gtest/gtest.h>

#include <cmath>

#include "GetEclipticXYPosition.h"
#include "GetEquatorXYPosition.h"
#include "GetSkyViewXYPosition.h"
#include "Get_xy_Offset.h"
#include "Get_xy_Offset_Star.h"

TEST(SkyProjection, PoleAndEquatorOfTheSkyView)
{
    // The chart's geometry: the pole at (X - 308, Y - R / 2) = (192, 174) whatever the right
    // ascension; the equator at the reference right ascension R straight below it, at y 174 + 332.
    double x1, y1, x2, y2;
    for (double ra : {0.0, 5.3, 17.9}) {
        GetSkyViewXYPosition(332, 500, 340, 0, 0, 0, 6.2, ra, 90, 6.2, 0, &x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, 192.0);
        EXPECT_EQ(y1, 174.0);
        EXPECT_EQ(x2, 192.0);
        EXPECT_EQ(y2, 506.0);
    }
}

TEST(SkyProjection, OddRadiusAndIgnoredArguments)
{
    double x1, y1, x2, y2, a1, b1, a2, b2;
    GetSkyViewXYPosition(331, 500, 340, 0, 0, 0, 0, 0, 90, 3, -30, &x1, &y1, &x2, &y2);
    // Worked by hand: the pole at y = 340 - 331 / 2 in whole pixels (331 / 2 = 165).
    EXPECT_NEAR(y1, 340 - 165, 1e-9);
    GetSkyViewXYPosition(331, 500, 340, -7, 12345, 99, 0, 0, 90, 3, -30, &a1, &b1, &a2, &b2);
    EXPECT_EQ(x1, a1);
    EXPECT_EQ(y1, b1);
    EXPECT_EQ(x2, a2);
    EXPECT_EQ(y2, b2);
}

TEST(SkyProjection, RightAscensionRunsClockwise)
{
    double x1, y1, x2, y2;
    // raRef + 6 h: left of the pole by nearly R (pi is 3.1415926 in the chart).
    GetSkyViewXYPosition(300, 400, 300, 0, 0, 0, 2, 8, 0, 14, 0, &x1, &y1, &x2, &y2);
    const double X0 = 400 - 308, Y0 = 300 - 150;
    EXPECT_NE(x1, X0 - 300);
    // Worked by hand from the geometry: r = R (90 - dec) / 90, x = X0 - r sin(15 (ra - ref)),
    // y = Y0 + r cos(15 (ra - ref)).
    EXPECT_NEAR(x1, X0 - 300, 1e-4);
    EXPECT_NEAR(y1, Y0, 1e-3);
    // raRef + 12 h: above the pole.
    EXPECT_NEAR(x2, X0, 1e-3);
    EXPECT_NEAR(y2, Y0 - 300, 1e-6);
    // Declination -30: r = R + R/3.
    GetSkyViewXYPosition(300, 400, 300, 0, 0, 0, 2, 2, -30, 2, -30, &x1, &y1, &x2, &y2);
    EXPECT_NEAR(y1 - Y0, 400, 1e-9);
}

TEST(FixedCharts, PoleAndEquatorPositions)
{
    double x, y;
    GetEclipticXYPosition(3, 11, 90, &x, &y);
    EXPECT_EQ(x, 308);
    // Worked by hand from the two charts' geometry: the ecliptic chart's pole at (308, 99.3) and
    // the equator chart's at (307, 163), radius 244 (90 - dec) / 90, the equator chart's points
    // another 5 pixels out sideways.
    EXPECT_NEAR(y, 99.3, 1e-12);
    GetEquatorXYPosition(0, 6, 90, &x, &y);
    EXPECT_NEAR(x, 302, 1e-6);
    EXPECT_EQ(y, 163);
    GetEquatorXYPosition(4, 4, 0, &x, &y);
    EXPECT_EQ(x, 307);
    EXPECT_EQ(y, 407);
    GetEclipticXYPosition(4, 4, 0, &x, &y);
    EXPECT_EQ(x, 308);
    EXPECT_NEAR(y, 343.3, 1e-12);
    GetEclipticXYPosition(4, 4, -30, &x, &y);
    EXPECT_NEAR(y - 99.3, 325.3333333, 1e-6);
}

TEST(FixedCharts, OffsetLookup)
{
    struct Case {
        int month;
        double hours;
        int dx, dy;
    };
    const Case cases[] = {
        {1, 1.0, -3, -20}, {1, 1.99, -3, -20}, {1, 2.0, -2, -20},  // the lower bound is in, the upper out
        {4, 5.5, -10, -18}, {8, 0.0, 10, 18}, {8, 24.0, 10, 18},  {8, 24.5, 10, 18},
        {11, 0.25, 19, -11}, {11, 24.1, 19, -11}, {12, 10.5, 0, -4},
        {7, 24.0, 0, 0},  // July's run ends at 24 h before its reduction
        {0, 5.0, 0, 0}, {13, 5.0, 0, 0}, {1, 12.5, 0, 0}, {1, 0.5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + std::to_string(c.hours));
        EXPECT_EQ(Get_x_Offset(c.month, c.hours), c.dx);
        EXPECT_EQ(Get_y_Offset(c.month, c.hours), c.dy);
        EXPECT_EQ(Get_x_Offset_Star(c.month, c.hours), c.dx);
        EXPECT_EQ(Get_y_Offset_Star(c.month, c.hours), c.dy);
    }
}

TEST(FixedCharts, EachMonthCoversItsRunWithoutGaps)
{
    // month: first hour, hours covered (through 24 h into the next day)
    const double runs[13][2] = {{0, 0}, {1, 11}, {2, 12}, {4, 11}, {5, 11}, {8, 10}, {10, 12},
                                {13, 11}, {17, 11}, {18, 11}, {20, 12}, {22, 12}, {23, 12}};
    int minDx = 99, maxDx = -99, minDy = 99, maxDy = -99;
    for (int m = 1; m <= 12; ++m)
        for (double h = 0; h < runs[m][1]; h += 0.05) {
            const double x = std::fmod(runs[m][0] + h, 24.0);
            const ChartOffsetRow* row = FindChartOffsetRow(m, x);
            ASSERT_NE(row, nullptr) << m << " " << x;
            minDx = std::min(minDx, row->dx);
            maxDx = std::max(maxDx, row->dx);
            minDy = std::min(minDy, row->dy);
            maxDy = std::max(maxDy, row->dy);
        }
    EXPECT_EQ(minDx, -10);
    EXPECT_EQ(maxDx, 19);
    EXPECT_EQ(minDy, -20);
    EXPECT_EQ(maxDy, 18);
}
