#include <gtest/gtest.h>
#include <string>

#include "ChartMoonPhase.h"
#include "Instant.h"
#include "SkyEclipticView.h"
#include "SkyViewBodies.h"
#include "SkyViewChart.h"

// The phase names of the charts at the edges of each window. p is 180 - the phase angle: 0 at new
// moon, 90 at the quarters, 180 at full moon (Meeus ch. 48).
TEST(ChartMoonPhase, NamesAtTheWindowsEdges)
{
    struct {
        bool waxing;
        double p;
        const char* name;
    } const cases[] = {
        // Waxing: crescent up to the first quarter's 5 degrees, gibbous up to the full Moon's 15.
        {true, 0, ""},                   // neither crescent nor gibbous
        {true, 0.5, "Waxing_Crescent"},  // a new moon is named only while the Moon wanes
        {true, 45, "Waxing_Crescent"},
        {true, 80, "Waxing_Crescent"},   // ten degrees short of the quarter: still a crescent
        {true, 85, "Waxing_Crescent"},
        {true, 85.1, "First_Quarter"},
        {true, 89.9, "First_Quarter"},
        {true, 90, ""},
        {true, 90.1, "Waxing_Gibbous"},  // past 90 the waxing Moon is gibbous, not a quarter
        {true, 165, "Waxing_Gibbous"},
        {true, 165.1, "Full_Moon"},
        {true, 179.9, "Full_Moon"},
        {true, 180, ""},
        // Waning: gibbous down to the last quarter's 5 degrees, crescent down to the new Moon's 5.
        {false, 180, ""},
        {false, 179.9, "Waning_Gibbous"},  // a full moon is named only while the Moon waxes
        {false, 100, "Waning_Gibbous"},    // ten degrees short of the quarter: still gibbous
        {false, 95, "Waning_Gibbous"},
        {false, 94.9, "Last_Quarter"},
        {false, 90.1, "Last_Quarter"},
        {false, 90, ""},
        {false, 89.9, "Waning_Crescent"},
        {false, 5, "Waning_Crescent"},
        {false, 4.9, "New_Moon"},
        {false, 0, "New_Moon"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ChartMoonPhaseName(c.waxing, c.p), c.name) << (c.waxing ? "waxing " : "waning ") << c.p;
}

// The Ecliptic View (0 h UT of its date) and the Sky View at 0 h UT name the Moon alike on every
// day of a lunation, and name the published phases of July 2015 a few hours after 0 h UT (new Moon
// 16 July 01:24 UT, first quarter 24 July 04:04 UT, full Moon 31 July 10:43 UT, last quarter
// 7 August 02:03 UT).
TEST(ChartMoonPhase, BothChartsNameTheMoonAlike)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    for (int d = 0; d < 31; ++d) {
        const CalendarDate date = InstantAt({2015, 7, 16 + d}).date();
        EclipticViewPlaces places;
        ComputeEclipticViewPlaces(date, &places);
        SkyViewBodies bodies = {};
        ComputeSkyViewBodies(SkyViewChartFor(date, {0, 0, 0}, g), nullptr, 1, &bodies);
        EXPECT_STREQ(places.moonPhase, bodies.moonPhase) << date.year << "-" << date.month << "-" << date.day;
    }
    struct {
        CalendarDate date;
        const char* name;
    } const published[] = {
        {{2015, 7, 16}, "New_Moon"},  {{2015, 7, 24}, "First_Quarter"},
        {{2015, 7, 31}, "Full_Moon"}, {{2015, 8, 7}, "Last_Quarter"},
    };
    for (const auto& c : published) {
        EclipticViewPlaces places;
        ComputeEclipticViewPlaces(c.date, &places);
        EXPECT_STREQ(places.moonPhase, c.name) << c.date.month << "-" << c.date.day;
    }
}
