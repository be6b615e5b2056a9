// The main view's painters rendered into off-screen bitmaps: the drawers on their own (the Sun at
// the centre, orbits, marks, the sky ring, the Moon panel) and whole frames of the four views
// painted by Draw_Screens into the running main window; and when the main window paints a frame
// (only when something it shows changed).
#include <gtest/gtest.h>

#include "AnimationClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "MainWindow.h"
#include "MainWindowSize.h"
#include "PlanetMeanElements.h"
#include "Scene.h"
#include "SimulatedInstant.h"
#include "SimulationClock.h"
#include "OrreryView.h"
#include "OrbitDrawers.h"
#include "ResourceIds.h"
#include "ViewPainters.h"
#include "ViewTexts.h"
#include "ScreenScale.h"
#include "caelvex_harness.h"

using namespace harness;

namespace {

// A 32-bit top-down DIB selected into a memory device context, cleared to black.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                                   nullptr, 0);
        old_ = SelectObject(dc, bitmap_);
        RECT all = {0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    ~Canvas()
    {
        SelectObject(dc, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc);
    }
    COLORREF At(int x, int y) const
    {
        GdiFlush();
        const DWORD p = bits_[y * width_ + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    int Count(COLORREF colour, RECT area) const
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (At(x, y) == colour)
                    ++n;
        return n;
    }
    int Count(COLORREF colour) const { return Count(colour, RECT{0, 0, width_, height_}); }

    HDC dc = nullptr;

private:
    int width_, height_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    DWORD* bits_ = nullptr;
};

OrreryDrawerArgs Head(HDC* dc, double scale, double hDrag, double vDrag)
{
    OrreryDrawerArgs head;
    head.hdcTarget = dc;
    head.viewWidth = 800;
    head.viewHeight = 600;
    head.hDrag = hDrag;
    head.vDrag = vDrag;
    head.orbitScale = scale;
    head.displayDay = 21;
    head.displayMonth = 6;
    head.displayYear = 2015;
    return head;
}

const COLORREF kSun = RGB(255, 255, 60);
const COLORREF kPath = RGB(255, 255, 100);

TEST(ViewsDrawers, SunAndReferenceFrameAtTheCentre)
{
    Canvas canvas(800, 600);
    const OrreryDrawerArgs head = Head(&canvas.dc, 100, -330, 60);
    OrbitElementArgs frame;
    double out[3];
    frame.outX = &out[0];
    frame.outY = &out[1];
    frame.outZ = &out[2];
    PlanetX_Orbit(head, frame);
    Show_Sun(head);
    EXPECT_EQ(canvas.At(400, 300), kSun);
    EXPECT_EQ(canvas.At(405, 300), kSun);
    EXPECT_NE(canvas.At(409, 300), kSun);
    // Worked by hand: the reference frame's point lies 1 AU from the Sun towards the equinox.
    EXPECT_NEAR(out[0], 1, 1e-12);
    EXPECT_GT(canvas.Count(RGB(255, 0, 0)), 200);           // line towards the equinox
    EXPECT_GT(canvas.Count(RGB(100, 100, 100), RECT{399, 0, 402, 290}), 250);  // axis above
    EXPECT_GT(canvas.Count(RGB(255, 255, 0)), 20);           // "To First Point of Aries"
    // Earth-Moon-Sun scale: the Sun disc has radius 20.
    Canvas big(800, 600);
    Show_Sun(Head(&big.dc, 350, -330, 60));
    EXPECT_EQ(big.At(418, 300), kSun);
    EXPECT_EQ(big.At(400, 282), kSun);
}

TEST(ViewsDrawers, PlanetOrbitDrawnAsACircleWithItsMarkAndName)
{
    Canvas canvas(800, 600);
    OrreryDrawerArgs head = Head(&canvas.dc, 100, 0, 0);
    head.forward = 1;
    head.orbitSpeed = 1;
    OrbitElementArgs mars;
    double x = 0, y = 0, z = 0;
    mars.outX = &x;
    mars.outY = &y;
    mars.outZ = &z;
    mars.semiMajorAxis = 2;
    mars.epochDay = 21;
    mars.epochMonth = 6;
    mars.epochYear = 2015;  // at perihelion on the displayed date, longitude 0: right of the Sun
    int msg = 1;
    Planet_Orbit(Planet::Mars, head, mars, &msg);
    EXPECT_EQ(canvas.At(400, 100), kPath);  // the circle of radius 200 crosses straight up
    EXPECT_EQ(canvas.At(200, 300), kPath);
    EXPECT_EQ(canvas.At(600, 300), RGB(255, 0, 0));  // the red mark over point 0
    EXPECT_GT(canvas.Count(RGB(250, 120, 0)), 30);   // perihelion and aphelion dots and texts
    EXPECT_GT(canvas.Count(RGB(0, 255, 0), RECT{570, 270, 640, 300}), 10);  // "Mars"
    // Worked by hand: a circle of a = 2 AU at longitude 0 puts Mars 2 AU along x.
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_EQ(msg, 1);
}

// Whether the planet drawer draws a body is the catalogue's orrery column, not whether the body is
// seen from the Earth: every body of the column's planet drawer gets its mark in its own colour at
// its place (a circle of 2 AU at longitude 0 lies 200 pixels right of the Sun at scale 100, as
// worked by hand in the test above), and the Earth, which has its own drawer, gets nothing from it.
TEST(ViewsDrawers, ThePlanetDrawerDrawsTheBodiesTheCatalogueGivesIt)
{
    int drawn = 0;
    for (Planet planet : kPlanets) {
        Canvas canvas(800, 600);
        OrbitElementArgs orbit;
        double x = 0, y = 0, z = 0;
        orbit.outX = &x;
        orbit.outY = &y;
        orbit.outZ = &z;
        orbit.semiMajorAxis = 2;
        orbit.epochDay = 21;
        orbit.epochMonth = 6;
        orbit.epochYear = 2015;
        orbit.showOrbit = 0;  // the mark alone
        Planet_Orbit(planet, Head(&canvas.dc, 100, 0, 0), orbit, nullptr);
        const BodyColour c = PlanetRowOf(planet).colour;
        const COLORREF colour = RGB(c.red, c.green, c.blue);
        const char* name = PlanetRowOf(planet).name;
        if (PlanetRowOf(planet).orrery == OrreryDrawer::Planet) {
            ++drawn;
            EXPECT_EQ(canvas.At(600, 300), colour) << name;
        } else {
            EXPECT_EQ(canvas.Count(colour), 0) << name;
            EXPECT_EQ(canvas.At(600, 300), RGB(0, 0, 0)) << name;
        }
    }
    EXPECT_EQ(drawn, kPlanetCount - 1);  // all but the Earth
}

// A planet's mark is a dot at its own place: no line from the window's corner in the first frame,
// nor from the mark of a frame drawn before in another view (here, the orrery turned by 90 degrees).
TEST(ViewsDrawers, PlanetMarkIsADotAtItsOwnPlace)
{
    OrbitElementArgs mars;
    double x = 0, y = 0, z = 0;
    mars.outX = &x;
    mars.outY = &y;
    mars.outZ = &z;
    mars.semiMajorAxis = 2;
    mars.epochDay = 21;
    mars.epochMonth = 6;
    mars.epochYear = 2015;
    mars.showOrbit = 0;  // the mark alone
    const double turns[] = {0, 90};
    for (double hDrag : turns) {
        Canvas canvas(800, 600);
        Planet_Orbit(Planet::Mars, Head(&canvas.dc, 100, hDrag, 0), mars, nullptr);
        // Every red pixel within the box of a 7-pixel dot.
        RECT box = {800, 600, -1, -1};
        int red = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (canvas.At(x, y) == RGB(255, 0, 0)) {
                    ++red;
                    box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
                               std::max<LONG>(box.bottom, y)};
                }
        EXPECT_GT(red, 20) << "turned " << hDrag;
        EXPECT_LE(box.right - box.left, 8) << "turned " << hDrag;
        EXPECT_LE(box.bottom - box.top, 8) << "turned " << hDrag;
        int onDiagonal = 0;
        for (int k = 0; k < 300; ++k)
            onDiagonal += canvas.At(k, k) != RGB(0, 0, 0);
        EXPECT_EQ(onDiagonal, 0) << "turned " << hDrag;
    }
}

TEST(ViewsDrawers, ApparentSunViewHasTheSkyRingAndALargerSun)
{
    Canvas canvas(1000, 900);
    OrreryDrawerArgs head = Head(&canvas.dc, 310, -330, 60);
    head.viewWidth = 1000;
    head.viewHeight = 900;
    OrbitElementArgs earth;
    earth.eccentricity = 0.0167;
    earth.semiMajorAxis = 1;
    earth.meanLongitude = 100.46;
    earth.perihelionLongitude = 102.94;
    double ex = 0, ey = 0;
    int msg = 1;
    Earth_Orbit(head, earth, &ex, &ey, &msg);
    EXPECT_EQ(canvas.At(500, 450), kSun);
    EXPECT_EQ(canvas.At(513, 450), kSun);  // radius 15
    EXPECT_GT(canvas.Count(RGB(50, 100, 200)), 800);      // the ring, 2.5 times the orbit
    EXPECT_GT(canvas.Count(RGB(255, 255, 255)), 80);      // the zodiac stars
    EXPECT_GT(canvas.Count(RGB(0, 255, 0)), 100);         // hour circles, labels, name
    EXPECT_GT(canvas.Count(RGB(91, 208, 216)), 50);       // the Earth's 12-pixel mark
    // Worked by hand: a = 1 AU at 150 pixels per AU, the view tilted to half height.
    EXPECT_NEAR(std::hypot(ex - 500, (ey - 450) / 0.5), 150, 6);  // orbit at scale 150
}

TEST(ViewsDrawers, MoonOrbitAroundTheEarthWithItsPanel)
{
    Canvas canvas(1000, 800);
    OrreryDrawerArgs head = Head(&canvas.dc, 350, -330, 60);
    head.viewWidth = 1000;
    head.viewHeight = 800;
    OrbitElementArgs moon;
    moon.eccentricity = 0.0549;
    moon.semiMajorAxis = 0.15;
    moon.ascendingNode = 125.1228;
    moon.inclination = 5.1454;
    moon.epochMonth = 1;
    moon.epochDay = 1.5;
    moon.epochYear = 2000;
    Moon_Orbit(head, moon, 700, 300, 318.0634, 115.3654);
    const int pathPixels = canvas.Count(RGB(179, 166, 230)) + canvas.Count(RGB(140, 120, 20));
    EXPECT_GT(pathPixels, 150);                         // the orbit, radius about 52 pixels
    EXPECT_GT(canvas.Count(RGB(91, 208, 216)), 0);      // the Earth's colour just above the Earth
    EXPECT_GT(canvas.Count(RGB(175, 180, 170)), 10);    // the Moon
    EXPECT_GT(canvas.Count(RGB(0, 255, 0), RECT{0, 50, 300, 150}), 100);  // the panel's texts
}

TEST(ViewsDrawers, MinorPlanetWithItsNameAndTheEarthsSolsticeMessage)
{
    Canvas canvas(800, 600);
    OrreryDrawerArgs head = Head(&canvas.dc, 100, 0, 0);
    OrbitElementArgs ceres;
    ceres.eccentricity = 0.0785;
    ceres.semiMajorAxis = 2.7658;
    ceres.perihelionLongitude = 0;
    ceres.meanLongitude = 0;
    ceres.epochDay = 21;
    ceres.epochMonth = 6;
    ceres.epochYear = 2015;  // at perihelion (2.55 AU, right of the Sun) on the displayed date
    int msg = 1;
    Asteroid_Orbit(head, ceres, &msg, " Ceres");
    EXPECT_EQ(canvas.At(655, 300), RGB(255, 255, 255));  // the white mark
    EXPECT_GT(canvas.Count(RGB(255, 120, 120), RECT{630, 275, 700, 300}), 10);  // the name
    EXPECT_GT(canvas.Count(RGB(0, 200, 200)), 300);  // the path above the ecliptic (i = 0)
    EXPECT_EQ(msg, 1);
    // 2015 June 21 is the June solstice's UT date: "Earth at Summer Solstice" on the next line.
    OrbitElementArgs earth;
    earth.eccentricity = 0.0167;
    Earth_Orbit(head, earth, nullptr, nullptr, &msg);
    EXPECT_EQ(msg, 2);
    EXPECT_GT(canvas.Count(RGB(0, 255, 0), RECT{10, 40, 200, 54}), 30);
}

// ---- Whole frames of the main window ---------------------------------------------------------

// Copies the main window's client area into a canvas after one painted frame.
void PaintFrameInto(Canvas& canvas, HWND window)
{
    Draw_Screens(window, nullptr);
    HDC windowDc = GetDC(window);
    RECT client;
    GetClientRect(window, &client);
    BitBlt(canvas.dc, 0, 0, client.right, client.bottom, windowDc, 0, 0, SRCCOPY);
    ReleaseDC(window, windowDc);
}

void ChooseView(HWND window, UINT command)
{
    SendMessageA(window, WM_COMMAND, command, 0);
    Pump(50);
}

struct ViewCase {
    UINT command;
    const char* name;
};

class ViewsFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = MainWindow();
        ShowWindow(window_, SW_SHOW);
        SetWindowPos(window_, HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
        Pump(50);
    }
    void TearDown() override { ChooseView(window_, IDM_ORBITS_PLANETS); }
    HWND window_ = nullptr;
};

