// The Ecliptic View and the Ecliptic - Equator View: the marks rendered into an off-screen bitmap,
// the dialogs' commands driven through the real dialog procedure, and the monthly charts. The main
// window's Sky View: frames rendered off screen with a star, the Moon and Jupiter where their places
// put them.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Scene.h"
#include "SkyViewState.h"
#include "DialogProcedure.h"
#include "FileDialogs.h"
#include "test_files.h"
#include "LoadedMinorPlanet.h"
#include "MainWindowSize.h"
#include "SimulatedInstant.h"
#include "OrreryView.h"
#include "PlanetColours.h"
#include "ResourceIds.h"
#include "EclipticChartNames.h"
#include "SkyViewBodies.h"
#include "SkyViewDialogs.h"
#include "SkyViewPainter.h"
#include "MainViewPainter.h"
#include "ViewTexts.h"
#include "ViewPainters.h"
#include "SkyPages.h"
#include "FittedDialogs.h"
#include "MainWindowMeasure.h"
#include "SkyViewChart.h"
#include "caelvex_harness.h"
#include "ChartLabelText.h"
#include "MathConstants.h"

using namespace harness;

namespace {

// A 24-bit top-down off-screen bitmap with a memory device context, filled white.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    unsigned char* bits = nullptr;
    int width = 0, height = 0;

    Canvas(int w, int h) : width(w), height(h)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        void* pixels = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        bits = static_cast<unsigned char*>(pixels);
        dc = CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
        RECT all = {0, 0, w, h};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas()
    {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    COLORREF At(int x, int y) const
    {
        GdiFlush();
        const int stride = (width * 3 + 3) & ~3;
        const unsigned char* p = bits + y * stride + x * 3;
        return RGB(p[2], p[1], p[0]);
    }
    int CountColour(COLORREF colour, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += At(x, y) == colour;
        return n;
    }
};

EclipticViewMarks SampleMarks()
{
    EclipticViewMarks marks = {};
    EclipticViewPlaces& p = marks.places;
    p.sunValid = true;
    // Chart places worked by hand from the chart's frame: x = 70 + 646 (360 - ra) / 360,
    // y = 106 - 56.5 dec / 23.45, cut toward zero.
    p.sunRA = 90;   // x 554
    p.sunDec = 0;   // y 106
    p.moonRA = 270;  // x 231
    p.moonDec = 0;
    p.moonPhase = "Waxing_Crescent";
    for (int k = 0; k < kSkyPlanetCount; ++k) {
        p.planetRA[PlanetIndex(kSkyPlanets[k])] = 20 + 45 * k;
        p.planetDec[PlanetIndex(kSkyPlanets[k])] = -10;  // y 130
    }
    p.planetRA[PlanetIndex(Planet::Venus)] = 120;  // Venus apart from the others
    marks.drawSun = marks.drawMoon = marks.drawPlanets = true;
    return marks;
}

void Command(HWND dialog, int id, int notification = BN_CLICKED)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void SelectCombo(HWND dialog, int id, int index)
{
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, index, 0);
    Command(dialog, id, CBN_SELCHANGE);
}

bool HasBox(const std::vector<RecordedBox>& boxes, const std::string& text, const std::string& caption)
{
    for (const RecordedBox& box : boxes)
        if (box.text == text && box.caption == caption)
            return true;
    return false;
}

// A picture of the window as the screen shows it, written as a BMP file when
// CAELVEX_SKY_SCREENSHOTS names a directory (for looking at the views).
void SaveScreenshot(HWND window, const char* name)
{
    const char* dir = std::getenv("CAELVEX_SKY_SCREENSHOTS");
    if (!dir)
        return;
    Pump(300);
    RECT r;
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    Canvas canvas(w, h);
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.dc, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    GdiFlush();
    const int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = w;
    info.biHeight = -h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + stride * h;
    const std::string path = std::string(dir) + "\\" + name + ".bmp";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&file, sizeof file, 1, f);
        std::fwrite(&info, sizeof info, 1, f);
        std::fwrite(canvas.bits, 1, static_cast<size_t>(stride) * h, f);
        std::fclose(f);
    }
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y)
{
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const COLORREF colour = GetPixel(memory, x, y);
    SelectObject(memory, old);
    DeleteDC(memory);
    return colour;
}

// The pixel of a dialog's chart bitmap at (x, y) of its 96-DPI layout, at the dialog's scale.
COLORREF ScaledChartPixel(HWND dialog, HBITMAP chart, int x, int y)
{
    const double scale = DialogPictureScale(dialog);
    return BitmapPixel(chart, static_cast<int>((x + 0.5) * scale), static_cast<int>((y + 0.5) * scale));
}

}  // namespace

TEST(EclipticViewPainting, MarksAtTheirChartPositions)
{
    Canvas canvas(750, 250);
    PaintEclipticMarks(canvas.dc, SampleMarks());
    // Each mark's fill at its centre (x + 5, y + 5); a planet's is its colour on every picture.
    EXPECT_EQ(canvas.At(554 + 5, 106 + 5), RGB(252, 210, 67));  // Sun
    const int venusX = EclipticChartX(120);
    EXPECT_EQ(canvas.At(venusX + 5, 130 + 5), PlanetColour(Planet::Venus));
    const int marsX = EclipticChartX(20 + 90);
    EXPECT_EQ(canvas.At(marsX + 5, 130 + 5), PlanetColour(Planet::Mars));
    const int neptuneX = EclipticChartX(20 + 270);
    EXPECT_EQ(canvas.At(neptuneX + 5, 130 + 5), PlanetColour(Planet::Neptune));
    // Black outlines: the Sun's disc spans x - 2 to x + 12.
    EXPECT_EQ(canvas.At(554 - 2, 106 + 5), RGB(0, 0, 0));
    // The waxing crescent: dark on the left of the Moon's disc, lit on the right.
    EXPECT_EQ(canvas.At(231 + 2, 106 + 5), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(231 + 10, 106 + 5), RGB(210, 210, 210));
    // Season labels in green along the bottom.
    EXPECT_GT(canvas.CountColour(RGB(0, 128, 0), 545, 187, 600, 206), 20);
    EXPECT_GT(canvas.CountColour(RGB(0, 128, 0), 57, 187, 100, 206), 20);
}

