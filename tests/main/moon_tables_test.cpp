// The lines of the Moon's tables: rising and setting, ephemeris, daily phases, quarterly phases and
// lunar eclipses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "AADate.h"
#include "DateRules.h"
#include "AAMoonPhases.h"
#include "EclipticAngleText.h"
#include "EventClock.h"
#include "MoonTables.h"
#include "TableLayout.h"
#include "horizon_check.h"
#include "riseset_table_dates.h"
#include "MathConstants.h"

namespace {

std::vector<std::string> Rows(const std::vector<std::string>& lines)
{
    std::vector<std::string> rows;
    for (std::size_t i = 4; i < lines.size(); i += 2)
        if (lines[i] != kTablesEndLine)
            rows.push_back(lines[i]);
    return rows;
}

} // namespace

// At Greenwich in UT, 2024 January 1-3: at each rise and set shown the Moon stands at the standard
// altitude of the Moon (0.7275 times its horizontal parallax less 0.5667 deg, the textbook's
// chapter 15); at each transit on the meridian. The clock is the minute, and the Moon's altitude changes by up to 0.16 deg a minute
// there: 0.3 deg of altitude and 0.6 deg of hour angle allow two minutes.
TEST(MoonRiseTransitSet, HeadingAndRowsAtGreenwich)
{
    const std::vector<std::string> lines = MoonRiseTransitSetLines({2024, 1, 1}, 3, ObserverAt(51.4772, 0, 0));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Moon Rise, Transit, Set Times   (UT)");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Date (yyyy/mm/dd)\tMoon Rise\tTransit\tMoon Set");
    EXPECT_EQ(lines[3], std::string(90, '='));
    const std::vector<std::string> rows = Rows(lines);
    const char* const dates[3] = {"    2024/01/01\t", "    2024/01/02\t", "    2024/01/03\t"};
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(rows[day]);
        EXPECT_EQ(rows[day].substr(0, 15), dates[day]);
        EXPECT_EQ(lines[5 + 2 * day], "");
        const std::vector<double> clocks = RowClocks(rows[day]);
        ASSERT_EQ(clocks.size(), 3u);
        const double midnight = 2460310.5 + day;
        for (int event = 0; event < 3; ++event) {
            // January 3 has no moonrise (the Moon rises at 00:11 on January 4): its row shows none
            // rather than a neighbouring day's rise.
            if (day == 2 && event == 0) {
                EXPECT_EQ(clocks[event], -1);
                continue;
            }
            const double jd = midnight + clocks[event] / 24;
            const HorizonPlace moon = MoonOver(jd, 51.4772, 0);
            const double off = std::fabs(event == 1 ? moon.hourAngle : moon.altitude - MoonStandardAltitude(jd));
            EXPECT_LT(off, event == 1 ? 0.6 : 0.3) << event;
        }
    }
}

// The times are local standard time: the heading names the zone.
TEST(MoonRiseTransitSet, HeadingNamesTheTimeZone)
{
    EXPECT_EQ(MoonRiseTransitSetLines({2024, 1, 1}, 1, ObserverAt(51.4772, 0, 2))[0], "Moon Rise, Transit, Set Times   (Local Time, UTC+2)");
    EXPECT_EQ(MoonRiseTransitSetLines({2024, 1, 1}, 1, ObserverAt(-33.87, 151.21, 10))[0],
              "Moon Rise, Transit, Set Times   (Local Time, UTC+10)");
    EXPECT_EQ(MoonRiseTransitSetLines({2024, 1, 1}, 1, ObserverAt(40.7, -74.0, -5))[0], "Moon Rise, Transit, Set Times   (Local Time, UTC-5)");
}