// A rectangle of the frame's 96-DPI layout in the window's pixels at scale k.
RECT Scaled(const RECT& r, double k)
{
    return RECT{static_cast<LONG>(r.left * k), static_cast<LONG>(r.top * k), static_cast<LONG>(r.right * k),
                static_cast<LONG>(r.bottom * k)};
}

// The window as it stood when the program had just shown it, before any message or timer tick:
// the orrery is already painted (the Sun at the view's centre, the orbits), and no mark was drawn
// as a line from the view's top-left corner (the view's bitmap starts 29 pixels down): the pixels
// on the diagonal from that corner stay black but where an orbit crosses it.
TEST(StartUp, FirstPaintShowsTheOrreryWithNoLineFromTheCorner)
{
    const ClientPixels& shot = StartState().firstView;
    ASSERT_GT(shot.width, 400);
    ASSERT_GT(shot.height, 300);
    int sun = 0, paths = 0;
    for (unsigned pixel : shot.pixels) {
        sun += pixel == 0xFFFF3C;
        paths += pixel == 0xFFFF64;
    }
    EXPECT_GT(sun, 50);
    EXPECT_GT(paths, 300);
    // Only an orbit's path (above or below the ecliptic) or the grey axes from the Sun may cross the
    // diagonal below the date's row (its letters may), in the window's pixels at its scale (at 150%
    // the axis towards the first point of Aries crosses it).
    const double scale = PictureScale(WindowDpi(MainWindow()));
    const int top = static_cast<int>(29 * scale + 0.5), below = static_cast<int>(26 * scale + 0.5);
    int onDiagonal = 0;
    std::string found;
    for (int k = below; k < 200 * scale && top + k < shot.height; ++k) {
        const unsigned pixel = shot.At(k, top + k);
        if (pixel != 0 && pixel != 0xFFFF64 && pixel != 0x8C7814 && pixel != 0x646464) {
            ++onDiagonal;
            char text[40];
            std::snprintf(text, sizeof text, " %06X at %d,%d", pixel, k, top + k);
            found += text;
        }
    }
    EXPECT_EQ(onDiagonal, 0) << found;
    SaveClientShot(shot, "first-paint");
}

