// The orrery's orbit drawers: one common design (path, position, mark, name, day counter) with
// each body's colours and name from a style table and its phenomena from the ephemeris's table.
#include "OrbitDrawers.h"

#include <cstring>

#include "AADate.h"
#include "DrawerHelpers.h"
#include "OrreryProjection.h"
#include "PhenomenonDateEvent.h"
#include "PlanetColours.h"
#include "ViewFonts.h"
#include "ViewTexts.h"

namespace {

const COLORREF kMarkOrange = RGB(250, 120, 0);
const COLORREF kPathAbove = RGB(255, 255, 100);
const COLORREF kPathBelow = RGB(140, 120, 20);
const COLORREF kSunYellow = RGB(255, 255, 60);
const COLORREF kTextGreen = RGB(0, 255, 0);

struct BodyStyle {
    const char* name;
    int markWidth;
    COLORREF markColour;
    bool hidesBehindSun;
    double boxLow, boxHigh;  // x bounds of the bright box around the view centre
    COLORREF above, below;
    COLORREF nameColour;
};

void WriteText(HDC dc, double x, double y, const char* text, int length)
{
    WriteViewLabel(dc, Pixel(x), Pixel(y), text, length);
}

void WriteText(HDC dc, double x, double y, const char* text)
{
    WriteText(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void Dot(HDC dc, const ScreenPoint& p, int width, COLORREF colour)
{
    Selected pen(dc, CreatePen(PS_SOLID, width, colour));
    MoveToEx(dc, Pixel(p.px), Pixel(p.py), nullptr);
    LineTo(dc, Pixel(p.px), Pixel(p.py));
}

// The perihelion or aphelion mark: a 6-pixel dot and its text (none when text is null).
void ApsisMark(HDC dc, const ScreenPoint& p, const char* text)
{
    Dot(dc, p, 6, kMarkOrange);
    if (text) {
        SetTextColor(dc, kMarkOrange);
        WriteText(dc, p.px, p.py - 15, text);
    }
}

double DaysOf(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit)
{
    return DaysFromEpoch(orbit.epochYear, orbit.epochMonth, orbit.epochDay, head.displayYear,
                         head.displayMonth, head.displayDay);
}

void StoreHeliocentric(const OrbitElementArgs& orbit, const OrbitShape& shape, double v)
{
    const Ecliptic3 h = HeliocentricAt(shape, v);
    if (orbit.outX)
        *orbit.outX = h.X;
    if (orbit.outY)
        *orbit.outY = h.Y;
    if (orbit.outZ)
        *orbit.outZ = h.Z;
}

// The orbital path of a planet or minor planet: 361 points, the apsis marks, pens by height. Its
// pieces are kept for the frame's labels: other bodies' names keep off them.
void DrawPlanetPath(HDC dc, const OrreryDrawerArgs& head, const OrbitShape& shape,
                    const OrreryProjection& view, const BodyStyle& style, int owner)
{
    HPEN above = CreatePen(PS_SOLID, 1, style.above);
    HPEN below = CreatePen(PS_SOLID, 1, style.below);
    HPEN bright = CreatePen(PS_SOLID, 1, kPathAbove);
    HGDIOBJ previousPen = SelectObject(dc, above);
    Selected font(dc, CreateOrreryFont(10, 6));
    int lastX = 0, lastY = 0;
    for (int k = 0; k <= 360; ++k) {
        const ScreenPoint p = ProjectTrueAnomaly(shape, view, PathTrueAnomaly(shape.e, k));
        if (k == 0) {
            if (head.infoTextFlag == 1)
                ApsisMark(dc, p, "peri");
            MoveToEx(dc, Pixel(p.px), Pixel(p.py), nullptr);
            lastX = Pixel(p.px);
            lastY = Pixel(p.py);
        }
        HPEN pen = p.Z >= 0 ? above : below;
        if (InCentreBox(p.px, p.py, head.viewWidth, head.viewHeight, style.boxLow, style.boxHigh))
            pen = bright;
        SelectObject(dc, pen);
        LineTo(dc, Pixel(p.px), Pixel(p.py));
        ReserveViewLine(lastX, lastY, Pixel(p.px), Pixel(p.py), owner);
        lastX = Pixel(p.px);
        lastY = Pixel(p.py);
        if (k == 180 && head.infoTextFlag == 1) {
            ApsisMark(dc, p, "aph");
            MoveToEx(dc, Pixel(p.px), Pixel(p.py), nullptr);
        }
    }
    SelectObject(dc, previousPen);
    DeleteObject(above);
    DeleteObject(below);
    DeleteObject(bright);
}

// The body's mark: a round dot of the pen's width at its own place. (A line from the mark of the
// frame before would start at the window's corner in the first frame and at the old place after
// the view changed.) markX and markY receive the place. A mark whose place the frame does not show
// (under the date caption or the status line, in the element list's strip, beyond the window) is
// not drawn, so that no sliver of it shows without its name: false then.
bool DrawMark(HDC dc, const ScreenPoint& p, const OrreryProjection& view, int width, COLORREF colour,
              bool hidesBehindSun, int& markX, int& markY)
{
    markX = Pixel(p.px);
    markY = Pixel(p.py);
    if (!ViewMarkShown(dc, markX, markY))
        return false;
    const bool hidden = hidesBehindSun && BehindSunSquare(p.px, p.py, view.xS, view.yS);
    Selected pen(dc, hidden ? CreatePen(PS_SOLID, 0, kSunYellow) : CreatePen(PS_SOLID, width, colour));
    MoveToEx(dc, markX, markY, nullptr);
    LineTo(dc, markX, markY);
    ReserveViewArea(DotBox(markX, markY, width));
    return true;
}

void WriteName(HDC dc, const char* name, COLORREF colour, int markX, int markY, int owner)
{
    Selected font(dc, CreateOrreryFont(12, 8));
    SetTextColor(dc, colour);
    WriteViewBodyLabel(dc, markX - 15, markY - 15, name, static_cast<int>(std::strlen(name)), owner);
}

double DisplayedJulianDay(const OrreryDrawerArgs& head)
{
    return CAADate::DateToJD(static_cast<long>(head.displayYear),
                             static_cast<long>(head.displayMonth),
                             static_cast<long>(head.displayDay), true);
}

// One line per event of the displayed date, below the lines written before in the frame.
void WriteEvents(HDC dc, const OrreryDrawerArgs& head, PhenomenonQueries events, int* msgLine)
{
    if (events.count == 0 || !msgLine)
        return;
    Selected font(dc, CreateOrreryFont(12, 7));
    SetTextColor(dc, kTextGreen);
    const double jd = DisplayedJulianDay(head);
    int count = *msgLine;
    for (int k = 0; k < events.count; ++k) {
        const char* text = PhenomenonDateEvent(events.first[k], jd);
        if (!text || !*text)
            continue;
        ++count;
        *msgLine = count;
        WriteText(dc, 10, 20.0 * count, text);
    }
}

// One body: its path, its mark and, with the mark shown, its name and the date's events. owner:
// the body, for the labels (a planet's index, or kMinorPlanetOwner).
int DrawBody(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit, const BodyStyle& style,
             PhenomenonQueries events, int* msgLine, const char* name, int owner)
{
    if (!head.hdcTarget)
        return 0;
    HDC dc = *head.hdcTarget;
    const OrbitShape shape = ShapeOf(orbit);
    const double days = DaysOf(head, orbit);
    const OrreryProjection view = MakeOrreryProjection(head.viewWidth, head.viewHeight, head.hDrag, head.vDrag,
                                                       head.orbitScale, head.vOffset, head.hOffset);
    SetBkMode(dc, TRANSPARENT);
    if (orbit.showOrbit == 1)
        DrawPlanetPath(dc, head, shape, view, style, owner);
    const double v = TrueAnomalyAfter(shape, days);
    StoreHeliocentric(orbit, shape, v);
    const ScreenPoint p = ProjectTrueAnomaly(shape, view, v);
    int markX = 0, markY = 0;
    const bool shown = DrawMark(dc, p, view, style.markWidth, style.markColour, style.hidesBehindSun, markX, markY);
    if (head.nameTextFlag == 1) {
        if (shown)
            WriteName(dc, name, style.nameColour, markX, markY, owner);
        WriteEvents(dc, head, events, msgLine);
    }
    return 0;
}

// The planets' marks, by planet (the Earth's row is empty: the Earth has its own drawer); their
// names and colours are the catalogue's. The outer planets' marks hide behind the Sun's square;
// Jupiter's bright box is shifted by one.
struct PlanetMark {
    int width;
    bool hidesBehindSun;
    double boxLow, boxHigh;
};
const PlanetMark kPlanetMarks[] = {
    {7, false, -4.5, 7.0}, {7, false, -4.5, 7.0}, {0, false, 0, 0},     {7, false, -4.5, 7.0},
    {9, false, -3.5, 8.0}, {8, true, -4.5, 7.0},  {8, true, -4.5, 7.0}, {8, true, -4.5, 7.0},
};
static_assert(OnePerPlanet(kPlanetMarks), "one mark per planet");

// The minor planet or comet: white mark, blue-green path, pink name, no phenomena.
const BodyStyle kMinorPlanetStyle{"", 6, RGB(255, 255, 255), true, -4.5, 7.0, RGB(0, 200, 200),
                                  RGB(0, 80, 200), RGB(255, 120, 120)};
// The minor planet's key among the bodies' labels, beside the planets' indices.
constexpr int kMinorPlanetOwner = 100;

}  // namespace

int Planet_Orbit(Planet planet, const OrreryDrawerArgs& head, const OrbitElementArgs& orbit,
                 int* msgLine)
{
    if (!IsOrreryPlanet(planet))
        return 0;
    const PlanetMark& mark = kPlanetMarks[PlanetIndex(planet)];
    const BodyStyle style{PlanetRowOf(planet).name, mark.width, PlanetColour(planet), mark.hidesBehindSun,
                          mark.boxLow, mark.boxHigh, kPathAbove, kPathBelow, kTextGreen};
    return DrawBody(head, orbit, style, PhenomenonQueriesOf(planet), msgLine, style.name, PlanetIndex(planet));
}

int Asteroid_Orbit(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit, int* msgLine,
                   const char* name)
{
    (void)msgLine;  // the minor planet reports no phenomena
    return DrawBody(head, orbit, kMinorPlanetStyle, PhenomenonQueries{nullptr, 0}, nullptr,
                    name ? name : "", kMinorPlanetOwner);
}

// ---- Reference frame and Sun --------------------------------------------------------------------

int Draw_Axis(HDC* hdcTarget, int viewWidth, int viewHeight, double tau, double unusedAngle,
              double rho, double semiMajorAxis, double eccentricity, double vOffsetPixels,
              double hOffsetPixels)
{
    (void)tau;
    (void)unusedAngle;
    (void)rho;
    (void)semiMajorAxis;
    (void)eccentricity;
    if (!hdcTarget)
        return 0;
    HDC dc = *hdcTarget;
    const int x = Pixel(viewWidth / 2 + hOffsetPixels);
    const int y = Pixel(viewHeight / 2 + vOffsetPixels);
    Selected pen(dc, CreatePen(PS_SOLID, 1, RGB(100, 100, 100)));
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, x, 0);
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, x, viewHeight - 52);
    return 0;
}