TEST(MoonRiseTransitSet, LocalTimesWrapWithinTheDayAndNoRowsForNoDays)
{
    // A UT transit at 23 h 30 m is 01 h 30 m at UT + 2.
    EXPECT_EQ(EventClockText(2.0 / 24 + (23.5 / 24 + 2460310.5 - 0.5), true), "01 h 30 m ");
    // An event that does not occur shows no time (midnight would read as a real event).
    EXPECT_EQ(EventClockText(0.0, false), "-- h -- m ");
    EXPECT_EQ(MoonRiseTransitSetLines({2024, 1, 1}, 0, ObserverAt(51.4772, 0, 0)).size(), 4u);
    EXPECT_EQ(MoonRiseTransitSetLines({2024, 1, 1}, -3, ObserverAt(51.4772, 0, 0)).size(), 4u);
}

TEST(MoonRiseTransitSet, DaysWithoutARiseShowNoTime)
{
    // 78° N: a Moon that stays up or down all day has no rise or set.
    bool sawMissing = false;
    for (const TableDate& date : TableDates(MoonRiseTransitSetLines({2024, 6, 1}, 30, ObserverAt(78.2, 15.6, 0)))) {
        EXPECT_EQ(date.fault, "");
        sawMissing = sawMissing || date.clocks[0].empty();
    }
    EXPECT_TRUE(sawMissing);
}

// Longyearbyen (78 deg 13' N, 15 deg 38' E, UTC+1), April 2028: an independent ephemeris has
// neither a moonrise nor a moonset from the 10th to the 18th. Those dates say so, on the side of
// the horizon where the moonset of the 9th left the Moon; the dates around them, with their
// events, say nothing of the kind.
TEST(MoonRiseTransitSet, UpOrDownAllDayAtLongyearbyen)
{
    const std::vector<TableDate> dates =
        TableDates(MoonRiseTransitSetLines({2028, 4, 9}, 11, ObserverAt(78.2232, 15.6267, 1)));
    ASSERT_EQ(dates.size(), 11u);
    ASSERT_EQ(dates[0].clocks[2].size(), 1u);  // the moonset of the 9th
    EXPECT_TRUE(dates[0].clocks[0].empty());
    EXPECT_TRUE(dates[0].extra.empty());
    for (std::size_t i = 1; i <= 9; ++i) {
        SCOPED_TRACE(dates[i].date);
        EXPECT_EQ(dates[i].fault, "");
        EXPECT_TRUE(dates[i].clocks[0].empty() && dates[i].clocks[2].empty());
        EXPECT_EQ(dates[i].extra, std::vector<std::string>{"Moon down all day"});
    }
    EXPECT_EQ(dates[10].date, "2028/04/19");
    EXPECT_FALSE(dates[10].clocks[0].empty());
    EXPECT_TRUE(dates[10].extra.empty());
}

// Reykjavik (64 deg 09' N, 21 deg 56' W, UT), June 2027: the Moon is up for 23 minutes on the 20th
// (rise 02:13, set 02:37 by an independent ephemeris), and some dates hold two moonrises or two
// moonsets, each on a line of its own date. Every rise and set shown has the Moon at its standard
// altitude then (to the minute: 0.1 deg, the Moon climbing at most 0.15 deg a minute here, much less
// near a graze, where the minute is checked against the closed appearance instead).
TEST(MoonRiseTransitSet, ShortAppearancesAndTwoRisesAtReykjavik)
{
    const double latitude = 64.15, east = -(21.0 + 56.0 / 60);
    const std::vector<TableDate> dates = TableDates(MoonRiseTransitSetLines({2027, 6, 1}, 30, ObserverAt(latitude, east, 0)));
    ASSERT_EQ(dates.size(), 30u);
    const TableDate& june20 = dates[19];
    EXPECT_EQ(june20.date, "2027/06/20");
    ASSERT_EQ(june20.clocks[0].size(), 1u);
    ASSERT_EQ(june20.clocks[2].size(), 1u);
    EXPECT_NEAR(ClockMinutes(june20.clocks[0][0]), 2 * 60 + 13, 1.5);
    EXPECT_NEAR(ClockMinutes(june20.clocks[2][0]), 2 * 60 + 37, 1.5);
    int twice = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        SCOPED_TRACE(dates[i].date);
        EXPECT_EQ(dates[i].fault, "");
        twice += dates[i].clocks[0].size() > 1 || dates[i].clocks[2].size() > 1;
        if (i == 19)
            continue;
        for (int k : {0, 2})
            for (const std::string& clock : dates[i].clocks[k]) {
                const double jd = CAADate(2027, 6, 1, true).Julian() + i + ClockMinutes(clock) / 1440.0;
                const HorizonPlace moon = MoonOver(jd, latitude, east);
                EXPECT_NEAR(moon.altitude, MoonStandardAltitude(jd), 0.1) << clock;
            }
    }
    EXPECT_GT(twice, 0);
}