// The first frame draws the planets for the date its caption shows, as the frames after it do:
// with the window back at its size and place of then and the same simulated instant (today at
// 12:34:56 UT, a day the real-time clock does not leave), a later frame is the first one pixel
// for pixel. (The first frame once drew them for a displayed date start-up had not set.)
TEST(StartUp, FirstFrameShowsThePlanetsWhereTheLaterFramesDo)
{
    const StateAtStart start = StartState();
    HWND window = MainWindow();
    const RECT& frame = start.frame;
    SetWindowPos(window, HWND_TOP, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_SHOWWINDOW);
    Pump(400);
    const ClientPixels later = CaptureClient(window);
    SaveClientShot(later, "later-frame");
    ASSERT_EQ(later.width, start.firstView.width);
    ASSERT_EQ(later.height, start.firstView.height);
    int differing = 0;
    for (std::size_t k = 0; k < later.pixels.size(); ++k)
        differing += later.pixels[k] != start.firstView.pixels[k];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(DisplayedDate().day, kToday.date().day);
    EXPECT_EQ(DisplayedDate().month, kToday.date().month);
    EXPECT_EQ(DisplayedDate().year, kToday.date().year);
}

TEST_F(ViewsFrames, OrbitingPlanetsFrameHasTheSunOrbitsCaptionAndStatusLine)
{
    ChooseView(window_, IDM_ORBITS_PLANETS);
    Canvas canvas(1100, 900);
    PaintFrameInto(canvas, window_);
    // The frame's 96-DPI places at the window's scale.
    const double k = PictureScale(WindowDpi(window_));
    const int cx = (MainWindowFrame().win_width - 40) / 2, cy = (MainWindowFrame().win_height - 80) / 2 + 29;
    EXPECT_EQ(canvas.At(static_cast<int>(cx * k), static_cast<int>(cy * k)), kSun);
    EXPECT_GT(canvas.Count(kPath), 500);                                   // orbital paths
    EXPECT_GT(canvas.Count(RGB(255, 255, 255), Scaled(RECT{0, 25, 300, 50}, k)), 30);  // caption in white
    EXPECT_GT(canvas.Count(RGB(240, 240, 240)), 100);                      // status line
    char title[32];
    GetWindowTextA(window_, title, sizeof title);
    EXPECT_STREQ(title, "Caelvex");
}

