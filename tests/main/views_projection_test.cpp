// Orrery geometry: the view, the projection of an orbit, a body's place on a date, the day
// counter and the helpers of the frame, Earth and Moon drawers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "OrreryControls.h"
#include "OrreryProjection.h"
#include "MathConstants.h"

namespace {

OrbitShape Circle(double a, double periLong)
{
    OrbitShape s;
    s.a = a;
    s.periLong = periLong;
    s.meanLong = periLong;
    return s;
}

TEST(ViewsProjection, SunPointIsHalfTheViewPlusScaledOffsets)
{
    const OrreryProjection odd = MakeOrreryProjection(801, 600, 0, 0, 100, 0, 0);
    EXPECT_EQ(odd.xS, 400);
    EXPECT_EQ(odd.yS, 300);
    const OrreryProjection shifted = MakeOrreryProjection(800, 600, 0, 0, 100, 0.5, -1.0);
    EXPECT_EQ(shifted.xS, 300);  // offset -1 AU at 100 px/AU: left
    EXPECT_EQ(shifted.yS, 350);  // positive offset: down
}

TEST(ViewsProjection, UnturnedCircleAroundTheCentreStartsAtThePerihelionLongitude)
{
    const OrreryProjection view = MakeOrreryProjection(800, 600, 0, 0, 100, 0, 0);
    const OrbitShape orbit = Circle(1.5, 90);
    for (int k = 0; k <= 360; k += 15) {
        const ScreenPoint p = ProjectTrueAnomaly(orbit, view, PathTrueAnomaly(0, k));
        // Worked by hand: a circle of 1.5 AU at 100 px/AU is 150 px round the centre (400, 300).
        EXPECT_NEAR(std::hypot(p.px - 400, p.py - 300), 150, 1e-9) << k;
    }
    // Point 0 ("peri") at 90 degrees counter-clockwise from the right: straight up on screen.
    const ScreenPoint peri = ProjectTrueAnomaly(orbit, view, PathTrueAnomaly(0, 0));
    EXPECT_NEAR(peri.px, 400, 1e-9);
    EXPECT_NEAR(peri.py, 150, 1e-9);
    const ScreenPoint aph = ProjectTrueAnomaly(orbit, view, PathTrueAnomaly(0, 180));
    EXPECT_NEAR(aph.py, 450, 1e-9);
}

TEST(ViewsProjection, RotationArgumentsOtherThanTheDragsDoNotEnter)
{
    // The turn and tilt come from hDrag and vDrag only: the view has no other angle.
    const OrreryProjection a = MakeOrreryProjection(800, 600, -330, 60, 100, 0, 0);
    // Worked by hand: the turn is -hDrag and the tilt -vDrag, in degrees.
    EXPECT_NEAR(a.rho, OrreryRadians(330), 1e-15);
    EXPECT_NEAR(a.tau, OrreryRadians(-60), 1e-15);
}

TEST(ViewsProjection, StartUpViewPutsTheEquinoxPointRightAndBelowTheSun)
{
    // hDrag -330 and vDrag 60 (scroll positions 180 and 120), scale 100.
    const OrreryProjection view = MakeOrreryProjection(800, 600, -330, 60, 100, 0, 0);
    const FrameOffset offset = VernalEquinoxOffset(view);
    // At 100 px/AU the equinox direction turned to 330 deg is (100 cos 330, 100 sin 330) = (86.60254,
    // -50), its y foreshortened by the 60 deg tilt (cos 60 = 0.5) to -25.
    EXPECT_NEAR(offset.x, 86.60254, 1e-4);
    EXPECT_NEAR(offset.y, -25.0, 1e-9);
}

TEST(ViewsProjection, EdgeOnTiltPutsTheEquinoxPointOnTheSunsRow)
{
    const OrreryProjection view = MakeOrreryProjection(800, 600, -330, 90, 100, 0, 0);
    const FrameOffset offset = VernalEquinoxOffset(view);
    EXPECT_NEAR(offset.y, 0, 1e-12);
    EXPECT_NEAR(offset.x, 100 * std::cos(OrreryRadians(330)), 1e-9);
}

TEST(ViewsProjection, FrameScaleLineFactorGreyLineAndSunRadius)
{
    EXPECT_EQ(FrameWorkingScale(350), 100);
    EXPECT_EQ(FrameWorkingScale(250), 250);
    // Worked by hand from the drawer's formula 4.4 (width + 28).
    EXPECT_DOUBLE_EQ(EquinoxLineFactor(520, -10), 4.4 * (520 + 28));
    EXPECT_TRUE(GreyLineHidden(-270));
    EXPECT_FALSE(GreyLineHidden(-265));
    EXPECT_FALSE(GreyLineHidden(-275));
    EXPECT_EQ(SunDiscRadius(350), 20);
    EXPECT_EQ(SunDiscRadius(100), 7);
    EXPECT_EQ(SunDiscRadius(310), 7);
}

// A line far out of a box is ended just beyond it, on the line or nearer to it than the box's own
// size could show: as far from its start as the box's diagonal, the shortened line stays within a
// hundredth of a pixel of the whole one (the perpendicular distance from the line, by the cross
// product, grown in proportion along it).
TEST(ViewsProjection, LineFarOutOfTheBoxEndsJustBeyondItOnTheLine)
{
    const struct {
        int x0, y0, x1, y1;
        bool exact; // an end exactly on the line lies within reach (the direction is a small ratio)
    } cases[] = {
        {500, 400, 500 + 2000000, 400 - 1000000, true},   // 2 : -1
        {500, 400, 500 - 3000000, 400 + 3000000, true},   // a diagonal
        {500, 400, 500, 400 + 5000000, true},             // straight down
        {500, 400, 500 + 2123457, 400 - 1234567, false},  // a slope of no small ratio
        {300, 700, 300 - 987653, 700 - 2345671, false},   // the longer axis vertical
    };
    const int left = -1000, top = -800, right = 2000, bottom = 1600;
    for (const auto& c : cases) {
        const PixelPoint end = LineEndNearBox(c.x0, c.y0, c.x1, c.y1, left, top, right, bottom);
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << end.x << "," << end.y);
        EXPECT_TRUE(end.x < left || end.x > right || end.y < top || end.y > bottom); // beyond the box
        EXPECT_LE(std::abs(end.x - c.x0) + std::abs(end.y - c.y0), 3 * ((right - left) + (bottom - top)) + 4096);
        const double dx = double(c.x1) - c.x0, dy = double(c.y1) - c.y0;
        EXPECT_GT((end.x - c.x0) * dx + (end.y - c.y0) * dy, 0); // the same way as the line
        const double length = std::hypot(dx, dy);
        const double off = std::fabs((end.x - c.x0) * dy - (end.y - c.y0) * dx) / length; // from the line, pixels
        if (c.exact) {
            EXPECT_EQ(off, 0);
        }
        const double reach = std::hypot(end.x - c.x0, end.y - c.y0);
        const double boxSpan = std::hypot(right - left, bottom - top);
        EXPECT_LT(off / reach * boxSpan, 0.01);
    }
}

