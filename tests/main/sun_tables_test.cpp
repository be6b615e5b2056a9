// Lines of the Sun's ephemeris, rising-transit-setting and solar eclipse tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AACoordinateTransformation.h"
#include "SunTables.h"
#include "TableLayout.h"
#include "horizon_check.h"
#include "riseset_table_dates.h"

namespace {

// Every column of heading and rows separated by one tab: the list lines them up in its font.
const std::string kEphemerisHeader[] = {
    "Sun Ephemeris        (Apparent geocentric coordinates for 0 hours UT, true equator and equinox of date)",
    "\tEquatorial Coordinates\t\tEcliptic Coordinates",
    "Date (yyyy/mm/dd)\tRA\tDec\tSolar Longitude\tSolar Latitude",
    std::string(100, '='),
};

} // namespace

TEST(SunEphemerisLines, RunsAcrossTheYearEndWithAnEmptyLineAfterEachRow)
{
    const std::vector<std::string> lines = SunEphemerisLines({2023, 12, 30}, 5);
    ASSERT_EQ(lines.size(), 4u + 2 * 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i], kEphemerisHeader[i]);
    const char* const dates[5] = {"2023/12/30", "2023/12/31", "2024/01/01", "2024/01/02", "2024/01/03"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(lines[4 + 2 * row].substr(4, 10), dates[row]);
    for (std::size_t i = 5; i < lines.size(); i += 2)
        EXPECT_EQ(lines[i], "");
}

// The row of 1992 October 13 against the textbook's Example 25.b with the complete VSOP87
// (astronomia, soniakeys/meeus, pymeeus), given for 0 h dynamical time: right ascension
// 13 h 13 m 30.749 s, declination -7 deg 47' 1.74", apparent longitude 199 deg 54' 21.548",
// latitude +0.721". The row is for 0 h UT, 59.184 s later in dynamical time (TT - UTC from the
// leap-second table); in that time the Sun's right ascension grows by 0.151 s, its declination
// falls by 0.92" and its longitude grows by 2.44" (daily motions that date: 0.921 deg, -0.372 deg,
// 0.990 deg). The table rounds the equatorial seconds and truncates the ecliptic ones; the solar
// position algorithm is within 0.4" of the complete theory. The latitude, turned back with the
// obliquity of date, is the Sun's own (below 1.2"), not the 5" a fixed obliquity gives.
TEST(SunEphemerisLines, RowOfTheTextbookExample)
{
    const std::vector<std::string> lines = SunEphemerisLines({1992, 10, 13}, 1);
    ASSERT_EQ(lines.size(), 6u);
    // Date (3), right ascension (3), declination (3), longitude (3), latitude (3).
    const std::vector<RowNumber> n = RowNumbers(lines[4]);
    ASSERT_EQ(n.size(), 15u) << lines[4];
    EXPECT_EQ(n[0].value * 10000 + n[1].value * 100 + n[2].value, 19921013);
    EXPECT_NEAR(SexagesimalSeconds(n, 3), 13 * 3600 + 13 * 60 + 30.749 + 0.151, 0.9);
    EXPECT_EQ(n[6].sign, '-');
    EXPECT_NEAR(SexagesimalSeconds(n, 6), 7 * 3600 + 47 * 60 + 1.74 + 0.92, 0.9);
    EXPECT_NEAR(SexagesimalSeconds(n, 9) + 0.5, 199 * 3600 + 54 * 60 + 21.548 + 2.44, 0.9);
    // The textbook's +0.72" shows as whole seconds elapsed: zero, and a zero has no sign.
    EXPECT_EQ(n[12].sign, ' ');
    EXPECT_EQ(SexagesimalSeconds(n, 12), 0.0) << lines[4];
}

// The Sun's ecliptic latitude never exceeds about 1.2" (the Earth's latitude above the ecliptic
// of date, VSOP87): in a whole year no row shows more than a second, of either sign.
TEST(SunEphemerisLines, TheSunsLatitudeStaysBelowTwoSeconds)
{
    const std::vector<std::string> lines = SunEphemerisLines({2024, 1, 1}, 366);
    int rows = 0;
    for (std::size_t i = 4; i < lines.size(); i += 2) {
        const std::vector<RowNumber> n = RowNumbers(lines[i]);
        ASSERT_EQ(n.size(), 15u) << lines[i];
        EXPECT_LE(SexagesimalSeconds(n, 12), 1.0) << lines[i];
        ++rows;
    }
    EXPECT_EQ(rows, 366);
}

