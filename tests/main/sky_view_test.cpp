// The Sky View's computations: the instant and its sidereal time, the chart geometry, the hour
// from the scroll bar, the daylight tint, the star-chart rows as drawn, the ecliptic, and the
// bodies at their places.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "MainViewTexts.h"
#include "OrbitalElementsFile.h"
#include "SkyViewBodies.h"
#include "SkyViewChart.h"
#include "MathConstants.h"

namespace {


double ClockHours(int h, int m, double s)
{
    return h + m / 60.0 + s / 3600.0;
}

double Distance(double x0, double y0, double x1, double y1)
{
    return std::hypot(x1 - x0, y1 - y0);
}

}  // namespace

// Greenwich mean sidereal time: 2000 January 1, 0 h UT, 6 h 39 m 52.27 s; the textbook's example
// 1987 April 10, 0 h UT, 13 h 10 m 46.3668 s.
TEST(SkyViewChartTime, JulianDayAndSiderealTime)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    SkyViewChart at = SkyViewChartFor({2000, 1, 1}, {0, 0, 0}, g);
    // Worked by hand: 0 h of 2000 January 1 is half a day before J2000 (JD 2451545.0); the sidereal
    // times are the textbook's eq. 12.4 worked at that instant (99.967795 deg) and Ex. 12.a
    // (shared/data/astro/sidereal-coordinates-rise-set.md).
    EXPECT_DOUBLE_EQ(at.instant.julianDayUt(), 2451544.5);
    EXPECT_NEAR(at.siderealHours, ClockHours(6, 39, 52.27), 0.5 / 3600);
    at = SkyViewChartFor({1987, 4, 10}, {0, 0, 0}, g);
    EXPECT_NEAR(at.siderealHours, ClockHours(13, 10, 46.3668), 0.01 / 3600);
    at = SkyViewChartFor({2024, 3, 5}, {19, 60, 0}, g);
    EXPECT_EQ(at.wholeHour, 20);
    // Round trip: minute 60 of hour 19 is 20:00.
    EXPECT_DOUBLE_EQ(at.instant.julianDayUt(), SkyViewChartFor({2024, 3, 5}, {20, 0, 0}, g).instant.julianDayUt());
}

