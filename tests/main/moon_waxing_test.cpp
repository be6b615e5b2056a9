// Whether the Moon waxes or wanes, and the words every place that names its phase shows, around
// the new and full moons of 2001-2030 as a precise ephemeris dates them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AADate.h"
#include "LunarCalendar.h"
#include "MoonIllumination.h"
#include "MoonInfoPanel.h"
#include "MoonTables.h"
#include "SkyEclipticView.h"
#include "SkyViewBodies.h"
#include "SkyViewChart.h"

namespace {

// A syzygy of the list: its UT Julian day and whether it is a new moon (a solar eclipse) or a
// full moon (a lunar eclipse).
struct Syzygy {
    double julianDay;
    bool newMoon;
    std::string text;
};

// eclipse-instants-2001-2030.tsv: greatest eclipse in UT from Swiss Ephemeris 2.10 with the JPL
// DE431 files. A solar eclipse is at a new moon, a lunar one at a full moon; greatest eclipse lies
// within about 20 minutes of the conjunction or opposition in longitude (the Moon's latitude
// motion, about 1.2 deg a day, against the relative motion in longitude, 12 deg a day, moves the
// least distance from the syzygy by beta * beta' / lambda'^2 < 0.015 day).
std::vector<Syzygy> EclipseSyzygies()
{
    std::ifstream in(std::string(CAELVEX_TEST_DATA) + "/eclipse-instants-2001-2030.tsv");
    std::vector<Syzygy> list;
    std::string line;
    bool heading = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (heading) {
            heading = false;
            continue;
        }
        std::stringstream fields(line);
        std::string body, kind, max;
        std::getline(fields, body, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, max, '\t');
        // 2001-06-21T12:03:41.4
        const int year = std::stoi(max.substr(0, 4)), month = std::stoi(max.substr(5, 2));
        const int day = std::stoi(max.substr(8, 2)), hour = std::stoi(max.substr(11, 2));
        const int minute = std::stoi(max.substr(14, 2));
        const double second = std::stod(max.substr(17));
        list.push_back({CAADate(year, month, day, hour, minute, second, true).Julian(), body == "solar", max});
    }
    return list;
}

double StartOfDate(double julianDay)
{
    return std::floor(julianDay - 0.5) + 0.5;
}

// The date of a 0 h UT Julian day as the tables print it.
void DateOf(double julianDay, int* year, int* month, int* day)
{
    long y, m, d, h, mi;
    double s;
    CAADate(julianDay + 0.25, true).Get(y, m, d, h, mi, s);
    *year = static_cast<int>(y);
    *month = static_cast<int>(m);
    *day = static_cast<int>(d);
}

}  // namespace

// An hour either side of each syzygy the Moon moves as it does: waning before a new moon and
// waxing after it, waxing before a full moon and waning after it; its longitude from the Sun is
// then within a degree of 0 or 180 (12.2 deg a day, half a degree an hour).
TEST(MoonWaxing, EitherSideOfEveryEclipseSyzygy2001To2030)
{
    const std::vector<Syzygy> syzygies = EclipseSyzygies();
    ASSERT_GT(syzygies.size(), 100u);
    const double hour = 1.0 / 24;
    for (const Syzygy& s : syzygies) {
        SCOPED_TRACE(s.text + (s.newMoon ? " new moon" : " full moon"));
        EXPECT_EQ(MoonWaxingAt(s.julianDay - hour), !s.newMoon);
        EXPECT_EQ(MoonWaxingAt(s.julianDay + hour), s.newMoon);
        const double elongation = MoonElongationInLongitude(s.julianDay);
        const double offset = s.newMoon ? std::fmin(elongation, 360 - elongation) : std::fabs(elongation - 180);
        EXPECT_LT(offset, 1.0);
    }
}

