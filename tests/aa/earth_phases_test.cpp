// The Earth's place from sines and cosines moved to a nearby instant against the same place from
// sines and cosines taken anew there (VSOP87FullPlace, the full series): the two
// ways of one sum agree to their rounding, that of C t taken anew (up to 1e-13 radian for the
// annual terms of 1900-2100) being the larger.
#include <gtest/gtest.h>

#include <cmath>

#include "AAEarthPhases.h"
#include "VSOP87Fitted.h"

namespace {

double Distance(const CAA3DCoordinate& a, const CAA3DCoordinate& b)
{
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

CAA3DCoordinate FullSeries(double JD)
{
    const VSOP87Position p = VSOP87FullPlace(VSOP87Earth, JD);
    return CAA3DCoordinate(p.X, p.Y, p.Z);
}

TEST(EarthPhases, TakenAnewGiveTheFullSeriesExactly)
{
    for (double JD : {2415020.5, 2451545.0, 2460676.25, 2488069.5}) {
        const CAA3DCoordinate direct = FullSeries(JD);
        const CAA3DCoordinate place = AAEarthPhases(JD).Place();
        EXPECT_EQ(place.X, direct.X) << JD;
        EXPECT_EQ(place.Y, direct.Y) << JD;
        EXPECT_EQ(place.Z, direct.Z) << JD;
    }
}

// Moves of an eclipse's Sun track (0.1 day either way) and of one season to the next year's
// (a mean tropical year and a rest of minutes), from 1900 to 2100.
TEST(EarthPhases, MovedAgreeWithTakenAnew)
{
    const AAEarthPhaseStep tenthOfADay(0.1), year(365.2422);
    struct Move {
        const AAEarthPhaseStep* step;
        int steps;
        double days;
    } const moves[] = {{&tenthOfADay, 1, 0.1}, {&tenthOfADay, -1, -0.1}, {&year, 1, 365.2422 + 0.0104},
                       {&year, -1, -365.2422 - 0.0071}, {&year, 2, 2 * 365.2422 + 0.003},
                       {&tenthOfADay, 0, 0.0003}};
    for (double JD = 2415020.3; JD < 2488069.5; JD += 1234.567) {
        const AAEarthPhases from(JD);
        for (const Move& move : moves) {
            const double to = JD + move.days;
            EXPECT_LT(Distance(from.Moved(to, *move.step, move.steps).Place(), FullSeries(to)),
                      3e-13)
                << JD << " " << move.days;
        }
    }
}

// The 200 moves of a 201-year table of one season, each from the last.
TEST(EarthPhases, TwoHundredMovesInARowStayWithinTheRounding)
{
    const AAEarthPhaseStep year(365.2422);
    AAEarthPhases phases(2415079.9);
    double worst = 0;
    for (int n = 1; n <= 200; ++n) {
        const double to = 2415079.9 + n * 365.2422 + 0.008 * std::sin(n);
        phases = phases.Moved(to, year, 1);
        worst = std::fmax(worst, Distance(phases.Place(), FullSeries(to)));
    }
    EXPECT_LT(worst, 3e-13);
}

// A rest beyond the series' reach (here a day) takes the sines and cosines anew.
TEST(EarthPhases, ALongRestTakesThemAnew)
{
    const AAEarthPhaseStep year(365.2422);
    const double to = 2451545.0 + 366.2422;
    const CAA3DCoordinate place = AAEarthPhases(2451545.0).Moved(to, year, 1).Place();
    const CAA3DCoordinate direct = FullSeries(to);
    EXPECT_EQ(place.X, direct.X);
    EXPECT_EQ(place.Y, direct.Y);
    EXPECT_EQ(place.Z, direct.Z);
}

} // namespace