TEST(SunEphemerisLines, NoRowsGiveTheHeaderOnly)
{
    EXPECT_EQ(SunEphemerisLines({2024, 1, 1}, 0).size(), 4u);
    EXPECT_EQ(SunEphemerisLines({2024, 1, 1}, -3).size(), 4u);
}

TEST(SunEphemerisLines, DeclinationNorthOfTheEquatorHasThePlusSign)
{
    const std::vector<std::string> lines = SunEphemerisLines({2024, 6, 21}, 1);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[4].find("+ 23 ° 2"), std::string::npos) << lines[4];
}

namespace {

// Checks a row's rise, transit and set against where the Sun stands then: at the standard altitude,
// on the meridian, all on the row's own date. The clock is the nearest minute and the Sun's
// altitude changes by up to 0.15 deg a minute at these latitudes: 0.3 deg of altitude and 0.6 deg
// of hour angle allow two minutes. The length of the day is how long the Sun is up that date: from
// the rise to the set, or, when the set comes before the rise (far west of the zone's meridian),
// from 0 h to the set and from the rise to 24 h.
void ExpectSunRow(const std::string& row, double midnightUT, double zoneHours, const ObserverPlace& observer)
{
    SCOPED_TRACE(row);
    const std::vector<double> clocks = RowClocks(row);
    ASSERT_EQ(clocks.size(), 4u);
    for (int event = 0; event < 3; ++event) {
        const double jd = midnightUT + (clocks[event] - zoneHours) / 24;
        const HorizonPlace sun = SunOver(jd, observer.latitude, observer.longitude);
        if (event == 1)
            EXPECT_NEAR(sun.hourAngle, 0, 0.6);
        else
            EXPECT_NEAR(sun.altitude, kSunStandardAltitude, 0.3) << event;
    }
    const double up = clocks[2] > clocks[0] ? clocks[2] - clocks[0] : clocks[2] + 24 - clocks[0];
    EXPECT_NEAR(clocks[3], up, 1.5 / 60);
}

} // namespace

TEST(SunRiseTransitSetLines, GreenwichAtMidsummer)
{
    const ObserverPlace greenwich = ObserverAt(51.4772, 0, 0);
    const std::vector<std::string> lines = SunRiseTransitSetLines({2024, 6, 20}, 2, greenwich, true);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Sun Rise, Transit, Set Times   (UT)");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Date (yyyy/mm/dd)\tSun Rise\tTransit\tSun Set\tLength of Day");
    EXPECT_EQ(lines[3], std::string(90, '='));
    EXPECT_EQ(lines[4].substr(0, 15), "    2024/06/20\t");
    EXPECT_EQ(lines[6].substr(0, 15), "    2024/06/21\t");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[7], "");
    ExpectSunRow(lines[4], 2460481.5, 0, greenwich);
    ExpectSunRow(lines[6], 2460482.5, 0, greenwich);
}

TEST(SunRiseTransitSetLines, LocalTimeAddsTheTimeZoneAndTheHeadingSaysSo)
{
    // Paris: 2.35 degrees east; time zone +1.
    const ObserverPlace paris = ObserverAt(48.85, 2.35, 1);
    const std::vector<std::string> local = SunRiseTransitSetLines({2024, 6, 20}, 1, paris, true);
    EXPECT_EQ(local[0], "Sun Rise, Transit, Set Times   (Local Time, UTC+1)");
    ExpectSunRow(local[4], 2460481.5, 1, paris);
    const std::vector<std::string> ut = SunRiseTransitSetLines({2024, 6, 20}, 1, paris, false);
    EXPECT_EQ(ut[0], "Sun Rise, Transit, Set Times   (UT)");
    ExpectSunRow(ut[4], 2460481.5, 0, paris);
    // A zone with minutes (India, UT + 5:30).
    EXPECT_EQ(SunRiseTransitSetLines({2024, 6, 20}, 1, ObserverAt(28.6, 77.2, 5.5), true)[0],
              "Sun Rise, Transit, Set Times   (Local Time, UTC+5:30)");
}