// The time bar's clock carries a whole hour, as a clock does: 18 h 60 m reads 19 and 0, 5 h 60 m
// reads 6 and 0; half a minute before midnight rounds to the next day's 0 h, and the bar's end
// (24 h 60 m) is the next day's 1 h. The chart is drawn for the instant its text shows: the same
// Julian day and sidereal time as the date and clock the text names (round trip).
TEST(SkyViewClock, CarriesAWholeHourAndDrawsTheTimeItShows)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    struct Case {
        ClockTime asked;
        const char *hours, *minutes;
        CalendarDate shows;
    };
    const Case table[] = {
        {{18, 60, 0}, "19", "0", {2035, 10, 20}},     {{5, 60, 0}, "6", "0", {2035, 10, 20}},
        {{0, 0, 0}, "0", "0", {2035, 10, 20}},        {{0, 60, 0}, "1", "0", {2035, 10, 20}},
        {{23, 59, 0}, "23", "59", {2035, 10, 20}},    {{23, 59, 29}, "23", "59", {2035, 10, 20}},
        {{23, 59, 30}, "0", "0 (+1d)", {2035, 10, 21}}, {{23, 60, 0}, "0", "0 (+1d)", {2035, 10, 21}},
        {{24, 1, 0}, "0", "1 (+1d)", {2035, 10, 21}},  {{24, 60, 0}, "1", "0 (+1d)", {2035, 10, 21}},
        {{12, 1, 0}, "12", "1", {2035, 10, 20}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(std::to_string(c.asked.hour) + " h " + std::to_string(c.asked.minute) + " m " +
                     std::to_string(c.asked.second) + " s");
        const SkyViewChart at = SkyViewChartFor({2035, 10, 20}, c.asked, g);
        const SkyViewClockTexts texts = SkyViewClockTextsOf(at);
        EXPECT_EQ(texts.hours, c.hours);
        EXPECT_EQ(texts.minutes, c.minutes);
        EXPECT_EQ(at.date.year, c.shows.year);
        EXPECT_EQ(at.date.month, c.shows.month);
        EXPECT_EQ(at.date.day, c.shows.day);
        EXPECT_EQ(at.wholeHour, std::stoi(c.hours));
        // The sky drawn is that of the date and clock the text shows (the minutes' number first).
        const SkyViewChart shown = SkyViewChartFor(c.shows, {std::stoi(c.hours), std::stoi(c.minutes), 0}, g);
        EXPECT_DOUBLE_EQ(at.instant.julianDayUt(), shown.instant.julianDayUt());
        EXPECT_DOUBLE_EQ(at.siderealHours, shown.siderealHours);
        // The caption names the same date and clock time.
        EXPECT_EQ(InstantCaption(at.instant), InstantCaption(shown.instant));
    }
    // The reported frame: the bar at 24 h 45 m of July 4 draws July 5, 0:45, and says so in its
    // clock and its caption alike.
    const SkyViewChart pastMidnight = SkyViewChartFor({2026, 7, 4}, {24, 45, 0}, g);
    EXPECT_EQ(SkyViewClockTextsOf(pastMidnight).hours, "0");
    EXPECT_EQ(SkyViewClockTextsOf(pastMidnight).minutes, "45 (+1d)");
    EXPECT_EQ(InstantCaption(pastMidnight.instant), "July 5, 2026  (0 hrs 45 min) UT");
    // The last day of a month and of a year carry into the next.
    const SkyViewChart newYear = SkyViewChartFor({2035, 12, 31}, {24, 30, 0}, g);
    EXPECT_EQ(newYear.date.year, 2036);
    EXPECT_EQ(newYear.date.month, 1);
    EXPECT_EQ(newYear.date.day, 1);
    EXPECT_EQ(SkyViewClockTextsOf(newYear).minutes, "30 (+1d)");
}

TEST(SkyViewGeometry, DiscAndPoleForTheWindowSize)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    EXPECT_EQ(g.radius, 332);
    EXPECT_EQ(g.xCentre, 500);
    EXPECT_EQ(g.yCentre, 340);
    EXPECT_EQ(g.poleY, 174);
    EXPECT_EQ(g.xStart, 168);
    EXPECT_EQ(g.xEnd, 832);
    EXPECT_EQ(g.yStart, 8);
    EXPECT_EQ(g.yEnd, 672);
    const SkyViewGeometry odd = SkyViewGeometryFor(1001, 801);
    EXPECT_EQ(odd.xCentre, 500);
    EXPECT_EQ(odd.radius, 332);
}

TEST(SkyViewHour, ScrollPositionsAreMinutesOfTheDay)
{
    struct {
        int position, hour, minute;
    } const cases[] = {{0, 0, 0}, {5, 0, 5}, {60, 0, 60}, {61, 1, 1}, {120, 1, 60}, {1140, 18, 60},
                       {1141, 19, 1}, {1200, 19, 60}, {1440, 23, 60}, {1441, 24, 1}, {1500, 24, 60}};
    for (const auto& c : cases) {
        int hour = -1, minute = -1;
        SkyViewHourFromScroll(c.position, &hour, &minute);
        EXPECT_EQ(hour, c.hour) << c.position;
        EXPECT_EQ(minute, c.minute) << c.position;
    }
    // The instant never goes back as the bar moves right.
    for (int p = 0; p <= 1500; ++p) {
        int hour, minute;
        SkyViewHourFromScroll(p, &hour, &minute);
        EXPECT_EQ(hour * 60 + minute, p);
        EXPECT_LE(minute, 60);
    }
}

