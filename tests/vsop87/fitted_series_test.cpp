// The fitted series against the full VSOP87 series they are fitted to: one random instant in every
// interval of every body from 1900 to 2100, and the switch that evaluates the full series.
#include "VSOP87Fit.h"
#include "VSOP87Fitted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

const double kJD1900 = 2415020.5;  // 1900 January 1 0h TT
const double kJD2100 = 2488069.5;  // 2101 January 1 0h TT
const double kArcsecond = 3.141592653589793 / 180 / 3600;

// The nearest each body comes to the Earth from 1900 to 2100 (AU; the Earth: its nearest to the
// Sun): a heliocentric error of d AU moves the geocentric place by at most d / this.
struct BodyCase {
    int body;
    const char* name;
    double nearestAU;
};

const BodyCase kCases[] = {
    {VSOP87Mercury, "Mercury", 0.54}, {VSOP87Venus, "Venus", 0.26},    {VSOP87Earth, "Earth", 0.98},
    {VSOP87Mars, "Mars", 0.37},       {VSOP87Jupiter, "Jupiter", 3.9}, {VSOP87Saturn, "Saturn", 7.9},
    {VSOP87Uranus, "Uranus", 17.2},   {VSOP87Neptune, "Neptune", 28.7},
};

double Distance(const VSOP87Position& a, const VSOP87Position& b)
{
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// A body and a quarter century of 1900-2100: the eight quarters of a body run as tests of their
// own, so that the test runner spreads them over the processors.
struct Span {
    BodyCase body;
    int quarter;  // 0: 1900-1925, ..., 7: 2075-2101
};

std::vector<Span> Spans()
{
    std::vector<Span> spans;
    for (const BodyCase& c : kCases)
        for (int quarter = 0; quarter < 8; ++quarter)
            spans.push_back({c, quarter});
    return spans;
}

class FittedSeries : public ::testing::TestWithParam<Span> {};

// Fitted minus full under 0.001" as seen from the Earth at the body's nearest, at a random instant
// of each interval. The Earth's own error moves every planet's geocentric place too, by most at
// Venus's nearest: the Earth is held to 0.001" there.
TEST_P(FittedSeries, WithinAThousandthOfAnArcsecondOfTheFullSeriesFrom1900To2100)
{
    const BodyCase c = GetParam().body;
    const int quarter = GetParam().quarter;
    const double length = VSOP87FitIntervalDays(c.body);
    std::mt19937_64 random(1234 + 8 * c.body + quarter);
    std::uniform_real_distribution<double> within(0.0, 1.0);
    const double quarterDays = (kJD2100 - kJD1900) / 8;
    const long first = VSOP87FitInterval(c.body, kJD1900 + quarter * quarterDays);
    const long last = VSOP87FitInterval(c.body, kJD1900 + (quarter + 1) * quarterDays);
    double worst = 0, worstJD = 0;
    for (long n = first; n <= last; ++n) {
        const double JD = 2451545.0 + (n + within(random)) * length;
        const double d = Distance(VSOP87FittedPlace(c.body, JD), VSOP87FullPlace(c.body, JD));
        if (!(d <= worst)) {
            worst = d;
            worstJD = JD;
        }
    }
    const double limitAU = (c.body == VSOP87Earth ? 0.26 : c.nearestAU) * 0.001 * kArcsecond;
    EXPECT_LE(worst, limitAU) << c.name << " worst at JD " << worstJD;
    std::printf("%s %d: worst %.3g AU, %.3g\" at the nearest\n", c.name, quarter, worst,
                worst / c.nearestAU / kArcsecond);
}

INSTANTIATE_TEST_SUITE_P(EveryBody, FittedSeries, ::testing::ValuesIn(Spans()),
                         [](const ::testing::TestParamInfo<Span>& info) {
                             return std::string(info.param.body.name) + "_" + std::to_string(info.param.quarter);
                         });

// An interval's end belongs to the next interval, and the fits of neighbouring intervals meet
// there within their errors (each under 0.001" seen from the Earth at the nearest).
TEST(FittedSeriesIntervals, NeighbouringFitsMeetAtTheirBoundary)
{
    for (const BodyCase& c : kCases) {
        const double boundary = 2451545.0 + 1000 * VSOP87FitIntervalDays(c.body);
        EXPECT_EQ(VSOP87FitInterval(c.body, boundary), 1000) << c.name;
        EXPECT_EQ(VSOP87FitInterval(c.body, std::nextafter(boundary, 0.0)), 999) << c.name;
        const double d = Distance(VSOP87FittedPlace(c.body, boundary),
                                  VSOP87FittedPlace(c.body, std::nextafter(boundary, 0.0)));
        EXPECT_LT(d / c.nearestAU, 0.002 * kArcsecond) << c.name;
    }
}

// A place does not depend on which intervals were fitted before it: the same instant asked for
// first, and again after enough other intervals to push its fit out of the cache, gives the same
// bits.
TEST(FittedSeriesIntervals, APlaceDoesNotDependOnWhatWasFittedBefore)
{
    for (const BodyCase& c : kCases) {
        const double JD = 2460000.3;
        const VSOP87Position first = VSOP87FittedPlace(c.body, JD);
        for (int n = 1; n <= 100; ++n)
            VSOP87FittedPlace(c.body, JD + n * VSOP87FitIntervalDays(c.body));
        const VSOP87Position again = VSOP87FittedPlace(c.body, JD);
        EXPECT_EQ(first.X, again.X) << c.name;
        EXPECT_EQ(first.Y, again.Y) << c.name;
        EXPECT_EQ(first.Z, again.Z) << c.name;
    }
}

// The build's table holds the fits of 1899-2101: every coefficient of a sample of intervals within
// half a quantum of the fit made on demand, the table's first and last intervals included, and
// the intervals just outside it fitted on demand (the same fit the table was made from).
TEST(FittedSeriesTable, HoldsTheFitsOfItsYearsWithinHalfAQuantum)
{
    for (const BodyCase& c : kCases) {
        const long first = VSOP87FitInterval(c.body, kVSOP87TableFirstJD);
        const long last = VSOP87FitInterval(c.body, kVSOP87TableLastJD);
        VSOP87FitCoefficients table, fit;
        EXPECT_FALSE(VSOP87TableCoefficients(c.body, first - 1, table)) << c.name;
        EXPECT_FALSE(VSOP87TableCoefficients(c.body, last + 1, table)) << c.name;
        for (long n = first; n <= last; n += (n + 37 < last ? 37 : std::max(1L, last - n))) {
            ASSERT_TRUE(VSOP87TableCoefficients(c.body, n, table)) << c.name << " interval " << n;
            FitVSOP87Interval(c.body, n, fit);
            for (int axis = 0; axis < 3; ++axis)
                for (int j = 0; j < kVSOP87FitTerms; ++j)
                    ASSERT_LE(std::fabs(table[axis][j] - fit[axis][j]), 0.5 * kVSOP87FitQuantum)
                        << c.name << " interval " << n << " axis " << axis << " term " << j;
            if (n == last)
                break;
        }
    }
}

// Outside the table's years a place comes from a fit made on demand, as close to the full series.
TEST(FittedSeriesTable, PlacesOutsideItsYearsAreFittedOnDemand)
{
    for (const BodyCase& c : kCases) {
        for (double JD : {kVSOP87TableFirstJD - 5000.3, kVSOP87TableLastJD + 5000.7}) {
            VSOP87FitCoefficients table;
            ASSERT_FALSE(VSOP87TableCoefficients(c.body, VSOP87FitInterval(c.body, JD), table));
            const double d = Distance(VSOP87FittedPlace(c.body, JD), VSOP87FullPlace(c.body, JD));
            EXPECT_LT(d / c.nearestAU, 0.001 * kArcsecond) << c.name << " at JD " << JD;
        }
    }
}

TEST(FittedSeriesSwitch, TheSwitchMakesEveryPlaceTheFullSeries)
{
    const double JD = 2455197.5;
    ASSERT_FALSE(VSOP87FullSeriesInUse());
    const VSOP87Position fitted = VSOP87Place(VSOP87Mars, JD);
    EXPECT_EQ(fitted.X, VSOP87FittedPlace(VSOP87Mars, JD).X);
    VSOP87UseFullSeries(true);
    const VSOP87Position full = VSOP87Place(VSOP87Mars, JD);
    VSOP87UseFullSeries(false);
    EXPECT_EQ(full.X, VSOP87FullPlace(VSOP87Mars, JD).X);
    EXPECT_EQ(full.Z, VSOP87FullPlace(VSOP87Mars, JD).Z);
    EXPECT_NE(fitted.X, full.X);  // the fit is near, not equal
}

TEST(FittedSeriesSwitch, NoPlaceForAnInvalidBodyOrInstant)
{
    EXPECT_TRUE(std::isnan(VSOP87Place(VSOP87Bodies, 2451545.0).X));
    EXPECT_TRUE(std::isnan(VSOP87Place(-1, 2451545.0).Y));
    EXPECT_TRUE(std::isnan(VSOP87FittedPlace(VSOP87Earth, std::nan("")).Z));
    EXPECT_TRUE(std::isnan(VSOP87FittedPlace(VSOP87Earth, INFINITY).X));
}

} // namespace