// A line that ends inside the box, or starts outside it, is drawn as given.
TEST(ViewsProjection, LineEndNearBoxKeepsAnEndInsideAndALineFromOutside)
{
    const PixelPoint inside = LineEndNearBox(10, 10, 900, 700, 0, 0, 1000, 800);
    EXPECT_EQ(inside.x, 900);
    EXPECT_EQ(inside.y, 700);
    const PixelPoint fromOutside = LineEndNearBox(-5000, 10, 900000, 700, 0, 0, 1000, 800);
    EXPECT_EQ(fromOutside.x, 900000);
    EXPECT_EQ(fromOutside.y, 700);
}

TEST(ViewsProjection, BodyAtPerihelionOnItsEpochStandsOnPathPointZero)
{
    OrbitShape orbit;
    orbit.e = 0.0934;
    orbit.a = 1.5237;
    orbit.node = 49.56;
    orbit.incl = 1.85;
    orbit.periLong = 336.06;
    orbit.meanLong = 336.06;
    EXPECT_EQ(MeanAnomalyAfter(orbit, 0), 0);
    const OrreryProjection view = MakeOrreryProjection(900, 700, -330, 60, 100, 0, 0);
    const ScreenPoint body = ProjectTrueAnomaly(orbit, view, TrueAnomalyAfter(orbit, 0));
    const ScreenPoint peri = ProjectTrueAnomaly(orbit, view, PathTrueAnomaly(orbit.e, 0));
    // Round trip: at the epoch the body stands at its perihelion point.
    EXPECT_DOUBLE_EQ(body.px, peri.px);
    EXPECT_DOUBLE_EQ(body.py, peri.py);
}