TEST(SkyViewTint, DaylightByMonthAndHour)
{
    struct {
        int month, hour;
        SkyViewTint tint;
    } const cases[] = {
        {3, 5, SkyViewTint::Night},     {3, 7, SkyViewTint::Night},    {3, 8, SkyViewTint::Twilight},
        {3, 10, SkyViewTint::Day},      {3, 12, SkyViewTint::Day},     {3, 17, SkyViewTint::Twilight},
        {3, 19, SkyViewTint::Night},    {3, 20, SkyViewTint::Night},   {6, 6, SkyViewTint::Twilight},
        {6, 8, SkyViewTint::Day},       {6, 17, SkyViewTint::Day},     {6, 19, SkyViewTint::Twilight},
        {8, 7, SkyViewTint::Twilight},  {11, 9, SkyViewTint::Twilight}, {12, 16, SkyViewTint::Day},
        {12, 6, SkyViewTint::Night},    {1, 24, SkyViewTint::Night},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkyViewTintAt(c.month, c.hour), c.tint) << c.month << " " << c.hour;
}

TEST(SkyViewProjection, ReferenceRightAscensionBelowThePoleAndEastOnTheLeft)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    const double gst = 6.66;
    SkyPoint p = SkyViewProject(g, gst, 3.0, 90);
    // Worked by hand: the pole at (500, 174), 332 px per 90 deg of polar distance, the sidereal time's
    // right ascension straight below, 6 h east a quarter turn to the left.
    EXPECT_NEAR(p.x, 500, 1e-9);
    EXPECT_NEAR(p.y, 174, 1e-9);
    p = SkyViewProject(g, gst, gst, 0);
    EXPECT_NEAR(p.x, 500, 1e-9);
    EXPECT_NEAR(p.y, 174 + 332, 1e-9);
    p = SkyViewProject(g, gst, gst + 6, 0);  // east: left of the pole
    EXPECT_NEAR(p.x, 500 - 332, 1e-3);
    EXPECT_NEAR(p.y, 174, 1e-3);
    p = SkyViewProject(g, gst, gst - 6, -30);  // west, 4R/3 from the pole
    EXPECT_NEAR(p.x, 500 + 332 * 4.0 / 3, 1e-3);
}

namespace {

// Right ascension and declination of a row's first end, read back from the drawing.
SkyViewRowDrawing RowDrawing(const SkyViewGeometry& g, double gst, int group, int segment)
{
    return SkyViewRow(g, gst, group, segment);
}

}  // namespace

// Pollux (group 0, row 1) at 7 h 45 m 19 s, +28 01' 35": with the sidereal time at its right
// ascension it stands straight below the pole, 28 degrees of the chart's scale above the equator.
TEST(SkyViewRows, FigureRowsWithDotsAndTexts)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    const double ra = ClockHours(7, 45, 19), dec = 28 + 1 / 60.0 + 35 / 3600.0;
    SkyViewRowDrawing row = RowDrawing(g, ra, 0, 1);
    ASSERT_TRUE(row.drawn);
    EXPECT_EQ(row.kind, SkyViewRowDrawing::Figure);
    // Worked by hand as above: on the meridian below the pole, dec degrees of 332 px / 90 deg above the equator.
    EXPECT_NEAR(row.x1, 500, 1e-6);
    EXPECT_NEAR(row.y1, 174 + 332 - dec * 332 / 90, 1e-6);
    EXPECT_TRUE(row.end1Visible);
    EXPECT_TRUE(row.line);
    EXPECT_EQ(row.dotHalfSize, 1);  // magnitude 1.2
    EXPECT_STREQ(row.label, "GEMINI");
    EXPECT_STREQ(row.starName, "Pollux");
    EXPECT_EQ(row.hourText, nullptr);

    row = RowDrawing(g, ra, 0, 2);  // Castor: empty label, star name written
    EXPECT_EQ(row.label, nullptr);
    EXPECT_STREQ(row.starName, "Castor");
    row = RowDrawing(g, ra, 0, 3);  // "x": line and dot, no texts
    EXPECT_TRUE(row.drawn);
    EXPECT_EQ(row.label, nullptr);
    EXPECT_EQ(row.starName, nullptr);
    EXPECT_EQ(row.dotHalfSize, 1);
    EXPECT_FALSE(RowDrawing(g, ra, 0, 14).drawn);   // blank row
    EXPECT_FALSE(RowDrawing(g, ra, 1, 6).drawn);    // "skip" with a star
    EXPECT_EQ(RowDrawing(g, ra, 28, 4).dotHalfSize, 2);  // Sirius, -1.46
    EXPECT_EQ(RowDrawing(g, ra, 2, 1).dotHalfSize, 2);   // Arcturus, -0.05
}

