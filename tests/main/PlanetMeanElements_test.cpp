// Start-up elements of the orrery: the eight planets' mean elements and the painter's copies.
#include <gtest/gtest.h>

#include "MainState.h"
#include "OrbElements.h"
#include "PlanetMeanElements.h"
#include "UtcClock.h"

TEST(PlanetMeanElements, FillsTheElementsAndThePainterCopies)
{
    const double jd = 2460676.5; // 0 h UT, 1 January 2025
    ComputeMeanElementsOfPlanets(jd);
    EXPECT_EQ(Merc_semiMajor_a, semiMajor_a(Planet::Mercury, jd));
    EXPECT_EQ(Merc_argPeri_w, argPeri_w(Merc_longPeri_p, Merc_ascNode_N));
    EXPECT_EQ(Merc_meanAnom_M, meanAnom_M(Merc_meanLong_L, Merc_longPeri_p));
    EXPECT_EQ(aMercuryX, Merc_semiMajor_a);
    EXPECT_EQ(LMercuryX, Merc_meanLong_L);
    EXPECT_EQ(eNeptuneX, eccent_e(Planet::Neptune, jd));
    EXPECT_EQ(ONeptuneX, ascNode_N(Planet::Neptune, jd));
    EXPECT_NEAR(aEarthX, 1.0, 1e-4);
    EXPECT_NEAR(aJupiterX, 5.2, 0.01);
    EXPECT_EQ(namePlanet, "Neptune");
}

TEST(UtcClock, AFixedInstantReplacesTheSystemClock)
{
    const UtcTime fixed = {2024, 2, 29, 23, 59, 59};
    SetTodayUtcOverride(&fixed);
    const UtcTime now = TodayUtc();
    EXPECT_EQ(now.year, 2024);
    EXPECT_EQ(now.day, 29);
    EXPECT_EQ(now.second, 59);
    SetTodayUtcOverride(nullptr);
    EXPECT_GE(TodayUtc().year, 2024);
}
