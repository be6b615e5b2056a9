// Draw_Screens: one frame of the main view, built in an off-screen bitmap and copied into the
// window. The main window's WM_PAINT owns the paint cycle (BeginPaint/EndPaint); this painter only
// draws, from the window's size as last measured (MainWindowFrame).
#include <algorithm>
#include <string>
#include <vector>

#include "TextDecoder.h"
#include "Scene.h"
#include "AnimationClock.h"
#include "LoadedMinorPlanet.h"
#include "MainWindowSize.h"
#include "SimulatedInstant.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "PlanetMeanElements.h"
#include "MainViewPainter.h"
#include "MainViewTexts.h"
#include "OrbitDrawers.h"
#include "OrreryProjection.h"
#include "ScreenScale.h"
#include "SkyViewPainter.h"
#include "ViewFonts.h"
#include "ViewTexts.h"
#include "WaitCursor.h"
#include "WindowsText.h"

namespace {

// The element list's font.
const int kElementListFontHeight = 14, kElementListFontWidth = 9;

// Pixels kept free between the orrery's lines and the status line's and date caption's texts.
const int kStatusLineGap = 2;

// ---- State of the painter, kept between frames ---------------------------------------------------
HDC hdcBlank = nullptr;
HDC hdcMemBlank = nullptr;  // the frame's off-screen bitmap while a frame is drawn
HBITMAP hbmMemBlank = nullptr;
HGDIOBJ hOldBlank = nullptr;
// The last frame copied to the window, kept so that a paint which asks for no new frame (a part
// of the window uncovered) copies it instead of drawing the whole view again; and where it went.
HBITMAP keptFrame = nullptr;
RECT keptFrameBox = {0, 0, 0, 0};
// The frame is laid out in 96-DPI pixels (MainWindowFrame) and drawn at the window's scale.
double frameScale = 1.0;
double XcurrentEarthPos = 0, YcurrentEarthPos = 0;  // the Earth's place of the last frame
int eventLine = 1;  // the line of the frame's next phenomenon text, counted from 1 at each frame
// The part of the frame the orrery is drawn in, as the frame being drawn lays it out: the whole
// frame's width, or what the element list's strip leaves.
OrreryArea orreryArea;

// A bitmap of width x height pixels for the next frame: the kept frame's, drawn over, when it has
// that size (the kept frame is then none until the new one is copied). A new bitmap of the frame's
// size (15 MB at 192 DPI) took 75-215 ms under Wine to be first written, one used again under a
// millisecond.
HBITMAP FrameBitmap(HDC windowDc, int width, int height)
{
    BITMAP size = {};
    if (keptFrame && GetObjectW(keptFrame, sizeof size, &size) && size.bmWidth == width && size.bmHeight == height) {
        HBITMAP reused = keptFrame;
        keptFrame = nullptr;
        keptFrameBox = RECT{0, 0, 0, 0};
        return reused;
    }
    return CreateCompatibleBitmap(windowDc, width, height);
}

// A length of the frame's 96-DPI layout in the window's pixels, and back.
int ScaledFramePixels(int pixels)
{
    return static_cast<int>(pixels * frameScale + 0.5);
}

int UnscaledFramePixels(int pixels)
{
    return static_cast<int>(pixels / frameScale);
}

// What the painter draws a planet from: whether it is shown, with its path, and its mean elements
// with their epoch.
struct PlanetInputs {
    int show, showPath;
    double e, a, node, incl, meanLong, periLong;
    double year, month, day;
};

PlanetInputs PlanetInputsOf(Planet planet)
{
    const int index = PlanetIndex(planet);
    const DrawnElements& d = OrreryOrbits().planets[index].drawn;
    return {Orrery().ShowOrbit[index], Orrery().ShowOrbitPath[index], d.e, d.a, d.O, d.i, d.L, d.p,
            d.year, d.month, d.day};
}

void WriteTexts(HDC dc, const std::vector<PlacedText>& texts, int height, int width, COLORREF colour,
                int gapSpaces = 1)
{
    HFONT font = CreateOrreryFont(height, width);
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, colour);
    WriteViewTexts(dc, texts, gapSpaces);
    SelectObject(dc, previous);
    DeleteObject(font);
}

// The view's tips, written when the frame ends in a corner the picture leaves free.
void WriteTips(TipsView view)
{
    HFONT font = CreateOrreryFont(12, 7);
    HGDIOBJ previous = SelectObject(hdcMemBlank, font);
    SetTextColor(hdcMemBlank, RGB(200, 200, 200));
    WriteViewTextBlock(hdcMemBlank, TipsText(view));
    SelectObject(hdcMemBlank, previous);
    DeleteObject(font);
}

