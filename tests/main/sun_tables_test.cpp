// Lines of the Sun's ephemeris, rising-transit-setting and solar eclipse tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SunTables.h"

namespace {

const std::string kEphemerisHeader[] = {
    "Sun Ephemeris        (Coordinates for 0 hours UT)",
    "     \t\t                   Equatorial Coordinates                                      Ecliptic Coordinates ",
    "Date (yyyy/mm/dd)                  RA                            Dec                       Solar Longitude   "
    "            Solar Latitude",
    std::string(100, '='),
};

} // namespace

TEST(SunEphemerisLines, RunsAcrossTheYearEndWithAnEmptyLineAfterEachRow)
{
    const std::vector<std::string> lines = SunEphemerisLines(2023, 12, 30, 5);
    ASSERT_EQ(lines.size(), 4u + 2 * 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i], kEphemerisHeader[i]);
    EXPECT_EQ(kEphemerisHeader[2].size(), 135u);
    EXPECT_EQ(lines[4], "    2023/12/30                18 h 34 m 50 s           - 23 \xB0 11 ' 48 ''     \t278 \xB0  00 '  01 "
                        "''      \t      + 0 \xB0  00 '  03 ''  ");
    EXPECT_EQ(lines[6], "    2023/12/31                18 h 39 m 16 s           - 23 \xB0 07 ' 53 ''     \t279 \xB0  01 '  09 "
                        "''      \t      + 0 \xB0  00 '  03 ''  ");
    EXPECT_EQ(lines[12], "    2024/01/03                18 h 52 m 30 s           - 22 \xB0 53 ' 23 ''     \t282 \xB0  04 '  34 "
                         "''      \t      + 0 \xB0  00 '  03 ''  ");
    for (std::size_t i = 5; i < lines.size(); i += 2)
        EXPECT_EQ(lines[i], "");
}

TEST(SunEphemerisLines, NoRowsGiveTheHeaderOnly)
{
    EXPECT_EQ(SunEphemerisLines(2024, 1, 1, 0).size(), 4u);
    EXPECT_EQ(SunEphemerisLines(2024, 1, 1, -3).size(), 4u);
}

TEST(SunEphemerisLines, DeclinationNorthOfTheEquatorHasThePlusSign)
{
    const std::vector<std::string> lines = SunEphemerisLines(2024, 6, 21, 1);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[4].find("+ 23 \xB0 2"), std::string::npos) << lines[4];
}

