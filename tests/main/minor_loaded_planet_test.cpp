// The loaded minor planet's record: the longitudes derived from its elements, and what forgetting
// the object keeps.
#include <gtest/gtest.h>

#include "LoadedMinorPlanet.h"

namespace {

// Longitude of perihelion = node + argument of perihelion, mean longitude = mean anomaly +
// longitude of perihelion (their definitions: Meeus, Astronomical Algorithms, 2nd ed., ch. 31). The
// loaded orbit's are brought below 360 once; the drawn copy's are left unreduced (regression pin:
// the orrery's drawer reduces them itself).
TEST(LoadedMinorPlanet, LongitudesFromTheElements)
{
    MinorPlanetOrbit orbit;
    orbit.e = 0.0789126;
    orbit.a = 2.7660857;
    orbit.O = 300.0;
    orbit.w = 100.0;
    orbit.M = 350.0;
    orbit.year = 2024;
    orbit.month = 1;
    orbit.day = 10.5693;
    SetLoadedOrbit(orbit);
    DrawLoadedOrbit();
    // Worked by hand: p = 300 + 100 = 400, L = 350 + 400 = 750; reduced once, 40 and 30; the day as given.
    EXPECT_DOUBLE_EQ(MinorPlanetState().drawn.p, 400.0);
    EXPECT_DOUBLE_EQ(MinorPlanetState().drawn.L, 750.0);
    EXPECT_DOUBLE_EQ(MinorPlanetState().drawn.day, 10.5693);
    CompleteLoadedOrbit();
    EXPECT_DOUBLE_EQ(MinorPlanetState().loaded.p, 40.0);
    EXPECT_DOUBLE_EQ(MinorPlanetState().loaded.L, 30.0);

    // Forgetting leaves nothing to draw or integrate (no size, shape or date); the angles stay.
    ForgetMinorPlanetOrbit();
    for (const MinorPlanetOrbit* kept : {&MinorPlanetState().loaded, &MinorPlanetState().drawn}) {
        EXPECT_EQ(kept->a, 0.0);
        EXPECT_EQ(kept->e, 0.0);
        EXPECT_EQ(kept->year + kept->month + kept->day, 0.0);
        EXPECT_EQ(kept->O, 300.0);
    }
    ResetMinorPlanet();
}

} // namespace