TEST(SkyViewRows, MarksAndMarkers)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    // Hour marks from +87 to +80 degrees, the hour at the outer end; no dot, no name.
    SkyViewRowDrawing row = RowDrawing(g, 0, 51, 3);  // 6 h
    EXPECT_EQ(row.kind, SkyViewRowDrawing::Meridian);
    EXPECT_STREQ(row.hourText, "6");
    EXPECT_EQ(row.dotHalfSize, 0);
    EXPECT_EQ(row.label, nullptr);
    EXPECT_EQ(row.starName, nullptr);
    // Worked by hand: +87 and +80 deg are 3 and 10 deg from the pole at 332 px / 90 deg.
    EXPECT_NEAR(Distance(500, 174, row.x1, row.y1), 3 * 332 / 90.0, 0.5);
    EXPECT_NEAR(Distance(500, 174, row.x2, row.y2), 10 * 332 / 90.0, 0.5);
    EXPECT_NEAR(row.x2, 500 - 10 * 332 / 90.0, 0.5);  // 6 h on the left at sidereal time 0
    EXPECT_STREQ(RowDrawing(g, 0, 51, 9).hourText, "0");
    // Declination arcs carry no text.
    row = RowDrawing(g, 0, 52, 1);
    EXPECT_EQ(row.kind, SkyViewRowDrawing::DeclinationArc);
    EXPECT_EQ(row.starName, nullptr);
    EXPECT_EQ(row.dotHalfSize, 0);
    // The markers: the ecliptic pole and the celestial pole (red, no dot).
    row = RowDrawing(g, 0, 63, 1);
    EXPECT_EQ(row.kind, SkyViewRowDrawing::EclipticPole);
    EXPECT_EQ(row.colour, 1);
    row = RowDrawing(g, 0, 63, 2);
    EXPECT_EQ(row.kind, SkyViewRowDrawing::CelestialPole);
    EXPECT_TRUE(row.end1Visible);
    // Worked by hand: the celestial pole is the chart's pole point.
    EXPECT_NEAR(row.x1, 500, 1e-6);
    EXPECT_NEAR(row.y1, 174, 1e-6);
    EXPECT_EQ(row.dotHalfSize, 0);
    // The pole marker passes the visibility test in a window of any size.
    EXPECT_TRUE(RowDrawing(SkyViewGeometryFor(1000, 440), 0, 63, 2).end1Visible);
}

// The chart's ends are drawn within a circle of radius 2R around a point right of the pole by
// 308/316 of R: due left of the pole a star shows above declination 90 (1 - (2 - 308/316)) =
// -2.28 degrees whatever the window's size, due right every declination passes.
TEST(SkyViewRows, VisibilityOnTheLeftAndRight)
{
    const double betelgeuse = ClockHours(5, 55, 10), pollux = ClockHours(7, 45, 19), sirius = ClockHours(6, 45, 9);
    for (int height : {512, 700, 768, 1200}) {
        const SkyViewGeometry g = SkyViewGeometryFor(2000, height);
        EXPECT_TRUE(RowDrawing(g, betelgeuse - 6, 5, 1).end1Visible) << height;  // +7.4, due left
        EXPECT_TRUE(RowDrawing(g, pollux - 6, 0, 1).end1Visible) << height;      // +28, due left
        EXPECT_FALSE(RowDrawing(g, sirius - 6, 28, 4).end1Visible) << height;    // -16.7, due left
        EXPECT_TRUE(RowDrawing(g, sirius + 6, 28, 4).end1Visible) << height;     // -16.7, due right
    }
}