// 120 deg W in UT: the Sun sets at about 03:40 UT of a date and rises at about 12:40. Each UT date's
// row shows its own set (the evening before's, local time) and how long the Sun is up in that UT
// date: to 03:40 and from 12:40, about 15 hours.
TEST(SunRiseTransitSetLines, FarWestEachUtDateShowsItsOwnSet)
{
    const ObserverPlace west = ObserverAt(40.0, -120.0, 0);
    const std::vector<std::string> lines = SunRiseTransitSetLines({2024, 6, 20}, 2, west, false);
    ASSERT_EQ(lines.size(), 8u);
    ExpectSunRow(lines[4], 2460481.5, 0, west);
    ExpectSunRow(lines[6], 2460482.5, 0, west);
    EXPECT_LT(RowClocks(lines[4])[2], RowClocks(lines[4])[0]);
}

// Reykjavik (64 deg 09' N, 21 deg 56' W, UT) in June 2027, against an independent ephemeris: the
// Sun sets at 23:59:46 on the 15th, next at 00:00:28 on the 17th (the 16th has no sunset), and on
// the 29th twice, at 00:00:28 and 23:59:17. Each set is shown on its own date, a set in the last
// half minute of a date as 23 h 59 m; the 29th shows its second sunset on a second line of the date,
// and its length of day is the Sun's time above the horizon that date, never more than 24 hours.
TEST(SunRiseTransitSetLines, MidnightSunsetsAtReykjavikStayOnTheirDates)
{
    const ObserverPlace reykjavik = ObserverAt(64.15, -(21.0 + 56.0 / 60), 0);
    const std::vector<TableDate> dates = TableDates(SunRiseTransitSetLines({2027, 6, 1}, 30, reykjavik, true));
    ASSERT_EQ(dates.size(), 30u);
    for (const TableDate& date : dates) {
        SCOPED_TRACE(date.date);
        EXPECT_EQ(date.fault, "");
        ASSERT_EQ(date.clocks[0].size(), 1u);
        ASSERT_EQ(date.clocks[1].size(), 1u);
        ASSERT_EQ(date.extra.size(), 1u);
        // Up for less than a day: up at 0 h in the second half of the month, then down a while.
        const int length = ClockMinutes(date.extra[0]);
        EXPECT_GT(length, 20 * 60);
        EXPECT_LT(length, 21 * 60 + 15);
    }
    EXPECT_EQ(dates[14].date, "2027/06/15");
    EXPECT_EQ(dates[14].clocks[2], std::vector<std::string>{"23 h 59 m "});
    EXPECT_TRUE(dates[15].clocks[2].empty());
    EXPECT_EQ(dates[16].clocks[2], std::vector<std::string>{"00 h 01 m "});
    ASSERT_EQ(dates[28].clocks[2].size(), 2u);
    EXPECT_LE(ClockMinutes(dates[28].clocks[2][0]), 1);
    EXPECT_EQ(dates[28].clocks[2][1], "23 h 59 m ");
    // 0:00:28 up, down until the rise, up from then to 23:59:17.
    const int rise = ClockMinutes(dates[28].clocks[0][0]);
    EXPECT_NEAR(ClockMinutes(dates[28].extra[0]), 0.5 + 23 * 60 + 59.3 - rise, 1.5);
}

namespace {

// Minutes of an "hh:mm" text.
int SunClockMinutes(const std::string& clock)
{
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
}

} // namespace