TEST(ViewsProjection, MeanAnomalyIsBroughtIntoOneTurnBeforeAndAfterTheEpoch)
{
    const OrbitShape earth = Circle(1.0, 102.93735);
    const double n = 360.0 / 365.256898326;
    struct Case {
        double days, expected;
    } cases[] = {{0, 0}, {-1, 360 - n}, {365.256898326 * 3 + 10, 10 * n}, {-365.256898326 * 2 - 5, 360 - 5 * n}};
    for (const Case& c : cases) {
        const double M = MeanAnomalyAfter(earth, c.days);
        EXPECT_GE(M, 0);
        EXPECT_LT(M, 360);
        // Worked by hand: n = 360 / 365.256898326 deg/day, the anomalistic year.
        EXPECT_NEAR(M, c.expected, 1e-9) << c.days;
    }
}

TEST(ViewsProjection, EarthAtJ2000FromItsMeanElements)
{
    // Mean elements of 2000 January 1.5: L 100.46457, perihelion 102.93735, e 0.01671, a 1.
    OrbitShape earth;
    earth.e = 0.01671022;
    earth.a = 1.00000261;
    earth.meanLong = 100.46457166;
    earth.periLong = 102.93768193;
    const Ecliptic3 h = HeliocentricAt(earth, TrueAnomalyAfter(earth, 0));
    const double longitude = std::atan2(h.Y, h.X) * 180 / kPi;
    // The Earth's heliocentric longitude and distance at J2000.0: astropy 5.2.1 (ERFA's Earth, true
    // ecliptic of date) gives 100.374 deg and 0.983328 AU.
    EXPECT_NEAR(longitude, 100.38, 0.02);
    EXPECT_NEAR(std::hypot(h.X, h.Y), 0.98333, 0.0002);
    EXPECT_EQ(h.Z, 0);
}

TEST(ViewsProjection, HeliocentricPointsOfAnInclinedOrbitCrossTheEclipticAtTheNode)
{
    OrbitShape orbit;
    orbit.e = 0.2056;
    orbit.a = 0.3871;
    orbit.node = 48.33;
    orbit.incl = 7.005;
    orbit.periLong = 77.46;
    // At the ascending node the argument of latitude is 0: v = node - perihelion longitude.
    const double v = OrreryRadians(orbit.node - orbit.periLong + 360);
    const Ecliptic3 h = HeliocentricAt(orbit, v);
    EXPECT_NEAR(h.Z, 0, 1e-12);
    EXPECT_NEAR(std::atan2(h.Y, h.X) * 180 / kPi, 48.33, 1e-9);
    const double r = orbit.a * (1 - orbit.e * orbit.e) / (1 + orbit.e * std::cos(v));
    EXPECT_NEAR(std::hypot(h.X, h.Y), r, 1e-12);
}

TEST(ViewsProjection, BrightBoxAndSunSquare)
{
    // Jupiter's box runs from centre - 3.5 to + 8.0, the others' from - 4.5 to + 7.0.
    EXPECT_TRUE(InCentreBox(396, 300, 800, 600, -4.5, 7.0));
    EXPECT_FALSE(InCentreBox(396, 300, 800, 600, -3.5, 8.0));
    EXPECT_TRUE(InCentreBox(407.5, 300, 800, 600, -3.5, 8.0));
    EXPECT_FALSE(InCentreBox(407.5, 300, 800, 600, -4.5, 7.0));
    EXPECT_FALSE(InCentreBox(400, 294, 800, 600, -4.5, 7.0));
    EXPECT_TRUE(InCentreBox(400, 304.9, 800, 600, -4.5, 7.0));
    // Upper half of the Sun's square: yS - 7 <= py < yS, xS - 7 < px < xS + 7.
    EXPECT_TRUE(BehindSunSquare(400, 293, 400, 300));
    EXPECT_TRUE(BehindSunSquare(406.9, 299.9, 400, 300));
    EXPECT_FALSE(BehindSunSquare(400, 300, 400, 300));
    EXPECT_FALSE(BehindSunSquare(407, 295, 400, 300));
    EXPECT_FALSE(BehindSunSquare(400, 292.9, 400, 300));
}