// With the bodies left out the view writes only the season labels and the chart's own names (the
// chart picture no longer holds them): each name in its colour at its own place, nothing else.
TEST(EclipticViewPainting, OptionsOffLeaveOnlyTheSeasonLabelsAndTheChartNames)
{
    EclipticViewMarks marks = SampleMarks();
    marks.drawSun = marks.drawMoon = marks.drawPlanets = false;
    Canvas canvas(750, 250);
    PaintEclipticMarks(canvas.dc, marks);
    int namePixels = 0;
    for (int k = 0; k < kEclipticChartNameCount; ++k) {
        const EclipticChartName& name = kEclipticChartNames[k];
        const COLORREF colour = RGB(name.red, name.green, name.blue);
        for (const ChartPixel& pixel : ChartTextPixels(name.text, name.box.left, name.box.top)) {
            EXPECT_EQ(canvas.At(pixel.x, pixel.y), colour) << name.text;
            if (pixel.y < 185)
                ++namePixels;
        }
    }
    EXPECT_EQ(canvas.CountColour(RGB(255, 255, 255), 0, 0, 750, 185), 750 * 185 - namePixels);
    EXPECT_GT(canvas.CountColour(RGB(0, 128, 0), 0, 185, 750, 210), 100);
}

TEST(EclipticViewPainting, SunLeftOutWhenTheDateHasNoSolarPosition)
{
    EclipticViewMarks marks = SampleMarks();
    marks.places.sunValid = false;
    Canvas canvas(750, 250);
    PaintEclipticMarks(canvas.dc, marks);
    EXPECT_EQ(canvas.CountColour(RGB(252, 210, 67), 0, 0, 750, 250), 0);
}

TEST(MonthlySkyCharts, EachMonthHasItsChart)
{
    MainWindow();
    for (int month = 1; month <= 12; ++month) {
        Canvas canvas(600, 600);
        EXPECT_TRUE(PaintMonthlySkyChart(MainWindow(), canvas.dc, month, 44, 32)) << month;
        // The chart covers (44, 32) to (569, 557): no longer white there.
        EXPECT_LT(canvas.CountColour(RGB(255, 255, 255), 44, 32, 569, 557), 525 * 525 / 2) << month;
        EXPECT_EQ(canvas.At(20, 20), RGB(255, 255, 255));
    }
    Canvas canvas(600, 600);
    EXPECT_FALSE(PaintMonthlySkyChart(MainWindow(), canvas.dc, 0, 44, 32));
    EXPECT_FALSE(PaintMonthlySkyChart(MainWindow(), canvas.dc, 13, 44, 32));
    EXPECT_EQ(canvas.CountColour(RGB(255, 255, 255), 0, 0, 600, 600), 600 * 600);
}

