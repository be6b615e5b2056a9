// The Sky View block of the main view painter: the chart, the bodies and the overlay, drawn from
// the portable computations of SkyViewChart and SkyViewBodies.
#include "TextDecoder.h"
#include "SkyViewPainter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ChartLabelText.h"
#include "LoadedMinorPlanet.h"
#include "MainWindowSize.h"
#include "SkyViewState.h"
#include "SimulatedInstant.h"
#include "OrreryView.h"
#include "PlanetColours.h"
#include "ScreenScale.h"
#include "MainViewTexts.h"
#include "ViewFonts.h"
#include "SkyEclipticView.h"
#include "SkyViewBodies.h"
#include "SkyViewChart.h"
#include "SkyViewDialogs.h"
#include "WindowsText.h"

namespace {

const COLORREF kBackground = RGB(0, 0, 80);
const COLORREF kDotColours[4] = {RGB(235, 13, 1), RGB(235, 113, 95), RGB(255, 255, 255), RGB(60, 157, 255)};

// The chart of the frame (its instant and geometry), kept between the chart and the bodies.
SkyViewChart g_chart = SkyViewChartFor({2015, 6, 21}, {}, SkyViewGeometryFor(0, 0));
// The names written on the frame so far: each new one goes where it covers none of them and stays
// inside the disc.
ChartLabels g_labels;
std::vector<SkyViewName> g_names;

// A name on the chart; a star's or a figure's is left out where it could only cover another, a
// body's (mayOverlap) is always written.
void WriteName(HDC dc, int x, int y, const char* text, bool mayOverlap)
{
    TextBox box;
    if (WriteChartLabel(dc, &g_labels, x, y, text, mayOverlap, &box))
        g_names.push_back(SkyViewName{text, box});
}

int Trunc(double v)
{
    return static_cast<int>(v);
}

// The fonts of one drawing step, made once and deleted together.
struct Fonts {
    HFONT f11x7, f9x6, f11x6, f12x8;
    Fonts()
        : f11x7(CreateOrreryFont(11, 7)), f9x6(CreateOrreryFont(9, 6)), f11x6(CreateOrreryFont(11, 6)),
          f12x8(CreateOrreryFont(12, 8))
    {
    }
    ~Fonts()
    {
        for (HFONT f : {f11x7, f9x6, f11x6, f12x8})
            DeleteObject(f);
    }
};

void Write(HDC dc, HFONT font, int x, int y, const char* text)
{
    SelectObject(dc, font);
    WriteName(dc, x, y, text, false);
}

// A text in its own font and colour; on the chart (labels given) moved off the names before it.
enum class OnChart { No, Name, BodyName };
void WriteColoured(HDC dc, int height, int width, COLORREF colour, int x, int y, const char* text,
                   OnChart onChart = OnChart::No)
{
    HFONT font = CreateOrreryFont(height, width);
    HGDIOBJ old = SelectObject(dc, font);
    const COLORREF previous = SetTextColor(dc, colour);
    if (onChart != OnChart::No)
        WriteName(dc, x, y, text, onChart == OnChart::BodyName);
    else
        TextOutUtf8(dc, x, y, text);
    SetTextColor(dc, previous);
    SelectObject(dc, old);
    DeleteObject(font);
}

void Disc(HDC dc, const RECT& box, int penWidth, COLORREF pen, COLORREF fill)
{
    HPEN p = CreatePen(PS_SOLID, penWidth, pen);
    HBRUSH b = CreateSolidBrush(fill);
    HGDIOBJ oldPen = SelectObject(dc, p);
    HGDIOBJ oldBrush = SelectObject(dc, b);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(b);
    DeleteObject(p);
}

// The main window's client area in the pixels the frame is laid out in (96-DPI pixels; the frame
// is drawn at the window's scale).
RECT LayoutClient(HWND mainWindow)
{
    RECT client;
    GetClientRect(mainWindow, &client);
    const double scale = PictureScale(WindowDpi(mainWindow));
    client.right = static_cast<LONG>(client.right / scale);
    client.bottom = static_cast<LONG>(client.bottom / scale);
    return client;
}

RECT DiscBox(const SkyViewGeometry& g, int grow)
{
    return RECT{g.xStart - grow, g.yStart - grow, g.xEnd + grow, g.yEnd + grow};
}

// The ecliptic: the Sun's path through the year as dotted orange rings, and its labels.
void DrawEcliptic(HDC dc, const SkyViewGeometry& g, HBRUSH red)
{
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(255, 150, 0));
    HGDIOBJ oldPen = SelectObject(dc, dotted);
    HGDIOBJ oldBrush = SelectObject(dc, red);
    for (const SkyPoint& p : SkyViewEclipticPoints(g, g_chart.siderealHours, g_chart.date.year, g_chart.wholeHour))
        Ellipse(dc, Trunc(p.x - 1), Trunc(p.y - 1), Trunc(p.x + 1), Trunc(p.y + 1));
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(dotted);
    // Above the disc's lowest point.
    const int bottom = Trunc(g.yCentre + g.radius);
    WriteColoured(dc, 12, 8, RGB(200, 100, 0), Trunc(g.xCentre - 25), bottom - 41, "Ecliptic", OnChart::Name);
    WriteColoured(dc, 9, 6, RGB(200, 100, 0), Trunc(g.xCentre - 37), bottom - 28, "(Orange Line)", OnChart::Name);
}

