// The lines of the Moon's tables: rising and setting, ephemeris, daily phases, quarterly phases and
// lunar eclipses.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AAMoonPhases.h"
#include "EventClock.h"
#include "MoonTables.h"

namespace {

std::vector<std::string> Rows(const std::vector<std::string>& lines)
{
    std::vector<std::string> rows;
    for (std::size_t i = 4; i < lines.size(); i += 2)
        rows.push_back(lines[i]);
    return rows;
}

} // namespace

TEST(MoonRiseTransitSet, HeadingAndRowsAtGreenwich)
{
    const std::vector<std::string> lines = MoonRiseTransitSetLines(2024, 1, 1, 3, 51.4772, 0, 0);
    const std::vector<std::string> expected = {
        "Moon Rise, Transit, Set Times   (UT)",
        "",
        "Date (yyyy/mm/dd)                 Moon Rise                    Transit                        Moon Set",
        std::string(90, '='),
        "    2024/01/01\t                 21 h 52 m \t    04 h 02 m \t        11 h 05 m ",
        "",
        "    2024/01/02\t                 23 h 01 m \t    04 h 42 m \t        11 h 16 m ",
        "",
        "    2024/01/03\t                 00 h 11 m \t    05 h 21 m \t        11 h 26 m ",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(MoonRiseTransitSet, LocalTimesWrapWithinTheDayAndNoRowsForNoDays)
{
    // A UT transit at 23 h 30 m is 01 h 30 m at UT + 2.
    EXPECT_EQ(EventClockText(2.0 / 24 + (23.5 / 24 + 2460310.5 - 0.5), true), "01 h 30 m ");
    // An event that does not occur shows no time (midnight would read as a real event).
    EXPECT_EQ(EventClockText(0.0, false), "-- h -- m ");
    EXPECT_EQ(MoonRiseTransitSetLines(2024, 1, 1, 0, 51.4772, 0, 0).size(), 4u);
    EXPECT_EQ(MoonRiseTransitSetLines(2024, 1, 1, -3, 51.4772, 0, 0).size(), 4u);
    // Two hours east: every time two hours later than at time zone 0.
    const std::vector<std::string> local = Rows(MoonRiseTransitSetLines(2024, 1, 1, 1, 51.4772, 0, 2));
    EXPECT_EQ(local[0], "    2024/01/01\t                 23 h 52 m \t    06 h 02 m \t        13 h 05 m ");
}

TEST(MoonRiseTransitSet, DaysWithoutARiseShowNoTime)
{
    // 78° N: a Moon that stays up or down all day has no rise or set.
    bool sawMissing = false;
    for (const std::string& row : Rows(MoonRiseTransitSetLines(2024, 6, 1, 30, 78.2, -15.6, 0)))
        sawMissing = sawMissing || row.find("\t                 -- h -- m ") != std::string::npos;
    EXPECT_TRUE(sawMissing);
}

TEST(MoonEphemeris, HeadingAndRowsAcrossALeapDay)
{
    const std::vector<std::string> lines = MoonEphemerisLines(2024, 2, 28, 3);
    const std::vector<std::string> expected = {
        "Moon Ephemeris   (Coordinates for 0 hours UT)",
        "     \t\t                Equatorial Coordinates                                      Ecliptic Coordinates ",
        "Date (yyyy/mm/dd)                 RA                         Dec                                Longitude"
        "                 Latitude",
        std::string(100, '='),
        "  2024/02/28              13 h  00 m  47 s        - 06 \xB0  32 '  13 ''        \t196 \xB0  30 '  09 ''     \t"
        "- 0 \xB0  02 '  54 ''  ",
        "",
        "  2024/02/29              13 h  44 m  00 s        - 11 \xB0  57 '  58 ''        \t208 \xB0  25 '  00 ''     \t"
        "- 1 \xB0  07 '  28 ''  ",
        "",
        "  2024/03/01              14 h  29 m  25 s        - 17 \xB0  01 '  17 ''        \t220 \xB0  28 '  22 ''     \t"
        "- 2 \xB0  09 '  54 ''  ",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(MoonEphemeris, PartsAreTruncatedAndSigned)
{
    EXPECT_EQ(MoonEphemerisRaText(5.999), "05 h  59 m  56 s ");
    EXPECT_EQ(MoonEphemerisDecText(-0.5), "- 00 \xB0  30 '  00 ''  ");
    EXPECT_EQ(MoonEphemerisDecText(0.5), "+ 00 \xB0  30 '  00 ''  ");
    EXPECT_EQ(MoonEphemerisLatitudeText(0.0), "0 \xB0  00 '  00 ''  ");
    EXPECT_EQ(MoonEphemerisLatitudeText(2.5), "+ 2 \xB0  30 '  00 ''  ");
    EXPECT_EQ(MoonEphemerisLongitudeText(5.25), "5 \xB0  15 '  00 ''  ");
    EXPECT_EQ(MoonEphemerisLines(2024, 1, 1, 0).size(), 4u);
}

TEST(MoonDailyPhase, NamesByAngleAndChangeOfIllumination)
{
    struct Case {
        double D;
        bool waxing, waning;
        const char* name;
    };
    const Case cases[] = {
        {0.4, true, false, "New Moon"},        {0.4, false, true, "New Moon"},
        {179.6, false, true, "Full Moon"},     {90.5, true, false, "First Quarter"},
        {90.5, false, true, "Third Quarter"},  {45, true, false, "Waxing Crescent"},
        {45, false, true, "Waning Crescent"},  {135, true, false, "Waxing Gibbous"},
        {135, false, true, "Waning Gibbous"},  {45, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(MoonDailyPhaseName(c.D, c.waxing, c.waning), c.name) << c.D;
    EXPECT_EQ(MoonIlluminationText(0.053), "05.3");
    EXPECT_EQ(MoonIlluminationText(1.0), "100.0");
    EXPECT_EQ(MoonIlluminationText(0.5), "50.0");
}

TEST(MoonDailyPhase, RowsAroundTheNewMoonOf2024January11)
{
    const std::vector<std::string> lines = MoonDailyPhaseLines(2024, 1, 10, 3);
    const std::vector<std::string> expected = {
        "Daily Moon Phase Angle   (0 hours UT) ",
        "",
        "Date (yyyy/mm/dd)                            Phase Angle                                Illumination",
        std::string(90, '='),
        "    2024/01/10  \t    \t   20.7\xB0  Waning Crescent\t                  03.2%",
        "",
        "    2024/01/11  \t    \t   8.4\xB0  Waning Crescent\t                  00.5%",
        "",
        "    2024/01/12  \t    \t   8.5\xB0  Waxing Crescent\t                  00.5%",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(MoonQuarterlyPhases, January2024)
{
    const std::vector<std::string> lines = MoonQuarterlyPhaseLines(2024, 1);
    const std::vector<std::string> expected = {
        "Quarterly Phases of the Moon   (UT)",
        "",
        "Date-Time (yyyy/mm/dd - hh:mm)\tMoon Phase               Phase Angle",
        std::string(90, '='),
        " 2024/01/04  -  03:30     \t                  Last Quarter                      90\xB0",
        "",
        " 2024/01/11  -  11:57     \t                  New Moon                         0\xB0",
        "",
        " 2024/01/18  -  03:52     \t                  First Quarter                      90\xB0",
        "",
        " 2024/01/25  -  17:53     \t                  Full Moon                       180\xB0",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(MoonQuarterlyPhases, EveryMonthListsThreeToFiveOfItsOwnPhasesInOrder)
{
    for (int year : {1900, 1999, 2024, 2100}) {
        for (int month = 1; month <= 12; ++month) {
            const std::vector<std::string> rows = Rows(MoonQuarterlyPhaseLines(year, month));
            EXPECT_GE(rows.size(), 3u) << year << "/" << month;
            EXPECT_LE(rows.size(), 5u) << year << "/" << month;
            char prefix[16];
            std::snprintf(prefix, sizeof prefix, " %d/%02d/", year, month);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].compare(0, 9, prefix), 0) << rows[i];
                if (i > 0)
                    EXPECT_LT(rows[i - 1].substr(0, 21), rows[i].substr(0, 21));
            }
        }
    }
}

TEST(MoonQuarterlyPhases, DeltaTBandsAndThePhaseAlgorithm)
{
    EXPECT_DOUBLE_EQ(QuarterlyPhaseDeltaT(2000), 63.86);
    EXPECT_NEAR(QuarterlyPhaseDeltaT(2060), 113.668, 1e-9);
    EXPECT_NEAR(QuarterlyPhaseDeltaT(1900), -2.79, 1e-12);
    EXPECT_NEAR(QuarterlyPhaseDeltaT(2010), 62.92 + 3.2217 + 0.5589, 1e-9);
    // With the exact pi the instants are the AA layer's true phases, to the last bit.
    for (double k : {-283.0, -282.25, 0.5, 24.75, 1236.0})
        EXPECT_EQ(MoonPhaseInstant(k, 3.14159265358979323846), CAAMoonPhases::TruePhase(k)) << k;
    EXPECT_NEAR(MoonPhaseInstant(-283, 3.14159265), CAAMoonPhases::TruePhase(-283), 1e-6);
    EXPECT_EQ(FirstLunationOfMonth(2000, 1), 0);
    EXPECT_EQ(FirstLunationOfMonth(1999, 12), -2); // -0.98 lunations: toward zero, then one less
}

TEST(LunarEclipses, TablesOf2025And2026)
{
    const std::vector<std::string> lines = LunarEclipseLines(2025, 3, 2);
    const std::vector<std::string> expected = {
        "Lunar Eclipse Table   (UT) ",
        "",
        "Date (yyyy/mm/dd)      Description      First Contact Umbra     Begin Total Phase     Middle of Totality"
        "     End Total Phase    Last Contact Umbra",
        std::string(116, '='),
        "    2025/03/14   \t        Total  \t     05:12     \t      06:28      \t       07:00      \t       07:32      \t"
        "       08:48",
        "",
        "    2025/09/07   \t        Total  \t     16:29     \t      17:32      \t       18:13      \t       18:53      \t"
        "       19:57",
        "",
        "    2026/03/03   \t        Total  \t     09:52     \t      11:06      \t       11:35      \t       12:04      \t"
        "       13:18",
        "",
        "    2026/08/28   \t        Partial  \t     02:35      \t     \t     \t     \t     \t     \t     \t       05:52",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(LunarEclipses, PenumbralRowsAndTheStartMonth)
{
    // 2024 March 25: penumbral; 2024 September 18: partial.
    const std::vector<std::string> rows = Rows(LunarEclipseLines(2024, 3, 1));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "    2024/03/25   \t        Penumbral");
    EXPECT_EQ(rows[1].substr(0, 33), "    2024/09/18   \t        Partial");
    // Starting in April leaves out the eclipse of March, although its lunation is examined.
    EXPECT_EQ(Rows(LunarEclipseLines(2024, 4, 1))[0].substr(0, 14), "    2024/09/18");
    // No years examines only the full moon before the start: the heading lines alone.
    EXPECT_EQ(LunarEclipseLines(2025, 3, 0).size(), 4u);
}

TEST(LunarEclipses, ContactTimesAndTheYearLimit)
{
    EXPECT_EQ(EclipseContactText(30 - 100), "-1:-10");
    EXPECT_EQ(EclipseContactText(23 * 60 + 50 + 100), "25:30");
    EXPECT_EQ(EclipseContactText(5.9), "00:05");
    EXPECT_EQ(LimitEclipseYears(2095, 12), 5);
    EXPECT_EQ(LimitEclipseYears(2024, 12), 12);
    EXPECT_EQ(LimitEclipseYears(2100, 12), 0);
}