TEST(MoonEphemeris, HeadingAndRowsAcrossALeapDay)
{
    const std::vector<std::string> lines = MoonEphemerisLines({2024, 2, 28}, 3);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Moon Ephemeris   (Apparent geocentric coordinates for 0 hours UT, true equator and equinox of date)");
    EXPECT_EQ(lines[1], "\tEquatorial Coordinates\t\tEcliptic Coordinates");
    EXPECT_EQ(lines[2], "Date (yyyy/mm/dd)\tRA\tDec\tLongitude\tLatitude");
    EXPECT_EQ(lines[3], std::string(100, '='));
    const std::vector<std::string> rows = Rows(lines);
    EXPECT_EQ(rows[0].substr(0, 12), "  2024/02/28");
    EXPECT_EQ(rows[1].substr(0, 12), "  2024/02/29");
    EXPECT_EQ(rows[2].substr(0, 12), "  2024/03/01");
}

// The row of 1992 April 12 against the textbook's Example 47.a (0 h dynamical time, about a minute
// after 0 h UT; published: apparent right ascension 8 h 58 m 45.2 s, declination +13 deg 46' 6",
// apparent longitude 133 deg 10' 2", latitude -3 deg 13' 45"). In that minute the Moon moves about
// 2 s of right ascension and 30" of longitude.
TEST(MoonEphemeris, RowOfTheTextbookExample)
{
    const std::string row = Rows(MoonEphemerisLines({1992, 4, 12}, 1))[0];
    // Date (3), right ascension (3), declination (3), longitude (3), latitude (3).
    const std::vector<RowNumber> n = RowNumbers(row);
    ASSERT_EQ(n.size(), 15u) << row;
    EXPECT_EQ(n[0].value * 10000 + n[1].value * 100 + n[2].value, 19920412);
    EXPECT_NEAR(SexagesimalSeconds(n, 3), 8 * 3600 + 58 * 60 + 45.2, 4);
    EXPECT_EQ(n[6].sign, '+');
    EXPECT_NEAR(SexagesimalSeconds(n, 6), 13 * 3600 + 46 * 60 + 6.1, 20);
    EXPECT_NEAR(SexagesimalSeconds(n, 9), 133 * 3600 + 10 * 60 + 2.2, 40);
    EXPECT_EQ(n[12].sign, '-');
    EXPECT_NEAR(SexagesimalSeconds(n, 12), 3 * 3600 + 13 * 60 + 44.9, 5);
}