// At 800 x 600 Jupiter's orbit reached the date caption and the status line and was drawn over
// them. The orrery keeps to its area: no pixel of an orbit's path (above or below the ecliptic) or
// of the grey axes lies on the caption's or the status line's texts, while the paths do come
// within a few rows of both, and the texts are written whole.
TEST_F(ViewsFrames, OrreryKeepsOffTheCaptionAndTheStatusLineAt800x600)
{
    SetWindowPos(window_, HWND_TOP, 0, 0, 800, 600, SWP_SHOWWINDOW);
    Pump(50);
    ChooseView(window_, IDM_ORBITS_PLANETS);
    Canvas canvas(800, 600);
    PaintFrameInto(canvas, window_);
    const double k = PictureScale(WindowDpi(window_));
    RECT client;
    GetClientRect(window_, &client);
    // The texts' boxes in the frame's 96-DPI pixels; the frame is shown 29 rows down.
    std::vector<RECT> texts;
    RECT caption = {0, 0, 0, 0};
    int statusTop = 100000;
    for (const ViewText& text : LastFrameTexts()) {
        const bool isCaption = text.text.find("(0 hrs) UT") != std::string::npos;
        const bool isStatus = text.text.find("Tilt :") == 0 || text.text.find("Scale :") == 0 ||
                              text.text.find("Speed Setting :") == 0 || text.text.find("Rotation :") == 0;
        if (!isCaption && !isStatus)
            continue;
        const RECT shown = Scaled(RECT{text.box.left, text.box.top + 29, text.box.right, text.box.bottom + 29}, k);
        texts.push_back(RECT{std::max(0L, shown.left), std::max(0L, shown.top), std::min(client.right, shown.right),
                             std::min(client.bottom, shown.bottom)});
        if (isCaption)
            caption = texts.back();
        else
            statusTop = std::min<int>(statusTop, texts.back().top);
    }
    ASSERT_GT(caption.right, caption.left);
    ASSERT_LT(statusTop, client.bottom);
    SaveClientShot(CaptureClient(window_), "orrery-800x600");
    const COLORREF drawn[] = {kPath, RGB(140, 120, 20), RGB(100, 100, 100)};
    for (const RECT& box : texts)
        for (COLORREF colour : drawn)
            EXPECT_EQ(canvas.Count(colour, box), 0)
                << box.left << "," << box.top << "-" << box.right << "," << box.bottom << " colour " << colour;
    // The orbits run close by: Jupiter's just below the caption's row and the outer ones above the
    // status line.
    const int reach = static_cast<int>(12 * k);
    EXPECT_GT(canvas.Count(kPath, RECT{0, caption.bottom, client.right, caption.bottom + reach}) +
                  canvas.Count(RGB(140, 120, 20), RECT{0, caption.bottom, client.right, caption.bottom + reach}),
              0);
    EXPECT_GT(canvas.Count(kPath, RECT{0, statusTop - reach, client.right, statusTop}) +
                  canvas.Count(RGB(140, 120, 20), RECT{0, statusTop - reach, client.right, statusTop}),
              0);
}

