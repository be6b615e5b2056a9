// Orrery geometry: the view, the projection of an orbit, a body's place on a date, the day
// counter and the helpers of the frame, Earth and Moon drawers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "OrreryProjection.h"
#include "AADate.h"
#include "PlanetMeanElements.h"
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

// ---- The orrery beside the element list --------------------------------------------------------

namespace {

// A body on a circle of radius a AU at ecliptic longitude `longitude` on the date (unturned and
// untilted view: x to the right, longitude counter-clockwise).
FittedBody BodyOnCircle(double a, double longitude, bool always)
{
    FittedBody body;
    body.orbit = Circle(a, longitude);
    body.always = always;
    return body;
}

// A 1024 x 768 window's frame: 984 wide, the Sun at 344 of 688 rows, bodies seen in rows 26 to
// 640; the element list from x = 654.
PanelFrame Frame1024()
{
    PanelFrame frame;
    frame.fullWidth = 984;
    frame.panelLeft = 654;
    frame.viewHeight = 688;
    frame.top = 26;
    frame.bottom = 640;
    return frame;
}

// The bodies among the first count that lie in the window at the scale, centred beside the panel,
// but not clear of it: none may.
std::string BodiesUnderThePanel(const PanelFrame& frame, double hDrag, double vDrag, double scale,
                                const FittedBody* bodies, int count)
{
    std::string under;
    for (int k = 0; k < count; ++k) {
        const ScreenPoint p = FittedBodyPlace(bodies[k], frame.panelLeft, frame.viewHeight, hDrag, vDrag, scale, 0, 0);
        if (InPanelWindow(frame, p.px, p.py) && !ClearOfPanel(frame, p.px))
            under += " " + std::to_string(k) + " at x " + std::to_string(p.px);
    }
    return under;
}

// Whether the body lies kPanelClearance inside the part beside the panel on every side.
bool InsideBesideThePanel(const PanelFrame& frame, const FittedBody& body, double hDrag, double vDrag, double scale,
                          double vOffset = 0, double hOffset = 0)
{
    const ScreenPoint p = FittedBodyPlace(body, frame.panelLeft, frame.viewHeight, hDrag, vDrag, scale, vOffset, hOffset);
    const double m = kPanelClearance;
    return p.px >= m - 1e-9 && ClearOfPanel(frame, p.px - 1e-9) && p.py >= frame.top + m - 1e-9 &&
           p.py <= frame.bottom - m + 1e-9;
}

} // namespace