// The chart keeps its shape at every window size: each row is drawn or left out alike, its ends
// at the same places relative to the disc (scaled by the radius), in the usual window (960 x 768)
// as in smaller, narrower and larger ones (sizes with an even radius: the projection puts the pole
// on a whole pixel, half a pixel off for an odd one).
TEST(SkyViewRows, TheChartKeepsItsShapeAtEveryWindowSize)
{
    const SkyViewGeometry usual = SkyViewGeometryFor(960, 768);
    ASSERT_EQ(usual.radius, 316);
    const struct {
        int width, height;
    } sizes[] = {{640, 512}, {853, 660}, {500, 900}, {1920, 1200}, {300, 252}};
    for (const auto& size : sizes) {
        const SkyViewGeometry g = SkyViewGeometryFor(size.width, size.height);
        const double k = g.radius / usual.radius;
        int differing = 0;
        for (double gst : {0.0, 5.5, 12.25, 18.8})
            for (int group = 0; group < 64; ++group)
                for (int segment = 1; segment <= 20; ++segment) {
                    const SkyViewRowDrawing a = RowDrawing(usual, gst, group, segment), b = RowDrawing(g, gst, group, segment);
                    if (a.drawn != b.drawn || a.end1Visible != b.end1Visible || a.line != b.line) {
                        ++differing;
                        continue;
                    }
                    if (!a.drawn)
                        continue;
                    // The projection puts the pole on a whole pixel: half a pixel for an odd radius.
                    EXPECT_NEAR(b.x1 - g.xCentre, k * (a.x1 - usual.xCentre), 0.51);
                    EXPECT_NEAR(b.y1 - g.yCentre, k * (a.y1 - usual.yCentre), 0.51);
                }
        EXPECT_EQ(differing, 0) << size.width << " x " << size.height;
    }
}

// The disc is as large as the window leaves room for: its height above the clock's row in a wide
// window, its width in a narrow one; it stays inside the frame (the window less 40 pixels of
// width) with its 6-pixel border.
TEST(SkyViewGeometry, TheDiscFitsTheWindowsWidthAndHeight)
{
    const struct {
        int width, height;
        double radius;
    } cases[] = {{960, 768, 316}, {2000, 768, 316}, {600, 768, 252}, {400, 400, 132}, {200, 700, 52}, {50, 50, 10}};
    for (const auto& c : cases) {
        const SkyViewGeometry g = SkyViewGeometryFor(c.width, c.height);
        EXPECT_EQ(g.radius, c.radius) << c.width << " x " << c.height;
        EXPECT_EQ(g.xCentre, c.width / 2);
        if (c.radius > 10) {
            EXPECT_GE(g.xStart - 6, 0);
            EXPECT_LE(g.xEnd + 6, c.width - 40);
            EXPECT_GE(g.yStart, 8);
            EXPECT_LE(g.yEnd, c.height - 128);
        }
    }
}

TEST(SkyViewEcliptic, TheSunsPathThroughTheYear)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    const std::vector<SkyPoint> path = SkyViewEclipticPoints(g, 3.0, 2025, 0);
    ASSERT_EQ(path.size(), 366u);
    double nearest = 1e9, farthest = 0;
    for (const SkyPoint& p : path) {
        const double r = Distance(500, 174, p.x, p.y);
        nearest = std::min(nearest, r);
        farthest = std::max(farthest, r);
    }
    // The solstices: 23.44 degrees north and south of the equator.
    // Worked by hand from the obliquity 23.44 deg at 332 px / 90 deg; the equinox lies on the equator.
    EXPECT_NEAR(nearest, 332 * (1 - 23.44 / 90), 0.3);
    EXPECT_NEAR(farthest, 332 * (1 + 23.44 / 90), 0.3);
    // 20 March 2025 (day 79 of the 366-day calendar), near the equinox: on the equator, at right
    // ascension 0 h, which the sidereal time 3 h puts 45 degrees right of straight below.
    const SkyPoint march20 = path[31 + 29 + 19];
    EXPECT_NEAR(Distance(500, 174, march20.x, march20.y), 332, 1.5);
    EXPECT_GT(march20.x, 500);
    // Another sidereal time turns the same path.
    const std::vector<SkyPoint> turned = SkyViewEclipticPoints(g, 21.0, 2025, 0);
    EXPECT_NEAR(Distance(500, 174, turned[79].x, turned[79].y), 332, 1.5);
    EXPECT_LT(turned[79].x, 500);
}