// A frame after a tick at a day per tick draws the bodies for the date its caption shows: a frame
// drawn after it with the animation standing still (the same date) is the same picture pixel for
// pixel but for the caption, which a still frame does not write. (The bodies were once drawn
// before the frame's step, a day behind the caption.)
TEST_F(ViewsFrames, BodiesAreDrawnForTheDateTheCaptionShows)
{
    ChooseView(window_, IDM_ORBITS_PLANETS);
    SetClockSpeed(1);
    Canvas stepped(1100, 900);
    TickSimulationClock();
    PaintFrameInto(stepped, window_);
    const double day = DisplayedDate().day, month = DisplayedDate().month, year = DisplayedDate().year;
    EXPECT_FALSE(day == kToday.date().day && month == kToday.date().month && year == kToday.date().year);  // it stepped
    const double k = PictureScale(WindowDpi(window_));
    EXPECT_GT(stepped.Count(RGB(0, 255, 0), Scaled(RECT{0, 29, 340, 60}, k)), 30);  // the caption, in green

    SetClockDirection(MotionDirection::Still);
    Canvas still(1100, 900);
    PaintFrameInto(still, window_);
    EXPECT_EQ(DisplayedDate().day, day);
    EXPECT_EQ(DisplayedDate().month, month);
    EXPECT_EQ(DisplayedDate().year, year);
    RECT client;
    GetClientRect(window_, &client);
    const RECT caption = Scaled(RECT{0, 29, 340, 60}, k);
    int differing = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) {
            const POINT p = {x, y};
            if (!PtInRect(&caption, p))
                differing += stepped.At(x, y) != still.At(x, y);
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(ViewsFrames, EarthMoonSunFrameHasTheMoonsOrbitAndPanel)
{
    ChooseView(window_, IDM_ORBITS_EARTH_MOON_SUN);
    Canvas canvas(1100, 900);
    PaintFrameInto(canvas, window_);
    PaintFrameInto(canvas, window_);  // the Moon is centred on the Earth of the previous frame
    EXPECT_EQ(Orrery().OrbScale, 350);
    EXPECT_GT(canvas.Count(RGB(179, 166, 230)) + canvas.Count(RGB(140, 120, 20)), 100);
    EXPECT_GT(canvas.Count(RGB(175, 180, 170)), 10);
    EXPECT_GT(canvas.Count(RGB(0, 255, 0), RECT{0, 80, 300, 200}), 100);  // "Moon RA = " ...
}

// The view keeps no date of its own for the Moon: it is drawn for the simulation clock's date, so
// a week later on the clock it stands elsewhere and its panel tells another place.
TEST_F(ViewsFrames, EarthMoonSunFrameTakesTheMoonsDateFromTheClock)
{
    ChooseView(window_, IDM_ORBITS_EARTH_MOON_SUN);
    SetClockDirection(MotionDirection::Still); // the clock stands still between the frames
    auto frameAt = [&](int day, Canvas* canvas) {
        SetSimulationDate({kToday.date().year, kToday.date().month, day});
        PaintFrameInto(*canvas, window_);
        PaintFrameInto(*canvas, window_); // the Moon is centred on the Earth of the previous frame
    };
    Canvas first(1100, 900), weekLater(1100, 900);
    frameAt(kToday.date().day, &first);
    frameAt(kToday.date().day + 7, &weekLater);
    EXPECT_EQ(DisplayedDate().day, kToday.date().day + 7);
    int panelDiffering = 0, orbitDiffering = 0;
    for (int y = 80; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            panelDiffering += first.At(x, y) != weekLater.At(x, y);
    for (int y = 200; y < 900; ++y)
        for (int x = 0; x < 1100; ++x)
            orbitDiffering += first.At(x, y) != weekLater.At(x, y);
    EXPECT_GT(panelDiffering, 20);
    EXPECT_GT(orbitDiffering, 20);
}

TEST_F(ViewsFrames, ApparentSunFrameHasTheSkyRing)
{
    ChooseView(window_, IDM_ORBITS_APPARENT_SUN);
    Canvas canvas(1100, 900);
    PaintFrameInto(canvas, window_);
    EXPECT_GT(canvas.Count(RGB(50, 100, 200)), 500);
    EXPECT_GT(canvas.Count(RGB(255, 255, 255)), 80);
    const double k = PictureScale(WindowDpi(window_));
    const int cx = (MainWindowFrame().win_width - 40) / 2, cy = (MainWindowFrame().win_height - 80) / 2 + 29;
    EXPECT_EQ(canvas.At(static_cast<int>((cx + 12) * k), static_cast<int>(cy * k)), kSun);
}

TEST_F(ViewsFrames, SkyViewFrameDrawsNoOrbitAndNoStatusLine)
{
    ChooseView(window_, IDM_ORBITS_SKY_VIEW);
    Canvas canvas(1100, 900);
    PaintFrameInto(canvas, window_);
    // No status line: its row (bitmap y = H - 124, shown 29 rows lower) has none of its colour.
    const LONG statusRow = MainWindowFrame().win_height - 124 + 29;
    EXPECT_EQ(canvas.Count(RGB(240, 240, 240), RECT{0, statusRow - 2, 1100, statusRow + 14}), 0);
    EXPECT_GT(canvas.Count(RGB(255, 255, 255), RECT{0, 25, 300, 50}), 30);  // the caption goes on
}

}  // namespace

// ---- When the main view paints a frame -------------------------------------------------------------
// The main view paints a frame only when something it shows changed, once per command, or when the
// window asks for a paint. The animation timer is stopped here and its ticks are sent by hand, so
// every tick counted is one the test sent.
class MainViewRedraws : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = MainWindow();
        ShowWindow(window_, SW_SHOW);
        SetWindowPos(window_, HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
        KillTimer(window_, kAnimationTimer);
        // What the reset before the test changed outside any command is applied and painted.
        InOneCommand([] {});
        Pump(100);
    }
    void TearDown() override
    {
        ChooseView(window_, IDM_ORBITS_PLANETS);
        SetTimer(window_, kAnimationTimer, kAnimationPeriodMs, nullptr);
    }
    // Changes made as one command of the frame makes them.
    static void InOneCommand(const std::function<void()>& change)
    {
        BeginSceneCommand();
        change();
        EndSceneCommand();
    }
    // The frames the main view painted for what action did, its messages handled.
    static unsigned long FramesOf(const std::function<void()>& action)
    {
        const unsigned long before = MainViewFramesPainted();
        action();
        Pump(100);
        return MainViewFramesPainted() - before;
    }
    void Tick() { SendMessageA(window_, WM_TIMER, kAnimationTimer, 0); }
    HWND window_ = nullptr;
};