TEST(MoonEphemeris, PartsAreTruncatedAndSigned)
{
    EXPECT_EQ(MoonEphemerisRaText(5.999), "05 h  59 m  56 s ");
    EXPECT_EQ(MoonEphemerisDecText(-0.5), "- 00 °  30 '  00 ''  ");
    EXPECT_EQ(MoonEphemerisDecText(0.5), "+ 00 °  30 '  00 ''  ");
    EXPECT_EQ(EclipticLatitudeText(0.0), "0 °  00 '  00 ''  ");
    // Less than a second either side of zero is written as zero is: no sign.
    EXPECT_EQ(EclipticLatitudeText(-0.9 / 3600), "0 °  00 '  00 ''  ");
    EXPECT_EQ(MoonEphemerisDecText(-0.9 / 3600), "+ 00 °  00 '  00 ''  ");
    // Cut seconds still carry what the binary form loses: 10 59 60 never shows.
    EXPECT_EQ(MoonEphemerisDecText(11.0 - 1e-13), "+ 10 °  59 '  59 ''  ");
    EXPECT_EQ(EclipticLatitudeText(2.5), "+ 2 °  30 '  00 ''  ");
    EXPECT_EQ(EclipticLongitudeText(5.25), "5 °  15 '  00 ''  ");
    EXPECT_EQ(MoonEphemerisLines({2024, 1, 1}, 0).size(), 4u);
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
        {90.5, false, true, "Last Quarter"},  {45, true, false, "Waxing Crescent"},
        {45, false, true, "Waning Crescent"},  {135, true, false, "Waxing Gibbous"},
        {135, false, true, "Waning Gibbous"},  {45, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(MoonDailyPhaseName(c.D, c.waxing, c.waning), c.name) << c.D;
    EXPECT_EQ(MoonIlluminationText(0.053), "05.3");
    EXPECT_EQ(MoonIlluminationText(1.0), "100.0");
    EXPECT_EQ(MoonIlluminationText(0.5), "50.0");
}

// The row of 1992 April 12 against the textbook's Example 48.a (0 h dynamical time): phase angle
// i = 69.0756 deg, so 180 - i = 110.9 deg, and illuminated fraction 0.6786; the Moon waxing (First
// Quarter was on April 10).
TEST(MoonDailyPhase, RowOfTheTextbookExample)
{
    const std::vector<std::string> lines = MoonDailyPhaseLines({1992, 4, 12}, 1);
    const std::vector<std::string> expected = {
        "Daily Moon Phase Angle   (0 hours UT) ",
        "",
        "Date (yyyy/mm/dd)\tPhase Angle\tIllumination",
        std::string(90, '='),
        "    1992/04/12\t110.9°  Waxing Gibbous\t67.9%",
        "",
    };
    EXPECT_EQ(lines, expected);
}

// New Moon on 2024 January 11 at 11:57 UT: the Moon wanes at 0 h of January 10 and 11 and waxes
// at 0 h of January 12, a thin crescent all three days.
TEST(MoonDailyPhase, RowsAroundTheNewMoonOf2024January11)
{
    const std::vector<std::string> rows = Rows(MoonDailyPhaseLines({2024, 1, 10}, 3));
    ASSERT_EQ(rows.size(), 3u);
    const char* const names[3] = {"Waning Crescent", "Waning Crescent", "Waxing Crescent"};
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(rows[day]);
        EXPECT_EQ(rows[day].substr(4, 10), "2024/01/1" + std::to_string(day));
        EXPECT_NE(rows[day].find(names[day]), std::string::npos);
        const std::size_t percent = rows[day].rfind('\t');
        EXPECT_LT(std::stod(rows[day].substr(percent + 1)), 5.0);
    }
}

// 2024 January in UT: Last Quarter 03:30, New Moon 11:57, Full Moon 17:54 as published (the
// year-based Delta T, 4.7 s too large, made the Full Moon 17:53); First Quarter at 03:52:37 by
// the phase algorithm, shown to the nearest minute.
TEST(MoonQuarterlyPhases, January2024)
{
    const std::vector<std::string> lines = MoonQuarterlyPhaseLines(2024, 1);
    const std::vector<std::string> expected = {
        "Quarterly Phases of the Moon   (UT)",
        "",
        "Date-Time (yyyy/mm/dd - hh:mm)\tMoon Phase\tPhase Angle",
        std::string(90, '='),
        " 2024/01/04  -  03:30\tLast Quarter\t90°",
        "",
        " 2024/01/11  -  11:57\tNew Moon\t0°",
        "",
        " 2024/01/18  -  03:53\tFirst Quarter\t90°",
        "",
        " 2024/01/25  -  17:54\tFull Moon\t180°",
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
                if (i > 0) {
                    EXPECT_LT(rows[i - 1].substr(0, 21), rows[i].substr(0, 21));
                }
            }
        }
    }
}