// The celestial equator: a dotted white circle of the chart radius around the pole.
void DrawEquator(HDC dc, const SkyViewGeometry& g, double poleX, double poleY)
{
    HPEN dotted = CreatePen(PS_DOT, 0, RGB(255, 255, 255));
    HGDIOBJ oldPen = SelectObject(dc, dotted);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    Ellipse(dc, Trunc(poleX - g.radius), Trunc(poleY - g.radius), Trunc(poleX + g.radius), Trunc(poleY + g.radius));
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(dotted);
    // Just above the equator's lowest point.
    WriteColoured(dc, 12, 8, RGB(220, 220, 220), Trunc(g.xCentre - 25), Trunc(g.poleY + g.radius - 13), "Equator",
                  OnChart::Name);
}

// The star-table loop: lines, dots, names, hour marks, declination marks, equator and ecliptic.
void DrawStarTable(HDC dc, const SkyViewGeometry& g)
{
    Fonts fonts;
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(120, 120, 120));
    HPEN pens[4];
    HBRUSH brushes[4];
    for (int k = 0; k < 4; ++k) {
        pens[k] = CreatePen(PS_SOLID, 2, kDotColours[k]);
        brushes[k] = CreateSolidBrush(kDotColours[k]);
    }
    HGDIOBJ oldPen = SelectObject(dc, grey);
    HGDIOBJ oldBrush = SelectObject(dc, brushes[2]);
    HGDIOBJ oldFont = SelectObject(dc, fonts.f11x7);
    for (int group = 0; group < 64; ++group) {
        for (int segment = 1; segment <= 20; ++segment) {
            const SkyViewRowDrawing row = SkyViewRow(g, g_chart.siderealHours, group, segment);
            if (!row.drawn)
                continue;
            if (row.line) {
                SelectObject(dc, grey);
                MoveToEx(dc, Trunc(row.x1), Trunc(row.y1), nullptr);
                LineTo(dc, Trunc(row.x2), Trunc(row.y2));
            }
            if (!row.end1Visible)
                continue;
            const int colour = row.colour >= 1 && row.colour <= 4 ? row.colour - 1 : 2;
            SelectObject(dc, pens[colour]);
            SelectObject(dc, brushes[colour]);
            if (row.dotHalfSize > 0) {
                const int s = row.dotHalfSize;
                Ellipse(dc, Trunc(row.x1 - s), Trunc(row.y1 - s), Trunc(row.x1 + s), Trunc(row.y1 + s));
            }
            if (row.kind == SkyViewRowDrawing::EclipticPole)
                DrawEcliptic(dc, g, brushes[0]);
            else if (row.kind == SkyViewRowDrawing::CelestialPole)
                DrawEquator(dc, g, row.x1, row.y1);
            else if (row.kind == SkyViewRowDrawing::Meridian && row.hourText)
                Write(dc, fonts.f11x6, Trunc(row.x2 - 3), Trunc(row.y2 + 3), row.hourText);
            if (row.label)
                Write(dc, fonts.f11x7, Trunc(row.x1 - 5), Trunc(row.y1 + 3), row.label);
            if (row.starName)
                Write(dc, fonts.f9x6, Trunc(row.x1 + 5), Trunc(row.y1 - 4), row.starName);
        }
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(grey);
    for (int k = 0; k < 4; ++k) {
        DeleteObject(pens[k]);
        DeleteObject(brushes[k]);
    }
}