// Worked by hand on circles in an unturned view: beside the list the Sun is at x = 327, y = 344;
// the loaded object must lie 20 pixels inside x 0..654 (its place at most x = 633) and y 26..640
// at the Orbit Scale's 100 %, and any body in the window (x below 984) clear of the list (x at
// most 633). The other Orbit Scales draw in proportion where no body crosses the list.
TEST(ViewsProjection, TheOrreryBesideThePanelIsScaledToShowItsBodies)
{
    const PanelFrame frame = Frame1024();
    const struct {
        const char* what;
        FittedBody bodies[2];
        int count;
        double asked, drawn;
    } cases[] = {
        {"everything in place already", {BodyOnCircle(2.0, 0, true), BodyOnCircle(1.0, 90, false)}, 2, 100, 100},
        {"in place, half the scale asked", {BodyOnCircle(2.0, 0, true), BodyOnCircle(1.0, 90, false)}, 2, 50, 50},
        {"the loaded object under the panel", {BodyOnCircle(3.5, 0, true)}, 1, 100, (633 - 327) / 3.5},
        // Zoomed in past it, the object leaves the window across the list at once: from 657 / 3.5
        // on it is beyond the window's edge, and 150 % is half as far again.
        {"the same at 150 %", {BodyOnCircle(3.5, 0, true)}, 1, 150, 1.5 * 657 / 3.5},
        {"the loaded object far left", {BodyOnCircle(4.0, 180, true)}, 1, 100, (327 - 20) / 4.0},
        {"the same at 75 %", {BodyOnCircle(4.0, 180, true)}, 1, 75, 0.75 * (327 - 20) / 4.0},
        // Straight up, 3.3 AU: 330 px above the Sun at y = 344, above row 26 + 20.
        {"the loaded object above", {BodyOnCircle(3.3, 90, true)}, 1, 100, (344 - 46) / 3.3},
        // A planet 3.5 AU right is clear of the list below 306 / 3.5 = 87.4 px/AU and beyond the
        // window from 657 / 3.5 = 187.7 up: the drawing stops short of it.
        {"a planet at the list", {BodyOnCircle(1.0, 0, true), BodyOnCircle(3.5, 0, false)}, 2, 100, 306 / 3.5},
        // 5.2 AU right: clear below 58.8 px/AU, in the window below 126.3; 100 lies between.
        {"a planet under the list", {BodyOnCircle(1.0, 0, true), BodyOnCircle(5.2, 0, false)}, 2, 100, 306 / 5.2},
        // 7 AU right is beyond the window at 100 (327 + 700 > 984) and the object fits: as asked.
        {"a planet beyond the window", {BodyOnCircle(1.0, 0, true), BodyOnCircle(7.0, 0, false)}, 2, 100, 100},
        // Going down from 100 with 7 AU right: from 657 / 7 = 93.9 down to 306 / 7 = 43.7 it would
        // be in the window under the list. 90 % passes the whole gap: 100 x 0.9 / (93.9 / 43.7).
        {"a planet passed over going down", {BodyOnCircle(1.0, 0, true), BodyOnCircle(7.0, 0, false)}, 2, 90,
         306.0 / 7 * 0.9 / (657.0 / 700)},
    };
    for (const auto& c : cases) {
        const double drawn = OrreryScaleBesidePanel(frame, 0, 0, c.asked, 0, 0, c.bodies, c.count);
        EXPECT_NEAR(drawn, c.drawn, 1e-6) << c.what;
        EXPECT_EQ(BodiesUnderThePanel(frame, 0, 0, drawn, c.bodies, c.count), "") << c.what;
    }
    // The old drawing put the object 3.5 AU right into the list's strip.
    EXPECT_GT(FittedBodyPlace(BodyOnCircle(3.5, 0, true), 654, 688, 0, 0, 100.0, 0, 0).px, 654);
    // No panel, or no positive scale: the requested scale.
    PanelFrame none = frame;
    none.panelLeft = 0;
    const FittedBody far = BodyOnCircle(9.0, 0, true);
    EXPECT_EQ(OrreryScaleBesidePanel(none, 0, 0, 100.0, 0, 0, &far, 1), 100.0);
    EXPECT_EQ(OrreryScaleBesidePanel(frame, 0, 0, 0.0, 0, 0, &far, 1), 0.0);
    // The offsets are in AU, so they shrink with the scale: an offset of 4 AU that puts the Sun
    // itself in the strip (x = 727) at 100 px/AU is brought in with the body 0.5 AU right of it.
    const FittedBody near = BodyOnCircle(0.5, 0, true);
    EXPECT_NEAR(OrreryScaleBesidePanel(frame, 0, 0, 100.0, 0, 4.0, &near, 1), (633 - 327) / 4.5, 1e-9);
}

// The clearance is one for marks and names: a place clear of the panel has its mark's pixel left
// of the names' bound, which is kPanelClearance pixels left of the panel's edge.
TEST(ViewsProjection, NamesKeepTheClearanceMarksKeep)
{
    PanelFrame frame = Frame1024();
    EXPECT_EQ(LabelsRightBesidePanel(654), 634);
    EXPECT_TRUE(ClearOfPanel(frame, 633.0));
    EXPECT_FALSE(ClearOfPanel(frame, 633.01));
    EXPECT_LT(Pixel(633.0), LabelsRightBesidePanel(frame.panelLeft));
    EXPECT_TRUE(InPanelWindow(frame, 983.9, 26));
    EXPECT_FALSE(InPanelWindow(frame, 984, 300));
    EXPECT_FALSE(InPanelWindow(frame, 300, 640));
    EXPECT_FALSE(InPanelWindow(frame, -0.1, 300));
}

