// The table functions take only what the dialogs take (caelvex/README.md, "Ranges the program accepts"):
// a start outside the years 1900-2100, a month outside 1-12 or a day outside 0-31 gives no lines;
// a count beyond a table's length is cut to it. Each call returns at once, also for years near the
// int's ends and counts of a million, which used to run for minutes or overflow.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "LunarCalendar.h"
#include "MoonTables.h"
#include "PlanetTables.h"
#include "SunTables.h"

namespace {

using Lines = std::vector<std::string>;

struct Call {
    const char* what;
    std::function<Lines(int year, int month, int day, int count)> table;
    int mostRows; // for the day tables: a year of the Sun and Moon, 40 days of a planet
};

const ObserverPlace kGreenwich = ObserverAt(51.4772, 0.0, 0.0);

const Call kDayTables[] = {
    {"Sun ephemeris", [](int y, int m, int d, int n) { return SunEphemerisLines({y, m, d}, n); }, 366},
    {"Sun rise and set", [](int y, int m, int d, int n) { return SunRiseTransitSetLines({y, m, d}, n, kGreenwich, true); }, 366},
    {"Moon rise and set", [](int y, int m, int d, int n) { return MoonRiseTransitSetLines({y, m, d}, n, kGreenwich); }, 366},
    {"Moon ephemeris", [](int y, int m, int d, int n) { return MoonEphemerisLines({y, m, d}, n); }, 366},
    {"Moon daily phases", [](int y, int m, int d, int n) { return MoonDailyPhaseLines({y, m, d}, n); }, 366},
    {"planet ephemeris", [](int y, int m, int d, int n) { return PlanetEphemerisLines(Planet::Jupiter, {y, m, d}, n); }, 40},
    {"planet rise and set", [](int y, int m, int d, int n) { return PlanetRiseTransitSetLines(Planet::Jupiter, {y, m, d}, n, kGreenwich); }, 40},
};

const Call kYearTables[] = {
    {"solar eclipses", [](int y, int m, int, int n) { return SolarEclipseLines(y, m, n); }, 0},
    {"lunar eclipses", [](int y, int m, int, int n) { return LunarEclipseLines(y, m, n); }, 0},
    {"equinoxes", [](int y, int, int, int n) { return EquinoxSolsticeLines(y, n, kGreenwich); }, 0},
    {"phenomena", [](int y, int, int, int n) { return PlanetPhenomenaLines(Planet::Jupiter, PhenomenaOppositions, y, n); }, 0},
    {"quarterly phases", [](int y, int m, int, int) { return MoonQuarterlyPhaseLines(y, m); }, 0},
};

struct Start {
    int year, month, day;
};
const Start kRefusedStarts[] = {
    {1899, 12, 31}, {2101, 1, 1},   {INT_MIN, 1, 1}, {INT_MAX, 12, 31}, {-1000000, 1, 1},
    {2024, 0, 1},   {2024, 13, 1},  {2024, INT_MAX, 1}, {2024, INT_MIN, 1},
    {2024, 1, -1},  {2024, 1, 32},  {2024, 1, INT_MAX}, {2024, 1, INT_MIN},
};

} // namespace

TEST(TableBounds, StartsOutsideTheProgramsDatesGiveNoLines)
{
    for (const Start& s : kRefusedStarts) {
        for (const Call& call : kDayTables)
            EXPECT_TRUE(call.table(s.year, s.month, s.day, 1).empty())
                << call.what << " " << s.year << "-" << s.month << "-" << s.day;
        // The year tables have no day: only the year and month count.
        if (s.day < 0 || s.day > 31)
            continue;
        for (const Call& call : kYearTables) {
            const bool monthless = std::string(call.what) == "equinoxes" || std::string(call.what) == "phenomena";
            if (monthless && s.year >= 1900 && s.year <= 2100)
                continue;
            EXPECT_TRUE(call.table(s.year, s.month, 1, 1).empty())
                << call.what << " " << s.year << "-" << s.month;
        }
    }
}

TEST(TableBounds, CountsBeyondATableAreCutToItsLength)
{
    // Four heading lines and a row with its empty line per day.
    for (const Call& call : kDayTables)
        for (int count : {1000000, INT_MAX}) {
            const Lines lines = call.table(2024, 1, 1, count);
            EXPECT_EQ(lines.size(), 4u + 2u * call.mostRows) << call.what << " " << count;
        }
    // At most 201 years from 2100: nothing beyond the years the tables are computed for.
    EXPECT_LE(EquinoxSolsticeLines(2100, INT_MAX, kGreenwich).size(), 2u + 202u * 10u);
    EXPECT_FALSE(SolarEclipseLines(2100, 12, INT_MAX).empty());
    EXPECT_FALSE(LunarEclipseLines(2100, 12, INT_MAX).empty());
    EXPECT_LE(PlanetPhenomenaLines(Planet::Jupiter, PhenomenaOppositions, 1900, INT_MAX).size(), 4u + 2u * 12u);
}

TEST(TableBounds, EdgesOfTheProgramsYearsStillGiveTables)
{
    for (const Call& call : kDayTables) {
        EXPECT_EQ(call.table(1900, 1, 1, 1).size(), 6u) << call.what;
        EXPECT_EQ(call.table(2100, 12, 31, 1).size(), 6u) << call.what;
    }
}

TEST(TableBounds, LunationSearchesOutsideTheProgramsDatesFindNothing)
{
    EXPECT_EQ(FirstLunationOfMonth(INT_MAX, 1), 0);
    EXPECT_EQ(FirstLunationOfMonth(INT_MIN, 1), 0);
    const LunarPhaseDays none = FindLunarPhaseDays(INT_MAX, 12);
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(none.first[type], 0);
    // The cut of the eclipse tables' years does not overflow at the int's ends.
    EXPECT_EQ(LimitEclipseYears(INT_MIN, 10), 10);
    EXPECT_EQ(LimitEclipseYears(INT_MAX, 10), static_cast<int>(2101LL - INT_MAX));
    EXPECT_EQ(LimitEclipseYears(2090, 201), 11);
}