// With the motion stopped a tick moves nothing and paints nothing: ten ticks paint no frame in
// each of the four views, at the real clock's speed (which moves the date only as the clock's time
// passes midnight; the clock stands at 12:34:56) and paused. (Every tick painted a frame before.)
TEST_F(MainViewRedraws, TicksWithTheMotionStoppedPaintNoFrame)
{
    struct Case {
        UINT view;
        double speed;
        const char* name;
    };
    const Case cases[] = {
        {IDM_ORBITS_PLANETS, 0.005, "orbiting planets, real clock"},
        {IDM_ORBITS_PLANETS, 0.0, "orbiting planets, paused"},
        {IDM_ORBITS_EARTH_MOON_SUN, 0.005, "Earth Moon Sun"},
        {IDM_ORBITS_APPARENT_SUN, 0.005, "apparent Sun"},
        {IDM_ORBITS_SKY_VIEW, 0.005, "Sky View"},
    };
    for (const Case& c : cases) {
        ChooseView(window_, c.view);
        InOneCommand([&] { SetClockSpeed(c.speed); });
        Pump(100);
        const CalendarDate before = DisplayedDate();
        EXPECT_EQ(FramesOf([this] {
                      for (int k = 0; k < 10; ++k)
                          Tick();
                  }),
                  0u)
            << c.name;
        EXPECT_TRUE(DisplayedDate() == before) << c.name;
    }
}

