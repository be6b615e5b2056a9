// The table functions take only what the dialogs take (caelvex/README.md, "Ranges the program accepts"):
// a start outside the years 1900-2100, a month outside 1-12 or a day outside 0-31 gives no lines;
// a count beyond a table's length is cut to it. Each call returns at once, also for years near the
// int's ends and counts of a million, which used to run for minutes or overflow.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "DateRules.h"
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
}

namespace {

// The dates (yyyy/mm/dd) the rows of a table show, and whether it ends with the line saying that
// it stops at the tables' last day (whose own date is not counted).
struct ShownDates {
    std::set<std::string> dates;
    bool saysItStops = false;
};

ShownDates DatesOf(const Lines& lines)
{
    static const std::regex date("[0-9]{4}/[0-9]{2}/[0-9]{2}");
    ShownDates shown;
    for (const std::string& line : lines) {
        if (line == kTablesEndLine) {
            shown.saysItStops = &line == &lines.back();
            continue;
        }
        for (std::sregex_iterator it(line.begin(), line.end(), date), end; it != end; ++it)
            shown.dates.insert(it->str());
    }
    return shown;
}

} // namespace

// A table asked to run past 2100/12/31 stops there and says so in its last line, as a start year
// of 2101 is refused; one that ends within the years says nothing. Before, Sun Rise, Transit, Set
// from 2100/12/01 for 40 days listed nine rows of 2101 without a word, the equinoxes from 2099 for
// five years listed 2101, and the eclipses from June 2099 those of the first half of 2101.
TEST(TableBounds, TablesStopAtTheLastDayOfTheirYearsAndSaySo)
{
    const struct {
        CalendarDate start;
        int days;
        std::size_t dates; // the days listed, the last 2100/12/31
        bool stops;
    } dayCases[] = {
        {{2100, 12, 1}, 40, 31, true},
        {{2100, 12, 31}, 2, 1, true},
        {{2100, 11, 22}, 40, 40, false}, // its fortieth day is 2100/12/31
        {{2100, 12, 31}, 1, 1, false},
    };
    for (const auto& c : dayCases)
        for (const Call& call : kDayTables) {
            SCOPED_TRACE(std::string(call.what) + " from " + std::to_string(c.start.month) + "/" +
                         std::to_string(c.start.day) + " for " + std::to_string(c.days));
            const ShownDates shown = DatesOf(call.table(c.start.year, c.start.month, c.start.day, c.days));
            EXPECT_EQ(shown.dates.size(), c.dates);
            EXPECT_EQ(*shown.dates.rbegin(), "2100/12/31");
            EXPECT_EQ(shown.saysItStops, c.stops);
        }
    const struct {
        const char* what;
        Lines lines;
        bool stops;
    } yearCases[] = {
        {"solar eclipses from June 2099 for 5 years", SolarEclipseLines(2099, 6, 5), true},
        {"lunar eclipses from June 2099 for 5 years", LunarEclipseLines(2099, 6, 5), true},
        {"equinoxes from 2099 and 5 years after", EquinoxSolsticeLines(2099, 5, kGreenwich), true},
        {"Jupiter's oppositions from 2095, 12 of them", PlanetPhenomenaLines(Planet::Jupiter, PhenomenaOppositions, 2095, 12), true},
        {"Mars's stations from 2099, 12 of them", PlanetPhenomenaLines(Planet::Mars, PhenomenaStations, 2099, 12), true},
        {"Venus's conjunctions from 2100, 12 of them", PlanetPhenomenaLines(Planet::Venus, PhenomenaConjunctions, 2100, 12), true},
        {"solar eclipses of 2100", SolarEclipseLines(2100, 1, 1), false},
        {"lunar eclipses of 2100", LunarEclipseLines(2100, 1, 1), false},
        {"equinoxes of 2100", EquinoxSolsticeLines(2100, 0, kGreenwich), false},
        {"Jupiter's opposition of 2095", PlanetPhenomenaLines(Planet::Jupiter, PhenomenaOppositions, 2095, 1), false},
    };
    for (const auto& c : yearCases) {
        SCOPED_TRACE(c.what);
        const ShownDates shown = DatesOf(c.lines);
        ASSERT_FALSE(shown.dates.empty());
        EXPECT_LE(*shown.dates.rbegin(), "2100/12/31");
        EXPECT_EQ(shown.saysItStops, c.stops);
    }
    // The count of days within the years, at their ends.
    EXPECT_EQ(DaysWithinTableYears({2100, 12, 31}, INT_MAX), 1);
    // 201 years of 365 days and the 49 leap days of 1904 to 2096 (1900 and 2100 have none).
    EXPECT_EQ(DaysWithinTableYears({1900, 1, 1}, INT_MAX), 201 * 365 + 49);
    EXPECT_EQ(DaysWithinTableYears({2100, 12, 1}, 0), 0);
    EXPECT_EQ(DaysWithinTableYears({2100, 12, 1}, -5), -5);
}