TEST(ViewsProjection, EarthDrawerScalesMarksAndAxis)
{
    EXPECT_EQ(EarthWorkingScale(310), 150);
    EXPECT_EQ(EarthWorkingScale(150), 150);
    EXPECT_EQ(EarthMarkWidth(310), 12);
    EXPECT_EQ(EarthMarkWidth(350), 20);
    EXPECT_EQ(EarthMarkWidth(100), 7);
    EXPECT_EQ(EarthMarkWidth(300), 7);
    // Worked by hand: the cube of the sine of the tilt (1 edge-on at 90 deg, 0 face-on).
    EXPECT_NEAR(EarthAxisFactor(90), 1, 1e-10);
    EXPECT_NEAR(EarthAxisFactor(0), 0, 1e-12);
    EXPECT_NEAR(EarthAxisFactor(180), 0, 1e-10);
    // The sky ring is the path enlarged 2.5 times about the Sun.
    const OrreryProjection view = MakeOrreryProjection(800, 600, 0, 0, 150, 0, 0);
    const ScreenPoint ring = SkyRingPoint(ProjectTrueAnomaly(Circle(1, 0), view, 0), view);
    // Worked by hand: 2.5 x 150 px to the right of the Sun.
    EXPECT_NEAR(ring.px, 400 + 375, 1e-9);
    EXPECT_NEAR(ring.py, 300, 1e-9);
}

TEST(ViewsProjection, MoonElementsOfDateCountFromDecember31)
{
    // The painter's epoch 2000 January 1.5; a displayed 1999 December 31 gives d = 0 exactly.
    MoonOfDate m = MoonElementsOfDate(360, 720, -360, 2000, 1, 1.5, 1999, 12, 31);
    EXPECT_EQ(m.days, 0);
    EXPECT_EQ(m.node, 360);          // exactly 360 stays 360
    EXPECT_EQ(m.argPerigee, 360);    // 720 comes down to 360
    EXPECT_EQ(m.meanAnomaly, 0);     // -360 goes up to 0
    m = MoonElementsOfDate(125.1228, 318.0634, 115.3654, 2000, 1, 1.5, 2000, 1, 1);
    EXPECT_DOUBLE_EQ(m.days, 1);
    // Paul Schlyter's "How to compute planetary positions": the Moon's N, w and M at 2000 January 0.0
    // and their daily rates -0.0529538083, 0.1643573223 and 13.0649929509 deg.
    EXPECT_NEAR(m.node, 125.1228 - 0.0529538083, 1e-9);
    EXPECT_NEAR(m.argPerigee, 318.0634 + 0.1643573223, 1e-9);
    EXPECT_NEAR(m.meanAnomaly, 115.3654 + 13.0649929509, 1e-9);
    EXPECT_NEAR(m.periLong, 125.1228 - 0.0529538083 + 318.0634 + 0.1643573223 - 360, 1e-9);
    // Before the epoch: the node grows, the others decrease, all stay within 0..360.
    m = MoonElementsOfDate(125.1228, 318.0634, 115.3654, 2000, 1, 1.5, 1950, 6, 1);
    EXPECT_LT(m.days, 0);
    for (double angle : {m.node, m.argPerigee, m.meanAnomaly, m.periLong}) {
        EXPECT_GE(angle, 0);
        EXPECT_LE(angle, 360);
    }
}

TEST(ViewsProjection, MoonPathBoxAndSunCover)
{
    EXPECT_TRUE(InEarthBox(300, 191, 300, 200));   // 9 pixels above the centre
    EXPECT_FALSE(InEarthBox(300, 200, 300, 200));  // at the centre's height
    EXPECT_FALSE(InEarthBox(300, 190, 300, 200));
    EXPECT_FALSE(InEarthBox(309, 195, 300, 200));  // 9 to the side
    EXPECT_TRUE(InEarthBox(308, 195, 300, 200));
    EXPECT_TRUE(SunCoversEarth(90, 10, 300));
    EXPECT_TRUE(SunCoversEarth(90, 500, 300));
    EXPECT_TRUE(SunCoversEarth(120, 300, 300));
    EXPECT_FALSE(SunCoversEarth(120, 299, 300));
    EXPECT_FALSE(SunCoversEarth(60, 301, 300));
}

TEST(ViewsProjection, PixelsTruncateTowardZero)
{
    EXPECT_EQ(Pixel(12.9), 12);
    EXPECT_EQ(Pixel(-12.9), -12);
    EXPECT_EQ(Pixel(std::nan("")), -1000000000);
}

}  // namespace

