// Mean obliquity and the nutation in longitude and obliquity.
#include "DeltaObliquityEcliptic.h"
#include "MeanObliquityEcliptic.h"
#include "NutationLongitude.h"
#include "NutationTerms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Nutation, MeanObliquityAtJ2000IsTheConstantTerm)
{
    // Eq. 22.3's constant term, 23 deg 26' 21.448", worked by hand.
    EXPECT_EQ(epsilon_mean(2451545.0), 84381.448 / 3600.0);
    EXPECT_NEAR(epsilon_mean(2451545.0), 23.0 + 26.0 / 60.0 + 21.448 / 3600.0, 1e-12);
}

TEST(Nutation, ReferenceDates)
{
    struct Row {
        double jd;
        double epsilon0, deltaPsi, deltaEpsilon;  // degrees, ten decimals
    } const rows[] = {
        // Ex. 22.a (JDE 2446895.5) and J2000 in degrees, as the reference kit reproduces them
        // (shared/data/astro/nutation-obliquity.md, worked examples).
        {2446895.5, 23.4409462910, -0.0010522031, 0.0026229224},
        {2451545.0, 84381.448 / 3600.0, -0.0038675424, -0.0016038638},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(epsilon_mean(row.jd), row.epsilon0, 0.6e-10) << row.jd;
        EXPECT_NEAR(delta_psi(row.jd), row.deltaPsi, 0.6e-10) << row.jd;
        EXPECT_NEAR(delta_epsilon(row.jd), row.deltaEpsilon, 0.6e-10) << row.jd;
    }
}

// The same date in arcseconds, as the textbook's worked example gives it.
TEST(Nutation, WorkedExampleInArcseconds)
{
    const double jd = 2446895.5;
    // Ex. 22.a as published, then as the kit reproduces it (nutation-obliquity.md).
    EXPECT_NEAR(delta_psi(jd) * 3600.0, -3.788, 0.0005);
    EXPECT_NEAR(delta_epsilon(jd) * 3600.0, 9.443, 0.0005);
    EXPECT_NEAR((epsilon_mean(jd) - 23.0 - 26.0 / 60.0) * 3600.0, 27.407, 0.0005);
    EXPECT_NEAR(delta_psi(jd) * 3600.0, -3.7879, 0.00005);
    EXPECT_NEAR(delta_epsilon(jd) * 3600.0, 9.4425, 0.00005);
    EXPECT_NEAR((epsilon_mean(jd) - 23.0 - 26.0 / 60.0) * 3600.0, 27.4066, 0.00005);
}

TEST(Nutation, ThirtyEightTermsHaveACosineCoefficient)
{
    int withCosine = 0;
    for (const NutationTerm& term : kNutationTerms) {
        withCosine += term.C != 0.0 ? 1 : 0;
        if (term.C == 0.0) {
            EXPECT_EQ(term.Cdot, 0.0);
        }
    }
    EXPECT_EQ(withCosine, 38);
}

TEST(Nutation, FarDatesStayFiniteAndNaNPropagates)
{
    for (double jd : {2451545.0 + 3652500.0, 2451545.0 - 3652500.0}) {
        EXPECT_TRUE(std::isfinite(epsilon_mean(jd))) << jd;
        EXPECT_TRUE(std::isfinite(delta_psi(jd))) << jd;
        EXPECT_TRUE(std::isfinite(delta_epsilon(jd))) << jd;
    }
    EXPECT_TRUE(std::isnan(epsilon_mean(NAN)));
    EXPECT_TRUE(std::isnan(delta_psi(NAN)));
    EXPECT_TRUE(std::isnan(delta_epsilon(NAN)));
    EXPECT_TRUE(std::isnan(delta_psi(INFINITY)));
    EXPECT_TRUE(std::isnan(delta_epsilon(INFINITY)));
}

}  // namespace
