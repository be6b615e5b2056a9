// The Ecliptic View's computations: chart positions, the Moon's phase and shading, the places of the
// bodies and the minor planet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SkyEclipticView.h"

// Worked by hand from the chart's frame: x = 70 + 646 (360 - ra) / 360 and y = 106 - 56.5 dec / 23.45
// (the equator at y 106, the tropics 56.5 pixels away), cut toward zero.
TEST(EclipticChart, RightAscensionAndDeclinationToPixels)
{
    EXPECT_EQ(EclipticChartX(0), 716);
    EXPECT_EQ(EclipticChartX(90), 554);
    EXPECT_EQ(EclipticChartX(180), 393);
    EXPECT_EQ(EclipticChartX(270), 231);
    EXPECT_EQ(EclipticChartX(359.9999), 70);
    EXPECT_EQ(EclipticChartX(360), 70);
    EXPECT_EQ(EclipticChartX(-90 + 360), 231);
    EXPECT_EQ(EclipticChartY(0), 106);
    EXPECT_EQ(EclipticChartY(10), 81);
    EXPECT_EQ(EclipticChartY(-10), 130);
    EXPECT_EQ(EclipticChartY(23.45), 49);
    EXPECT_EQ(EclipticChartY(-23.45), 162);
}

TEST(EclipticMoonPhase, ShadingOfEachPhase)
{
    const MoonShading waxing = EclipticMoonShading("Waxing_Crescent", 100, 50);
    ASSERT_EQ(waxing.blackLines, 2);
    EXPECT_EQ(waxing.black[0].x1, 107);
    EXPECT_EQ(waxing.black[0].y1, 48);
    EXPECT_EQ(waxing.black[0].y2, 62);
    EXPECT_EQ(waxing.black[1].x1, 108);
    EXPECT_EQ(waxing.black[1].y1, 52);
    EXPECT_EQ(waxing.black[1].y2, 58);
    EXPECT_TRUE(waxing.fill);
    EXPECT_EQ(waxing.seedX, 102);
    EXPECT_EQ(waxing.seedY, 55);
    EXPECT_FALSE(waxing.greyLine);

    const MoonShading gibbous = EclipticMoonShading("Waning_Gibbous", 100, 50);
    EXPECT_EQ(gibbous.blackLines, 1);
    EXPECT_EQ(gibbous.seedX, 108);
    ASSERT_TRUE(gibbous.greyLine);
    EXPECT_EQ(gibbous.grey.x1, 107);
    EXPECT_EQ(gibbous.grey.y1, 52);
    EXPECT_EQ(gibbous.grey.y2, 58);

    const MoonShading newMoon = EclipticMoonShading("New_Moon", 0, 0);
    EXPECT_EQ(newMoon.blackLines, 0);
    EXPECT_TRUE(newMoon.fill);
    EXPECT_EQ(newMoon.seedX, 8);
    EXPECT_EQ(EclipticMoonShading("First_Quarter", 0, 0).seedX, 3);
    EXPECT_EQ(EclipticMoonShading("Last_Quarter", 0, 0).seedX, 7);
    for (const char* none : {"Full_Moon", ""}) {
        const MoonShading s = EclipticMoonShading(none, 0, 0);
        EXPECT_EQ(s.blackLines, 0);
        EXPECT_FALSE(s.fill);
        EXPECT_FALSE(s.greyLine);
    }
}

TEST(EclipticViewPlaces, SolsticeSunPlanetsAndMoon)
{
    EclipticViewPlaces places;
    ComputeEclipticViewPlaces({2015, 6, 21}, &places);
    EXPECT_EQ(places.julianDay, 2457194.5);
    ASSERT_TRUE(places.sunValid);
    // 0 h UT on 21 June 2015, 16.6 hours before the solstice: 90 - 0.66 / cos(23.44) degrees.
    EXPECT_NEAR(places.sunRA, 89.28, 0.02);
    EXPECT_NEAR(places.sunDec, 23.43, 0.02);
    for (Planet planet : kSkyPlanets) {
        const int p = PlanetIndex(planet);
        EXPECT_GE(places.planetRA[p], 0.0);
        EXPECT_LT(places.planetRA[p], 360.0);
        EXPECT_LT(std::fabs(places.planetDec[p]), 30.0);
    }
    // Venus near its greatest eastern elongation, about 45 degrees east of the Sun.
    // (The almanac: greatest eastern elongation 45.4 deg on 2015 June 6.)
    EXPECT_NEAR(places.planetRA[PlanetIndex(Planet::Venus)] - places.sunRA, 45, 6);
    // Four days after new Moon (16 June 2015).
    EXPECT_STREQ(places.moonPhase, "Waxing_Crescent");
}

TEST(EclipticViewPlaces, PhasesAroundFullMoonAndQuarter)
{
    EclipticViewPlaces places;
    ComputeEclipticViewPlaces({2015, 7, 31}, &places);  // full Moon 31 July 2015, 10:43 UT
    EXPECT_STREQ(places.moonPhase, "Full_Moon");
    ComputeEclipticViewPlaces({2015, 7, 24}, &places);  // first quarter 24 July 2015, 04:04 UT
    EXPECT_STREQ(places.moonPhase, "First_Quarter");
}

TEST(EclipticViewPlaces, SunNotGivenWhereTheSolarAlgorithmRefusesTheDate)
{
    EclipticViewPlaces places;
    ComputeEclipticViewPlaces({2015, 0, 10}, &places);  // nothing selected in the month combo
    EXPECT_FALSE(places.sunValid);
    ComputeEclipticViewPlaces({2015, 5, 0}, &places);
    EXPECT_FALSE(places.sunValid);
}