// The phases of 2023 December as the US Naval Observatory publishes them in UT (to the minute): Last
// Quarter Dec 5 05:49, New Moon Dec 12 23:32, First Quarter Dec 19 18:39, Full Moon Dec 27 00:33
// (00:34 in dynamical time).
TEST(MoonQuarterlyPhases, PhasesInUTAsPublished)
{
    const std::vector<std::string> rows = Rows(MoonQuarterlyPhaseLines(2023, 12));
    ASSERT_EQ(rows.size(), 4u);
    const char* const expected[4][2] = {{" 2023/12/05  -  05:49", "Last Quarter"},
                                         {" 2023/12/12  -  23:32", "New Moon"},
                                         {" 2023/12/19  -  18:39", "First Quarter"},
                                         {" 2023/12/27  -  00:33", "Full Moon"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].substr(0, 21), expected[i][0]);
        EXPECT_NE(rows[i].find(expected[i][1]), std::string::npos) << rows[i];
    }
    EXPECT_EQ(MoonQuarterlyPhaseLines(2023, 12)[0], "Quarterly Phases of the Moon   (UT)");
}

TEST(MoonQuarterlyPhases, ThePhaseAlgorithm)
{
    // With the exact pi the instants are the AA layer's true phases, to the last bit.
    for (double k : {-283.0, -282.25, 0.5, 24.75, 1236.0})
        EXPECT_EQ(MoonPhaseInstant(k, kPi), CAAMoonPhases::TruePhase(k)) << k;
    EXPECT_NEAR(MoonPhaseInstant(-283, kPiTo8Decimals), CAAMoonPhases::TruePhase(-283), 1e-6);
    EXPECT_EQ(FirstLunationOfMonth(2000, 1), 0);
    EXPECT_EQ(FirstLunationOfMonth(1999, 12), -2); // -0.98 lunations: toward zero, then one less
}

namespace {

// The row's clock texts after the kind, in order.
std::vector<std::string> Clocks(const std::string& row)
{
    std::vector<std::string> clocks;
    for (std::size_t at = row.find(':'); at != std::string::npos; at = row.find(':', at + 1)) {
        std::size_t end = at + 3;
        if (row.compare(end, 2, " (") == 0)
            end = row.find(')', end) + 1;
        clocks.push_back(row.substr(at - 2, end - at + 2));
    }
    return clocks;
}

double MinutesOf(const std::string& clock)
{
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
}

} // namespace

// 2019 January 21, total, in UT from a precise ephemeris (eclipse-instants-2001-2030.tsv): U1
// 03:33:52.8, U2 04:41:16.5, middle 05:12:18.4, U3 05:43:20.1, U4 06:50:43.9; to the nearest minute
// 03:34, 04:41, 05:12, 05:43, 06:51.
TEST(LunarEclipses, ContactsOf2019January21InUT)
{
    const std::vector<std::string> lines = LunarEclipseLines(2019, 1, 1);
    EXPECT_EQ(lines[0], "Lunar Eclipse Table   (UT) ");
    const std::vector<std::string> rows = Rows(lines);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 20), "    2019/01/21\tTotal");
    const std::vector<std::string> clocks = Clocks(rows[0]);
    ASSERT_EQ(clocks.size(), 5u) << rows[0];
    const double published[5] = {3 * 60 + 33.88, 4 * 60 + 41.28, 5 * 60 + 12.31, 5 * 60 + 43.34, 6 * 60 + 50.73};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(MinutesOf(clocks[i]), published[i], 1.0) << clocks[i];
    EXPECT_EQ(clocks[2], "05:12");
    // Each clock of the table is the rounded minute of the UT instant.
    EXPECT_EQ(rows[0], "    2019/01/21\tTotal\t03:34\t04:41\t05:12\t05:43\t06:51");
}