OrreryDrawerArgs DrawerHead(double scale)
{
    const OrreryFraming framing = FramingOf(Orrery());
    OrreryDrawerArgs head;
    head.hdcTarget = &hdcMemBlank;
    head.viewWidth = orreryArea.width;
    head.viewHeight = orreryArea.viewHeight;
    head.rotX = head.rotY = head.rotZ = 0; // the orrery turns only by its scroll bars' drag
    head.hDrag = framing.hDrag;
    head.vDrag = framing.vDrag;
    head.nameTextFlag = Orrery().planetNamesDrawn;
    head.infoTextFlag = Orrery().perihelionTextsDrawn;
    head.orbitScale = scale;
    head.orbitSpeed = SimulationClockRate().daysPerTick;
    const CalendarDate shown = DisplayedDate();
    head.displayDay = shown.day;
    head.displayMonth = shown.month;
    head.displayYear = shown.year;
    head.vOffset = framing.vOffset;
    head.hOffset = framing.hOffset;
    head.forward = SimulationClockRate().direction == MotionDirection::Forward ? 1 : 0;
    head.reverse = SimulationClockRate().direction == MotionDirection::Backward ? 1 : 0;
    return head;
}

OrbitElementArgs Elements(double* x, double* y, double* z, double e, double a, double node,
                          double incl, double meanLong, double periLong, double year, double month,
                          double day, int showOrbit)
{
    OrbitElementArgs orbit;
    orbit.outX = x;
    orbit.outY = y;
    orbit.outZ = z;
    orbit.eccentricity = e;
    orbit.semiMajorAxis = a;
    orbit.ascendingNode = node;
    orbit.inclination = incl;
    orbit.meanLongitude = meanLong;
    orbit.perihelionLongitude = periLong;
    orbit.epochMonth = month;
    orbit.epochDay = day;
    orbit.epochYear = year;
    orbit.showOrbit = showOrbit;
    return orbit;
}

// A planet's elements for its drawer; place takes the heliocentric place it computes (AU), which
// nothing reads afterwards.
OrbitElementArgs PlanetElements(const PlanetInputs& in, double (&place)[3])
{
    return Elements(&place[0], &place[1], &place[2], in.e, in.a, in.node, in.incl, in.meanLong,
                    in.periLong, in.year, in.month, in.day, in.showPath);
}

bool OrreryOnly()
{
    return Orrery().mode == OrreryMode::OrbitingPlanets;
}

void DrawReferenceFrame()
{
    double out[3]; // the frame's place cells, not read afterwards
    PlanetX_Orbit(DrawerHead(Orrery().OrbScale),
                  Elements(&out[0], &out[1], &out[2], 0, 1, 0, 0, 0, 0, 2000, 1, 1, 1));
    Show_Sun(DrawerHead(Orrery().OrbScale));
    eventLine = 1;
}

// The planets from first to last that are shown, but for the Earth (DrawEarth draws it).
void DrawPlanets(Planet first, Planet last)
{
    for (int index = PlanetIndex(first); index <= PlanetIndex(last); ++index) {
        const Planet planet = kPlanets[index];
        const PlanetInputs in = PlanetInputsOf(planet);
        if (!IsOrreryPlanet(planet) || in.show != 1)
            continue;
        double place[3];
        Planet_Orbit(planet, DrawerHead(Orrery().OrbScale), PlanetElements(in, place),
                     &eventLine);
    }
}

void DrawInnerPlanets()
{
    if (OrreryOnly())
        DrawPlanets(Planet::Mercury, Planet::Venus);
}

void DrawEarth()
{
    const PlanetInputs earth = PlanetInputsOf(Planet::Earth);
    if (earth.show != 1 || Orrery().mode == OrreryMode::Sky)
        return;
    const double scale = Orrery().mode == OrreryMode::ApparentSun ? 310 : Orrery().OrbScale;
    double place[3];
    Earth_Orbit(DrawerHead(scale),
                PlanetElements(earth, place), &XcurrentEarthPos, &YcurrentEarthPos, &eventLine);
}

