// The Earth drawer (orrery, Earth-Moon-Sun and apparent-Sun views) and the Moon drawer with its
// information panel (Earth-Moon-Sun view).
#include <cstring>
#include <string>
#include <vector>

#include "AADate.h"
#include "EarthDateEvent.h"
#include "MoonInfoPanel.h"
#include "DrawerHelpers.h"
#include "OrbitDrawers.h"
#include "OrreryProjection.h"
#include "PlanetColours.h"
#include "ViewFonts.h"
#include "ViewTexts.h"

namespace {

const COLORREF kEarthColour = PlanetColour(Planet::Earth);
// The Earth's key among the bodies' labels: its planet index, as the other planets'.
const int kEarthOwner = PlanetIndex(Planet::Earth);
const COLORREF kSunYellow = RGB(255, 255, 60);
const COLORREF kApsis = RGB(250, 120, 0);

void WriteText(HDC dc, double x, double y, const char* text)
{
    WriteViewLabel(dc, Pixel(x), Pixel(y), text, static_cast<int>(std::strlen(text)));
}

// A line from a point to itself: only the pen's round ends paint, so the pen width is the dot's
// diameter. The pen selected before is back in place on return, which lets a path loop draw a dot
// between two of its segments.
void Dot(HDC dc, double x, double y, int width, COLORREF colour)
{
    Selected pen(dc, CreatePen(PS_SOLID, width, colour));
    MoveToEx(dc, Pixel(x), Pixel(y), nullptr);
    LineTo(dc, Pixel(x), Pixel(y));
}

// A 6-pixel apsis dot and its text (none when text is null); the current position stays there.
void ApsisMark(HDC dc, const ScreenPoint& p, const char* text)
{
    Dot(dc, p.px, p.py, 6, kApsis);
    if (text) {
        SetTextColor(dc, kApsis);
        WriteText(dc, p.px, p.py - 15, text);
    }
}

// k is a path point, one degree of mean anomaly per step from perihelion. Point 75 is thus about
// 76 days after the early January perihelion, near March 20. dx shifts the text in pixels from
// that point.
struct SeasonLabel {
    int k;
    const char* text;
    int dx;
};
const SeasonLabel kSeasonLabels[] = {
    {75, "(March)", -20}, {166, "(June)", 0}, {258, "(September)", -30}, {347, "(December)", -30}};

// The hours share the season points: seen from the Sun, the Earth stands toward the vernal equinox
// in September, so RA 0 is at k = 258, and 6, 12 and 18 hours are at 347, 75 and 166. With left 7
// and right 1 the circle keeps its width of 8 pixels but sits 3 pixels further left.
struct HourMark {
    int k;
    const char* text;
    int labelDx;
    int left, right;  // circle corners x + right .. x - left
};
const HourMark kHourMarks[] = {
    {258, "RA 0hrs", -60, 4, 4},   {290, "RA 2hrs", -60, 4, 4},   {319, "RA 4hrs", -60, 4, 4},
    {347, "RA 6hrs", -60, 4, 4},   {16, "RA 8hrs", -65, 4, 4},    {46, "RA 10hrs", -65, 4, 4},
    {75, "RA 12hrs", -65, 4, 4},   {106, "RA 14hrs", -65, 4, 4},  {136, "RA 16hrs", -65, 4, 4},
    {166, "RA 18hrs", -65, 4, 4},  {197, "RA 20hrs", -68, 7, 1},  {229, "RA 22hrs", -65, 4, 4}};

struct Offset {
    int dx, dy;
};
// The name and the stars are placed in screen pixels from ring point k, y growing downward, so a
// figure keeps its size and upright position however the orrery is turned or tilted.
struct Constellation {
    int k;
    const char* name;
    Offset nameOffset;
    std::vector<Offset> stars;
};
// Built on the first call and kept for the rest of the run, so the ring loop can ask for it at
// every point without making the vectors again.
const std::vector<Constellation>& Zodiac()
{
    static const std::vector<Constellation> zodiac = {
        {273, "Pisces", {-8, 8},
         {{16, -36}, {18, -32}, {22, -35}, {-18, -30}, {0, -3}, {4, 4}, {-10, -20}, {6, -3}, {15, -28}, {10, -20}}},
        {305, "Aries", {-8, 8}, {{-10, -35}, {10, -3}, {4, 4}, {3, -23}}},
        {335, "Taurus", {-8, 10},
         {{-25, -35}, {-18, -52}, {-1, -43}, {30, -30}, {10, -25}, {-2, -25}, {6, -15}, {20, -3}}},
        {359, "Gemini", {-8, 8},
         {{-10, -37}, {2, -42}, {-11, -32}, {-5, -20}, {5, 0}, {13, -20}, {6, -37}, {20, -2}}},
        {25, "Cancer", {-8, 8}, {{-18, -30}, {12, -4}, {-10, -20}, {-25, -35}, {-10, -5}}},
        {55, "Leo", {-11, 10},
         {{-10, -35}, {-20, -27}, {-5, -15}, {3, -17}, {4, -32}, {-32, -20}, {-36, -2}, {-46, -14}, {-47, 4}}},
        {87, "Virgo", {-8, 8}, {{16, -24}, {19, -22}, {0, -5}, {-15, -1}, {-2, 5}, {0, -20}, {11, -3}}},
        {98, "Libra", {-8, 8}, {{-10, -20}, {-16, 4}, {4, 2}}},
        {146, "Scorpius", {-8, 10},
         {{-10, 5}, {-12, 0}, {-5, 5}, {6, -3}, {13, -17}, {14, -28}, {32, -21}}},
        {181, "Sagittarius", {-8, 8},
         {{3, -30}, {-8, -21}, {-12, -5}, {13, -20}, {15, -3}, {-18, -16}, {-19, -11}, {25, -18}}},
        {212, "Capricornus", {-8, 8},
         {{-18, -32}, {0, -30}, {19, -37}, {-9, -18}, {10, -5}, {17, -25}, {8, -1}}},
        {245, "Aquarius", {-8, 8},
         {{-12, -30}, {-1, -33}, {9, -36}, {16, -34}, {-4, -20}, {-3, -4}, {-10, 3}, {14, -16}, {15, -2}, {27, -22}, {40, -4}}},
    };
    return zodiac;
}

// The sky ring of the apparent-Sun view: the path enlarged 2.5 times, the zodiac and hour marks.
void DrawSkyRing(HDC dc, const OrbitShape& shape, const OrreryProjection& view, int nameTextFlag)
{
    // The pens and fonts are swapped inside the loop, so they are held by hand here instead of by
    // Selected, and what the device context held before is kept for the end.
    HPEN ringPen = CreatePen(PS_SOLID, 1, RGB(50, 100, 200));
    HPEN hourPen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    HFONT small = CreateOrreryFont(10, 6);
    HFONT starFont = CreateOrreryFont(32, 12);
    HGDIOBJ previousPen = SelectObject(dc, ringPen);
    HGDIOBJ previousFont = SelectObject(dc, small);
    // The hollow brush leaves the hour circles unfilled, so the ring line shows through them.
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    POINT last{0, 0};
    // Point 360 falls on point 0 again and closes the ring. The tables use k from 16 to 359, so
    // each of their marks is met once.
    for (int k = 0; k <= 360; ++k) {
        // The enlargement is about the Sun point: a path point 100 pixels to its right gives a
        // ring point 250 pixels to its right.
        const ScreenPoint ring =
            SkyRingPoint(ProjectTrueAnomaly(shape, view, PathTrueAnomaly(shape.e, k)), view);
        // An hour mark at the point before leaves the green pen selected, so the ring's pen is
        // chosen again for each segment.
        SelectObject(dc, ringPen);
        if (k == 0)
            MoveToEx(dc, Pixel(ring.px), Pixel(ring.py), nullptr);
        else {
            // Each segment starts from the stored end of the one before, so the stars, circles and
            // texts drawn in between cannot break the ring by moving the current position.
            MoveToEx(dc, last.x, last.y, nullptr);
            LineTo(dc, Pixel(ring.px), Pixel(ring.py));
        }
        last = POINT{Pixel(ring.px), Pixel(ring.py)};
        for (const Constellation& c : Zodiac()) {
            if (c.k != k)
                continue;
            if (nameTextFlag == 1) {
                SelectObject(dc, small);
                SetTextColor(dc, RGB(255, 180, 100));
                WriteText(dc, ring.px + c.nameOffset.dx, ring.py + c.nameOffset.dy, c.name);
            }
            SelectObject(dc, starFont);
            SetTextColor(dc, RGB(255, 255, 255));
            // The stars are dots of a large font: marks at their places, not labels to move. The
            // labels and the tips keep off them: the dot sits on the font's baseline, as wide as
            // the full stop's advance.
            SIZE dot = {0, 0};
            // Measured with the star font already selected; before that the size would be the
            // small font's.
            GetTextExtentPoint32W(dc, L".", 1, &dot);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            for (const Offset& s : c.stars) {
                const int x = Pixel(ring.px + s.dx), y = Pixel(ring.py + s.dy);
                TextOutW(dc, x, y, L".", 1);
                // With an ascent of 26 and an advance of 6, the reserved rows are y + 20 up to y +
                // 26, just above the baseline, and not the tall empty cell over the dot.
                ReserveViewArea(RECT{x, y + metrics.tmAscent - dot.cx, x + dot.cx, y + metrics.tmAscent});
            }
            // The small font must be back before an hour label or the next name is written.
            SelectObject(dc, small);
        }
        for (const HourMark& h : kHourMarks) {
            if (h.k != k)
                continue;
            SelectObject(dc, hourPen);
            Ellipse(dc, Pixel(ring.px + h.right), Pixel(ring.py + 4), Pixel(ring.px - h.left),
                    Pixel(ring.py - 4));
            // The ellipse gets its corners right and bottom first; the rectangle needs them in
            // order, and one pixel more at the right and bottom because a RECT excludes those
            // edges.
            ReserveViewArea(RECT{Pixel(ring.px - h.left), Pixel(ring.py - 4), Pixel(ring.px + h.right) + 1,
                                 Pixel(ring.py + 4) + 1});
            if (nameTextFlag == 1) {
                SetTextColor(dc, RGB(0, 255, 0));
                WriteText(dc, ring.px + h.labelDx, ring.py - 4, h.text);
            }
        }
    }
    // The earlier objects go back before the deletes, since a pen or font must not be deleted
    // while it is selected. The hollow brush is a stock object and is not deleted.
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousFont);
    SelectObject(dc, previousPen);
    DeleteObject(ringPen);
    DeleteObject(hourPen);
    DeleteObject(small);
    DeleteObject(starFont);
}