TEST(SkyViewMoon, PicturesDarkenTheUnlitSide)
{
    SkyViewMoonPicture p = SkyViewMoonPictureFor("Waxing_Crescent");
    EXPECT_TRUE(p.drawn);
    EXPECT_FALSE(p.darkFill);
    ASSERT_EQ(p.lines, 9);
    EXPECT_EQ(p.line[6].c, -6);  // black lines on the left: lit on the right while waxing
    EXPECT_EQ(p.line[6].h, 2);
    p = SkyViewMoonPictureFor("Waning_Gibbous");
    EXPECT_TRUE(p.darkFill);
    EXPECT_EQ(p.lines, 8);
    EXPECT_EQ(p.line[7].c, 1);
    EXPECT_EQ(p.line[7].h, 4);
    p = SkyViewMoonPictureFor("New_Moon");
    EXPECT_TRUE(p.drawn && p.darkFill && p.lines == 0);
    p = SkyViewMoonPictureFor("Full_Moon");
    EXPECT_TRUE(p.drawn && !p.darkFill && p.lines == 0);
    EXPECT_FALSE(SkyViewMoonPictureFor("").drawn);
}

// The Moon on 1992 April 12 at 0 h (the textbook's example: apparent 134.688469, +13.768367 at
// 0 h TD, a minute later than 0 h UT) and Jupiter on 1992 December 16 at 0 h UT (the textbook's
// satellite example: geocentric longitude 191.804470, latitude 1.241482, obliquity 23.4402).
TEST(SkyViewBodies, MoonAndJupiterAtTheirPlaces)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    SkyViewBodies bodies = {};
    SkyViewChart at = SkyViewChartFor({1992, 4, 12}, {0, 0, 0}, g);
    ComputeSkyViewBodies(at, nullptr, 12, &bodies);
    // Ex. 47.a's place (shared/data/astro/moon-position.md), within the minute between 0 h UT and 0 h TD;
    // the drawn point is the hand projection of that place.
    EXPECT_NEAR(bodies.moon.raHours * 15, 134.688469, 0.02);
    EXPECT_NEAR(bodies.moon.decDegrees, 13.768367, 0.01);
    const SkyPoint moon = SkyViewProject(g, at.siderealHours, 134.688469 / 15, 13.768367);
    EXPECT_NEAR(bodies.moon.x, moon.x, 0.2);
    EXPECT_NEAR(bodies.moon.y, moon.y, 0.2);
    EXPECT_STREQ(bodies.moonPhase, "Waxing_Gibbous");  // full Moon on 1992 April 17
    EXPECT_FALSE(bodies.minorPlanet);

    at = SkyViewChartFor({1992, 12, 16}, {0, 0, 0}, g);
    ComputeSkyViewBodies(at, nullptr, 16, &bodies);
    const double eps = 23.4402 * kPi / 180, lambda = 191.804470 * kPi / 180, beta = 1.241482 * kPi / 180;
    double ra = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(lambda));
    ra = std::fmod(ra * 180 / kPi + 360, 360);
    const double dec =
        std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda)) * 180 / kPi;
    // Ex. 44.b's lambda0, beta0 (shared/data/astro/galilean-moons.md) turned to RA, Dec by hand above.
    EXPECT_NEAR(bodies.planet[PlanetIndex(Planet::Jupiter)].raHours * 15, ra, 0.02);
    EXPECT_NEAR(bodies.planet[PlanetIndex(Planet::Jupiter)].decDegrees, dec, 0.02);
    const SkyPoint jupiter = SkyViewProject(g, at.siderealHours, ra / 15, dec);
    EXPECT_NEAR(bodies.planet[PlanetIndex(Planet::Jupiter)].x, jupiter.x, 0.3);
    EXPECT_NEAR(bodies.planet[PlanetIndex(Planet::Jupiter)].y, jupiter.y, 0.3);
    // The Sun: 16 December, right ascension about 17 h 36 m, declination -23.3.
    // Worked by hand from the December solstice 5.6 days later (18 h, -23.44 deg): about 4.4 min of right
    // ascension a day, 17 h 35 m; sin dec = sin 23.44 deg cos 5.7 deg, -23.3 deg.
    EXPECT_NEAR(bodies.sun.raHours, 17.6, 0.05);
    EXPECT_NEAR(bodies.sun.decDegrees, -23.3, 0.1);
    // Worked by hand: the hour angle of the Sun in degrees, from its own right ascension (round trip).
    EXPECT_DOUBLE_EQ(bodies.sunAngle, (bodies.sun.raHours - at.siderealHours) * 15);
}