void DrawMoonView()
{
    if (Orrery().tipsShown == 1)
        WriteTips(TipsView::EarthMoonSun);
    const OrbitOfBody& moon = OrreryOrbits().moon;
    double out[3]; // the Moon's place cells, not read afterwards
    Moon_Orbit(DrawerHead(Orrery().OrbScale),
               Elements(&out[0], &out[1], &out[2], moon.drawn.e, moon.drawn.a, moon.drawn.O, moon.drawn.i,
                        moon.drawn.L, moon.drawn.p, moon.drawn.year, moon.drawn.month, moon.drawn.day, 1),
               XcurrentEarthPos, YcurrentEarthPos, moon.mean.w, moon.mean.M);
}

void DrawOuterPlanets()
{
    if (OrreryOnly())
        DrawPlanets(Planet::Mars, kPlanets.back());
}

bool ShowsMinorPlanet()
{
    const OrreryView& view = Orrery();
    return !(view.mode != OrreryMode::OrbitingPlanets || view.ShowAstOrbit != 1 || view.OrbScale == 350 ||
             view.OrbScale == 310 || !MinorPlanetDrawn(MinorPlanetState()));
}

// The loaded file's own texts of its ten elements, under as much of the name as fits, in a strip
// at the right of the frame between the date caption and the status line, measured in the list's
// font.
ElementListLayout MinorPlanetElementList(HDC dc, int frameWidth, int top, int bottom)
{
    const OrbitalElementsFile* file = LoadedOrbitalElements();
    const char* values[10];
    for (int k = 0; k < 10; ++k)
        values[k] = file ? file->values[k] : "";
    HFONT font = CreateOrreryFont(kElementListFontHeight, kElementListFontWidth);
    HGDIOBJ previous = SelectObject(dc, font);
    const auto width = [dc](const std::string& text) { return static_cast<int>(MeasureViewText(dc, text).cx); };
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ElementListLayout layout =
        LayoutElementList(MinorPlanetState().ObjectName, values, frameWidth, top, bottom, width, metrics.tmHeight);
    SelectObject(dc, previous);
    DeleteObject(font);
    return layout;
}

// The boxes the element list's texts will cover, measured in its font: the bodies' labels keep
// off them.
void ReserveElementListTexts(const std::vector<PlacedText>& list)
{
    HFONT font = CreateOrreryFont(kElementListFontHeight, kElementListFontWidth);
    HGDIOBJ previous = SelectObject(hdcMemBlank, font);
    for (const PlacedText& text : list) {
        const SIZE size = MeasureViewText(hdcMemBlank, text.text);
        ReserveViewArea(RECT{text.x, text.y, text.x + size.cx, text.y + size.cy});
    }
    SelectObject(hdcMemBlank, previous);
    DeleteObject(font);
}

void DrawMinorPlanet()
{
    if (!ShowsMinorPlanet())
        return;
    const MinorPlanetOrbit minor = DrawnOrbitOf(MinorPlanetState());
    double out[3]; // the minor planet's place cells, not read afterwards
    Asteroid_Orbit(DrawerHead(Orrery().OrbScale),
                   Elements(&out[0], &out[1], &out[2], minor.e, minor.a, minor.O, minor.i, minor.L, minor.p,
                            minor.year, minor.month, minor.day, Orrery().ShowAstOrbitPath),
                   &eventLine, StartWithin(MinorPlanetState().ObjectName, 31).c_str());
}

// The instant the frame's picture is drawn for, which its date caption names: the Sky View's
// chart's (drawn earlier in the frame), or 0 h UT of the date shown, where the orrery places its
// bodies.
Instant CaptionInstant()
{
    if (Orrery().mode == OrreryMode::Sky)
        return SkyViewFrameChart().instant;
    return InstantAt(DisplayedDate());
}

// The date caption (or the invalid-date notice) as the clock stands.
void WriteClockTexts(const ClockCaption& result)
{
    if (result.invalidNotice)
        WriteTexts(hdcMemBlank, {PlacedText{10, 10, "Date is Invalid - Reset Date"}}, 14, 8,
                   RGB(255, 255, 255));
    if (result.caption)
        WriteTexts(hdcMemBlank, DateCaption(CaptionInstant(), Orrery().toolBarShown),
                   14, 8, RGB(result.red, result.green, result.blue));
}