int newpoint_xEarth = 0, newpoint_yEarth = 0;
int newpoint_xMoon = 0, newpoint_yMoon = 0;

}  // namespace

// Draws from back to front: the path, then in the apparent-Sun view the sky ring and the Sun, then
// the Earth's mark, its axis and the texts. earthX and earthY receive the place before truncation,
// the form in which Moon_Orbit takes its focus. The out pointers and msgLine may be null. A null
// hdcTarget returns before anything is written to them.
int Earth_Orbit(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit, double* earthX,
                double* earthY, int* msgLine)
{
    if (!head.hdcTarget)
        return 0;
    HDC dc = *head.hdcTarget;
    const double scale = EarthWorkingScale(head.orbitScale);
    // Tested on the scale as given, because the working scale has already turned 310 into 150.
    const bool apparentSun = head.orbitScale == 310;
    // The count names the last line used, so the first event text goes one line below it.
    int count = msgLine ? *msgLine : 1;
    const double days = DaysFromEpoch(orbit.epochYear, orbit.epochMonth, orbit.epochDay,
                                      head.displayYear, head.displayMonth, head.displayDay);
    const OrreryProjection view = MakeOrreryProjection(head.viewWidth, head.viewHeight, head.hDrag, head.vDrag,
                                                       scale, head.vOffset, head.hOffset);
    const OrbitShape shape = ShapeOf(orbit);
    SetBkMode(dc, TRANSPARENT);

    if (orbit.showOrbit == 1) {
        // Full words at 350, short ones at 100; at other scales the pointer stays null and
        // ApsisMark draws the dot alone.
        const char* periText = scale == 350 ? "perihelion" : scale == 100 ? "peri" : nullptr;
        const char* aphText = scale == 350 ? "aphelion" : scale == 100 ? "aph" : nullptr;
        Selected font(dc, CreateOrreryFont(10, 6));
        Selected path(dc, CreatePen(PS_SOLID, 1, RGB(255, 255, 100)));
        int lastX = 0, lastY = 0;
        // Points 0 and 180 are perihelion and aphelion for any eccentricity, as mean and true
        // anomaly agree there.
        for (int k = 0; k <= 360; ++k) {
            const ScreenPoint p = ProjectTrueAnomaly(shape, view, PathTrueAnomaly(shape.e, k));
            if (k == 0) {
                if (head.infoTextFlag == 1)
                    ApsisMark(dc, p, periText);
                MoveToEx(dc, Pixel(p.px), Pixel(p.py), nullptr);
                lastX = Pixel(p.px);
                lastY = Pixel(p.py);
            }
            LineTo(dc, Pixel(p.px), Pixel(p.py));
            // The other bodies' names keep off the Earth's orbit.
            ReserveViewLine(lastX, lastY, Pixel(p.px), Pixel(p.py), kEarthOwner);
            lastX = Pixel(p.px);
            lastY = Pixel(p.py);
            // The dot is drawn after the segment that ends here and at the same pixel, so the next
            // LineTo carries on from the right place.
            if (k == 180 && head.infoTextFlag == 1)
                ApsisMark(dc, p, aphText);
            if (apparentSun && head.nameTextFlag == 1) {
                for (const SeasonLabel& label : kSeasonLabels) {
                    if (label.k == k) {
                        SetTextColor(dc, RGB(180, 180, 180));
                        WriteText(dc, p.px + label.dx, p.py, label.text);
                    }
                }
            }
        }
    }
    if (apparentSun) {
        DrawSkyRing(dc, shape, view, head.nameTextFlag);
        Selected pen(dc, CreatePen(PS_SOLID, 1, kSunYellow));
        Selected brush(dc, CreateSolidBrush(kSunYellow));
        const int cx = Pixel(view.xS), cy = Pixel(view.yS);
        Ellipse(dc, cx - 15, cy + 15, cx + 15, cy - 15);
    }
    // The heliocentric coordinates come from the unturned elements, so they do not change with the
    // scroll bars. They are handed back whether or not the path is shown.
    const double v = TrueAnomalyAfter(shape, days);
    const Ecliptic3 h = HeliocentricAt(shape, v);
    if (orbit.outX)
        *orbit.outX = h.X;
    if (orbit.outY)
        *orbit.outY = h.Y;
    if (orbit.outZ)
        *orbit.outZ = h.Z;
    const ScreenPoint p = ProjectTrueAnomaly(shape, view, v);
    newpoint_xEarth = Pixel(p.px);
    newpoint_yEarth = Pixel(p.py);
    // The mark and the name together or neither: a place the frame does not show has neither.
    const bool earthShown = ViewMarkShown(dc, newpoint_xEarth, newpoint_yEarth);
    // The width is asked for with the given scale: 310 yields 12, where the working 150 would
    // yield 7.
    if (earthShown) {
        // A dot at the Earth's own place, never a line from the frame before's.
        Selected pen(dc, CreatePen(PS_SOLID, EarthMarkWidth(head.orbitScale), kEarthColour));
        MoveToEx(dc, newpoint_xEarth, newpoint_yEarth, nullptr);
        LineTo(dc, newpoint_xEarth, newpoint_yEarth);
        // For a mark 20 pixels wide DotBox takes half = 9, a box of 19 pixels a side.
        ReserveViewArea(DotBox(newpoint_xEarth, newpoint_yEarth, EarthMarkWidth(head.orbitScale)));
    }
    if (earthX)
        *earthX = p.px;
    if (earthY)
        *earthY = p.py;
    // The two axis strokes start just off the centre and run to opposite ends. At a tilt of 90
    // degrees s is 1 and the ends lie 12 pixels across and 30 up or down, about 22 degrees from
    // the vertical. At a tilt of 0 s is 0 and the ends fall back to the centre.
    if (scale == 350) {
        const double s = EarthAxisFactor(head.vDrag);
        Selected pen(dc, CreatePen(PS_SOLID, 1, RGB(196, 196, 196)));
        MoveToEx(dc, Pixel(p.px + 1), Pixel(p.py - 3), nullptr);
        LineTo(dc, Pixel(p.px + 12 * s), Pixel(p.py - 30 * s));
        MoveToEx(dc, Pixel(p.px - 2), Pixel(p.py + 3), nullptr);
        LineTo(dc, Pixel(p.px - 12 * s), Pixel(p.py + 30 * s));
    }
    if (head.nameTextFlag == 1) {
        {
            Selected font(dc, CreateOrreryFont(12, 8));
            SetTextColor(dc, RGB(0, 255, 0));
            // The apparent-Sun view counts as 150 here and takes the first branch. At 350 the name
            // stands further off because the mark is 20 pixels wide. Other scales above 300 get no
            // name.
            if (earthShown && scale <= 300)
                WriteViewBodyLabel(dc, newpoint_xEarth - 15, newpoint_yEarth - 15, "Earth", 5, kEarthOwner);
            else if (earthShown && scale == 350)
                WriteViewBodyLabel(dc, newpoint_xEarth - 22, newpoint_yEarth - 27, "Earth", 5, kEarthOwner);
        }
        Selected font(dc, CreateOrreryFont(12, 7));
        SetTextColor(dc, RGB(0, 255, 0));
        // The casts drop any fraction of the day, so the events are looked up for 0 h of the
        // displayed date in the Gregorian calendar.
        const double jd = CAADate::DateToJD(static_cast<long>(head.displayYear),
                                            static_cast<long>(head.displayMonth),
                                            static_cast<long>(head.displayDay), true);
        // All four texts are fetched before the first is written, so none may be null or share a
        // buffer that a later call overwrites.
        const char* events[4] = {EarthSpringEquin(jd), EarthFallEquin(jd), EarthSummerSolst(jd),
                                 EarthWinterSolst(jd)};
        for (const char* text : events) {
            // An empty text takes no line, so the texts that follow close up.
            if (!*text)
                continue;
            // With a null msgLine the count starts at 1, which puts the first text at y = 40 and a
            // second at y = 60. Otherwise the new count is handed back, so the caller can go on
            // below.
            ++count;
            if (msgLine)
                *msgLine = count;
            WriteText(dc, 10, 20.0 * count, text);
        }
    }
    return 0;
}