// Wide pens are slow under Wine (a 6-pixel ellipse of the disc's size takes 20 ms), so the disc's
// border and the rings are filled as regions: the band a pen w pixels wide draws along an ellipse
// is the ring from w / 2 outside to w / 2 inside it.
HRGN EllipseRegion(const SkyViewGeometry& g, int grow)
{
    const RECT box = DiscBox(g, grow);
    return CreateEllipticRgn(box.left, box.top, box.right, box.bottom);
}

void FillRegion(HDC dc, HRGN region, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRgn(dc, region, brush);
    DeleteObject(brush);
}

void FillRing(HDC dc, const SkyViewGeometry& g, int outerGrow, int innerGrow, COLORREF colour)
{
    HRGN ring = EllipseRegion(g, outerGrow);
    HRGN hole = EllipseRegion(g, innerGrow);
    CombineRgn(ring, ring, hole, RGN_DIFF);
    FillRegion(dc, ring, colour);
    DeleteObject(hole);
    DeleteObject(ring);
}

// The chart disc: the ellipse on the disc's box grown by 3 with a 6-pixel border RGB(25, 25, 25)
// and the fill given.
void DrawDisc(HDC dc, const SkyViewGeometry& g, COLORREF fill)
{
    FillRing(dc, g, 6, 0, RGB(25, 25, 25));
    HRGN disc = EllipseRegion(g, 0);
    FillRegion(dc, disc, fill);
    DeleteObject(disc);
}

// The outer mask: the background colour over everything from 8 pixels outside the disc outwards
// (what a hollow ellipse 433 pixels larger drawn with a pen 850 pixels wide covers, filled as a
// region: a pen that wide takes a quarter of a second to draw under Wine).
void MaskOutsideTheDisc(HWND mainWindow, HDC dc, const SkyViewGeometry& g)
{
    const RECT client = LayoutClient(mainWindow);
    HRGN outside = CreateRectRgn(client.left, client.top, client.right, client.bottom);
    HRGN inside = EllipseRegion(g, 8);
    CombineRgn(outside, outside, inside, RGN_DIFF);
    FillRegion(dc, outside, kBackground);
    DeleteObject(inside);
    DeleteObject(outside);
}

RECT BodyBox(double x, double y, int s)
{
    return RECT{Trunc(x - s), Trunc(y - s), Trunc(x + s), Trunc(y + s)};
}

void Label(HDC dc, int x, int y, const char* text)
{
    WriteColoured(dc, 12, 8, RGB(0, 255, 0), x, y, text, OnChart::BodyName);
}

// The compass letters, written last over the mask, at the edge of the disc.
struct CompassLetter {
    int x, y;
    const char* text;
};
std::vector<CompassLetter> CompassLetters(const SkyViewGeometry& g)
{
    const int cx = Trunc(g.xCentre), cy = Trunc(g.yCentre);
    return {{Trunc(g.xCentre - g.radius + 5), cy, "E"},
            {Trunc(g.xCentre + g.radius - 21), cy, "W"},
            {cx - 3, Trunc(g.yCentre - g.radius + 5), "N"},
            {cx - 3, Trunc(g.yCentre + g.radius - 19), "S"}};
}

HFONT CreateCompassFont()
{
    return CreateOrreryFont(14, 9);
}

// A new frame's names: none yet but the compass letters, which every other name keeps clear of.
void StartFrameLabels(HDC dc, const SkyViewGeometry& g)
{
    g_labels = StartChartLabels(DiscArea(g.xCentre, g.yCentre, g.radius));
    g_names.clear();
    HFONT compass = CreateCompassFont();
    HGDIOBJ old = SelectObject(dc, compass);
    for (const CompassLetter& letter : CompassLetters(g))
        ReserveLabel(&g_labels, MeasuredLabelBox(dc, letter.x, letter.y, letter.text));
    SelectObject(dc, old);
    DeleteObject(compass);
}

// A planet's disc in its catalogue colour, with its name.
void DrawPlanet(HDC dc, const SkyViewBody& body, Planet planet)
{
    Disc(dc, BodyBox(body.x, body.y, 5), 2, RGB(0, 0, 0), PlanetColour(planet));
    Label(dc, Trunc(body.x - 6), Trunc(body.y - 16), PlanetRowOf(planet).name);
}