// The box the date caption covers in its font, with a margin of kStatusLineGap pixels: the orrery
// keeps off it.
RECT DateCaptionBox()
{
    RECT box = {0, 0, 0, 0};
    HFONT font = CreateOrreryFont(14, 8);
    HGDIOBJ previous = SelectObject(hdcMemBlank, font);
    for (const PlacedText& text : DateCaption(CaptionInstant(), Orrery().toolBarShown)) {
        const SIZE size = MeasureViewText(hdcMemBlank, text.text);
        const RECT own = {text.x - kStatusLineGap, text.y - kStatusLineGap, text.x + size.cx + kStatusLineGap,
                          text.y + size.cy + kStatusLineGap};
        UnionRect(&box, &box, &own);
    }
    SelectObject(hdcMemBlank, previous);
    DeleteObject(font);
    return box;
}

// The status line naming the scale drawn, laid out for the window: its items apart by two spaces
// at least, and on a window too narrow for the centred row, centred in lines that fit; its lowest
// row inside the part the window shows, above the horizontal scroll bar, however tall the window's
// frame and menu bar are at this scale. None when it is not shown. top: its highest row
// (shownHeight when there is none), the frame's lowest row other texts may use above it. Measured
// in dc.
struct StatusLineLayout {
    std::vector<PlacedText> texts;
    int top = 0;
};

StatusLineLayout LayOutStatusLine(HDC dc, HWND window, int shownHeight, double scale, bool shown)
{
    const OrreryView& view = Orrery();
    StatusLineLayout layout;
    layout.top = shownHeight;
    if (!shown)
        return layout;
    RECT client;
    GetClientRect(window, &client);
    client.right = UnscaledFramePixels(client.right);
    std::vector<PlacedText> line = StatusLine(MainWindowFrame().win_width, MainWindowFrame().win_height, view.tiltPosition,
                                              view.rotationPosition, SimulationClockRate().daysPerTick, scale, view.HoffsetMain,
                                              view.VoffsetMain);
    HFONT font = CreateOrreryFont(12, 7);
    HGDIOBJ previous = SelectObject(dc, font);
    const auto width = [dc](const std::string& text) { return static_cast<int>(MeasureViewText(dc, text).cx); };
    SIZE space = {0, 0};
    GetTextExtentPoint32W(dc, L" ", 1, &space);
    FlowRows(line, width, 2 * space.cx);
    FitRowInWidth(line, width, 2 * space.cx, client.right - client.left, space.cy + 2);
    SelectObject(dc, previous);
    DeleteObject(font);
    int lowest = 0;
    for (const PlacedText& text : line)
        lowest = std::max(lowest, text.y + 12 + 2);
    if (lowest > shownHeight)
        for (PlacedText& text : line)
            text.y -= lowest - shownHeight;
    for (const PlacedText& text : line)
        layout.top = std::min(layout.top, text.y);
    layout.texts = line;
    return layout;
}

void WriteStatusLine(const StatusLineLayout& layout)
{
    WriteTexts(hdcMemBlank, layout.texts, 12, 7, RGB(240, 240, 240), 2);
}

// A frame's layout: the part of it the window shows (CopyFrameToWindow copies it 29 rows down), the
// status line naming the Orbit Scale, the element list's strip at the right, and the orrery's area:
// the rest of the frame's width, between the date caption and the status line.
struct FrameLayout {
    int shownWidth = 0, shownHeight = 0;
    int captionBottom = 0;
    StatusLineLayout status;
    ElementListLayout elementList; // no texts when there is no list
    OrreryArea area;
};

// The frame's layout for the window, its texts measured in dc (drawing at the frame's scale):
// with the element list when withElementList, with the status line when statusShown.
FrameLayout LayOutFrame(HDC dc, HWND window, bool withElementList, bool statusShown)
{
    RECT client;
    GetClientRect(window, &client);
    FrameLayout layout;
    layout.shownWidth = std::min<int>(MainWindowFrame().win_width - 40, UnscaledFramePixels(client.right));
    layout.shownHeight = std::min<int>(MainWindowFrame().win_height - 110, UnscaledFramePixels(client.bottom) - 29);
    layout.status = LayOutStatusLine(dc, window, layout.shownHeight, Orrery().OrbScale, statusShown);
    layout.captionBottom = Orrery().toolBarShown != 0 ? 26 : 16;
    layout.area.width = MainWindowFrame().win_width - 40;
    layout.area.viewHeight = MainWindowFrame().win_height - 80;
    layout.area.top = layout.captionBottom;
    layout.area.bottom =
        layout.status.top < layout.shownHeight ? layout.status.top - kStatusLineGap : layout.shownHeight;
    if (withElementList) {
        layout.elementList =
            MinorPlanetElementList(dc, layout.shownWidth, layout.captionBottom + 4, layout.status.top - 4);
        layout.area.width = layout.elementList.orreryWidth;
    }
    return layout;
}