// ---- The Orbit Scale a loaded object is first shown at -----------------------------------------

namespace {

// A body on a circle of radius a AU at ecliptic longitude `longitude` on the date (unturned and
// untilted view: x to the right, longitude counter-clockwise).
FittedBody BodyOnCircle(double a, double longitude)
{
    FittedBody body;
    body.orbit = Circle(a, longitude);
    return body;
}

// The orrery's area beside the element list of a 1024 x 768 window: 654 wide, the Sun at 344 of
// 688 rows, bodies seen in rows 26 to 640.
OrreryArea Area1024()
{
    OrreryArea area;
    area.width = 654;
    area.viewHeight = 688;
    area.top = 26;
    area.bottom = 640;
    return area;
}

} // namespace

// The bar's steps are 10, 15, ..., 100: the largest at which the object shows, else 10.
TEST(ViewsProjection, TheLargestStepUpTo100ThatShowsTheObject)
{
    const struct {
        const char* what;
        std::function<bool(int)> shows;
        int expected;
    } cases[] = {
        {"shown up to 87.7", [](int s) { return s <= 87.7; }, 85},
        {"shown up to 100", [](int s) { return s <= 100; }, 100},
        {"shown at every step", [](int) { return true; }, 100},
        {"shown nowhere", [](int) { return false; }, 10},
        {"shown below 10 only", [](int s) { return s < 10; }, 10},
        // A centre moved away (Offset): shown from 30 to 50 only.
        {"shown from 30 to 50", [](int s) { return s >= 30 && s <= 50; }, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LargestOrbitScaleShowing(c.shows), c.expected) << c.what;
}

// Worked by hand on circles in an unturned view: the Sun at x = 327, y = 344; a place counts as
// shown 20 pixels inside x 0..654 and rows 26..640 (x 20..634, rows 46..620).
TEST(ViewsProjection, TheOrbitScaleShowsTheLoadedObjectInTheOrrerysArea)
{
    const OrreryArea area = Area1024();
    const struct {
        const char* what;
        FittedBody body;
        double hOffset;
        int expected;
    } cases[] = {
        // 327 + 3.5 s <= 634: s <= 87.7.
        {"3.5 AU right", BodyOnCircle(3.5, 0), 0, 85},
        {"2 AU right", BodyOnCircle(2.0, 0), 0, 100},
        // 327 - 4 s >= 20: s <= 76.75.
        {"4 AU left", BodyOnCircle(4.0, 180), 0, 75},
        // 344 - 3.3 s >= 46: s <= 90.3.
        {"3.3 AU up", BodyOnCircle(3.3, 90), 0, 90},
        // 344 + 3 s <= 620: s <= 92.
        {"3 AU down", BodyOnCircle(3.0, 270), 0, 90},
        // 35 AU (Halley near aphelion): 327 + 35 s <= 634 needs s <= 8.8, below every step.
        {"35 AU right", BodyOnCircle(35.0, 0), 0, 10},
        // The centre 4 AU right (Offset) and the body 0.5 AU beyond: 327 + 4.5 s <= 634.
        {"0.5 AU right of a centre 4 AU right", BodyOnCircle(0.5, 0), 4.0, 65},
    };
    for (const auto& c : cases) {
        OrreryFraming framing;
        framing.hOffset = c.hOffset;
        const int scale = OrbitScaleShowingBody(area, c.body, framing);
        EXPECT_EQ(scale, c.expected) << c.what;
        if (c.expected > 10) {
            EXPECT_TRUE(BodyShownInArea(area, c.body, framing, scale)) << c.what;
        }
        if (c.expected < 100) {
            EXPECT_FALSE(BodyShownInArea(area, c.body, framing, scale + 5)) << c.what;
        }
    }
    // The margin: 634 is shown, 634.5 is not.
    EXPECT_TRUE(PlaceShownInArea(area, 634, 46));
    EXPECT_FALSE(PlaceShownInArea(area, 634.5, 300));
    EXPECT_FALSE(PlaceShownInArea(area, 300, 45.9));
    EXPECT_FALSE(PlaceShownInArea(area, 19.9, 300));
    EXPECT_FALSE(PlaceShownInArea(area, 300, 620.1));
}

namespace {

// The program's bodies of the reported cases: a loaded object drawn by two-body motion from its
// perihelion date (mean anomaly 0 there), its elements from the stand-in service's answers. Days
// are counted to the date shown.
struct ReportedObject {
    const char* name;
    double e, a, i, node, peri;
    double periYear, periMonth, periDay;
};

// 1P/Halley (JPL Small-Body Database, perihelion JD 2446467.3953 = 1986-02-09.8953), 1 Ceres
// (perihelion JD 2460320.0693 = 2024-01-09.5693) and 433 Eros (perihelion JD 2460724.6 =
// 2025-02-13.1).
const ReportedObject kHalley = {"1P/Halley", 0.9671429, 17.8341443, 162.2626906, 58.4200810, 111.3324851,
                                1986, 2, 9.8953};
const ReportedObject kCeres = {"1 Ceres", 0.0789126, 2.7660857, 10.5868796, 80.2502383, 73.2917957,
                               2024, 1, 9.5693};
const ReportedObject kEros = {"433 Eros", 0.2228359, 1.4581871, 10.8285, 304.2823, 178.9297, 2025, 2, 13.1};

FittedBody ReportedBody(const ReportedObject& object, int year, int month, int day)
{
    const double p = object.node + object.peri;
    return {OrbitShape{object.e, object.a, object.node, object.i, p, p},
            DaysFromEpoch(object.periYear, object.periMonth, object.periDay, year, month, day)};
}

// The areas as the program lays them out beside the object's element list (measured under Wine in
// the Liberation fonts of the test prefix, OrreryAreaBesideElementList), and the view of its start:
// turn -330, tilt 60.
OrreryArea MeasuredArea(int width, int viewHeight, int bottom)
{
    OrreryArea area;
    area.width = width;
    area.viewHeight = viewHeight;
    area.top = 16;
    area.bottom = bottom;
    return area;
}

} // namespace

// The reported objects on 2026-07-04. The drawing's scale was fitted to the bodies and answered to
// the Orbit Scale through jumps (Halley at 1024 x 768: 100 % drew 9.63, 105 % drew 85.7); now the
// Orbit Scale is drawn as it is, and loading an object sets it once to the largest step that shows
// the object. A larger window never gives a smaller step, and the step above it leaves the object
// out (unless it is 100 %).
TEST(ViewsProjection, TheReportedObjectsAreShownAtTheStepChosenOnLoading)
{
    // 800 x 600, 1024 x 768, 1280 x 960 and maximised on a 1280 x 1024 screen.
    const OrreryArea areas[] = {MeasuredArea(513, 520, 460), MeasuredArea(542, 688, 642),
                                MeasuredArea(798, 880, 834), MeasuredArea(806, 952, 906)};
    OrreryFraming framing;
    framing.hDrag = -330;
    framing.vDrag = 60;
    for (const ReportedObject* object : {&kHalley, &kCeres, &kEros}) {
        const FittedBody body = ReportedBody(*object, 2026, 7, 4);
        int previous = 0;
        for (const OrreryArea& area : areas) {
            const std::string what = std::string(object->name) + " in " + std::to_string(area.width) + " x " +
                                     std::to_string(area.bottom - area.top);
            const int scale = OrbitScaleShowingBody(area, body, framing);
            EXPECT_GE(scale, previous) << what;
            previous = scale;
            if (BodyShownInArea(area, body, framing, 10)) {
                EXPECT_TRUE(BodyShownInArea(area, body, framing, scale)) << what;
            } else {
                EXPECT_EQ(scale, 10) << what;
            }
            if (scale < 100) {
                EXPECT_FALSE(BodyShownInArea(area, body, framing, scale + 5)) << what;
            }
        }
    }
    // Regression pins (our own output) of the steps beside the list of a 1024 x 768 window: Halley
    // near aphelion, 35 AU out, at 35 % (the old drawing's 100 % drew it at 9.63); Ceres and Eros at
    // 100 %.
    EXPECT_EQ(OrbitScaleShowingBody(areas[1], ReportedBody(kHalley, 2026, 7, 4), framing), 35);
    EXPECT_EQ(OrbitScaleShowingBody(areas[1], ReportedBody(kCeres, 2026, 7, 4), framing), 100);
    EXPECT_EQ(OrbitScaleShowingBody(areas[1], ReportedBody(kEros, 2026, 7, 4), framing), 100);
}