// Ceres from its elements file: 2025 January 25, 0 h, at 21.51265 h, -22.21726 (reference
// ephemeris, astrometric J2000).
TEST(SkyViewBodies, MinorPlanetFromItsElements)
{
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ReadOrbitalElementsFile(CAELVEX_TEST_DATA "/ceres.dat", file, message)) << message;
    const apc::NumIntElements elements = IntegrationElements(file);
    const SkyViewGeometry g = SkyViewGeometryFor(1000, 800);
    const SkyViewChart at = SkyViewChartFor({2025, 1, 25}, {0, 0, 0}, g);
    SkyViewBodies bodies = {};
    ComputeSkyViewBodies(at, &elements, 25, &bodies);
    ASSERT_TRUE(bodies.minorPlanet);
    // shared/data/elements/ceres-positions.tsv, row 2025-01-25 (Swiss Ephemeris, astrometric J2000).
    EXPECT_NEAR(bodies.minor.raHours, 21.51264816, 0.001);
    EXPECT_NEAR(bodies.minor.decDegrees, -22.2172593, 0.01);
    // Placed for the day asked: a day later it has moved.
    ComputeSkyViewBodies(at, &elements, 26, &bodies);
    EXPECT_GT(bodies.minor.raHours, 21.52);
    // Hyperbolic elements cannot be integrated: nothing is placed.
    apc::NumIntElements bad = elements;
    bad.e = 1.5;
    ComputeSkyViewBodies(at, &bad, 25, &bodies);
    EXPECT_FALSE(bodies.minorPlanet);
}

// Whatever location is set, the disc is the sky of latitude 45 degrees north: the pole stands half
// the radius above the centre, so the disc's top is declination +45 (the north point of that
// horizon, 45 degrees below the pole) and its bottom -45 (the south point, 135 degrees from it).
TEST(SkyViewGeometry, TheDiscIsTheSkyOfLatitude45North)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1100, 900);
    for (double hours : {0.0, 7.5, 18.25}) {
        const SkyPoint north = SkyViewProject(g, hours, hours + 12, 45);
        // Worked by hand: with the pole half the radius above the centre, +45 and -45 deg are the disc's top
        // and bottom.
        EXPECT_NEAR(north.x, g.xCentre, 1e-3);
        EXPECT_NEAR(north.y, g.yCentre - g.radius, 1e-3);
        const SkyPoint south = SkyViewProject(g, hours, hours, -45);
        EXPECT_NEAR(south.x, g.xCentre, 1e-3);
        EXPECT_NEAR(south.y, g.yCentre + g.radius, 1e-3);
    }
}