// Greatest eclipse in UT from a precise ephemeris (eclipse-instants-2001-2030.tsv): 2017 Feb 26
// 14:53:23.7 (annular), 2017 Aug 21 18:25:31.7 (total). The table shows the rounded minute of the
// refined UT instant (18:25:29 for August 21, two seconds before the reference).
TEST(SolarEclipseLines, TheYear2017InUT)
{
    const std::vector<std::string> lines = SolarEclipseLines(2017, 1, 1);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Solar Eclipse Table         (UT)");
    EXPECT_EQ(lines[2], "Date (yyyy/mm/dd)\tTime of Maximum\tDescription");
    struct Row { const char* date; double publishedMinutes; const char* kind; };
    const Row rows[] = {{"2017/02/26", 14 * 60 + 53.40, "Annular  ;  Central"},
                        {"2017/08/21", 18 * 60 + 25.53, "Total  ;  Central"}};
    for (int i = 0; i < 2; ++i) {
        const std::string& line = lines[4 + 2 * i];
        SCOPED_TRACE(line);
        const std::vector<std::string> cells = TableCells(line);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[0], std::string("    ") + rows[i].date);
        EXPECT_NEAR(SunClockMinutes(cells[1]), rows[i].publishedMinutes, 0.75);
        EXPECT_EQ(cells[2], rows[i].kind);
        EXPECT_EQ(lines[5 + 2 * i], "");
    }
    // Regression pin: the printed minute of the refined instant.
    EXPECT_EQ(TableCells(lines[6])[1], "18:25");
}

// The help's example names a row the table prints: its date and its time of greatest eclipse.
TEST(SolarEclipseLines, TheHelpsExampleIsARowOfTheTable)
{
    const std::string help = kSolarEclipseHelpText;
    const std::vector<std::string> lines = SolarEclipseLines(2017, 1, 1);
    ASSERT_EQ(lines.size(), 8u);
    const std::vector<std::string> cells = TableCells(lines[6]);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], "    2017/08/21");
    EXPECT_NE(help.find("eclipse of 2017 August 21"), std::string::npos);
    const std::string example = "at " + cells[1].substr(0, 2) + "h " + cells[1].substr(3, 2) + "m.";
    EXPECT_NE(help.find(example), std::string::npos) << example;
    EXPECT_NE(help.find(cells[2] == "Total  ;  Central" ? "total, central" : "?"), std::string::npos);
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

TEST(SelectedEclipseFields, OneRowIsReadByItsCells)
{
    const EclipsePathFields fields = SelectedEclipseFields({"    2017/08/21\t18:26\tTotal  ;  Central", ""});
    ASSERT_TRUE(fields.ok);
    EXPECT_EQ(fields.year, "2017");
    EXPECT_EQ(fields.month, "08");
    EXPECT_EQ(fields.day, "21");
    EXPECT_EQ(fields.hour, "18");
    EXPECT_EQ(fields.minute, "26");
    EXPECT_EQ(fields.kind, "Total");
}

TEST(SelectedEclipseFields, NothingUsableIsRefused)
{
    EXPECT_FALSE(SelectedEclipseFields({}).ok);
    EXPECT_FALSE(SelectedEclipseFields({""}).ok);
    const std::string row = "    2017/08/21\t18:26\tTotal  ;  Central";
    EXPECT_FALSE(SelectedEclipseFields({row, "", row}).ok);
    EXPECT_FALSE(SelectedEclipseFields({"Date (yyyy/mm/dd)\tTime of Maximum\tDescription"}).ok);
}

// A rise or set that does not happen has no time: it must never read as midnight; the length of
// the day says whether the Sun stays up or down.
TEST(SunRiseTransitSetLines, PolarDayAndNightShowNoRiseOrSetAndSaySo)
{
    struct Case {
        const char* name;
        int month, day;
        ObserverPlace observer;
        const char* length;
    };
    const Case cases[] = {
        {"midsummer at 80 N", 6, 21, ObserverAt(80.0, 0, 0), "Sun up all day"},
        {"midwinter at Tromso", 12, 21, ObserverAt(69.65, 18.96, 1), "Sun down all day"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = SunRiseTransitSetLines({2024, c.month, c.day}, 1, c.observer, true);
        ASSERT_EQ(lines.size(), 6u) << c.name;
        const std::string& row = lines[4];
        const std::vector<std::string> cells = TableCells(row);
        ASSERT_EQ(cells.size(), 5u) << c.name << ": " << row;
        EXPECT_EQ(cells[1], "-- h -- m ") << c.name << ": " << row;
        EXPECT_EQ(cells[3], "-- h -- m ") << c.name << ": " << row;
        EXPECT_EQ(cells[4], c.length) << c.name << ": " << row;
        EXPECT_EQ(row.find("00 h 00 m"), std::string::npos) << c.name << ": " << row;
    }
}
