// Apparent places of the planets from the VSOP87C series.
#include "GetPlanetRADecByJulian.h"
#include "RAandDecforVenus.h"
#include "VSOP87Fitted.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The textbook's worked example: Venus on 1992 December 20 at 0h TD, full VSOP87 series,
// alpha 21h04m41.454s, delta -18 deg 53' 16.84".
TEST(PlanetPlace, VenusWorkedExample)
{
    double RA = 0.0, Dec = 0.0;
    GetPlanetRaDecByJulian(2448976.5, Planet::Venus, RA, Dec);
    const double expectedRA = (21.0 + 4.0 / 60.0 + 41.454 / 3600.0) * 15.0;
    const double expectedDec = -(18.0 + 53.0 / 60.0 + 16.84 / 3600.0);
    ASSERT_LT(RA, 0.0);  // 316 degrees comes out as RA - 360
    const double raError = (RA + 360.0 - expectedRA) * 3600.0;
    const double decError = (Dec - expectedDec) * 3600.0;
    std::printf("Venus 1992-12-20: RA off by %.4f\", Dec off by %.4f\"\n", raError, decError);
    EXPECT_LE(std::fabs(raError), 2.0);
    EXPECT_LE(std::fabs(decError), 2.0);
}

// Distances of the same example: the retarded Venus 0.72460237 AU from the Sun and 0.9109477 AU
// from the Earth.
// Ex. 33.a from the full series (shared/data/astro/planet-positions.md).
TEST(PlanetPlace, VenusDistancesAfterLightTime)
{
    const double JD = 2448976.5;
    PlanetApparentPlace place;
    ASSERT_TRUE(ComputePlanetApparentPlace(Planet::Venus, JD, EarthPositionAt(JD), place));
    EXPECT_NEAR(place.sunDistance, 0.72460237, 0.6e-8);
    EXPECT_NEAR(place.earthDistance, 0.9109477, 0.6e-7);
    double RA, Dec;
    GetPlanetRaDecByJulian(JD, Planet::Venus, RA, Dec);
    EXPECT_TRUE(SameBits(RA, place.RA));
    EXPECT_TRUE(SameBits(Dec, place.Dec));
}

// Positions are the series' places (fitted, or the full series' under the switch).
TEST(PlanetPlace, PositionsAreTheSeriesPlaces)
{
    const double JD = 2456037.3;
    HeliocentricXYZ mars;
    ASSERT_TRUE(PlanetPositionAt(Planet::Mars, JD, mars));
    EXPECT_TRUE(SameBits(mars.X, VSOP87FittedPlace(VSOP87Mars, JD).X));
    EXPECT_TRUE(SameBits(mars.Z, VSOP87FittedPlace(VSOP87Mars, JD).Z));
    VSOP87UseFullSeries(true);
    const HeliocentricXYZ earth = EarthPositionAt(JD);
    VSOP87UseFullSeries(false);
    EXPECT_TRUE(SameBits(earth.Y, VSOP87FullPlace(VSOP87Earth, JD).Y));
}

// Fitted and full series give the same apparent places within 0.001" (the fits' own bound), over
// random instants of 1900-2100.
TEST(PlanetPlace, FittedPlacesWithinAThousandthOfAnArcsecondOfTheFullSeries)
{
    unsigned state = 12345;
    auto next = [&state] { state = state * 1103515245u + 12345u; return (state >> 8) / double(1u << 24); };
    for (int i = 0; i < 300; ++i) {
        const double JD = 2415020.5 + next() * 73049.0;
        for (Planet planet : kSkyPlanets) {
            const int p = PlanetIndex(planet);
            double ra = 0, dec = 0, fullRa = 0, fullDec = 0;
            GetPlanetRaDecByJulian(JD, planet, ra, dec);
            VSOP87UseFullSeries(true);
            GetPlanetRaDecByJulian(JD, planet, fullRa, fullDec);
            VSOP87UseFullSeries(false);
            const double cosDec = std::cos(dec * 3.141592653589793 / 180);
            EXPECT_LE(std::fabs(std::remainder(ra - fullRa, 360.0)) * 3600 * cosDec, 0.001) << p << " " << JD;
            EXPECT_NEAR(dec * 3600, fullDec * 3600, 0.001) << p << " " << JD;
        }
    }
}

