// The central line of a solar eclipse sampled for the world map, and its map points.
#include <gtest/gtest.h>

#include "SolarEclipsePath.h"

TEST(SolarEclipsePath, TheTotalEclipseOf2017CrossesTheUnitedStates)
{
    const EclipsePath path = ComputeEclipsePath({2017, 8, 21}, {18, 27, 0});
    ASSERT_EQ(path.store.size(), 501u);
    ASSERT_LT(path.first, path.last);
    bool oregon = false, carolina = false;
    for (int i = path.first; i < path.last; ++i) {
        const EclipsePathSample& s = path.store[i];
        if (s.latitude > 44 && s.latitude < 45.5 && s.longitude > -125 && s.longitude < -123)
            oregon = true;
        if (s.latitude > 32.5 && s.latitude < 34 && s.longitude > -81 && s.longitude < -78.5)
            carolina = true;
    }
    EXPECT_TRUE(oregon);
    EXPECT_TRUE(carolina);
    EXPECT_FALSE(EclipsePathDots(path).empty());
}

// Worked by hand from the world map's frame: x = 329 + 1.37 longitude, y = 162 - 1.57 latitude,
// cut toward zero.
TEST(SolarEclipsePath, MapPointsOfTheFrame)
{
    EclipsePath path = {std::vector<EclipsePathSample>(501, EclipsePathSample{0, 0}), 0, 3};
    path.store[1] = {90, -180};
    path.store[2] = {-90, 180};
    const std::vector<MapDot> dots = EclipsePathDots(path);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0].x, 329);
    EXPECT_EQ(dots[0].y, 162);
    EXPECT_EQ(dots[1].x, 82);
    EXPECT_EQ(dots[1].y, 20);
    EXPECT_EQ(dots[2].x, 575);
    EXPECT_EQ(dots[2].y, 303);
}

TEST(SolarEclipsePath, APartialEclipseHasNoPath)
{
    const EclipsePath path = ComputeEclipsePath({2022, 10, 25}, {11, 0, 0});
    EXPECT_EQ(path.first, path.last);
}