// Draws the Moon's orbit with the Earth's screen place as focus, so it needs the place Earth_Orbit
// gives for the same frame. Overlaps are settled by painting order: path, Moon, then the Earth and
// the Sun again where they stand in front.
int Moon_Orbit(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit, double earthScreenX,
               double earthScreenY, double perigeeArgument, double meanAnomalyAtEpoch)
{
    if (!head.hdcTarget)
        return 0;
    HDC dc = *head.hdcTarget;
    const MoonOfDate moon = MoonElementsOfDate(orbit.ascendingNode, perigeeArgument,
                                               meanAnomalyAtEpoch, orbit.epochYear, orbit.epochMonth,
                                               orbit.epochDay, head.displayYear, head.displayMonth,
                                               head.displayDay);
    const OrreryProjection view = MakeOrreryProjection(head.viewWidth, head.viewHeight, head.hDrag, head.vDrag,
                                                       head.orbitScale, head.vOffset, head.hOffset);
    SetBkMode(dc, TRANSPARENT);
    // The mean longitude is left at 0, since the Moon's anomaly comes straight from the elements
    // of date. TrueAnomalyAfter, which works from the mean longitude, must not be given this
    // shape.
    OrbitShape shape;
    shape.e = orbit.eccentricity;
    shape.a = orbit.semiMajorAxis;
    shape.node = moon.node;
    shape.incl = orbit.inclination;
    shape.periLong = moon.periLong;
    if (orbit.showOrbit == 1) {
        HPEN earthPen = CreatePen(PS_SOLID, 1, kEarthColour);
        HPEN above = CreatePen(PS_SOLID, 1, RGB(179, 166, 230));
        HPEN below = CreatePen(PS_SOLID, 1, RGB(140, 120, 20));
        HGDIOBJ previousPen = SelectObject(dc, above);
        {
            Selected font(dc, CreateOrreryFont(10, 6));
            for (int k = 0; k <= 360; ++k) {
                const ScreenPoint p = ProjectAround(shape, view, PathTrueAnomaly(shape.e, k),
                                                    earthScreenX, earthScreenY);
                if (k == 0) {
                    if (head.infoTextFlag == 1)
                        ApsisMark(dc, p, "perigee");
                    MoveToEx(dc, Pixel(p.px), Pixel(p.py), nullptr);
                }
                // A segment takes its colour from the height of its end point above the ecliptic,
                // before the tilt. The Earth's colour then overrides either one inside the box, so
                // the path seems to pass behind the Earth there.
                HPEN pen = p.Z > 0 ? above : below;
                if (InEarthBox(Pixel(p.px), Pixel(p.py), earthScreenX, earthScreenY))
                    pen = earthPen;
                SelectObject(dc, pen);
                LineTo(dc, Pixel(p.px), Pixel(p.py));
                if (k == 180 && head.infoTextFlag == 1)
                    ApsisMark(dc, p, "apogee");
            }
        }
        SelectObject(dc, previousPen);
        DeleteObject(earthPen);
        DeleteObject(above);
        DeleteObject(below);

        // The same focus and projection as the path's, so the mark falls on the drawn orbit.
        const double v = TrueAnomalyFromMean(shape.e, OrreryRadians(moon.meanAnomaly));
        const ScreenPoint m = ProjectAround(shape, view, v, earthScreenX, earthScreenY);
        newpoint_xMoon = Pixel(m.px);
        newpoint_yMoon = Pixel(m.py);
        {
            // The ellipse is only two pixels across; the 7-pixel pen makes the visible dot.
            Selected pen(dc, CreatePen(PS_SOLID, 7, RGB(175, 180, 170)));
            Ellipse(dc, newpoint_xMoon - 1, newpoint_yMoon + 1, newpoint_xMoon + 1,
                    newpoint_yMoon - 1);
            ReserveViewArea(DotBox(newpoint_xMoon, newpoint_yMoon, 7));
        }
        // Screen y grows downward, so this holds when the Moon stands higher on the screen. With
        // the Earth at y = 300 and the Moon at 290, the Earth is painted again and covers the Moon
        // where they meet; with the Moon at 310, the Moon stays in front.
        if (earthScreenY > m.py) {
            Selected pen(dc, CreatePen(PS_SOLID, 20, kEarthColour));
            Ellipse(dc, Pixel(earthScreenX - 1), Pixel(earthScreenY - 1), Pixel(earthScreenX + 1),
                    Pixel(earthScreenY + 1));
        }
        // This must follow the Earth's second painting, or the Earth would cover the Sun's disc.
        if (SunCoversEarth(head.vDrag, earthScreenY, view.yS)) {
            Selected pen(dc, CreatePen(PS_SOLID, 1, kSunYellow));
            Selected brush(dc, CreateSolidBrush(kSunYellow));
            const int cx = Pixel(view.xS), cy = Pixel(view.yS);
            Ellipse(dc, cx - 18, cy + 18, cx + 18, cy - 18);
        }
        // Measured from the Earth in the unit of the semi-major axis. The node and perihelion are
        // passed unturned, so the result does not depend on the view.
        const Ecliptic3 rel = OrbitPoint(shape.e, shape.a, OrreryRadians(moon.node),
                                         OrreryRadians(shape.incl), OrreryRadians(moon.periLong), v);
        if (orbit.outX)
            *orbit.outX = rel.X;
        if (orbit.outY)
            *orbit.outY = rel.Y;
        if (orbit.outZ)
            *orbit.outZ = rel.Z;
    }
    if (head.nameTextFlag == 1)
        Moon_Info_Panel(head.hdcTarget, head.displayYear, head.displayMonth, head.displayDay,
                        newpoint_xMoon, newpoint_yMoon);
    return 0;
}

void Moon_Info_Panel(HDC* hdcTarget, double displayYear, double displayMonth, double displayDay,
                     int moonX, int moonY)
{
    if (!hdcTarget)
        return;
    HDC dc = *hdcTarget;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 255, 0));
    {
        // The inner block ends the panel font's selection before the label's font is chosen.
        Selected font(dc, CreateOrreryFont(12, 7));
        // The casts cut the date to whole numbers, so the panel stays the same through one day.
        WriteViewTexts(dc, MoonPanelTexts({static_cast<int>(displayYear), static_cast<int>(displayMonth),
                                           static_cast<int>(displayDay)}));
    }
    // The label after the panel: it keeps off the panel's texts.
    Selected font(dc, CreateOrreryFont(9, 6));
    WriteText(dc, moonX - 15, moonY - 15, "Moon");
}