TEST(PlanetPlace, RangesAndPlausibleDistancesForEveryPlanet)
{
    struct Range {
        Planet planet;
        double nearest, farthest;  // AU from the Earth
    } const ranges[] = {{Planet::Mercury, 0.5, 1.5}, {Planet::Venus, 0.25, 1.75}, {Planet::Mars, 0.35, 2.7},
                        {Planet::Jupiter, 3.9, 6.5}, {Planet::Saturn, 7.9, 11.1}, {Planet::Uranus, 17.2, 21.2},
                        {Planet::Neptune, 28.7, 31.4}};
    // A body new to the catalogue is named here until its row is added.
    const auto rangeOf = [&ranges](Planet planet) -> const Range* {
        for (const Range& range : ranges)
            if (range.planet == planet)
                return &range;
        return nullptr;
    };
    for (Planet planet : kSkyPlanets)
        ASSERT_NE(rangeOf(planet), nullptr) << PlanetRowOf(planet).name << " has no range of distances here";
    for (double JD = 2415020.0; JD < 2488070.0; JD += 3652.5 + 17.3) {
        const HeliocentricXYZ earth = EarthPositionAt(JD);
        for (int k = 0; k < kSkyPlanetCount; ++k) {
            const Planet planet = kSkyPlanets[k];
            const Range& range = *rangeOf(planet);
            PlanetApparentPlace place;
            ASSERT_TRUE(ComputePlanetApparentPlace(planet, JD, earth, place));
            EXPECT_GT(place.RA, -180.0);
            EXPECT_LE(place.RA, 180.0);
            EXPECT_GE(place.Dec, -35.0);
            EXPECT_LE(place.Dec, 35.0);
            EXPECT_GE(place.earthDistance, range.nearest) << k << " " << JD;
            EXPECT_LE(place.earthDistance, range.farthest) << k << " " << JD;
        }
    }
}

TEST(PlanetPlace, RepeatableAndIndependentOfOrder)
{
    const double JD = 2460676.5;
    double first[kPlanetCount][2], second[kPlanetCount][2];
    for (Planet planet : kSkyPlanets) {
        const int p = PlanetIndex(planet);
        GetPlanetRaDecByJulian(JD, planet, first[p][0], first[p][1]);
    }
    for (int k = kSkyPlanetCount - 1; k >= 0; --k) {
        const int p = PlanetIndex(kSkyPlanets[k]);
        GetPlanetRaDecByJulian(JD, kSkyPlanets[k], second[p][0], second[p][1]);
    }
    for (Planet planet : kSkyPlanets) {
        const int p = PlanetIndex(planet);
        EXPECT_TRUE(SameBits(first[p][0], second[p][0])) << p;
        EXPECT_TRUE(SameBits(first[p][1], second[p][1])) << p;
    }
}

// The seven places of one instant with the Earth computed once are those computed one by one.
TEST(PlanetPlace, AllSevenAtOnceAreTheOneByOnePlaces)
{
    for (double JD : {2415020.5, 2451545.0, 2460676.5, 2488069.75}) {
        double RA[kPlanetCount], Dec[kPlanetCount];
        GetPlanetsRaDecByJulian(JD, RA, Dec);
        for (Planet planet : kSkyPlanets) {
            const int p = PlanetIndex(planet);
            double oneRA = 0.0, oneDec = 0.0;
            GetPlanetRaDecByJulian(JD, planet, oneRA, oneDec);
            EXPECT_TRUE(SameBits(RA[p], oneRA)) << JD << " " << p;
            EXPECT_TRUE(SameBits(Dec[p], oneDec)) << JD << " " << p;
        }
        EXPECT_TRUE(std::isnan(RA[PlanetIndex(Planet::Earth)]));
        EXPECT_TRUE(std::isnan(Dec[PlanetIndex(Planet::Earth)]));
    }
}

TEST(PlanetPlace, VenusVariantIsTheShiftedDay)
{
    const double JD = 2448976.5;
    double RA = 0.0, Dec = 0.0, shiftedRA = 0.0, shiftedDec = 0.0;
    EXPECT_EQ(RAandDecforVenus(JD, &RA, &Dec), 0);
    GetPlanetRaDecByJulian(JD + 0.0007387731481481481, Planet::Venus, shiftedRA, shiftedDec);
    EXPECT_TRUE(SameBits(RA, shiftedRA));
    EXPECT_TRUE(SameBits(Dec, shiftedDec));
}

// The Earth has no place seen from the Earth; a value outside the enumeration has no position either.
TEST(PlanetPlace, TheEarthAndValuesOutsideThePlanetsHaveNoPlace)
{
    const Planet outside[] = {static_cast<Planet>(-1), static_cast<Planet>(kPlanetCount), static_cast<Planet>(100)};
    for (Planet planet : {Planet::Earth, outside[0], outside[1], outside[2]}) {
        double RA = 1.0, Dec = 1.0;
        GetPlanetRaDecByJulian(2451545.0, planet, RA, Dec);
        EXPECT_TRUE(std::isnan(RA)) << PlanetIndex(planet);
        EXPECT_TRUE(std::isnan(Dec)) << PlanetIndex(planet);
        PlanetApparentPlace place;
        EXPECT_FALSE(ComputePlanetApparentPlace(planet, 2451545.0, EarthPositionAt(2451545.0), place));
        EXPECT_TRUE(std::isnan(place.earthDistance));
    }
    for (Planet planet : outside) {
        HeliocentricXYZ p = {1.0, 2.0, 3.0};
        EXPECT_FALSE(PlanetPositionAt(planet, 2451545.0, p));
        EXPECT_EQ(p.X, 1.0);
    }
    // The Earth's heliocentric position is EarthPositionAt's.
    HeliocentricXYZ earth = {};
    ASSERT_TRUE(PlanetPositionAt(Planet::Earth, 2455000.5, earth));
    EXPECT_TRUE(SameBits(earth.Y, EarthPositionAt(2455000.5).Y));
}

}  // namespace
