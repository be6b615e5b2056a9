// Start-up elements of the orrery: the eight planets' mean elements and the painter's copies.
#include <gtest/gtest.h>

#include "OrbElements.h"
#include "PlanetMeanElements.h"
#include "UtcClock.h"

// Computes the planets' mean elements for one Julian day into the orbits that OrreryOrbits gives
// access to, and compares them with the functions for single elements. The second test swaps the
// clock behind TodayUtc for a fixed instant and back. Both change state that outlives the call, so
// order matters.
TEST(PlanetMeanElements, FillsTheElementsAndThePainterCopies)
{
    const double jd = 2460676.5; // 0 h UT, 1 January 2025
    ComputeMeanElementsOfPlanets(jd);
    const OrbitOfBody& mercury = OrreryOrbits().planets[PlanetIndex(Planet::Mercury)];
    const OrbitOfBody& neptune = OrreryOrbits().planets[PlanetIndex(Planet::Neptune)];
    EXPECT_EQ(mercury.mean.a, semiMajor_a(Planet::Mercury, jd));
    // w and M are checked against the stored p, N and L, which shows that the set is consistent in
    // itself.
    EXPECT_EQ(mercury.mean.w, argPeri_w(mercury.mean.p, mercury.mean.N));
    EXPECT_EQ(mercury.mean.M, meanAnom_M(mercury.mean.L, mercury.mean.p));
    EXPECT_EQ(mercury.drawn.a, mercury.mean.a);
    EXPECT_EQ(mercury.drawn.L, mercury.mean.L);
    EXPECT_EQ(neptune.drawn.e, eccent_e(Planet::Neptune, jd));
    EXPECT_EQ(neptune.drawn.O, ascNode_N(Planet::Neptune, jd));
    // The published mean semi-major axes: the Earth's 1.00000 AU, Jupiter's 5.2026 AU.
    EXPECT_NEAR(OrreryOrbits().planets[PlanetIndex(Planet::Earth)].drawn.a, 1.0, 1e-4);
    EXPECT_NEAR(OrreryOrbits().planets[PlanetIndex(Planet::Jupiter)].drawn.a, 5.2, 0.01);
}

TEST(UtcClock, AFixedInstantReplacesTheSystemClock)
{
    const Instant fixed = InstantAt({2024, 2, 29}, {23, 59, 59});
    SetTodayUtcOverride(&fixed);
    const Instant now = TodayUtc();
    EXPECT_EQ(now.date().year, 2024);
    EXPECT_EQ(now.date().day, 29);
    EXPECT_EQ(now.time().second, 59);
    // Null brings the system clock back; without this, later tests in the same process would still
    // get the fixed date.
    SetTodayUtcOverride(nullptr);
    EXPECT_GE(TodayUtc().date().year, 2024);
}