int ImagetoClipboard(HDC* hdcTarget, int unused1, int unused2)
{
    (void)hdcTarget;
    (void)unused1;
    (void)unused2;
    return 0;
}

namespace {
// A line from (x0, y0) to (x1, y1) that may run far beyond the frame. Drawn scaled (above 96 DPI),
// it ends a little beyond a box the frame's own size out from each of its sides (LineEndNearBox
// says why); at 96 DPI GDI draws it whole, a one-pixel line it clips itself at any length.
void LineWithinFrame(HDC dc, const OrreryDrawerArgs& head, int x0, int y0, int x1, int y1)
{
    XFORM transform = {};
    const bool scaled = GetGraphicsMode(dc) == GM_ADVANCED && GetWorldTransform(dc, &transform) &&
                        (transform.eM11 != 1 || transform.eM22 != 1);
    const PixelPoint end = scaled ? LineEndNearBox(x0, y0, x1, y1, -head.viewWidth, -head.viewHeight,
                                                   2 * head.viewWidth, 2 * head.viewHeight)
                                  : PixelPoint{x1, y1};
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, end.x, end.y);
}

void SunDisc(HDC dc, double xS, double yS, int r, int penWidth)
{
    Selected pen(dc, CreatePen(PS_SOLID, penWidth, kSunYellow));
    Selected brush(dc, CreateSolidBrush(kSunYellow));
    const int cx = Pixel(xS), cy = Pixel(yS);
    Ellipse(dc, cx - r, cy + r, cx + r, cy - r);
    ReserveViewArea(RECT{cx - r, cy - r, cx + r + 1, cy + r + 1});
}
}  // namespace