TEST(MoonWaxing, QuartersAndRange)
{
    // The textbook's Example 49.a: New Moon 1977 February 18, 3:37:42 TD (Delta T 48 s: 3:36:54 UT), and
    // the first quarter of 2024 January 18 as published, 03:52-03:53 UT (0.05 deg is 6 minutes).
    const double newMoon = CAADate(1977, 2, 18, 3, 36, 54, true).Julian();
    const double atNewMoon = MoonElongationInLongitude(newMoon);
    EXPECT_LT(std::fmin(atNewMoon, 360 - atNewMoon), 0.05);
    const double firstQuarter = CAADate(2024, 1, 18, 3, 52, 30, true).Julian();
    EXPECT_NEAR(MoonElongationInLongitude(firstQuarter), 90, 0.05);
    EXPECT_TRUE(MoonWaxingAt(firstQuarter));
    EXPECT_TRUE(std::isnan(MoonElongationInLongitude(NAN)));
    EXPECT_FALSE(MoonWaxingAt(NAN));
}

// The Daily Moon Phase Angles row of the date after each syzygy (0 h UT, after it) and of its date
// (0 h UT, before it, when the syzygy is an hour or more after 0 h): the word is the Moon's motion,
// unless the row names the new or full moon itself. Comparing the fraction with the day before's,
// the old rule, gave the opposite word after every syzygy past noon.
TEST(MoonWaxing, DailyPhaseRowsAroundEveryEclipseSyzygy2001To2030)
{
    int rowsWithAWord = 0;
    for (const Syzygy& s : EclipseSyzygies()) {
        SCOPED_TRACE(s.text + (s.newMoon ? " new moon" : " full moon"));
        const double day0 = StartOfDate(s.julianDay);
        int year, month, day;
        DateOf(day0, &year, &month, &day);
        const std::vector<std::string> lines = MoonDailyPhaseLines({year, month, day}, 2);
        ASSERT_EQ(lines.size(), 8u);
        struct Row {
            const std::string& text;
            bool after;
            bool checked;
        } const rows[] = {{lines[4], false, s.julianDay - day0 >= 1.0 / 24}, {lines[6], true, true}};
        for (const Row& row : rows) {
            if (!row.checked)
                continue;
            SCOPED_TRACE(row.text);
            const bool waxing = row.after == s.newMoon;
            EXPECT_EQ(row.text.find(waxing ? "Waning" : "Waxing"), std::string::npos);
            const bool named = row.text.find(s.newMoon ? "New Moon" : "Full Moon") != std::string::npos;
            if (!named) {
                EXPECT_NE(row.text.find(waxing ? "Waxing" : "Waning"), std::string::npos);
                ++rowsWithAWord;
            }
        }
    }
    EXPECT_GT(rowsWithAWord, 100);
}

// The report's row: Full Moon 2029 February 28, 17:10 UT (the textbook's phase algorithm, as the
// Quarterly Phases page lists it). At 0 h UT of March 1 the Moon has passed full and wanes; the
// fraction at 0 h (99.8 %) is still above the day before's, which named it "Waxing Gibbous".
TEST(MoonWaxing, EveryPlaceNamesTheMoonOf2029March1Waning)
{
    const std::vector<std::string> lines = MoonDailyPhaseLines({2029, 3, 1}, 1);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4].substr(0, lines[4].find('\t', 4)), "    2029/03/01");
    EXPECT_NE(lines[4].find("°  Waning Gibbous\t"), std::string::npos) << lines[4];

    bool panelNamed = false;
    for (const PlacedText& t : MoonPanelTexts({2029, 3, 1})) {
        EXPECT_EQ(t.text.find("Waxing"), std::string::npos) << t.text;
        panelNamed = panelNamed || t.text == "Waning Gibbous";
    }
    EXPECT_TRUE(panelNamed);

    EclipticViewPlaces places;
    ComputeEclipticViewPlaces({2029, 3, 1}, &places);
    EXPECT_STREQ(places.moonPhase, "Waning_Gibbous");

    SkyViewBodies bodies = {};
    ComputeSkyViewBodies(SkyViewChartFor({2029, 3, 1}, {0, 0, 0}, SkyViewGeometryFor(1000, 800)), nullptr, 1, &bodies);
    EXPECT_STREQ(bodies.moonPhase, "Waning_Gibbous");

    const LunarCalendarMonth march = ComputeLunarCalendarMonth(2029, 3, 4);
    ASSERT_GE(march.pictures.size(), 1u);
    EXPECT_EQ(march.pictures[0], MoonPicture::WaningGibbous);
}