namespace {

// The program's bodies of the reported cases: the eight planets' mean elements of the harness's
// instant (2026-07-04 12:34:56 UT), the epoch the painter draws them from, and a loaded object
// drawn by two-body motion from its perihelion date (mean anomaly 0 there), its elements from the
// stand-in service's answers. Days are counted to the date shown.
struct ReportedObject {
    const char* name;
    double e, a, i, node, peri;
    double periYear, periMonth, periDay;
};

// 1P/Halley (JPL Small-Body Database, perihelion JD 2446467.3953 = 1986-02-09.8953) and 1 Ceres
// (perihelion JD 2460320.0693 = 2024-01-09.5693).
const ReportedObject kHalley = {"1P/Halley", 0.9671429, 17.8341443, 162.2626906, 58.4200810, 111.3324851,
                                1986, 2, 9.8953};
const ReportedObject kCeres = {"1 Ceres", 0.0789126, 2.7660857, 10.5868796, 80.2502383, 73.2917957,
                               2024, 1, 9.5693};

std::vector<FittedBody> ReportedBodies(const ReportedObject& object, int year, int month, int day)
{
    ComputeMeanElementsOfPlanets(CAADate::DateToJD(2026, 7, 4 + (12 + 34 / 60.0 + 56 / 3600.0) / 24, true));
    std::vector<FittedBody> bodies;
    for (Planet planet : kPlanets) {
        const DrawnElements& d = OrreryOrbits().planets[PlanetIndex(planet)].drawn;
        bodies.push_back({OrbitShape{d.e, d.a, d.O, d.i, d.L, d.p}, DaysFromEpoch(2026, 7, 4, year, month, day), false});
    }
    const double p = object.node + object.peri;
    bodies.push_back({OrbitShape{object.e, object.a, object.node, object.i, p, p},
                      DaysFromEpoch(object.periYear, object.periMonth, object.periDay, year, month, day), true});
    return bodies;
}

// The frames as the program lays them out with the object's element list (measured under Wine in
// the Liberation fonts of the test prefix), and the view of its start: turn -330, tilt 60.
PanelFrame MeasuredFrame(int fullWidth, int panelLeft, int viewHeight, int bottom)
{
    PanelFrame frame;
    frame.fullWidth = fullWidth;
    frame.panelLeft = panelLeft;
    frame.viewHeight = viewHeight;
    frame.top = 16;
    frame.bottom = bottom;
    return frame;
}
constexpr double kStartTurn = -330, kStartTilt = 60;

} // namespace

// The reported cases. With 1P/Halley on 2026-07-04 at 1024 x 768, 1152 x 864 and 1280 x 960, the
// drawing shrunk for Halley at the bodies the Orbit Scale put in the window brought Saturn into the
// window under the list, where it was not drawn. With Ceres at 1024 x 768 on 2027-03-01 the
// Orbit Scale's 100 % and 150 % drew the same picture. Now at every Orbit Scale of the bar no body
// in the window is under the list or within the clearance of it, every step changes the scale in
// its own direction, and at 100 % the object lies inside the part beside the list.
TEST(ViewsProjection, TheReportedObjectsBesideTheirListAtEveryOrbitScale)
{
    const struct {
        const char* what;
        const ReportedObject* object;
        int year, month, day;
        PanelFrame frame;
    } cases[] = {
        {"Halley 1024 x 768", &kHalley, 2026, 7, 4, MeasuredFrame(984, 542, 688, 642)},
        {"Halley 1152 x 864", &kHalley, 2026, 7, 4, MeasuredFrame(1112, 670, 784, 738)},
        {"Halley 1280 x 960", &kHalley, 2026, 7, 4, MeasuredFrame(1240, 798, 880, 834)},
        {"Ceres 1024 x 768", &kCeres, 2027, 3, 1, MeasuredFrame(984, 542, 688, 642)},
    };
    for (const auto& c : cases) {
        const std::vector<FittedBody> bodies = ReportedBodies(*c.object, c.year, c.month, c.day);
        const int count = static_cast<int>(bodies.size());
        const auto drawnAt = [&](double asked) {
            return OrreryScaleBesidePanel(c.frame, kStartTurn, kStartTilt, asked, 0, 0, bodies.data(), count);
        };
        EXPECT_TRUE(InsideBesideThePanel(c.frame, bodies.back(), kStartTurn, kStartTilt, drawnAt(100))) << c.what;
        double previous = 0;
        for (int asked = 10; asked <= 300; ++asked) {
            const double drawn = drawnAt(asked);
            EXPECT_GT(drawn, previous) << c.what << " at " << asked << " %";
            EXPECT_EQ(BodiesUnderThePanel(c.frame, kStartTurn, kStartTilt, drawn, bodies.data(), count), "")
                << c.what << " at " << asked << " %, drawn at " << drawn;
            previous = drawn;
        }
    }
}