int PlanetX_Orbit(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit)
{
    if (!head.hdcTarget)
        return 0;
    HDC dc = *head.hdcTarget;
    const double scale = FrameWorkingScale(head.orbitScale);
    const OrreryProjection view = MakeOrreryProjection(head.viewWidth, head.viewHeight, head.hDrag, head.vDrag,
                                                       scale, head.vOffset, head.hOffset);
    SetBkMode(dc, TRANSPARENT);
    Draw_Axis(head.hdcTarget, head.viewWidth, head.viewHeight, view.tau, OrreryRadians(head.rotY),
              view.rho, orbit.semiMajorAxis, orbit.eccentricity, head.vOffset * scale,
              head.hOffset * scale);
    SunDisc(dc, view.xS, view.yS, 7, 0);
    const OrbitShape shape = ShapeOf(orbit);
    const double v = TrueAnomalyAfter(shape, 0);
    StoreHeliocentric(orbit, shape, v);
    const ScreenPoint p = ProjectTrueAnomaly(shape, view, v);
    const double x = p.px - view.xS, y = view.yS - p.py;
    const double F = EquinoxLineFactor(head.viewHeight, x);
    {
        Selected red(dc, CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
        LineWithinFrame(dc, head, Pixel(view.xS), Pixel(view.yS), Pixel(view.xS + F * x), Pixel(view.yS - F * y));
    }
    {
        Selected font(dc, CreateOrreryFont(10, 6));
        SetTextColor(dc, RGB(255, 255, 0));
        const double xT = view.xS + 4 * x, yT = view.yS - 4 * y;
        WriteText(dc, xT, yT - 10, "To First", 8);
        WriteText(dc, xT, yT, "Point of", 8);
        WriteText(dc, xT, yT + 12, " Aries", 6);
    }
    if (!GreyLineHidden(head.hDrag)) {
        Selected grey(dc, CreatePen(PS_SOLID, 1, RGB(100, 100, 100)));
        MoveToEx(dc, Pixel(view.xS), Pixel(view.yS), nullptr);
        LineTo(dc, Pixel(view.xS - 4 * x), Pixel(view.yS + 4 * y));
    }
    return 0;
}

int Show_Sun(const OrreryDrawerArgs& head)
{
    if (!head.hdcTarget)
        return 0;
    const double xS = head.viewWidth / 2 + head.orbitScale * head.hOffset;
    const double yS = head.viewHeight / 2 + head.orbitScale * head.vOffset;
    SunDisc(*head.hdcTarget, xS, yS, SunDiscRadius(head.orbitScale), 0);
    return 0;
}
