// The orrery view's per-planet flags: one row per planet of the Planet enumeration.
#include <gtest/gtest.h>

#include "OrreryView.h"

// At start every planet is drawn, and the orbits of Mercury to Jupiter; Saturn's, Uranus's and
// Neptune's orbits are off (the orrery's scale at start shows the inner system).
TEST(OrreryView, StartsWithEveryPlanetDrawnAndTheOrbitsOutToJupiter)
{
    ResetOrreryView();
    for (Planet planet : kPlanets) {
        EXPECT_EQ(Orrery().ShowOrbit[PlanetIndex(planet)], 1) << PlanetIndex(planet);
        const bool inner = planet == Planet::Mercury || planet == Planet::Venus || planet == Planet::Earth ||
                           planet == Planet::Mars || planet == Planet::Jupiter;
        EXPECT_EQ(Orrery().ShowOrbitPath[PlanetIndex(planet)], inner ? 1 : 0) << PlanetIndex(planet);
    }
    EXPECT_EQ(Orrery().ShowOrbit.size(), static_cast<std::size_t>(kPlanetCount));
}

// A planet's flags change that planet's row only.
TEST(OrreryView, APlanetsFlagsAreItsOwnRow)
{
    ResetOrreryView();
    SetPlanetShown(Planet::Uranus, 0);
    SetPlanetPathShown(Planet::Earth, 0);
    for (Planet planet : kPlanets) {
        EXPECT_EQ(Orrery().ShowOrbit[PlanetIndex(planet)], planet == Planet::Uranus ? 0 : 1);
        EXPECT_EQ(Orrery().ShowOrbitPath[PlanetIndex(planet)], OrbitsDrawnAtStart()[PlanetIndex(planet)] &&
                                                                   planet != Planet::Earth ? 1 : 0);
    }
    ResetOrreryView();
}