// With the motion running at a day a tick, each tick moves the date a day and paints one frame:
// five ticks forward from 2024 February 27 reach March 3, five back from March 2 reach February 26
// (2024 is a leap year: February has 29 days).
TEST_F(MainViewRedraws, EachTickWithTheMotionRunningPaintsOneFrame)
{
    struct Case {
        CalendarDate from;
        MotionDirection direction;
        CalendarDate reached;
    };
    const Case cases[] = {{{2024, 2, 27}, MotionDirection::Forward, {2024, 3, 3}},
                          {{2024, 3, 2}, MotionDirection::Backward, {2024, 2, 26}}};
    for (const Case& c : cases) {
        InOneCommand([&] {
            SetSimulationDate(c.from);
            SetClockSpeed(1);
            SetClockDirection(c.direction);
        });
        Pump(100);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(FramesOf([this] { Tick(); }), 1u) << "tick " << k << (c.direction == MotionDirection::Forward ? " forward" : " back");
        EXPECT_EQ(DisplayedDate().year, c.reached.year);
        EXPECT_EQ(DisplayedDate().month, c.reached.month);
        EXPECT_EQ(DisplayedDate().day, c.reached.day);
    }
}

// Each kind of change to what the main view shows paints exactly one frame once its command is
// done, however many changes the command made; a change to the value already there paints none,
// and a paint the window asks for paints one frame and leads to no other.
TEST_F(MainViewRedraws, EachChangeOfWhatItShowsPaintsOneFrame)
{
    HWND window = window_;
    struct Case {
        const char* name;
        std::function<void()> change;
        unsigned long frames;
    };
    const Case cases[] = {
        {"a View menu option", [window] { SendMessageA(window, WM_COMMAND, IDM_VIEW_PLANET_NAMES, 0); }, 1},
        {"the view shown", [window] { SendMessageA(window, WM_COMMAND, IDM_ORBITS_APPARENT_SUN, 0); }, 1},
        {"the tilt bar", [window] { SendMessageA(window, WM_VSCROLL, SB_LINEDOWN, 0); }, 1},
        {"the rotation bar", [window] { SendMessageA(window, WM_HSCROLL, SB_LINERIGHT, 0); }, 1},
        {"the planets and paths drawn and the centre's offset, in one command",
         [] {
             InOneCommand([] {
                 SetPlanetShown(Planet::Mars, 0);
                 SetPlanetPathShown(Planet::Saturn, 1);
                 SetViewOffsets(0.5, -0.5, "0.5", "-0.5");
             });
         },
         1},
        {"the motion's speed", [] { InOneCommand([] { SetClockSpeed(0.0); }); }, 1},
        {"the speed it already has", [] { InOneCommand([] { SetClockSpeed(SimulationClockRate().daysPerTick); }); }, 0},
        {"the mean orbits", [] { InOneCommand([] { SetPlanetEpochs(2000, 1, 1.5); }); }, 1},
        {"the Sky View's time of day", [] { InOneCommand([] { SetSkyViewTime(6, 30); }); }, 1},
        {"the window's size",
         [window] { SetWindowPos(window, nullptr, 0, 0, 1000, 800, SWP_NOMOVE | SWP_NOZORDER); }, 1},
        {"whether the minor planet is shown", [] { InOneCommand([] { SetMinorPlanetShown(0); }); }, 1},
        {"the date", [] { InOneCommand([] { SetSimulationDate({2030, 5, 17}); }); }, 1},
        {"the observer", [] { InOneCommand([] { MoveObserver(ObserverAt(48.8, 2.35, 1)); }); }, 1},
        {"a paint the window asks for", [window] { InvalidateRect(window, nullptr, FALSE); }, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramesOf(c.change), c.frames) << c.name;
        EXPECT_EQ(FramesOf([this] { Tick(); }), 0u) << "a tick after " << c.name;
    }
}