TEST(SunRiseTransitSetLines, GreenwichAtMidsummer)
{
    const std::vector<std::string> lines = SunRiseTransitSetLines(2024, 6, 20, 2, {51.4772, 0, 0}, true);
    const std::vector<std::string> expected = {
        "Sun Rise, Transit, Set Times   (UT)",
        "",
        "Date (yyyy/mm/dd)                  Sun Rise                     Transit                     Sun Set        "
        "\tLength of Day",
        std::string(90, '='),
        "    2024/06/20\t                 03 h 42 m \t   12 h 01 m \t   20 h 20 m \t  16 h 38 m ",
        "",
        "    2024/06/21\t                 03 h 42 m \t   12 h 01 m \t   20 h 20 m \t  16 h 38 m ",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(SunRiseTransitSetLines, LocalTimeAddsTheTimeZoneAndTheHeadingSaysSo)
{
    // Paris: 2.35 degrees east is -2.35 west-positive; time zone +1.
    const RiseSetObserver paris = {48.85, -2.35, 1};
    const std::vector<std::string> local = SunRiseTransitSetLines(2024, 6, 20, 1, paris, true);
    EXPECT_EQ(local[0], "Sun Rise, Transit, Set Times   (Local Time, UTC+1)");
    EXPECT_EQ(local[4], "    2024/06/20\t                 04 h 46 m \t   12 h 52 m \t   20 h 57 m \t  16 h 10 m ");
    const std::vector<std::string> ut = SunRiseTransitSetLines(2024, 6, 20, 1, paris, false);
    EXPECT_EQ(ut[0], "Sun Rise, Transit, Set Times   (UT)");
    EXPECT_EQ(ut[4], "    2024/06/20\t                 03 h 46 m \t   11 h 52 m \t   19 h 57 m \t  16 h 10 m ");
    // A zone with minutes (India, UT + 5:30).
    EXPECT_EQ(SunRiseTransitSetLines(2024, 6, 20, 1, {28.6, -77.2, 5.5}, true)[0],
              "Sun Rise, Transit, Set Times   (Local Time, UTC+5:30)");
}

TEST(SunRiseTransitSetLines, FarWestTheSetCountsOnTheNextDay)
{
    const std::vector<std::string> lines = SunRiseTransitSetLines(2024, 6, 20, 1, {40.0, 120.0, 0}, false);
    EXPECT_EQ(lines[4], "    2024/06/20\t                 12 h 31 m \t   20 h 01 m \t   03 h 32 m \t  15 h 00 m ");
}

namespace {

// Minutes of an "hh:mm" text.
int MinutesOf(const std::string& clock)
{
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
}

} // namespace

// Greatest eclipse in UT, as published: 2017 Feb 26 14:53:24 (annular), 2017 Aug 21 18:25:31
// (total). The table shows the minute of the UT instant (in dynamical time it showed 14:54 and
// 18:27); the method is within about a minute of the precise instants.
TEST(SolarEclipseLines, TheYear2017InUT)
{
    const std::vector<std::string> lines = SolarEclipseLines(2017, 1, 1);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Solar Eclipse Table         (UT)");
    EXPECT_EQ(lines[2], "Date (yyyy/mm/dd)       Time of Maximum                  Description            ");
    struct Row { const char* date; double publishedMinutes; const char* kind; };
    const Row rows[] = {{"2017/02/26", 14 * 60 + 53.4, "Annular  ;  Central"},
                        {"2017/08/21", 18 * 60 + 25.5, "Total  ;  Central"}};
    for (int i = 0; i < 2; ++i) {
        const std::string& line = lines[4 + 2 * i];
        SCOPED_TRACE(line);
        EXPECT_EQ(line.substr(4, 10), rows[i].date);
        EXPECT_EQ(line.substr(14, 20), "      \t             ");
        EXPECT_NEAR(MinutesOf(line.substr(34, 5)), rows[i].publishedMinutes, 1.0);
        EXPECT_EQ(line.substr(line.size() - std::string(rows[i].kind).size()), rows[i].kind);
        EXPECT_EQ(lines[5 + 2 * i], "");
    }
    EXPECT_EQ(lines[6].substr(34, 5), "18:26");
}

TEST(SolarEclipseLines, AnEclipseBeforeTheStartMonthIsLeftOut)
{
    const std::vector<std::string> lines = SolarEclipseLines(2017, 3, 1);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4].substr(4, 10), "2017/08/21");
}

TEST(SolarEclipseLines, NoYearsExamineOneLunation)
{
    EXPECT_EQ(SolarEclipseLines(2100, 1, 0).size(), 4u);
}

TEST(SelectedEclipseFields, OneRowIsCutByPosition)
{
    const EclipsePathFields fields =
        SelectedEclipseFields({"    2017/08/21      \t             18:26       \t                Total  ;  Central"});
    ASSERT_TRUE(fields.ok);
    EXPECT_EQ(fields.year, "2017");
    EXPECT_EQ(fields.month, "08");
    EXPECT_EQ(fields.day, "21");
    EXPECT_EQ(fields.hour, "18");
    EXPECT_EQ(fields.minute, "26");
    EXPECT_EQ(fields.kind, "Total  ");
}

TEST(SelectedEclipseFields, NothingUsableIsRefused)
{
    EXPECT_FALSE(SelectedEclipseFields({}).ok);
    EXPECT_FALSE(SelectedEclipseFields({""}).ok);
    const std::string row = "    2017/08/21      \t             18:26       \t                Total  ;  Central";
    EXPECT_FALSE(SelectedEclipseFields({row, "", row}).ok);
}

// A rise or set that does not happen has no time: it must never read as midnight.
TEST(SunRiseTransitSetLines, PolarDayAndNightShowNoRiseSetOrLength)
{
    struct Case {
        const char* name;
        int month, day;
        RiseSetObserver observer;
    };
    const Case cases[] = {
        {"midsummer at 80 N", 6, 21, {80.0, 0, 0}},
        {"midwinter at Tromso", 12, 21, {69.65, -18.96, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = SunRiseTransitSetLines(2024, c.month, c.day, 1, c.observer, true);
        ASSERT_EQ(lines.size(), 6u) << c.name;
        const std::string& row = lines[4];
        EXPECT_EQ(row.substr(14, 28), "\t                 -- h -- m ") << c.name << ": " << row;
        EXPECT_EQ(row.substr(row.size() - 13), "\t  -- h -- m ") << c.name << ": " << row;
        EXPECT_EQ(row.find("00 h 00 m"), std::string::npos) << c.name << ": " << row;
    }
}