void DrawInnerPlanet(HDC dc, const SkyViewBody& body, SkyViewOutline outline, Planet planet)
{
    if (outline == SkyViewOutline::Black)
        Disc(dc, BodyBox(body.x, body.y, 3), 2, RGB(0, 0, 0), PlanetColour(planet));
    else
        Disc(dc, BodyBox(body.x, body.y, 3), 1, RGB(220, 220, 220), PlanetColour(planet));
    Label(dc, Trunc(body.x - 6), Trunc(body.y - 16), PlanetRowOf(planet).name);
}

void DrawMoon(HDC dc, const SkyViewBody& moon, const char* phase)
{
    const SkyViewMoonPicture picture = SkyViewMoonPictureFor(phase);
    if (!picture.drawn)
        return;
    const COLORREF light = RGB(220, 220, 220), dark = RGB(0, 0, 0);
    Disc(dc, BodyBox(moon.x, moon.y, 7), 1, light, picture.darkFill ? dark : light);
    const int xi = Trunc(moon.x), yi = Trunc(moon.y);
    HPEN pen = CreatePen(PS_SOLID, 1, picture.darkFill ? light : dark);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    for (int k = 0; k < picture.lines; ++k) {
        MoveToEx(dc, xi + picture.line[k].c, yi - picture.line[k].h, nullptr);
        LineTo(dc, xi + picture.line[k].c, yi + picture.line[k].h);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    Label(dc, xi + 13, yi - 4, "Moon");
}

// The discs the bodies will draw (less their outline, which a name may touch): no body's name
// covers another body.
void ReserveBodyDiscs(const SkyViewBodies& bodies, bool minorPlanet)
{
    const auto reserve = [](const SkyViewBody& body, int halfSize) {
        const RECT box = BodyBox(body.x, body.y, halfSize - 1);
        ReserveLabel(&g_labels, TextBox{box.left, box.top, box.right, box.bottom});
    };
    // The Sky View's planets: the eight without the Earth; Mercury's and Venus's discs are the small ones.
    for (Planet planet : kSkyPlanets)
        if (Orrery().ShowOrbit[PlanetIndex(planet)] == 1)
            reserve(bodies.planet[PlanetIndex(planet)], planet == Planet::Mercury || planet == Planet::Venus ? 3 : 5);
    if (minorPlanet)
        reserve(bodies.minor, 3);
    reserve(bodies.sun, 7);
    if (SkyViewMoonPictureFor(bodies.moonPhase).drawn)
        reserve(bodies.moon, 7);
}

// The drawn minor planet's elements and the day of the chart's month it is placed for (the day of
// the chart's instant); false when none is to be drawn. Only reads the loaded minor planet:
// opening its file made the drawn set.
bool MinorPlanetToDraw(apc::NumIntElements* elements, int* day)
{
    if (Orrery().ShowAstOrbit != 1 || !MinorPlanetDrawn(MinorPlanetState()))
        return false;
    *day = g_chart.date.day;
    return MinorPlanetElementsToIntegrate(elements);
}

}  // namespace

void Sky_View_Chart(HWND mainWindow, HDC memDc)
{
    const CalendarDate shown = DisplayedDate();
    g_chart = SkyViewChartFor(shown, {Sky().HOUR, Sky().MINUTE, 0},
                              SkyViewGeometryFor(MainWindowFrame().win_width, MainWindowFrame().win_height));

    const RECT client = LayoutClient(mainWindow);
    HBRUSH background = CreateSolidBrush(kBackground);
    FillRect(memDc, &client, background);
    DeleteObject(background);

    const SkyViewGeometry& g = g_chart.geometry;
    DrawDisc(memDc, g, RGB(40, 40, 40));
    const SkyViewTint tint = SkyViewTintAt(g_chart.date.month, g_chart.wholeHour);
    if (tint != SkyViewTint::Night)
        DrawDisc(memDc, g, tint == SkyViewTint::Day ? RGB(80, 80, 150) : RGB(40, 40, 80));
    SetBkMode(memDc, TRANSPARENT);
    SetTextColor(memDc, RGB(160, 160, 160));
    StartFrameLabels(memDc, g);
    DrawStarTable(memDc, g);
    // Two rings in the background colour over the disc's border and what the loop drew just
    // outside it: 6 pixels wide on the disc's box grown by 3, 10 pixels wide grown by 9.
    FillRing(memDc, g, 14, 0, kBackground);
}