// Leaving the Sky View shows the vertical scroll bar, which resizes the client area inside the
// command: that paint copies the kept Sky View frame, and the view chosen is drawn once the
// command is done. (The copy counted as the view drawn, and the Sky View's picture stayed.)
TEST_F(MainViewRedraws, EachViewChosenFromTheSkyViewIsDrawn)
{
    const unsigned skyBackground = 0x000050; // the Sky View's RGB(0, 0, 80) around its chart
    for (UINT view : {IDM_ORBITS_PLANETS, IDM_ORBITS_EARTH_MOON_SUN, IDM_ORBITS_APPARENT_SUN}) {
        ChooseView(window_, IDM_ORBITS_SKY_VIEW);
        Pump(100);
        const ClientPixels sky = CaptureClient(window_);
        ASSERT_GT(std::count(sky.pixels.begin(), sky.pixels.end(), skyBackground), 1000) << view;
        const unsigned long drawnBefore = MainViewFramesDrawn();
        ChooseView(window_, view);
        Pump(100);
        EXPECT_EQ(MainViewFramesDrawn(), drawnBefore + 1) << view;
        const ClientPixels shown = CaptureClient(window_);
        EXPECT_EQ(std::count(shown.pixels.begin(), shown.pixels.end(), skyBackground), 0) << view;
    }
}

// A paint nothing new asked for (a part of the window uncovered) copies the frame drawn last
// instead of drawing the view again: the window, blotted out, shows the same pixels as before and
// no frame is drawn; once the window's size changes the next paint draws a frame for it.
TEST_F(MainViewRedraws, APaintNothingNewAskedForCopiesTheKeptFrame)
{
    for (UINT view : {IDM_ORBITS_PLANETS, IDM_ORBITS_SKY_VIEW}) {
        ChooseView(window_, view);
        Pump(100);
        const ClientPixels before = CaptureClient(window_);
        const unsigned long drawnBefore = MainViewFramesDrawn();
        HDC dc = GetDC(window_);
        RECT client;
        GetClientRect(window_, &client);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(window_, dc);
        EXPECT_EQ(FramesOf([this] { InvalidateRect(window_, nullptr, TRUE); }), 1u) << view;
        EXPECT_EQ(MainViewFramesDrawn(), drawnBefore) << view;
        const ClientPixels after = CaptureClient(window_);
        EXPECT_TRUE(after.width == before.width && after.height == before.height && after.pixels == before.pixels)
            << view;
    }
    const unsigned long drawnBefore = MainViewFramesDrawn();
    FramesOf([this] { SetWindowPos(window_, nullptr, 0, 0, 1000, 800, SWP_NOMOVE | SWP_NOZORDER); });
    EXPECT_EQ(MainViewFramesDrawn(), drawnBefore + 1);
}