namespace {

apc::NumIntElements Ceres()
{
    // Elements of 1 Ceres at 2024-10-17 (JD 2460600.5), equinox J2000.
    return apc::NumIntElements{2.7666200, 0.0791838, 10.58791, 80.25408, 73.28567, 145.84924, 2024, 10, 17.0, 2000};
}

}  // namespace

TEST(EclipticViewMinorPlanet, CeresAgainstTheFullModel)
{
    struct Case {
        int year, month, day;
        double raHours, decDegrees;
    };
    // Astrometric J2000 places from a full planetary model (0 h TT).
    // The rows of shared/data/elements/ceres-positions.tsv (Swiss Ephemeris).
    const Case cases[] = {{2024, 10, 17, 19.07235075, -29.9723821}, {2025, 3, 16, 22.80675154, -15.8661123}};
    for (const Case& c : cases) {
        double ra = -1, dec = -1;
        ASSERT_EQ(MinorPlanetPlace(Ceres(), {c.year, c.month, c.day}, &ra, &dec), apc::NumInt_OK);
        EXPECT_NEAR(ra / 15, c.raHours, 2.0 / 60 / 15);  // 2 arcminutes
        EXPECT_NEAR(dec, c.decDegrees, 2.0 / 60);
    }
}

TEST(EclipticViewMinorPlanet, FailedIntegrationLeavesThePlaceAlone)
{
    apc::NumIntElements hyperbolic = Ceres();
    hyperbolic.e = 1.2;
    double ra = 123, dec = 45;
    EXPECT_NE(MinorPlanetPlace(hyperbolic, {2025, 1, 1}, &ra, &dec), apc::NumInt_OK);
    EXPECT_EQ(ra, 123);
    EXPECT_EQ(dec, 45);
}

// The place the Ecliptic View marks: the reference place (the rows above, astrometric J2000) brought
// to the chart's equinox lands on the same chart pixel, give or take the pixel the truncation and
// the model's 2 arcminutes (0.06 pixel) may cross.
TEST(EclipticViewMinorPlanet, ChartPlaceOfCeresIsItsReferencePlaceOnTheChart)
{
    struct Case {
        int year, month, day;
        double raHours, decDegrees;
    };
    const Case cases[] = {{2024, 10, 17, 19.07235075, -29.9723821}, {2025, 3, 16, 22.80675154, -15.8661123}};
    for (const Case& c : cases) {
        double ra = c.raHours * 15, dec = c.decDegrees;
        ToEclipticChartEquinox(2000.0, &ra, &dec);
        EclipticChartPlace place = {};
        ASSERT_TRUE(MinorPlanetOnEclipticChart(Ceres(), {c.year, c.month, c.day}, &place)) << c.year;
        EXPECT_NEAR(place.raDegrees, ra, 2.0 / 60) << c.year;
        EXPECT_NEAR(place.decDegrees, dec, 2.0 / 60) << c.year;
        EXPECT_NEAR(place.x, EclipticChartX(ra), 1) << c.year;
        EXPECT_NEAR(place.y, EclipticChartY(dec), 1) << c.year;
        EXPECT_EQ(place.x, EclipticChartX(place.raDegrees));
        EXPECT_EQ(place.y, EclipticChartY(place.decDegrees));
    }
    apc::NumIntElements hyperbolic = Ceres();
    hyperbolic.e = 1.2;
    EclipticChartPlace untouched = {1, 2, 3, 4};
    EXPECT_FALSE(MinorPlanetOnEclipticChart(hyperbolic, {2025, 1, 1}, &untouched));
    EXPECT_EQ(untouched.raDegrees, 1);
    EXPECT_EQ(untouched.y, 4);
}

// Precession to the chart's equinox against the annual rates of the precession in right ascension
// and declination (Meeus, Astronomical Algorithms, eq. 21.1: m = 3.075 s, n = 1.336 s = 20.04"
// a year), which hold to about an arc second over 25 years: Regulus's J2000.0 place brought to
// 2025.0. A place of 2025.0 stays; a place of date in 1900 moves by about 1.6 degrees in right
// ascension, more than two chart pixels.
TEST(EclipticChart, PlacesAreBroughtToTheChartsEquinox)
{
    const double ra0 = 152.0929625, dec0 = 11.9672083; // Regulus, J2000.0 (Hipparcos)
    double ra = ra0, dec = dec0;
    ToEclipticChartEquinox(2000.0, &ra, &dec);
    const double years = 25.0;
    const double d2r = 3.14159265358979323846 / 180.0;
    const double dRaSeconds = years * (3.075 + 1.336 * std::sin(ra0 * d2r) * std::tan(dec0 * d2r));
    const double dDecArcsec = years * 20.04 * std::cos(ra0 * d2r);
    EXPECT_NEAR((ra - ra0) * 240.0, dRaSeconds, 0.1);     // seconds of time
    EXPECT_NEAR((dec - dec0) * 3600.0, dDecArcsec, 1.5);  // arc seconds
    double same = 10.0, sameDec = -5.0;
    ToEclipticChartEquinox(2025.0, &same, &sameDec);
    EXPECT_NEAR(same, 10.0, 1e-9);
    EXPECT_NEAR(sameDec, -5.0, 1e-9);
    double old = 0.5, oldDec = 0.0;
    ToEclipticChartEquinox(1900.0, &old, &oldDec);
    EXPECT_NEAR(old - 0.5, 125 * 3.075 / 240.0, 0.02);
    EXPECT_GT(EclipticChartX(0.5) - EclipticChartX(old), 1);
    double wrapped = 359.99, wrappedDec = 0.0;
    ToEclipticChartEquinox(2000.0, &wrapped, &wrappedDec);
    EXPECT_GE(wrapped, 0.0);
    EXPECT_LT(wrapped, 1.0);
    EXPECT_NEAR(JulianYear(2451545.0), 2000.0, 1e-12);
}