// Whether the status line is shown in the view: in every view but the Sky View, while the View
// menu shows it.
bool StatusLineShownIn(OrreryMode mode)
{
    return Orrery().statusLineShown == 1 && mode != OrreryMode::Sky;
}

// Steps 5 to 14 of a frame: the bodies of the current view.
void DrawViewBodies(HWND window)
{
    const OrreryView& view = Orrery();
    if (view.mode != OrreryMode::Sky)
        DrawReferenceFrame();
    DrawInnerPlanets();
    DrawEarth();
    if (view.mode == OrreryMode::ApparentSun && view.tipsShown == 1)
        WriteTips(TipsView::ApparentSun);
    if (view.OrbScale == 350 && view.mode == OrreryMode::EarthMoonSun)
        DrawMoonView();
    if (view.mode == OrreryMode::Sky)
        Draw_Sky_View(window, hdcMemBlank);
    if (view.mode == OrreryMode::OrbitingPlanets && view.tipsShown == 1)
        WriteTips(TipsView::OrbitingPlanets);
    // The Sky View turns with the horizontal bar only; showing the vertical one here would make
    // the window's frame change at every frame, as the view's menu state hides it again.
    ShowScrollBar(window, SB_VERT, view.mode == OrreryMode::Sky ? FALSE : TRUE);
    ShowScrollBar(window, SB_HORZ, TRUE);
    DrawOuterPlanets();
}

// The caption set only when it changes: setting it redraws the whole frame (the menu bar and the
// themed scroll bars), which under Wine took 15-40 ms of every frame.
void ShowCaption(HWND window, const char* caption)
{
    if (WindowTextUtf8(window) != caption)
        SetWindowTextUtf8(window, caption);
}

}  // namespace

bool DrawFrameOffScreen(HWND window)
{
    frameScale = PictureScale(WindowDpi(window));
    ShowCaption(window, "Caelvex");

    hdcBlank = GetDC(window);
    if (!hdcBlank)
        return false;
    hdcMemBlank = CreateCompatibleDC(hdcBlank);
    const int bitmapWidth = MainWindowFrame().win_width - 40 > 1 ? MainWindowFrame().win_width - 40 : 1;
    const int bitmapHeight = MainWindowFrame().win_height - 80 > 1 ? MainWindowFrame().win_height - 80 : 1;
    hbmMemBlank = hdcMemBlank ? FrameBitmap(hdcBlank, ScaledFramePixels(bitmapWidth), ScaledFramePixels(bitmapHeight))
                              : nullptr;
    if (!hdcMemBlank || !hbmMemBlank) {
        if (hbmMemBlank)
            DeleteObject(hbmMemBlank);
        if (hdcMemBlank)
            DeleteDC(hdcMemBlank);
        hbmMemBlank = nullptr;
        hdcMemBlank = nullptr;
        ReleaseDC(window, hdcBlank);
        hdcBlank = nullptr;
        return false;
    }
    hOldBlank = SelectObject(hdcMemBlank, hbmMemBlank);
    // The whole frame black, as a new bitmap is (a kept one holds the frame before).
    PatBlt(hdcMemBlank, 0, 0, ScaledFramePixels(bitmapWidth), ScaledFramePixels(bitmapHeight), BLACKNESS);
    const ScaledDrawing scaled = BeginScaledDrawing(hdcMemBlank, frameScale);
    HFONT frameFont = CreateOrreryFont(10, 6);
    HGDIOBJ previousFont = SelectObject(hdcMemBlank, frameFont);
    SetTextColor(hdcMemBlank, RGB(150, 150, 150));
    SetBkMode(hdcMemBlank, TRANSPARENT);

    // The element list has a strip of its own at the right; the orrery is drawn in the rest,
    // centred there, at the Orbit Scale, and neither its lines nor its marks and labels reach into
    // the strip: a body beyond the strip's edge is out of view as one beyond the window's edge.
    const bool elementListShown = ShowsMinorPlanet();
    const FrameLayout layout = LayOutFrame(hdcMemBlank, window, elementListShown, StatusLineShownIn(Orrery().mode));
    orreryArea = layout.area;
    BeginViewTexts(layout.shownWidth, layout.shownHeight);
    // The caption's, the status line's and the element list's places kept free: the bodies' labels
    // keep off them.
    ReserveViewArea(RECT{0, layout.captionBottom - 16, 330, layout.captionBottom});
    if (elementListShown) {
        ReserveElementListTexts(layout.elementList.texts);
        KeepViewLabelsLeftOf(layout.area.width);
    }
    WriteStatusLine(layout.status);
    const ClockCaption clock = ClockCaptionLook();
    // The orrery's lines and bodies stay in its area at every window size: above the status line,
    // left of the element list's strip and off the date caption. (The Sky View lays its chart out
    // around the caption itself.)
    if (Orrery().mode != OrreryMode::Sky) {
        IntersectClipRect(hdcMemBlank, 0, 0, layout.area.width, layout.area.bottom);
        const RECT caption = DateCaptionBox();
        ExcludeClipRect(hdcMemBlank, caption.left, caption.top, caption.right, caption.bottom);
    }
    DrawViewBodies(window);
    DrawMinorPlanet();
    SelectClipRgn(hdcMemBlank, nullptr);
    if (elementListShown) {
        // The strip's edge, so that the orrery's cut lines read as cut by it.
        HPEN edge = CreatePen(PS_SOLID, 1, RGB(70, 70, 70));
        HGDIOBJ previousPen = SelectObject(hdcMemBlank, edge);
        MoveToEx(hdcMemBlank, layout.area.width, layout.captionBottom, nullptr);
        LineTo(hdcMemBlank, layout.area.width, layout.status.top - 4);
        SelectObject(hdcMemBlank, previousPen);
        DeleteObject(edge);
    }
    WriteTexts(hdcMemBlank, layout.elementList.texts, kElementListFontHeight, kElementListFontWidth, RGB(0, 255, 0));
    WriteClockTexts(clock);
    EndViewTexts(hdcMemBlank);
    SelectObject(hdcMemBlank, previousFont);
    DeleteObject(frameFont);
    EndScaledDrawing(scaled);
    return true;
}