void Sky_View_Bodies(HDC memDc)
{
    apc::NumIntElements elements = {};
    int minorDay = 0;
    const bool minor = MinorPlanetToDraw(&elements, &minorDay);
    SkyViewBodies bodies = {};
    ComputeSkyViewBodies(g_chart, minor ? &elements : nullptr, minorDay, &bodies);
    ReserveBodyDiscs(bodies, minor && bodies.minorPlanet);

    // The planets beyond Mars, from the farthest in: the nearer ones are drawn over them.
    for (auto outward = kSkyPlanets.rbegin(); outward != kSkyPlanets.rend(); ++outward)
        if (PlanetIndex(*outward) > PlanetIndex(Planet::Mars) && Orrery().ShowOrbit[PlanetIndex(*outward)] == 1)
            DrawPlanet(memDc, bodies.planet[PlanetIndex(*outward)], *outward);
    if (minor && bodies.minorPlanet) {
        Disc(memDc, BodyBox(bodies.minor.x, bodies.minor.y, 3), 1, RGB(220, 220, 220), RGB(220, 0, 220));
        Label(memDc, Trunc(bodies.minor.x + 10), Trunc(bodies.minor.y - 3),
              StartWithin(MinorPlanetState().ObjectName, 23).c_str());
    }
    if (Orrery().ShowOrbit[PlanetIndex(Planet::Mars)] == 1)
        DrawPlanet(memDc, bodies.planet[PlanetIndex(Planet::Mars)], Planet::Mars);
    Disc(memDc, BodyBox(bodies.sun.x, bodies.sun.y, 7), 1, RGB(220, 220, 220), RGB(255, 200, 60));
    Label(memDc, Trunc(bodies.sun.x + 10), Trunc(bodies.sun.y - 3), "Sun");
    if (Orrery().ShowOrbit[PlanetIndex(Planet::Mercury)] == 1)
        DrawInnerPlanet(memDc, bodies.planet[PlanetIndex(Planet::Mercury)], bodies.mercuryOutline, Planet::Mercury);
    if (Orrery().ShowOrbit[PlanetIndex(Planet::Venus)] == 1)
        DrawInnerPlanet(memDc, bodies.planet[PlanetIndex(Planet::Venus)], bodies.venusOutline, Planet::Venus);
    DrawMoon(memDc, bodies.moon, bodies.moonPhase);
}

void Sky_View_Overlay(HWND mainWindow, HDC memDc)
{
    const SkyViewGeometry& g = g_chart.geometry;
    MaskOutsideTheDisc(mainWindow, memDc, g);

    HFONT compass = CreateCompassFont();
    HGDIOBJ oldFont = SelectObject(memDc, compass);
    SetTextColor(memDc, RGB(250, 250, 0));
    for (const CompassLetter& letter : CompassLetters(g))
        TextOutUtf8(memDc, letter.x, letter.y, std::string(letter.text, 1));
    SelectObject(memDc, oldFont);
    DeleteObject(compass);

    // The time of day shown is the one the bar's commands set (the painter only reads it).
    const int H = MainWindowFrame().win_height;
    // The clock's row, above the window's lowest shown row whatever its frame's height.
    const RECT client = LayoutClient(mainWindow);
    const int row = std::min(H - 131, static_cast<int>(client.bottom) - 29 - 16);
    // The clock of the instant the chart was drawn for.
    const SkyViewClockTexts clock = SkyViewClockTextsOf(g_chart);
    WriteColoured(memDc, 14, 8, RGB(230, 230, 230), 30, row, "Hours = ");
    WriteColoured(memDc, 14, 8, RGB(230, 230, 230), 100, row, clock.hours.c_str());
    WriteColoured(memDc, 14, 8, RGB(230, 230, 230), 140, row, "Minutes = ");
    WriteColoured(memDc, 14, 8, RGB(230, 230, 230), 215, row, clock.minutes.c_str());
    if (Orrery().tipsShown == 1)
        for (const PlacedText& line : TipsLines(TipsView::SkyView, H))
            WriteColoured(memDc, 12, 7, RGB(200, 200, 200), line.x, line.y, line.text.c_str());
}

const SkyViewChart& SkyViewFrameChart()
{
    return g_chart;
}

const std::vector<SkyViewName>& SkyViewFrameNames()
{
    return g_names;
}

void Draw_Sky_View(HWND mainWindow, HDC memDc)
{
    Sky_View_Chart(mainWindow, memDc);
    Sky_View_Bodies(memDc);
    Sky_View_Overlay(mainWindow, memDc);
}
