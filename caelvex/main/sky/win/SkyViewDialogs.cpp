// The Ecliptic View (dialog 301) and the monthly sky charts of the Ecliptic - Equator View (398).
#include "TextDecoder.h"
#include "Scene.h"
#include "SkyViewState.h"
#include "SimulatedInstant.h"
#include "SkyPages.h"
#include "SkyViewDialogs.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "ChartLabelText.h"
#include "DialogIdioms.h"
#include "FittedDialogs.h"
#include "DateChecksReset.h"
#include "EclipticChartNames.h"
#include "LoadedMinorPlanet.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "PlanetColours.h"
#include "ResourceIds.h"
#include "ScreenScale.h"
#include "ViewPictures.h"
#include "WindowsText.h"

namespace {

// The bitmap that IDC_ECLIPTIC_CHART shows: owned by the Ecliptic View alone.
HBITMAP g_eclipticChart = nullptr;
// The chart without marks, loaded from the resources at the first drawing and kept: each drawing
// marks a copy of it.
HBITMAP g_blankEclipticChart = nullptr;
double g_blankEclipticChartScale = 1.0; // the picture scale it was made at
// Set while a painting runs: a message box inside it must not start another.
bool g_paintingEclipticView = false;
bool g_paintingSkyView = false;
// Where the Sky View dialog shows its month's chart, in 96-DPI pixels, and its size.
constexpr int kSkyChartX = 44, kSkyChartY = 32, kSkyChartSize = 525;

// The number typed into an edit, as atoi reads it, kept within int range.
int ReadNumberField(HWND dialog, int id)
{
    // At most 18 characters, as the field's buffer held.
    const std::string text = StartWithin(DialogItemTextUtf8(dialog, id), 18);
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

HFONT CreateEclipticFont()
{
    return CreateFontW(11, 6, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

void Label(HDC dc, int x, int y, COLORREF colour, const char* text)
{
    SetTextColor(dc, colour);
    TextOutUtf8(dc, x, y, text);
}

// A filled circle in the rectangle, outlined with the pen already selected.
void Disc(HDC dc, int left, int top, int right, int bottom, COLORREF fill)
{
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old = SelectObject(dc, brush);
    Ellipse(dc, left, top, right, bottom);
    SelectObject(dc, old);
    DeleteObject(brush);
}

// A body's name, moved off the names already on the chart.
void PlacedLabel(HDC dc, ChartLabels* labels, int x, int y, COLORREF colour, const char* text)
{
    SetTextColor(dc, colour);
    WriteChartLabel(dc, labels, x, y, text, true);
}

void PlanetMark(HDC dc, ChartLabels* labels, double ra, double dec, COLORREF fill, const char* name,
                COLORREF labelColour)
{
    const int x = EclipticChartX(ra);
    const int y = EclipticChartY(dec);
    Disc(dc, x, y, x + 10, y + 10, fill);
    PlacedLabel(dc, labels, x - 4, y + 9, labelColour, name);
}

// True when the DC draws through a scaling world transform (a picture drawn above 100%).
bool DrawsScaled(HDC dc)
{
    XFORM transform = {};
    return GetGraphicsMode(dc) == GM_ADVANCED && GetWorldTransform(dc, &transform) &&
           (transform.eM11 != 1.0f || transform.eM22 != 1.0f);
}

// The dark part of the Moon's disc (centre (x + 5, y + 5), radius 7) on the seed's side of the
// shading's line, drawn as a chord of the disc; the whole disc without a line (New Moon).
void DarkPartOfMoon(HDC dc, const MoonShading& shading, int x, int y)
{
    const double centreX = x + 5, centreY = y + 5, radius = 7;
    if (shading.blackLines == 0) {
        Ellipse(dc, x - 2, y - 2, x + 12, y + 12);
        return;
    }
    const double cut = shading.black[0].x1, half = std::sqrt(std::max(0.0, radius * radius - (cut - centreX) * (cut - centreX)));
    const int top = static_cast<int>(std::lround(centreY - half)), bottom = static_cast<int>(std::lround(centreY + half));
    const int at = static_cast<int>(cut);
    // Arcs run counterclockwise from the first point to the second: over the left side from the
    // top, over the right side from the bottom.
    if (shading.seedX < cut)
        Chord(dc, x - 2, y - 2, x + 12, y + 12, at, top, at, bottom);
    else
        Chord(dc, x - 2, y - 2, x + 12, y + 12, at, bottom, at, top);
}

void MoonShadingMarks(HDC dc, const char* phase, int x, int y)
{
    const MoonShading shading = EclipticMoonShading(phase, x, y);
    for (int k = 0; k < shading.blackLines; ++k) {
        MoveToEx(dc, shading.black[k].x1, shading.black[k].y1, nullptr);
        LineTo(dc, shading.black[k].x2, shading.black[k].y2);
    }
    if (shading.fill) {
        HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(dc, black);
        // At 100% the fill spreads from the seed to the disc's black outline and lines, pixel by
        // pixel; scaled, the outline and lines may leave gaps a fill would leak through, so the
        // dark part is drawn as a figure.
        if (DrawsScaled(dc))
            DarkPartOfMoon(dc, shading, x, y);
        else
            ExtFloodFill(dc, shading.seedX, shading.seedY, RGB(0, 0, 0), FLOODFILLBORDER);
        SelectObject(dc, old);
        DeleteObject(black);
    }
    if (shading.greyLine) {
        HPEN grey = CreatePen(PS_SOLID, 1, RGB(210, 210, 210));
        HGDIOBJ old = SelectObject(dc, grey);
        MoveToEx(dc, shading.grey.x1, shading.grey.y1, nullptr);
        LineTo(dc, shading.grey.x2, shading.grey.y2);
        SelectObject(dc, old);
        DeleteObject(grey);
    }
}

// The discs the marks will draw (less their one-pixel outline, which a name may touch).
void ReserveMarkDiscs(ChartLabels* labels, const EclipticViewMarks& marks)
{
    const EclipticViewPlaces& p = marks.places;
    const auto planet = [labels](double ra, double dec) {
        const int x = EclipticChartX(ra), y = EclipticChartY(dec);
        ReserveLabel(labels, TextBox{x + 1, y + 1, x + 9, y + 9});
    };
    const auto large = [labels](double ra, double dec) {
        const int x = EclipticChartX(ra), y = EclipticChartY(dec);
        ReserveLabel(labels, TextBox{x - 1, y - 1, x + 11, y + 11});
    };
    if (marks.drawPlanets) {
        for (Planet shown : kSkyPlanets)
            planet(p.planetRA[PlanetIndex(shown)], p.planetDec[PlanetIndex(shown)]);
        if (marks.drawMinorPlanet)
            planet(marks.minorPlanetRA, marks.minorPlanetDec);
    }
    if (marks.drawSun && p.sunValid)
        large(p.sunRA, p.sunDec);
    if (marks.drawMoon)
        large(p.moonRA, p.moonDec);
}

// The chart's names in its pixel font, each at the place the labels give it. Each run of a row's
// pixels is filled as a rectangle, so that in a scaled drawing a font pixel is a square of the scale
// (as the chart's own letters are in its twice-size picture).
void WriteEclipticChartNames(HDC dc, ChartLabels* labels)
{
    for (const PlacedChartName& placed : PlaceEclipticChartNames(labels)) {
        HBRUSH brush = CreateSolidBrush(RGB(placed.name->red, placed.name->green, placed.name->blue));
        const std::vector<ChartPixel> pixels = ChartTextPixels(placed.name->text, placed.x, placed.y);
        for (std::size_t k = 0; k < pixels.size();) {
            std::size_t end = k + 1;
            while (end < pixels.size() && pixels[end].y == pixels[k].y && pixels[end].x == pixels[end - 1].x + 1)
                ++end;
            const RECT run = {pixels[k].x, pixels[k].y, pixels[end - 1].x + 1, pixels[k].y + 1};
            FillRect(dc, &run, brush);
            k = end;
        }
        DeleteObject(brush);
    }
}

const COLORREF kPlanetLabel = RGB(255, 90, 12);
const COLORREF kSunMoonLabel = RGB(220, 0, 220);

// A planet's mark in its catalogue colour, with its name.
void PlanetMarkOf(HDC dc, ChartLabels* labels, const EclipticViewPlaces& places, Planet planet)
{
    const int index = PlanetIndex(planet);
    PlanetMark(dc, labels, places.planetRA[index], places.planetDec[index], PlanetColour(planet),
               PlanetRowOf(planet).name, kPlanetLabel);
}

}  // namespace

void PaintEclipticMarks(HDC dc, const EclipticViewMarks& marks)
{
    HFONT font = CreateEclipticFont();
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const COLORREF green = RGB(0, 128, 0);
    const struct {
        int x;
        const char *first, *second;
    } seasons[] = {{545, "Summer", "Solstice"}, {381, "Autumn", "Equinox"}, {57, "Vernal", "Equinox"},
                   {703, "Vernal", "Equinox"}, {220, "Winter", "Solstice"}};
    // The bodies' names stay inside the chart's frame, clear of the seasons' and of every body's
    // disc; the chart's own names are written after them, each moved off the discs and names.
    ChartLabels labels = StartChartLabels(RectangleArea(TextBox{75, 15, 722, 206}));
    ReserveMarkDiscs(&labels, marks);
    for (const auto& season : seasons) {
        Label(dc, season.x, 187, green, season.first);
        Label(dc, season.x, 195, green, season.second);
        ReserveLabel(&labels, MeasuredLabelBox(dc, season.x, 187, season.first));
        ReserveLabel(&labels, MeasuredLabelBox(dc, season.x, 195, season.second));
    }

    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    const EclipticViewPlaces& p = marks.places;
    if (marks.drawPlanets) {
        if (marks.drawMinorPlanet)
            // Blue on the chart's white field.
            PlanetMark(dc, &labels, marks.minorPlanetRA, marks.minorPlanetDec, RGB(91, 91, 255),
                       marks.minorPlanetName.c_str(), RGB(0, 0, 255));
        // Mars and the planets beyond, from the farthest in.
        for (auto outward = kSkyPlanets.rbegin(); outward != kSkyPlanets.rend(); ++outward)
            if (PlanetIndex(*outward) >= PlanetIndex(Planet::Mars))
                PlanetMarkOf(dc, &labels, p, *outward);
    }
    // The Sun only where the solar position algorithm gave a place for the date.
    if (marks.drawSun && p.sunValid) {
        const int x = EclipticChartX(p.sunRA), y = EclipticChartY(p.sunDec);
        PlacedLabel(dc, &labels, x - 4, y + 12, kSunMoonLabel, "Sun");
        Disc(dc, x - 2, y - 2, x + 12, y + 12, RGB(252, 210, 67));
    }
    if (marks.drawPlanets) {
        for (Planet planet : {Planet::Mercury, Planet::Venus})
            PlanetMarkOf(dc, &labels, p, planet);
    }
    if (marks.drawMoon) {
        const int x = EclipticChartX(p.moonRA), y = EclipticChartY(p.moonDec);
        PlacedLabel(dc, &labels, x - 6, y - 12, kSunMoonLabel, "Moon");
        Disc(dc, x - 2, y - 2, x + 12, y + 12, RGB(210, 210, 210));
        MoonShadingMarks(dc, p.moonPhase, x, y);
    }
    WriteEclipticChartNames(dc, &labels);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

bool MinorPlanetElementsToIntegrate(apc::NumIntElements* elements)
{
    const LoadedMinorPlanet& state = MinorPlanetState();
    return MinorPlanetDrawn(state) && IntegrationInputOf(state, elements);
}

void ReleaseEclipticViewBitmap()
{
    if (Windows().hEclipticProjection)
        SendDlgItemMessageW(Windows().hEclipticProjection, IDC_ECLIPTIC_CHART, STM_SETIMAGE, IMAGE_BITMAP, 0);
    if (g_eclipticChart) {
        DeleteObject(g_eclipticChart);
        g_eclipticChart = nullptr;
    }
}

namespace {

// Places the minor planet for the date; only reads the loaded minor planet. True when it has a
// place to draw.
bool PlaceMinorPlanet(const CalendarDate& date, EclipticViewMarks* marks)
{
    apc::NumIntElements elements;
    EclipticChartPlace place;
    if (!MinorPlanetElementsToIntegrate(&elements) || !MinorPlanetOnEclipticChart(elements, date, &place))
        return false;
    marks->minorPlanetRA = place.raDegrees;
    marks->minorPlanetDec = place.decDegrees;
    marks->minorPlanetName = StartWithin(MinorPlanetState().ObjectName, 119); // as much of the name as is drawn
    return true;
}

// The blank chart at the dialog's picture scale (kept for the next drawing at that scale).
HBITMAP CopyOfBlankEclipticChart(HWND dialog)
{
    const double scale = DialogPictureScale(dialog);
    if (g_blankEclipticChart && g_blankEclipticChartScale != scale) {
        DeleteObject(g_blankEclipticChart);
        g_blankEclipticChart = nullptr;
    }
    if (!g_blankEclipticChart) {
        g_blankEclipticChart = LoadDialogPicture(dialog, IDB_ECLIPTIC_CHART, 750, 250);
        g_blankEclipticChartScale = scale;
    }
    if (!g_blankEclipticChart)
        return nullptr;
    return static_cast<HBITMAP>(CopyImage(g_blankEclipticChart, IMAGE_BITMAP, 0, 0, 0));
}

void PaintEclipticView(HWND dialog, const EclipticViewMarks& marks)
{
    HBITMAP chart = CopyOfBlankEclipticChart(dialog);
    ShowToBePaintedWhole(dialog);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (chart && dc) {
        // The marks go into the chart bitmap itself, so that IDC_ECLIPTIC_CHART shows them whenever it
        // repaints.
        HDC memory = CreateCompatibleDC(dc);
        if (memory) {
            HGDIOBJ old = SelectObject(memory, chart);
            BITMAP info = {};
            GetObjectW(chart, sizeof info, &info);
            const ScaledDrawing scaled = BeginScaledDrawing(memory, DialogPictureScale(dialog));
            PaintEclipticMarks(memory, marks);
            EndScaledDrawing(scaled);
            BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
            SelectObject(memory, old);
            DeleteDC(memory);
        }
        HBITMAP previous = reinterpret_cast<HBITMAP>(SendDlgItemMessageW(
            dialog, IDC_ECLIPTIC_CHART, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(chart)));
        if (previous && previous != chart)
            DeleteObject(previous);
        if (g_eclipticChart && g_eclipticChart != chart && g_eclipticChart != previous)
            DeleteObject(g_eclipticChart);
        g_eclipticChart = chart;
    } else if (chart) {
        DeleteObject(chart);
    }
    if (dc)
        EndPaint(dialog, &paint);
}

}  // namespace

int Projection_View(HWND, HDC)
{
    if (g_paintingEclipticView)
        return 0;
    g_paintingEclipticView = true;
    HWND dialog = Windows().hEclipticProjection;
    const int monthIndex = SkyPages().eclipticViewMonthIndex;
    const int month = (monthIndex >= 0 && monthIndex <= 11) ? monthIndex + 1 : 0;
    const int day = ReadNumberField(dialog, IDC_ECLIPTIC_DAY);
    const int year = ReadNumberField(dialog, IDC_ECLIPTIC_YEAR);
    if (CheckDate({year, month, day}) != 0) {
        g_paintingEclipticView = false;
        return 0;
    }

    EclipticViewMarks marks = {};
    ComputeEclipticViewPlaces({year, month, day}, &marks.places);
    PlacesToEclipticChartEquinox(&marks.places);
    marks.drawSun = Sky().Ecliptic_View_Sun_Flag == 1;
    marks.drawMoon = Sky().Ecliptic_View_Moon_Flag == 1;
    marks.drawPlanets = Sky().Ecliptic_View_Planets_Flag == 1;
    if (Orrery().ShowAstOrbit == 1)
        marks.drawMinorPlanet = PlaceMinorPlanet({year, month, day}, &marks);

    PaintEclipticView(dialog, marks);
    g_paintingEclipticView = false;
    return 0;
}

bool PaintMonthlySkyChart(HWND dialog, HDC dc, int month, int x, int y)
{
    if (month < 1 || month > 12)
        return false;
    const int size = kSkyChartSize;
    HBITMAP chart = LoadPictureSource(dialog, IDB_SKY_CHART_JANUARY + month - 1, size, size);
    if (!chart)
        return false;
    HDC memory = CreateCompatibleDC(dc);
    bool drawn = false;
    if (memory) {
        HGDIOBJ old = SelectObject(memory, chart);
        BITMAP info = {};
        GetObjectW(chart, sizeof info, &info);
        drawn = StretchBlt(dc, x, y, size, size, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY) != 0;
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    DeleteObject(chart);
    return drawn;
}

namespace {

struct SkyChartPicture {
    HWND dialog;
    int month;
};

void RenderSkyChart(HDC dc, const void* data)
{
    const SkyChartPicture& picture = *static_cast<const SkyChartPicture*>(data);
    PaintMonthlySkyChart(picture.dialog, dc, picture.month, kSkyChartX, kSkyChartY);
}

} // namespace

int Sky_View(HWND, HDC)
{
    if (g_paintingSkyView)
        return 0;
    g_paintingSkyView = true;
    HWND dialog = Windows().hSkyView;
    const int monthIndex = SkyPages().skyViewMonthIndex;
    const int month = (monthIndex >= 0 && monthIndex <= 11) ? monthIndex + 1 : 0;
    ShowToBePaintedWhole(dialog);
    // Kept from the dialog's corner, so the chart lands on the pixels it was drawn for at any scale.
    const SkyChartPicture picture = {dialog, month};
    const RECT area = {0, 0, kSkyChartX + kSkyChartSize, kSkyChartY + kSkyChartSize};
    KeepViewPicture(View::Sky, dialog, area, RenderSkyChart, &picture);
    PaintViewPicture(View::Sky, dialog);
    g_paintingSkyView = false;
    return 0;
}

void DrawEclipticChart()
{
    if (Windows().hEclipticProjection)
        Projection_View(Windows().hEclipticProjection, nullptr); // shows the view as it paints it
}

void DrawSkyViewChart()
{
    if (Windows().hSkyView)
        Sky_View(Windows().hSkyView, nullptr);
}