// Where a frame goes in the window at the scale it is drawn at: 29 rows down, the frame's shown part.
RECT FrameBoxInWindow()
{
    return RECT{0, ScaledFramePixels(29), ScaledFramePixels(MainWindowFrame().win_width - 40),
                ScaledFramePixels(MainWindowFrame().win_height - 110)};
}

void CopyFrameToWindow(HWND window)
{
    if (!hdcMemBlank)
        return;
    const RECT box = FrameBoxInWindow();
    BitBlt(hdcBlank, box.left, box.top, box.right, box.bottom, hdcMemBlank, 0, 0, SRCCOPY);
    SelectObject(hdcMemBlank, hOldBlank);
    if (keptFrame)
        DeleteObject(keptFrame);
    keptFrame = hbmMemBlank;
    keptFrameBox = box;
    hbmMemBlank = nullptr;
    ReleaseDC(window, hdcBlank);
    hdcBlank = nullptr;
    DeleteDC(hdcMemBlank);
    hdcMemBlank = nullptr;
}

bool KeptFrameFits(HWND window)
{
    frameScale = PictureScale(WindowDpi(window));
    const RECT box = FrameBoxInWindow();
    return keptFrame && EqualRect(&box, &keptFrameBox);
}

bool CopyKeptFrameToWindow(HWND window)
{
    if (!KeptFrameFits(window))
        return false;
    const RECT box = keptFrameBox;
    HDC windowDc = GetDC(window);
    if (!windowDc)
        return false;
    HDC memory = CreateCompatibleDC(windowDc);
    const bool copied = memory != nullptr;
    if (copied) {
        HGDIOBJ previous = SelectObject(memory, keptFrame);
        BitBlt(windowDc, box.left, box.top, box.right, box.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    ReleaseDC(window, windowDc);
    return copied;
}

void Draw_Screens(HWND window, HDC unusedPaintDc)
{
    (void)unusedPaintDc;
    if (DrawFrameOffScreen(window))
        CopyFrameToWindow(window);
}

OrreryArea OrreryAreaBesideElementList(HWND window)
{
    frameScale = PictureScale(WindowDpi(window));
    OrreryArea area;
    HDC windowDc = GetDC(window);
    if (!windowDc)
        return area;
    HDC dc = CreateCompatibleDC(windowDc);
    if (dc) {
        const ScaledDrawing scaled = BeginScaledDrawing(dc, frameScale);
        area = LayOutFrame(dc, window, true, StatusLineShownIn(OrreryMode::OrbitingPlanets)).area;
        EndScaledDrawing(scaled);
        DeleteDC(dc);
    }
    ReleaseDC(window, windowDc);
    return area;
}