// Contacts on the day before or after the row's date carry the day: 1942 March 3 (first
// contact 22:31:38 UT on March 2; the row read "-1:-26" and "00:-25"), 2003 November 9 (first
// contact on November 8), 1992 December 9 (maximum 23:44 UT, the end on December 10).
TEST(LunarEclipses, ContactsOnAnotherDayCarryTheDay)
{
    struct Case { int year, month; const char* date; std::vector<std::string> marks; };
    const Case cases[] = {
        {1942, 3, "1942/03/03", {" (-1d)", " (-1d)", "", "", ""}},
        {2003, 11, "2003/11/09", {" (-1d)", "", "", "", ""}},
        {1992, 12, "1992/12/09", {"", "", "", " (+1d)", " (+1d)"}},
    };
    for (const Case& c : cases) {
        const std::string row = Rows(LunarEclipseLines(c.year, c.month, 1))[0];
        SCOPED_TRACE(row);
        EXPECT_EQ(row.substr(4, 10), c.date);
        const std::vector<std::string> clocks = Clocks(row);
        ASSERT_EQ(clocks.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(clocks[i].substr(5), c.marks[i]);
            EXPECT_LT(std::stoi(clocks[i].substr(0, 2)), 24);
            EXPECT_GE(std::stoi(clocks[i].substr(3, 2)), 0);
        }
    }
    // 1942 March 2, first contact at 22:31:38 UT.
    EXPECT_NEAR(MinutesOf(Clocks(Rows(LunarEclipseLines(1942, 3, 1))[0])[0]), 22 * 60 + 31.6, 2.0);
}

// No clock of any row in two centuries is negative or past 23:59.
TEST(LunarEclipses, EveryClockOf1900To2100IsADayClock)
{
    int rows = 0, marked = 0;
    for (const std::string& row : Rows(LunarEclipseLines(1900, 1, 200))) {
        ++rows;
        for (const std::string& clock : Clocks(row)) {
            ASSERT_GE(clock.size(), 5u) << row;
            EXPECT_TRUE(clock[0] >= '0' && clock[0] <= '2' && clock[1] >= '0' && clock[1] <= '9') << row;
            EXPECT_LT(std::stoi(clock.substr(0, 2)), 24) << row;
            EXPECT_TRUE(clock[3] >= '0' && clock[3] <= '5') << row;
            marked += clock.size() > 5;
        }
    }
    EXPECT_GT(rows, 400);
    EXPECT_GT(marked, 10);
}

// 2015 April 4 was total (umbral magnitude 1.001): the row is total with a short totality.
TEST(LunarEclipses, TotalEclipseOf2015April4)
{
    const std::string row = Rows(LunarEclipseLines(2015, 4, 1))[0];
    EXPECT_EQ(row.substr(0, 20), "    2015/04/04\tTotal");
    const std::vector<std::string> clocks = Clocks(row);
    ASSERT_EQ(clocks.size(), 5u);
    EXPECT_LE(MinutesOf(clocks[3]) - MinutesOf(clocks[1]), 6);
}

TEST(LunarEclipses, PenumbralRowsAndTheStartMonth)
{
    // 2024 March 25: penumbral; 2024 September 18: partial.
    const std::vector<std::string> rows = Rows(LunarEclipseLines(2024, 3, 1));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "    2024/03/25\tPenumbral");
    EXPECT_EQ(rows[1].substr(0, 22), "    2024/09/18\tPartial");
    // A partial eclipse has no total phase: its last contact stays under "Last Contact Umbra".
    EXPECT_EQ(TableCells(rows[1]).size(), 7u);
    EXPECT_EQ(TableCells(rows[1])[3], "");
    // Starting in April leaves out the eclipse of March, although its lunation is examined.
    EXPECT_EQ(Rows(LunarEclipseLines(2024, 4, 1))[0].substr(0, 14), "    2024/09/18");
    // No years examines only the full moon before the start: the heading lines alone.
    EXPECT_EQ(LunarEclipseLines(2025, 3, 0).size(), 4u);
}

// A table starting in 2100 covers 2100 (its eclipses of 2100 February 24 and August 19) and
// stops at its end, saying so.
TEST(LunarEclipses, TheYearLimit)
{
    const std::vector<std::string> lines = LunarEclipseLines(2100, 1, 12);
    const std::vector<std::string> rows = Rows(lines);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(4, 10), "2100/02/24");
    EXPECT_EQ(rows[1].substr(4, 10), "2100/08/19");
    EXPECT_EQ(lines.back(), kTablesEndLine);
}