TEST(EclipticViewDialog, OpensOnTodayWithTheMarkedChart)
{
    HWND main = MainWindow();
    TakeMessageBoxes();
    SendMessageA(main, WM_COMMAND, IDM_DIALOGS_ECLIPTIC_VIEW, 0);
    Pump(100);
    HWND view = Windows().hEclipticProjection;
    EXPECT_TRUE(IsViewOpen(View::Ecliptic));
    EXPECT_TRUE(IsWindowVisible(view));
    EXPECT_EQ(ControlText(view, IDC_ECLIPTIC_YEAR), "2026");
    EXPECT_EQ(ControlText(view, IDC_ECLIPTIC_DAY), "4");
    EXPECT_EQ(ComboSelection(view, IDC_ECLIPTIC_MONTH_LIST), 6);
    HBITMAP chart =
        reinterpret_cast<HBITMAP>(SendDlgItemMessageA(view, IDC_ECLIPTIC_CHART, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(chart, nullptr);
    // The Sun of 4 July 2026 is marked in the picture the control shows.
    EclipticViewPlaces places;
    ComputeEclipticViewPlaces({2026, 7, 4}, &places);
    ASSERT_TRUE(places.sunValid);
    EXPECT_EQ(ScaledChartPixel(view, chart, EclipticChartX(places.sunRA) + 5, EclipticChartY(places.sunDec) + 5),
              RGB(252, 210, 67));
    SaveScreenshot(view, "ecliptic-view");
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST(EclipticViewDialog, GoChecksTheDayAfterPainting)
{
    MainWindow();
    HWND view = Windows().hEclipticProjection;
    SendMessageA(MainWindow(), WM_COMMAND, IDM_DIALOGS_ECLIPTIC_VIEW, 0);
    TakeMessageBoxes();
    SelectCombo(view, IDC_ECLIPTIC_MONTH_LIST, 1);  // February
    SetDlgItemTextA(view, IDC_ECLIPTIC_DAY, "30");
    Command(view, IDC_ECLIPTIC_GO);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    EXPECT_TRUE(HasBox(boxes, "Invalid Number of Days in Month", "Notice"));
    EXPECT_EQ(ControlText(view, IDC_ECLIPTIC_DAY), "4");

    SetDlgItemTextA(view, IDC_ECLIPTIC_DAY, "0");
    Command(view, IDC_ECLIPTIC_GO);
    EXPECT_FALSE(HasBox(TakeMessageBoxes(), "Invalid Number of Days in Month", "Notice"));
    EXPECT_EQ(ControlText(view, IDC_ECLIPTIC_DAY), "4");
    SelectCombo(view, IDC_ECLIPTIC_MONTH_LIST, 6);
}

// After an impossible day is put right the chart shows the corrected date: the Sun of 4 February,
// not the date drawn before.
TEST(EclipticViewDialog, CorrectedDateIsDrawn)
{
    HWND view = Windows().hEclipticProjection;
    SendMessageA(MainWindow(), WM_COMMAND, IDM_DIALOGS_ECLIPTIC_VIEW, 0);
    TakeMessageBoxes();
    ASSERT_EQ(Sky().Ecliptic_View_Sun_Flag, 1);
    SelectCombo(view, IDC_ECLIPTIC_MONTH_LIST, 1);  // February
    SetDlgItemTextA(view, IDC_ECLIPTIC_DAY, "30");
    Command(view, IDC_ECLIPTIC_GO);
    TakeMessageBoxes();
    ASSERT_EQ(ControlText(view, IDC_ECLIPTIC_DAY), "4");
    EclipticViewPlaces places;
    ComputeEclipticViewPlaces({2026, 2, 4}, &places);
    ASSERT_TRUE(places.sunValid);
    HBITMAP chart =
        reinterpret_cast<HBITMAP>(SendDlgItemMessageA(view, IDC_ECLIPTIC_CHART, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(ScaledChartPixel(view, chart, EclipticChartX(places.sunRA) + 5, EclipticChartY(places.sunDec) + 5),
              RGB(252, 210, 67));
    SelectCombo(view, IDC_ECLIPTIC_MONTH_LIST, 6);
}

TEST(EclipticViewDialog, OptionsToggleHelpAndOk)
{
    HWND view = Windows().hEclipticProjection;
    SendMessageA(MainWindow(), WM_COMMAND, IDM_DIALOGS_ECLIPTIC_VIEW, 0);
    TakeMessageBoxes();
    const int sun = Sky().Ecliptic_View_Sun_Flag;
    Command(view, IDC_ECLIPTIC_SUN);
    EXPECT_EQ(Sky().Ecliptic_View_Sun_Flag, sun == 0 ? 1 : 0);
    Command(view, IDC_ECLIPTIC_SUN);
    EXPECT_EQ(Sky().Ecliptic_View_Sun_Flag, sun);

    Command(view, IDC_ECLIPTIC_HELP);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ecliptic View Help");
    EXPECT_EQ(boxes[0].text.rfind("Select the year, month and day", 0), 0u);

    Command(view, IDC_ECLIPTIC_OK);
    EXPECT_FALSE(IsViewOpen(View::Ecliptic));
    EXPECT_FALSE(IsWindowVisible(view));
    EXPECT_EQ(SendDlgItemMessageA(view, IDC_ECLIPTIC_CHART, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

TEST(EquatorViewDialog, OpensFromIllustrationsAndShowsAStar)
{
    HWND main = MainWindow();
    SendMessageA(main, WM_COMMAND, IDM_HELP_ILLUSTRATIONS, 0);
    Pump(100);
    ASSERT_NE(Windows().hIllustrations, nullptr);
    TakeMessageBoxes();
    Command(Windows().hIllustrations, IDC_ILLUSTRATIONS_EQUATORIAL_VIEW);
    Pump(100);
    HWND view = Windows().hSkyView;
    EXPECT_TRUE(IsViewOpen(View::Sky));
    EXPECT_FALSE(IsViewOpen(View::Ecliptic));
    EXPECT_TRUE(IsWindowVisible(view));
    EXPECT_EQ(SkyPages().skyViewMonthIndex, 6);
    EXPECT_EQ(ComboSelection(view, IDC_EQ_VIEW_MONTH_LIST), 6);
    EXPECT_EQ(ComboSelection(view, IDC_EQ_VIEW_STAR_LIST), 0);
    EXPECT_EQ(Sky().StarName, "Cancel");
    EXPECT_EQ(SkyPages().SkyViewYear, 2026);
    EXPECT_EQ(SkyPages().SkyViewDay, 4);
    SaveScreenshot(view, "ecliptic-equator-view");

    Command(view, IDC_EQ_VIEW_COORDINATES);  // no star chosen: nothing to show
    EXPECT_TRUE(TakeMessageBoxes().empty());
    SelectCombo(view, IDC_EQ_VIEW_STAR_LIST, 37);
    EXPECT_EQ(Sky().StarName, "Spica");
    EXPECT_EQ(Sky().RAStar, 13.417);
    EXPECT_EQ(Sky().DecStar, -11.15);
    Command(view, IDC_EQ_VIEW_COORDINATES);
    std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Equatorial Coordinates");
    EXPECT_EQ(boxes[0].text, "Name: Spica\n\r\n\rConstellation: Virgo\n\r\n\rRA: 13h 25m 11s\n\r\n\r"
                             "Dec: -11° 09' 40''\n\r\n\rDistance: 250 ly");
    SelectCombo(view, IDC_EQ_VIEW_STAR_LIST, 38);
    Command(view, IDC_EQ_VIEW_COORDINATES);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    SelectCombo(view, IDC_EQ_VIEW_MONTH_LIST, 0);
    EXPECT_EQ(SkyPages().skyViewMonthIndex, 0);
    // Opened on the 31st, a shorter month chosen: its chart, the day kept in it, no notice.
    SetSkyViewDate(31, 2026);
    SelectCombo(view, IDC_EQ_VIEW_MONTH_LIST, 1);
    EXPECT_EQ(SkyPages().skyViewMonthIndex, 1);
    EXPECT_EQ(SkyPages().SkyViewDay, 28);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    Command(view, IDC_EQ_VIEW_HELP);
    boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ecliptic - Equatorial View");
    EXPECT_EQ(boxes[0].text.rfind("This Ecliptic and Equatorial view shows", 0), 0u);
    const std::string ending = "tilt of 23°" "26' to the plane of the Ecliptic.";
    EXPECT_EQ(boxes[0].text.substr(boxes[0].text.size() - ending.size()), ending);

    Command(view, IDC_EQ_VIEW_OK);
    EXPECT_FALSE(IsViewOpen(View::Sky));
    EXPECT_FALSE(IsWindowVisible(view));
}

TEST(EquatorViewDialog, RepeatedPaintingsHoldNoGdiObjects)
{
    MainWindow();
    SetSkyViewMonthIndex(7);  // August, the 24-bit chart
    Sky_View(Windows().hSkyView, nullptr);
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int k = 0; k < 20; ++k)
        Sky_View(Windows().hSkyView, nullptr);
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
    ShowWindow(Windows().hSkyView, SW_HIDE);
    CloseView(View::Sky);
}

// ---- The main window's Sky View ----------------------------------------------------------------

namespace {


// Greenwich mean sidereal time (IAU 1982 expression) in hours for a UT Julian day.
double MeanSiderealHours(double jd)
{
    const double d = jd - 2451545.0;
    const double t = d / 36525;
    const double deg = 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000;
    return std::fmod(std::fmod(deg, 360) + 360, 360) / 15;
}

// The chart of a 1100 x 900 main window: R = 900 / 2 - 68 = 382, centre (550, 390), the pole R / 2
// above it. Right ascension gst straight below the pole, east (greater right ascension) on the left.
struct ChartPlace {
    double x, y;
};
ChartPlace Place(double gstHours, double raHours, double decDegrees)
{
    const double R = 382, angle = (raHours - gstHours) * 15 * kPi / 180, r = R - decDegrees * R / 90;
    return {550 - r * std::sin(angle), (390 - R / 2) + r * std::cos(angle)};
}

class SkyViewFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = MainWindow();
        ShowWindow(window_, SW_SHOW);
        SetWindowPos(window_, HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
        SendMessageA(window_, WM_COMMAND, IDM_ORBITS_SKY_VIEW, 0);
        Pump(50);
        RECT frame;
        GetWindowRect(window_, &frame);
        SetMainWindowSize(frame.right - frame.left, frame.bottom - frame.top);
    }
    void TearDown() override
    {
        SendMessageA(window_, WM_COMMAND, IDM_ORBITS_PLANETS, 0);
        Pump(50);
    }
    // One Sky View frame for the date at hour:minute (the scroll bar set to match) into the canvas.
    void Frame(Canvas& canvas, int year, int month, int day, int hour, int minute)
    {
        SetSimulationDate({year, month, day}); // the clock draws it
        SetSkyViewTime(hour, minute);
        SetScrollPos(window_, SB_HORZ, hour * 60 + minute, FALSE);
        Draw_Sky_View(window_, canvas.dc);
    }
    // The chart a frame for the date at hour:minute draws in the main window as it is measured.
    SkyViewChart ChartOf(int year, int month, int day, int hour, int minute) const
    {
        return SkyViewChartFor({year, month, day}, {hour, minute, 0},
                               SkyViewGeometryFor(MainWindowFrame().win_width, MainWindowFrame().win_height));
    }
    HWND window_ = nullptr;
};

bool Near(const Canvas& canvas, ChartPlace p, COLORREF colour, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (canvas.At(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy) == colour)
                return true;
    return false;
}

// The body's name is written in green within about six lines of its place, inside the disc, and
// covers no other name of the frame.
void ExpectNameNearAndApart(const Canvas& canvas, const SkyViewGeometry& g, const char* name, const ChartPlace& body)
{
    const std::vector<SkyViewName>& names = SkyViewFrameNames();
    const SkyViewName* found = nullptr;
    for (const SkyViewName& n : names)
        if (n.text == name)
            found = &n;
    ASSERT_NE(found, nullptr) << name;
    const TextBox& b = found->box;
    EXPECT_LT(std::fabs((b.left + b.right) / 2.0 - body.x), 90) << name;
    EXPECT_LT(std::fabs((b.top + b.bottom) / 2.0 - body.y), 90) << name;
    EXPECT_GT(canvas.CountColour(RGB(0, 255, 0), b.left, b.top, b.right, b.bottom), 10) << name;
    const double r = g.radius, cx = g.xCentre, cy = g.yCentre;
    for (double x : {double(b.left), double(b.right)})
        for (double y : {double(b.top), double(b.bottom)})
            EXPECT_LE(std::hypot(x - cx, y - cy), r) << name;
    for (const SkyViewName& other : names) {
        if (&other != found) {
            EXPECT_FALSE(Overlap(b, other.box)) << name << " over " << other.text;
        }
    }
}

}  // namespace

// 1987 April 10, 0 h UT: mean sidereal time 13 h 10 m 46.3668 s (the textbook's example). Spica
// (13 h 25 m 11.6 s, -11 09' 41") and Arcturus (14 h 15 m 39.7 s, +19 10' 57") stand near the
// meridian, below the pole; their dots are white.
// The time bar at the top of an hour (18 h 60 m, 5 h 60 m as the bar sets them) draws the frame of
// the whole hour (19 h 0 m, 6 h 0 m), its clock text included, pixel for pixel: the text reads
// "Hours = 19 Minutes = 0", never "Minutes = 60", and the sky is that of the time it shows. The
// bar's end (24 h 60 m) draws the next day's 1 h 0 m.
TEST_F(SkyViewFrames, TheTopOfAnHourIsDrawnAsTheWholeHour)
{
    const struct {
        CalendarDate barDate;
        int hour, minute;
        CalendarDate shownDate;
        int shownHour;
    } cases[] = {{{2035, 10, 20}, 18, 60, {2035, 10, 20}, 19}, {{2035, 10, 20}, 5, 60, {2035, 10, 20}, 6},
                 {{2035, 10, 20}, 24, 60, {2035, 10, 21}, 1}};
    for (const auto& c : cases) {
        Canvas bar(1060, 820), whole(1060, 820);
        Frame(whole, c.shownDate.year, c.shownDate.month, c.shownDate.day, c.shownHour, 0);
        Frame(bar, c.barDate.year, c.barDate.month, c.barDate.day, c.hour, c.minute);
        Frame(bar, c.barDate.year, c.barDate.month, c.barDate.day, c.hour, c.minute);
        Frame(whole, c.shownDate.year, c.shownDate.month, c.shownDate.day, c.shownHour, 0);
        GdiFlush();
        int differing = 0;
        for (int y = 0; y < bar.height; ++y)
            for (int x = 0; x < bar.width; ++x)
                differing += bar.At(x, y) != whole.At(x, y);
        // The next day's frame carries its "(+1d)" beside the minutes; the rest is the same.
        if (c.barDate.day == c.shownDate.day)
            EXPECT_EQ(differing, 0) << c.hour << " h " << c.minute << " m";
        else
            EXPECT_LT(differing, 400) << c.hour << " h " << c.minute << " m";
    }
}

// The caption names the instant the chart and its clock show. After clicking along the time bar
// past midnight the clock read "Hours = 0 Minutes = 45 (+1d)" and the chart was drawn for July 5,
// 00:45, while the caption said "July 4, 2026  (0 hrs) UT".
TEST_F(SkyViewFrames, TheCaptionNamesTheInstantOfTheChartAndItsClock)
{
    SetSimulationDate({2026, 7, 4});
    const struct {
        int hour, minute;
        const char *clockHours, *clockMinutes, *caption;
    } cases[] = {
        {24, 45, "0", "45 (+1d)", "July 5, 2026  (0 hrs 45 min) UT"},
        {0, 0, "0", "0", "July 4, 2026  (0 hrs) UT"},
        {18, 60, "19", "0", "July 4, 2026  (19 hrs) UT"},
    };
    for (const auto& c : cases) {
        SetSkyViewTime(c.hour, c.minute);
        Draw_Screens(window_, nullptr);
        const SkyViewClockTexts clock = SkyViewClockTextsOf(SkyViewFrameChart());
        EXPECT_EQ(clock.hours, c.clockHours);
        EXPECT_EQ(clock.minutes, c.clockMinutes);
        int captions = 0;
        for (const ViewText& text : LastFrameTexts())
            if (text.text.find(" UT") != std::string::npos) {
                EXPECT_EQ(text.text, c.caption);
                ++captions;
            }
        EXPECT_EQ(captions, 1) << c.caption;
        if (c.hour == 24)
            SaveClientShot(CaptureClient(window_), "sky-view-2026-07-04-at-24h45");
    }
    SetSkyViewTime(0, 0);
}

TEST_F(SkyViewFrames, StarsOfTheChartWhereTheirPlacesPutThem)
{
    ASSERT_EQ(MainWindowFrame().win_width, 1100);
    ASSERT_EQ(MainWindowFrame().win_height, 900);
    Canvas canvas(1060, 820);
    Frame(canvas, 1987, 4, 10, 0, 0);
    const SkyViewChart chart = ChartOf(1987, 4, 10, 0, 0);
    const SkyViewGeometry& g = chart.geometry;
    // Ex. 12.a's mean sidereal time (shared/data/astro/sidereal-coordinates-rise-set.md).
    EXPECT_NEAR(chart.siderealHours, 13 + 10 / 60.0 + 46.3668 / 3600, 0.01 / 3600);
    EXPECT_EQ(g.radius, 382);
    const double gst = 13 + 10 / 60.0 + 46.3668 / 3600;
    const ChartPlace spica = Place(gst, 13 + 25 / 60.0 + 11.6 / 3600, -(11 + 9 / 60.0 + 41 / 3600.0));
    const ChartPlace arcturus = Place(gst, 14 + 15 / 60.0 + 39.7 / 3600, 19 + 10 / 60.0 + 57 / 3600.0);
    EXPECT_TRUE(Near(canvas, spica, RGB(255, 255, 255), 1)) << spica.x << ", " << spica.y;
    EXPECT_TRUE(Near(canvas, arcturus, RGB(255, 255, 255), 1)) << arcturus.x << ", " << arcturus.y;
    // The disc is night-coloured at 0 h; outside it the mask leaves the background.
    EXPECT_GT(canvas.CountColour(RGB(40, 40, 40), 450, 600, 650, 700), 200 * 100 / 2);
    EXPECT_EQ(canvas.At(20, 20), RGB(0, 0, 80));
    // The compass: "N" at the top of the disc in yellow.
    EXPECT_GT(canvas.CountColour(RGB(250, 250, 0), 540, 390 - 382, 565, 390 - 382 + 20), 5);
    // Every name of the chart inside the disc, none over another.
    const std::vector<SkyViewName>& names = SkyViewFrameNames();
    ASSERT_GT(names.size(), 50u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const TextBox& b = names[i].box;
        for (double x : {double(b.left), double(b.right)})
            for (double y : {double(b.top), double(b.bottom)})
                EXPECT_LE(std::hypot(x - g.xCentre, y - g.yCentre), g.radius) << names[i].text;
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(Overlap(b, names[j].box)) << names[i].text << " over " << names[j].text;
    }
}

// The Moon on 1992 April 12, 0 h (apparent 134.688469, +13.768367 at 0 h TD, the textbook's example),
// waxing gibbous: a dark disc brightened right of its centre by light lines.
TEST_F(SkyViewFrames, TheMoonWhereItsPlacePutsIt)
{
    Canvas canvas(1060, 820);
    Frame(canvas, 1992, 4, 12, 0, 0);
    const ChartPlace moon = Place(MeanSiderealHours(2448724.5), 134.688469 / 15, 13.768367);
    // The mean sidereal time of JD 2448724.5 (1992 April 12, 0 h UT) from the layer checked by Ex. 12.a.
    const SkyViewChart chart = ChartOf(1992, 4, 12, 0, 0);
    EXPECT_NEAR(chart.siderealHours, MeanSiderealHours(2448724.5), 1e-6);
    EXPECT_EQ(canvas.At(static_cast<int>(moon.x), static_cast<int>(moon.y)), RGB(220, 220, 220));
    EXPECT_EQ(canvas.At(static_cast<int>(moon.x) + 3, static_cast<int>(moon.y)), RGB(220, 220, 220));
    EXPECT_EQ(canvas.At(static_cast<int>(moon.x) - 5, static_cast<int>(moon.y)), RGB(0, 0, 0));
    ExpectNameNearAndApart(canvas, chart.geometry, "Moon", moon);
}

// Jupiter on 1992 December 16 (geocentric longitude 191.804470, latitude 1.241482, obliquity
// 23.4402, the textbook's satellite example), at 7 h UT when it stands below the pole.
TEST_F(SkyViewFrames, JupiterWhereItsPlacePutsIt)
{
    const double eps = 23.4402 * kPi / 180, lambda = 191.804470 * kPi / 180, beta = 1.241482 * kPi / 180;
    double ra = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(lambda));
    ra = std::fmod(ra * 180 / kPi + 360, 360) / 15;
    const double dec =
        std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda)) * 180 / kPi;
    Canvas canvas(1060, 820);
    Frame(canvas, 1992, 12, 16, 7, 0);
    const ChartPlace jupiter = Place(MeanSiderealHours(2448972.5 + 7 / 24.0), ra, dec);
    EXPECT_EQ(canvas.At(static_cast<int>(jupiter.x), static_cast<int>(jupiter.y)), PlanetColour(Planet::Jupiter))
        << jupiter.x << ", " << jupiter.y;
    EXPECT_TRUE(Near(canvas, jupiter, PlanetColour(Planet::Jupiter), 2));
    ExpectNameNearAndApart(canvas, ChartOf(1992, 12, 16, 7, 0).geometry, "Jupiter", jupiter);
    // With Jupiter deselected it is neither drawn nor named.
    SetPlanetShown(Planet::Jupiter, 0);
    Canvas without(1060, 820);
    Frame(without, 1992, 12, 16, 7, 0);
    SetPlanetShown(Planet::Jupiter, 1);
    EXPECT_FALSE(Near(without, jupiter, PlanetColour(Planet::Jupiter), 2));
}

TEST_F(SkyViewFrames, ScrollBarSetsTheHourAndDaylightTintsTheDisc)
{
    // The bar starts at 0 h: a page step moves it to 20 minutes, whatever the orrery's rotation was.
    SetRotationPosition(180);
    SendMessageA(window_, WM_COMMAND, IDM_ORBITS_SKY_VIEW, 0);
    SendMessageA(window_, WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_EQ(GetScrollPos(window_, SB_HORZ), 20);
    // The frame that step painted measured the window in the 96-DPI pixels the frame is laid out
    // in; the canvas takes the frame's layout unscaled.
    MeasureMainWindow(window_);
    const int H = MainWindowFrame().win_height;
    const SkyViewGeometry g = SkyViewGeometryFor(MainWindowFrame().win_width, H);
    Canvas canvas(1060, 820);
    Frame(canvas, 2026, 3, 20, 0, 0);
    // The bar dragged to 12 h 1 m: its command sets the time of day the frame shows.
    SendMessageA(window_, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 721), 0);
    EXPECT_EQ(GetScrollPos(window_, SB_HORZ), 721);
    Draw_Sky_View(window_, canvas.dc);
    EXPECT_EQ(Sky().HOUR, 12);
    EXPECT_EQ(Sky().MINUTE, 1);
    Draw_Sky_View(window_, canvas.dc);
    EXPECT_EQ(ChartOf(2026, 3, 20, Sky().HOUR, Sky().MINUTE).wholeHour, 12);
    // Day in March at noon: the disc's lower part (at 1100 x 900: x 450-650, y 600-700).
    const int x0 = static_cast<int>(g.xCentre - 0.26 * g.radius), x1 = static_cast<int>(g.xCentre + 0.26 * g.radius);
    const int y0 = static_cast<int>(g.yCentre + 0.55 * g.radius), y1 = static_cast<int>(g.yCentre + 0.81 * g.radius);
    EXPECT_GT(canvas.CountColour(RGB(80, 80, 150), x0, y0, x1, y1), (x1 - x0) * (y1 - y0) / 2);
    // "Hours = 12" below the chart (at 1100 x 900: at H - 131).
    EXPECT_GT(canvas.CountColour(RGB(230, 230, 230), 30, g.yEnd, 240, H - 110), 40);
    // Painting only reads the time: the bar moved to 20 h without its command leaves it at 12 h 1 m.
    SetScrollPos(window_, SB_HORZ, 1200, FALSE);
    Draw_Sky_View(window_, canvas.dc);
    EXPECT_EQ(Sky().HOUR, 12);
    EXPECT_EQ(Sky().MINUTE, 1);
}

namespace {

// 1 Ceres, osculating elements at JD 2460600.5 (2024 October 17).
const char kCeresElements[] =
    "Orbital Elements\r\n"
    "Minor Planet: 1 Ceres\r\n"
    "Eccentricity (e) =  0.0791838\r\n"
    "Semi-major axis (a) (units au) =  2.7666200\r\n"
    "Inclination (i) (units deg.) =  10.58791\r\n"
    "Long of ascending node (node) (units deg.) =  80.25408\r\n"
    "Arg of perihelion (peri) (units deg.) =  73.28567\r\n"
    "Mean anomaly at epoch (M) (units deg.) =  145.84924\r\n"
    "Mean daily motion (n) (units deg./day) =  0.21418044\r\n"
    "Epoch (tx) (Julian Day) =  2460600.5\r\n"
    "Perihelion date (tp) (Julian Day) =  2459919.53567\r\n"
    "Period =  4.60185 years\r\n"
    "Last Observation Date Used =  2024-10-17\r\n";

std::string g_elementsPath;

BOOL AnswerWithElements(OPENFILENAMEW* dialog, bool)
{
    return AnswerWith(dialog, g_elementsPath);
}

}  // namespace

// Ceres opened from its elements file: on 2025 January 25 (0 h) it stands at 21.51265 h,
// -22.21726 (reference ephemeris, astrometric J2000). At 13 h UT that part of the sky is below the
// pole; the minor planet is drawn magenta with its name, and no longer once the file is cleared.
// Ceres's file opened by File > Open (the file chooser answered with it).
void OpenCeresElements(HWND window)
{
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    g_elementsPath = std::string(dir) + "caelvex_sky_ceres.dat";
    FILE* file = std::fopen(g_elementsPath.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(kCeresElements, file);
    std::fclose(file);
    SetSystemFileDialog(AnswerWithElements);
    SendMessageA(window, WM_COMMAND, IDM_FILE_OPEN, 0);
    SetSystemFileDialog(nullptr);
    ShowWindow(Windows().hTextEditor, SW_HIDE);
    ASSERT_TRUE(MinorPlanetDrawn(MinorPlanetState()));
}

// Ceres on 2025 January 25 at 13 h UT on the chart, from the reference place above.
ChartPlace CeresOnTheChart()
{
    return Place(MeanSiderealHours(2460700.5 + 13 / 24.0), 21.51264816, -22.2172593);
}

// Every number the loaded minor planet's record keeps, in one list: its origin, its file's
// numbers and its perihelion date.
std::vector<double> NumbersOf(const LoadedMinorPlanet& state)
{
    const OrbitalElementsFile& f = state.file;
    std::vector<double> numbers = {double(state.origin), f.e, f.a, f.i, f.node, f.peri, f.M, f.n, f.epochJd,
                                   f.perihelionJd, f.periodYears};
    if (state.perihelion)
        numbers.insert(numbers.end(), {double(state.perihelion->year), double(state.perihelion->month),
                                       state.perihelion->day});
    return numbers;
}

TEST_F(SkyViewFrames, LoadedMinorPlanetWhereItsPlacePutsIt)
{
    OpenCeresElements(window_);

    Canvas canvas(1060, 820);
    Frame(canvas, 2025, 1, 25, 13, 0);
    const ChartPlace ceres = CeresOnTheChart();
    EXPECT_TRUE(Near(canvas, ceres, RGB(220, 0, 220), 1)) << ceres.x << ", " << ceres.y;
    EXPECT_GT(canvas.CountColour(RGB(0, 255, 0), static_cast<int>(ceres.x) + 8, static_cast<int>(ceres.y) - 5,
                                 static_cast<int>(ceres.x) + 90, static_cast<int>(ceres.y) + 10),
              10);  // its name

    SendMessageA(window_, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    std::remove(g_elementsPath.c_str());
    Canvas cleared(1060, 820);
    Frame(cleared, 2025, 1, 25, 13, 0);
    EXPECT_FALSE(Near(cleared, ceres, RGB(220, 0, 220), 2));
    TakeMessageBoxes();
}

// Painting the Sky View only reads the loaded minor planet: after two frames its orbits and its
// working element set are as opening the file left them, and
// the second frame is the first one again, with Ceres at its reference place.
TEST_F(SkyViewFrames, PaintingLeavesTheLoadedMinorPlanetAsItWas)
{
    OpenCeresElements(window_);
    const LoadedMinorPlanet opened = MinorPlanetState();

    Canvas first(1060, 820), second(1060, 820);
    Frame(first, 2025, 1, 25, 13, 0); // the date and the clock set by their verbs, then painted
    Draw_Sky_View(window_, second.dc);
    EXPECT_EQ(NumbersOf(MinorPlanetState()), NumbersOf(opened));
    EXPECT_EQ(MinorPlanetState().ObjectName, opened.ObjectName);
    EXPECT_STREQ(MinorPlanetState().HeaderName, opened.HeaderName);

    const ChartPlace ceres = CeresOnTheChart();
    EXPECT_TRUE(Near(second, ceres, RGB(220, 0, 220), 1)) << ceres.x << ", " << ceres.y;
    int differing = 0;
    for (int y = 0; y < second.height; ++y)
        for (int x = 0; x < second.width; ++x)
            differing += first.At(x, y) != second.At(x, y);
    EXPECT_EQ(differing, 0);

    SendMessageA(window_, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    std::remove(g_elementsPath.c_str());
    TakeMessageBoxes();
}

TEST_F(SkyViewFrames, TipsBelowTheChart)
{
    Canvas canvas(1060, 820);
    SetViewOption(&OrreryView::tipsShown, 1);
    Frame(canvas, 2026, 7, 4, 0, 0);
    SetViewOption(&OrreryView::tipsShown, 0);
    // Six lines from H - 275 to H - 150, x = 30.
    EXPECT_GT(canvas.CountColour(RGB(200, 200, 200), 30, 900 - 275, 400, 900 - 150 + 12), 300);
    Canvas without(1060, 820);
    Frame(without, 2026, 7, 4, 0, 0);
    EXPECT_LT(without.CountColour(RGB(200, 200, 200), 30, 900 - 275, 120, 900 - 150 + 12), 10);
}

TEST_F(SkyViewFrames, FramesHoldNoGdiObjects)
{
    Canvas canvas(1060, 820);
    Frame(canvas, 2026, 7, 4, 21, 0);
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int k = 0; k < 5; ++k)
        Draw_Sky_View(window_, canvas.dc);
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
}

// The Sky View's record as numbers: its time of day, the chosen star's place and the Ecliptic View's options.
std::vector<double> NumbersOf(const SkyViewState& sky)
{
    return {double(sky.HOUR), double(sky.MINUTE), sky.RAStar, sky.DecStar, double(sky.Ecliptic_View_Sun_Flag),
            double(sky.Ecliptic_View_Moon_Flag), double(sky.Ecliptic_View_Planets_Flag)};
}

// Painting changes no record: with Ceres loaded, the Ecliptic View drawn twice and the Sky View's
// frame drawn twice leave the loaded minor planet and the Sky View's record as the commands left
// them. The Ecliptic View marks Ceres where MinorPlanetOnEclipticChart puts it for the view's date.
TEST_F(SkyViewFrames, PaintingTheViewsTwiceChangesNoRecord)
{
    OpenCeresElements(window_);
    Canvas frame(1060, 820);
    Frame(frame, 2025, 3, 16, 13, 0);
    SendMessageA(window_, WM_COMMAND, IDM_DIALOGS_ECLIPTIC_VIEW, 0);
    Pump(50);
    HWND view = Windows().hEclipticProjection;
    ASSERT_TRUE(IsWindowVisible(view));
    const LoadedMinorPlanet opened = MinorPlanetState();
    const SkyViewState sky = Sky();

    for (int k = 0; k < 2; ++k) {
        DrawEclipticChart();
        EXPECT_EQ(NumbersOf(MinorPlanetState()), NumbersOf(opened)) << "Ecliptic View, painting " << k + 1;
        EXPECT_EQ(NumbersOf(Sky()), NumbersOf(sky)) << "Ecliptic View, painting " << k + 1;
    }
    for (int k = 0; k < 2; ++k) {
        Draw_Sky_View(window_, frame.dc);
        EXPECT_EQ(NumbersOf(MinorPlanetState()), NumbersOf(opened)) << "Sky View, frame " << k + 1;
        EXPECT_EQ(NumbersOf(Sky()), NumbersOf(sky)) << "Sky View, frame " << k + 1;
    }
    EXPECT_EQ(MinorPlanetState().ObjectName, opened.ObjectName);
    EXPECT_EQ(Sky().StarName, sky.StarName);

    const int year = std::atoi(ControlText(view, IDC_ECLIPTIC_YEAR).c_str());
    const int month = ComboSelection(view, IDC_ECLIPTIC_MONTH_LIST) + 1;
    const int day = std::atoi(ControlText(view, IDC_ECLIPTIC_DAY).c_str());
    apc::NumIntElements elements = {};
    EclipticChartPlace place = {};
    ASSERT_TRUE(MinorPlanetElementsToIntegrate(&elements));
    ASSERT_TRUE(MinorPlanetOnEclipticChart(elements, {year, month, day}, &place));
    HBITMAP chart =
        reinterpret_cast<HBITMAP>(SendDlgItemMessageA(view, IDC_ECLIPTIC_CHART, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(ScaledChartPixel(view, chart, place.x + 5, place.y + 5), RGB(91, 91, 255))
        << year << "-" << month << "-" << day << " at " << place.x << ", " << place.y;

    Command(view, IDC_ECLIPTIC_OK);
    SendMessageA(window_, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    std::remove(g_elementsPath.c_str());
    TakeMessageBoxes();
}

namespace {

// A 200 x 30 picture with `draw` writing in it in Arial 12 x 8, white on black; its pixels.
std::vector<COLORREF> PictureOf(const std::function<void(HDC)>& draw)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 30);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    RECT all = {0, 0, 200, 30};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HFONT font = CreateFontA(12, 8, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    HGDIOBJ oldFont = SelectObject(memory, font);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(255, 255, 255));
    draw(memory);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x)
            pixels.push_back(GetPixel(memory, x, y));
    SelectObject(memory, oldFont);
    DeleteObject(font);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

} // namespace

// The Sky View's and the ecliptic chart's labels write a loaded object's name and the chart's own
// names (UTF-8) as their characters: each the same pixels as TextOutW writes the code points
// (U+00E9, U+00E8, U+00B0, Cyrillic), and measured so. The name was written as ANSI bytes
// ("CÃ©rÃ¨s", and "?" for each letter beyond the code page).
TEST(ChartLabelText, NamesAreWrittenAsTheirCharacters)
{
    const struct {
        const char* text;
        const wchar_t* wide;
    } cases[] = {{"1 C\xC3\xA9r\xC3\xA8s", L"1 C\u00E9r\u00E8s"}, {"90°", L"90\u00B0"}, {"Sun", L"Sun"},
                   {"1 Церера", L"1 \u0426\u0435\u0440\u0435\u0440\u0430"}};
    for (const auto& c : cases) {
        TextBox box = {};
        const std::vector<COLORREF> written =
            PictureOf([&](HDC dc) { EXPECT_TRUE(WriteChartLabel(dc, nullptr, 5, 5, c.text, true, &box)); });
        const std::vector<COLORREF> reference = PictureOf(
            [&](HDC dc) { TextOutW(dc, 5, 5, c.wide, static_cast<int>(std::wcslen(c.wide))); });
        EXPECT_EQ(written, reference) << c.text;
        SIZE size = {};
        PictureOf([&](HDC dc) { GetTextExtentPoint32W(dc, c.wide, static_cast<int>(std::wcslen(c.wide)), &size); });
        EXPECT_EQ(box.right - box.left, size.cx) << c.text;
    }
}
