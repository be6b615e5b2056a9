// Caelvex started as WinMain starts it: the main window, its menu, the dialogs created at
// start-up, the dialog reset and the dialog procedure's frame, driven by simulated clicks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "Scene.h"
#include "BuiltInLists.h"
#include "CityTable.h"
#include "DialogFields.h"
#include "DialogProcedure.h"
#include "DialogReset.h"
#include "DialogTable.h"
#include "FormatNumber.h"
#include "LocationPages.h"
#include "MainWindowSize.h"
#include "MoonPages.h"
#include "OrreryView.h"
#include "PlanetMeanElements.h"
#include "ObserverLocation.h"
#include "LoadedMinorPlanet.h"
#include "MinorPlanetFileMenu.h"
#include "MainWindow.h"
#include "PlanetPages.h"
#include "ResourceIds.h"
#include "SimulatedInstant.h"
#include "SunPages.h"
#include "DateTools.h"
#include "MinorPages.h"
#include "TablesWindowState.h"
#include "FittedDialogs.h"
#include "LocationPages.h"
#include "ScreenScale.h"
#include "caelvex_harness.h"

using namespace harness;

namespace {

// One row pairs a place where the program keeps a dialog's handle with the caption expected on
// that dialog. `handle` points at the record's field instead of holding the HWND, because the rows
// are built before any test has started the program; a test must dereference it after the start to
// get the live window.
struct StartupDialog {
    const HWND* handle;
    int templateId;
    const char* caption;
};

// The addresses are taken while the test program initialises its globals, so the fields may still
// be empty then. A dialog added at start-up needs a row here and a new count in
// FortyThreeDialogsAreLiveHiddenAndCaptioned. "Illustrations" has no row and is checked separately
// in that test.
const StartupDialog kStartupDialogs[] = {
    {&Windows().hAbout, IDD_ABOUT, "About Caelvex"},
    {&Windows().hNotes, IDD_NOTES, "Notes"},
    {&Windows().hSunTab, IDD_SUN_TABLES, "Sun Tables"},
    {&Windows().hMoonTab, IDD_MOON_TABLES, "Moon Tables"},
    {&Windows().hPlanetTab, IDD_PLANET_TABLES, "Planet Tables"},
    {&Windows().hTextEditor, IDD_TEXT_EDITOR, "Text Editor"},
    {&Windows().hEclipticProjection, IDD_ECLIPTIC_VIEW, "Ecliptic View"},
    {&Windows().hJupitersMoons, IDD_JUPITERS_MOONS, "Jupiter's Moons"},
    {&Windows().hSaturnsMoons, IDD_SATURNS_MOONS, "Saturn's Moons"},
    {&Windows().hSaturnsRings, IDD_SATURNS_RINGS, "Saturn's Rings"},
    {&Windows().hSkyView, IDD_SKY_VIEW, "Ecliptic - Equator View"},
    {&Windows().hSolarEclipsePath, IDD_SOLAR_ECLIPSE_PATH, "Solar Eclipse Path"},
    {&Windows().hLunarLibration, IDD_LUNAR_LIBRATION, "Lunar Libration"},
    {&Windows().hLunarPhases, IDD_LUNAR_PHASES, "Lunar Phases"},
    {&Windows().hLunarCalendar, IDD_LUNAR_CALENDAR, "Lunar Calendar"},
    {&Windows().hConTransJDCalendar, IDD_CONV_JULIAN_DAY, "Date-Time <> Julian Day Conversion"},
    {&Windows().hConTransDMSdegree, IDD_CONV_DMS_DEGREES, "DMS <> Degree Conversion"},
    {&Windows().hConTransEquatEclip, IDD_CONV_EQUATORIAL_ECLIPTIC, "Equatorial <> Ecliptic Conversion"},
    {&Windows().hConTransSiderealDateTime, IDD_CONV_SIDEREAL, "Greenwich Date-Time -> Sidereal Conversion"},
    {&Windows().hSunData, IDD_SUN_DATA, "Sun Data Table"},
    {&Windows().hSunEphem, IDD_SUN_EPHEMERIS, "Sun Ephemeris"},
    {&Windows().hSunRiseTransitSet, IDD_SUN_RISE_TRANSIT_SET, "Sun Rise, Transit, Set"},
    {&Windows().hSunEclipseTable, IDD_SOLAR_ECLIPSE_TABLE, "Solar Eclipse Table"},
    {&Windows().hMoonData, IDD_MOON_DATA, "Moon Data Table"},
    {&Windows().hMoonEphem, IDD_MOON_EPHEMERIS, "Moon Ephemeris"},
    {&Windows().hMoonRiseTransitSet, IDD_MOON_RISE_TRANSIT_SET, "Moon Rise Transit Set"},
    {&Windows().hMoonPhase, IDD_MOON_PHASE, "Daily Moon Phase Angles"},
    {&Windows().hQuarterlyPhases, IDD_MOON_PHASE_QUARTERLY, "Quarterly Phases of the Moon"},
    {&Windows().hLunarEclipse, IDD_LUNAR_ECLIPSE_TABLE, "Lunar Eclipse Table"},
    {&Windows().hEarthEquinoxSolstice, IDD_EQUINOX_SOLSTICE, "Earth Equinox and Solstice Table"},
    {&Windows().hPlanetData, IDD_PLANET_DATA, "Planet Data Table"},
    {&Windows().hPlanetEphem, IDD_PLANET_EPHEMERIS, "Ephemeris of the Planets"},
    {&Windows().hPlanetRiseTransitSet, IDD_PLANET_RISE_TRANSIT_SET, "Planet Rise, Transit, and Set Table"},
    {&Windows().hPlanetPhenomena, IDD_PLANET_PHENOMENA, "Planetary Phenomena Table"},
    {&Windows().hAsteroidEphem, IDD_MINOR_PLANET_EPHEMERIS, "Minor Planet Ephemeris"},
    {&Windows().hSelectDate, IDD_SELECT_DATE, "Position Planets at a Date"},
    {&Windows().hYourLatLong, IDD_SET_YOUR_LOCATION, "Set Your Location"},
    {&Windows().hLatitudeLongitude, IDD_SET_LOCATION, "Set Location"},
    {&Windows().hSelectPlanetsView, IDD_SELECT_PLANETS, "Select Planets"},
    {&Windows().hOrbitalMotion, IDD_ORBITAL_SPEED, "Orbital Speed"},
    {&Windows().hOrbitalIncrementalMotion, IDD_INCREMENTAL_MOTION, "Incremental Motion"},
    {&Windows().hOrbitalScale, IDD_ORBIT_SCALE, "Orbit Scale"},
    {&Windows().hOffsetCenter, IDD_OFFSET, "Offset"},
};

// Reads at most 255 characters in the ANSI code page and cuts a longer caption. The buffer starts
// as an empty string, so a window without text, or a null handle, gives "". ControlText of the
// harness reads wide characters instead; the captions compared here are plain ASCII, for which
// both agree.
std::string WindowText(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

} // namespace

TEST(StartUp, MainWindowHasTheClassTitleAndBothScrollBars)
{
    HWND window = MainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowText(window), "Caelvex");
    // The program is linked into the test executable, so its instance handle must be that
    // executable's module. The resource tests further down load bitmaps, icons and dialog
    // templates through this same handle.
    EXPECT_EQ(Windows().hInst, GetModuleHandleA(nullptr));
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_TRUE(style & WS_HSCROLL);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST(StartUp, FortyThreeDialogsAreLiveHiddenAndCaptioned)
{
    MainWindow();
    // Checked before the loop so that a row dropped from the table fails here, instead of leaving
    // one dialog silently untested.
    ASSERT_EQ(sizeof kStartupDialogs / sizeof kStartupDialogs[0], 43u);
    for (const StartupDialog& row : kStartupDialogs) {
        // The loop shares its assertions among 43 dialogs; the trace adds the caption to a failure
        // message, so that it tells which one failed.
        SCOPED_TRACE(row.caption);
        HWND dialog = *row.handle;
        // Stops the test on a dead handle, since IsWindowVisible would answer FALSE for it as well
        // and the next check would pass for the wrong reason.
        ASSERT_TRUE(IsWindow(dialog));
        EXPECT_FALSE(IsWindowVisible(dialog));
        EXPECT_EQ(WindowText(dialog), row.caption);
    }
    // "Illustrations" is made hidden beside them and kept between its openings.
    ASSERT_TRUE(IsWindow(Windows().hIllustrations));
    EXPECT_FALSE(IsWindowVisible(Windows().hIllustrations));
    EXPECT_TRUE(TakeMessageBoxes().empty()); // no creation failed
}

// The window is shown before its dialogs are made; a key does not wait for them, and the first
// command makes every one of them before it is handled.
TEST(StartUp, DialogsFollowTheShownWindowAndPrecedeTheFirstCommand)
{
    // A snapshot kept by the harness from the moment of start-up. It can't be read off the live
    // program here, because by now the dialogs have been made; the last checks of this test look
    // at that later, live state.
    const StateAtStart start = StartState();
    EXPECT_TRUE(start.windowVisible);
    EXPECT_TRUE(start.dialogsPending);
    EXPECT_FALSE(start.firstDialogCreated);
    EXPECT_EQ(start.dialogsMade, 0); // reading every dialog's handle made none of them
    EXPECT_TRUE(start.dialogsPendingAfterAKey);
    // The live answer, in contrast to `start.dialogsPending` above: between the two the dialogs
    // were made, so nothing may be pending any more and each handle in the table must name a
    // window.
    EXPECT_FALSE(StartupDialogsPending());
    for (const StartupDialog& row : kStartupDialogs)
        EXPECT_TRUE(IsWindow(*row.handle)) << row.caption;
}

TEST(StartUp, DefaultLocationInSetLocation)
{
    MainWindow();
    HWND location = Windows().hLatitudeLongitude;
    EXPECT_EQ(ControlText(location, IDC_LOCATION_LATITUDE), "51.4772");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_LONGITUDE), "0");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_TIME_ZONE), "0");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), "Prime Meridian");
    // Latitude 51.4772 is positive, so the north flag is set and the field shows "N". Longitude 0
    // lies on neither side: both the east and the west flag stay 0 and the field for the side is
    // empty, not "E" or "W".
    const HemisphereFlags sides = LocationPages().setLocationSides;
    EXPECT_EQ(sides.latNorth, 1);
    EXPECT_EQ(sides.latSouth, 0);
    EXPECT_EQ(ControlText(location, IDC_LOCATION_NORTH_SOUTH), "N");
    EXPECT_EQ(sides.longEast, 0);
    EXPECT_EQ(sides.longWest, 0);
    EXPECT_EQ(ControlText(location, IDC_LOCATION_EAST_WEST), "");
    // The record is compared exactly, without a tolerance: the observer must hold the very double
    // that the literal 51.4772 gives, not a value that picked up rounding on its way through the
    // dialog's text.
    EXPECT_EQ(Observer().latitude, 51.4772);
    EXPECT_EQ(Observer().longitude, 0.0);
    EXPECT_EQ(Observer().timeZoneHours, 0.0);
    EXPECT_EQ(Observer().name, "Prime Meridian");
}

TEST(StartUp, TodayBecomesTheSimulationDate)
{
    MainWindow();
    // The first three checks compare with kToday; the following ones spell out the same date as 4
    // July 2026, so that a change of kToday shows up here and not as an odd failure in tests that
    // expect "2026" or month index 6.
    EXPECT_EQ(SimulatedTime().shown.date().day, kToday.date().day);
    EXPECT_EQ(SimulatedTime().shown.date().month, kToday.date().month);
    EXPECT_EQ(SimulatedTime().shown.date().year, kToday.date().year);
    // An empty optional must stop the test here, as the next lines dereference it.
    ASSERT_TRUE(ClockStartDate().has_value());
    EXPECT_EQ(ClockStartDate()->day, 4);
    EXPECT_EQ(ClockStartDate()->month, 7);
    EXPECT_EQ(ClockStartDate()->year, 2026);
    EXPECT_EQ(SimulatedTime().clock.time().hour, 12);
    EXPECT_EQ(SimulatedTime().clock.time().second, 56);
    EXPECT_EQ(OrreryOrbits().planets[PlanetIndex(Planet::Neptune)].drawn.month, 7.0);
    // Julian days begin at noon, hence the .5 at midnight. From 2451544.5 (0 h of 1 January 2000)
    // there are 26 x 365 + 7 leap days = 9497 days to 1 January 2026 and 184 more to 4 July,
    // giving 2461225.5. The clock stands at 12 h, but the elements are those of the day's start.
    EXPECT_EQ(OrreryOrbits().JD, 2461225.5); // 0 h UT of 4 July 2026
    // Table 31.A's mean semi-major axis of Jupiter, 5.202603 AU (published).
    EXPECT_NEAR(OrreryOrbits().planets[PlanetIndex(Planet::Jupiter)].drawn.a, 5.2026, 0.001);
    // Exact equality on purpose: for the start date the elements drawn are the mean ones
    // themselves, not a recomputed or rounded copy.
    EXPECT_EQ(OrreryOrbits().planets[PlanetIndex(Planet::Jupiter)].drawn.a,
              OrreryOrbits().planets[PlanetIndex(Planet::Jupiter)].mean.a);
}

TEST(StartUp, TimerAndScrollBars)
{
    HWND window = MainWindow();
    // The animation timer exists: killing it succeeds; it is started again at once.
    EXPECT_TRUE(KillTimer(window, kAnimationTimer));
    // Without this restart the animation would stand still for the rest of the process, and any
    // later PumpTicks would wait for ticks that don't come.
    SetTimer(window, kAnimationTimer, kAnimationPeriodMs, nullptr);

    SCROLLINFO si = {};
    // GetScrollInfo needs the structure's size filled in and the mask set before the call; it
    // returns only the parts the mask asks for. The same structure is reused for the horizontal
    // bar below.
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &si));
    EXPECT_EQ(si.nMin, 0);
    // A scroll bar's highest reachable position is nMax - nPage + 1, so 189 with a page of 10 lets
    // the tilt run from 0 to 180. The horizontal 369 gives 360 in the same way for a page of that
    // size. Changing the page without the maximum would shift the end of the range.
    EXPECT_EQ(si.nMax, 189);
    EXPECT_EQ(si.nPage, 10u);
    EXPECT_EQ(si.nPos, 120);
    ASSERT_TRUE(GetScrollInfo(window, SB_HORZ, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 369);
    EXPECT_EQ(si.nPos, 180);
    // The view's record keeps the same positions as the bars, as doubles; bar and record have to
    // agree from the start, because the scroll commands step on from the record's value.
    EXPECT_EQ(Orrery().tiltPosition, 120.0);
    EXPECT_EQ(Orrery().rotationPosition, 180.0);
}

TEST(StartUp, WindowIsCentredOnTheScreen)
{
    HWND window = MainWindow();
    RECT frame;
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centred on the whole primary screen, not on the work area beside the taskbar. Both sides use
    // the same integer division: a window 1101 wide on a screen of 1920 stands at 819 / 2 = 409,
    // so an odd difference causes no mismatch.
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    // Window rectangles are in real pixels, while win_width is in units of 96 DPI. A width of 1500
    // pixels at 144 DPI must be recorded as 1500 x 96 / 144 = 1000; MulDiv rounds to the nearest
    // whole number.
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    // The views lay the window out in 96-DPI pixels.
    EXPECT_EQ(MainWindowFrame().win_width, MulDiv(width, 96, static_cast<int>(WindowDpi(window))));
}

TEST(Menu, EveryItemExistsWithItsCaption)
{
    HWND window = MainWindow();
    struct Item {
        UINT id;
        const char* caption;
    };
    // Captions are looked up by command id, so this list pins the wording of each item but not its
    // place in the menus. A new menu item needs a row here and a higher count below.
    const Item items[] = {
        {IDM_FILE_CLEAR_ALL, "Clear All"},
        {IDM_FILE_OPEN, "Open Minor Planet Orbital Elements File..."},
        {IDM_FILE_EXIT, "Exit"},
        {IDM_VIEW_STATUS_LINE, "Status Line"},
        {IDM_VIEW_SHOW_DATE, "Show Date"},
        {IDM_VIEW_SHOW_TIPS, "Show Tips"},
        {IDM_VIEW_SELECT_PLANETS, "Select Planets for View..."},
        {IDM_VIEW_PLANET_NAMES, "Show Planet Names"},
        {IDM_VIEW_PERIHELION, "Show Perihelion, Aphelion Points"},
        {IDM_VIEW_MINOR_PLANET, "Show Minor Planet and Orbital Path"},
        {IDM_ORBITS_PLANETS, "Orbiting Planets (Opening Screen)"},
        {IDM_ORBITS_EARTH_MOON_SUN, "Earth Moon Sun"},
        {IDM_ORBITS_APPARENT_SUN, "Apparent Sun Position"},
        {IDM_ORBITS_SKY_VIEW, "Sky View with Orbiting Planets"},
        {IDM_TABLES_SUN, "Sun Tables"},
        {IDM_TABLES_MOON, "Moon Tables"},
        {IDM_TABLES_PLANET, "Planet Tables"},
        {IDM_DIALOGS_ECLIPTIC_VIEW, "Ecliptic View..."},
        {IDM_DIALOGS_JUPITERS_MOONS, "Jupiter's Moons..."},
        {IDM_DIALOGS_LUNAR_CALENDAR, "Lunar Calendar..."},
        {IDM_DIALOGS_SATURNS_MOONS, "Saturn's Moons..."},
        {IDM_DIALOGS_LUNAR_LIBRATION, "Lunar Libration..."},
        {IDM_DIALOGS_SATURNS_RINGS, "Saturn's Rings..."},
        {IDM_TOOLS_SELECT_DATE, "Select a Date..."},
        {IDM_TOOLS_ORBITAL_SPEED, "Orbital Speed..."},
        {IDM_TOOLS_INCREMENTAL_MOTION, "Incremental Motion..."},
        {IDM_TOOLS_ORBIT_SCALE, "Orbit Scale (Zoom)..."},
        {IDM_TOOLS_OFFSET, "Offset from Center..."},
        {IDM_CONV_JULIAN_DAY, "Date-Time <> Julian Day..."},
        {IDM_CONV_SIDEREAL, "Greenwich Date-Time -> Sidereal..."},
        {IDM_CONV_EQUATORIAL_ECLIPTIC, "Equatorial <> Ecliptic..."},
        {IDM_CONV_DMS_DEGREES, "DMS <> Degrees..."},
        {IDM_HELP_THE_ORBITS, "The Orbits"},
        {IDM_HELP_NOTES, "Notes"},
        {IDM_HELP_ILLUSTRATIONS, "Illustrations"},
        {IDM_HELP_ABOUT, "About Caelvex..."},
    };
    ASSERT_EQ(sizeof items / sizeof items[0], 36u);
    for (const Item& item : items)
        EXPECT_EQ(MenuCaption(window, item.id), item.caption) << item.id;

    HMENU menu = GetMenu(window);
    const char* menus[] = {"File", "View", "Orbits", "Tables", "Dialogs", "Tools", "Conversions", "Help"};
    // Stops the test when the bar has another number of menus, since the loop reads positions 0 to
    // 7 and compares them with an array of eight names.
    ASSERT_EQ(GetMenuItemCount(menu), 8);
    for (int k = 0; k < 8; ++k) {
        char text[32] = "";
        // The menus of the bar are read by position because a popup has no command id of its own
        // to search for. GetMenuStringA returns the raw string, so an "&" marking a shortcut
        // letter would appear in the text and fail the comparison.
        GetMenuStringA(menu, k, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, menus[k]);
    }
}

TEST(Menu, CheckMarksFollowTheViewFlags)
{
    HWND window = MainWindow();
    // Gives messages already posted, and the repaints they lead to, time to be handled before the
    // marks are read.
    Pump(50);
    EXPECT_TRUE(MenuChecked(window, IDM_ORBITS_PLANETS));
    EXPECT_FALSE(MenuChecked(window, IDM_ORBITS_EARTH_MOON_SUN));
    EXPECT_TRUE(MenuChecked(window, IDM_VIEW_STATUS_LINE));
    EXPECT_TRUE(MenuChecked(window, IDM_VIEW_SHOW_DATE));
    EXPECT_FALSE(MenuChecked(window, IDM_VIEW_PERIHELION));
    EXPECT_TRUE(MenuChecked(window, IDM_VIEW_PLANET_NAMES));
    // Shown, and checked, only with a minor planet loaded.
    const bool loaded = LoadedOrbitalElements() != nullptr;
    // The expected value follows the program's state instead of a fixed answer: a loaded minor
    // planet must both tick and enable the item, and without one it must be neither ticked nor
    // enabled.
    EXPECT_EQ(MenuChecked(window, IDM_VIEW_MINOR_PLANET), loaded);
    EXPECT_EQ(MenuEnabled(window, IDM_VIEW_MINOR_PLANET), loaded);

    // A toggle from the menu, then back.
    SendMessageA(window, WM_COMMAND, IDM_VIEW_SHOW_DATE, 0);
    // SendMessage returns once the window has handled the command, so record and check mark can be
    // read at once without pumping. The second, identical command switches the date on again and
    // leaves the view as the test found it.
    EXPECT_EQ(Orrery().dateShown, 0);
    EXPECT_FALSE(MenuChecked(window, IDM_VIEW_SHOW_DATE));
    SendMessageA(window, WM_COMMAND, IDM_VIEW_SHOW_DATE, 0);
    EXPECT_EQ(Orrery().dateShown, 1);
    EXPECT_TRUE(MenuChecked(window, IDM_VIEW_SHOW_DATE));
}

TEST(Menu, SkyViewKeepsTheVerticalBarHidden)
{
    HWND window = MainWindow();
    // The mode is set in the record directly, not through the menu, so this also tests that the
    // window catches up with a change made by other code.
    SetOrreryViewMode(OrreryMode::Sky);
    // WM_NULL asks for nothing by itself. It takes the window through the handling of one message
    // after the change, and the scroll bar and the menu marks are looked at only after that.
    SendMessageA(window, WM_NULL, 0, 0);
    SCROLLBARINFO bar = {};
    bar.cbSize = sizeof bar;
    GetScrollBarInfo(window, OBJID_VSCROLL, &bar);
    // rgstate[0] describes the bar as a whole, the later entries its arrows and thumb. The
    // structure's cbSize has to be set beforehand, or the call fails and the state stays zero,
    // which would read as visible.
    EXPECT_TRUE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    EXPECT_TRUE(MenuChecked(window, IDM_ORBITS_SKY_VIEW));
    EXPECT_FALSE(MenuChecked(window, IDM_ORBITS_PLANETS));

    SetOrreryViewMode(OrreryMode::OrbitingPlanets);
    SendMessageA(window, WM_NULL, 0, 0);
    GetScrollBarInfo(window, OBJID_VSCROLL, &bar);
    EXPECT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    EXPECT_TRUE(MenuChecked(window, IDM_ORBITS_PLANETS));
}

TEST(Scrolling, LineStepsTiltAndRotate)
{
    HWND window = MainWindow();
    // Starting from the tilt of 120, a line step adds 5 (125) and a page step back takes off 20
    // (105). The record and the bar's own position are both checked, since the bar doesn't move by
    // itself on WM_VSCROLL.
    SendMessageA(window, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Orrery().tiltPosition, 125.0);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 125);
    SendMessageA(window, WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(Orrery().tiltPosition, 105.0);
    // While the thumb is dragged its position travels in the high word of wParam. Here it sets the
    // tilt straight back to 120, the value the test started from.
    SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 120), 0);
    EXPECT_EQ(Orrery().tiltPosition, 120.0);

    SendMessageA(window, WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(Orrery().rotationPosition, 175.0);
    SendMessageA(window, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 180), 0);
    EXPECT_EQ(Orrery().rotationPosition, 180.0);
    // The high word is 0 here, so acting on this message would turn the view to 0. The rotation
    // must stay at 180: the final thumb message is ignored and the tracking messages before it
    // have already done the work.
    SendMessageA(window, WM_HSCROLL, SB_THUMBPOSITION, 0);
    EXPECT_EQ(Orrery().rotationPosition, 180.0);
}

TEST(Mouse, ReleasingTheLeftButtonClicksGoOfTheOpenViews)
{
    HWND window = MainWindow();
    // Dates the views' "Go" can read.
    SetDlgItemTextA(Windows().hLunarCalendar, IDC_CALENDAR_YEAR, "2026");
    SetDlgItemTextA(Windows().hSaturnsRings, IDC_RINGS_YEAR, "2026");
    SetDlgItemTextA(Windows().hSaturnsRings, IDC_RINGS_DAY, "4");
    // Clears the year and month the calendar last showed. A "Go" that runs would write 2026 there,
    // so a year still 0 after the first mouse release proves that no closed view was redrawn.
    KeepLunarCalendarShown(0, 0);
    // Sent to the main window with a point in its client area. The same message is sent again once
    // two views are open, so the open views are what makes the difference between the two results.
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
    EXPECT_EQ(MoonPages().LunarCalendarYear, 0); // no view open: no "Go" ran

    OpenView(View::LunarCalendar);
    OpenView(View::SaturnsRings);
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
    // the calendar's "Go" shows the year typed and the month chosen
    EXPECT_EQ(MoonPages().LunarCalendarYear, 2026);
    // The combo box counts months from 0 and the calendar shown counts from 1: a chosen index of 6
    // has to appear as month 7.
    EXPECT_EQ(MoonPages().LunarCalendarMonth, MoonPages().lunarCalendarMonthIndex + 1);
    CloseView(View::LunarCalendar);
    CloseView(View::SaturnsRings);
}

// The harness's reset between tests brings every record back as start-up left it, whatever a test
// changed, so the tests pass in any order.
TEST(Harness, ResetBringsEveryRecordBackAsStartUpLeftIt)
{
    MainWindow();
    // Taken by the harness at start-up. The checks after the reset compare with these records
    // instead of literals, so a changed default doesn't need a change here.
    const StartRecords& start = RecordsAtStart();
    SetObserver({-33.87, 151.21, 10, "Sydney", {}});
    // The place is changed in the observer's record and in the dialog's field, because the reset
    // has to restore both; restoring the record alone would leave "Sydney" on the screen.
    SetDlgItemTextA(Windows().hLatitudeLongitude, IDC_LOCATION_PLACE, "Sydney");
    SetOrreryViewMode(OrreryMode::EarthMoonSun);
    SetOrbitScale(37);
    SetPlanetShown(Planet::Mars, 0);
    SetViewOption(&OrreryView::dateShown, 0);
    SetSkyViewTime(3, 4);
    SetChosenStar("Sirius", 6.75, -16.7);
    SetEclipticViewOption(&SkyViewState::Ecliptic_View_Sun_Flag, 0);
    OrbitalElementsFile ceres = {};
    std::string problem;
    // A failed parse stops the test with the parser's message, before the elements are loaded as
    // the minor planet.
    ASSERT_TRUE(ParseOrbitalElementsText(kCeresElementsText, ceres, problem)) << problem;
    LoadMinorPlanet(ceres);
    SetEditorFile("C:\\ceres.dat");
    SetEditorFontSettings("Arial", 20, -27, 700, 1);

    // Called by hand in the middle of the test, although the harness also calls it before each
    // test: only so can its effect be compared with the changes made just above.
    ResetProgramState();
    EXPECT_EQ(Observer().name, start.observer.name);
    EXPECT_EQ(Observer().latitude, start.observer.latitude);
    EXPECT_EQ(Observer().longitude, start.observer.longitude);
    EXPECT_EQ(Observer().timeZoneHours, start.observer.timeZoneHours);
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_PLACE), start.observer.name);
    EXPECT_EQ(LocationPages().setLocationSides.latNorth, 1);
    EXPECT_EQ(Orrery().mode, start.orrery.mode);
    EXPECT_EQ(Orrery().OrbScale, start.orrery.OrbScale);
    // ShowOrbit is indexed by the planet's enumerator, so the order of the Planet enumeration and
    // that of this array belong together.
    EXPECT_EQ(Orrery().ShowOrbit[static_cast<int>(Planet::Mars)], start.orrery.ShowOrbit[static_cast<int>(Planet::Mars)]);
    EXPECT_EQ(Orrery().dateShown, start.orrery.dateShown);
    EXPECT_EQ(Sky().HOUR, start.sky.HOUR);
    EXPECT_EQ(Sky().StarName, start.sky.StarName);
    EXPECT_EQ(Sky().Ecliptic_View_Sun_Flag, start.sky.Ecliptic_View_Sun_Flag);
    EXPECT_EQ(MinorPlanetState().ObjectName, start.minorPlanet.ObjectName);
    EXPECT_EQ(MinorPlanetState().origin, start.minorPlanet.origin);
    EXPECT_EQ(MinorPlanetState().file.a, start.minorPlanet.file.a);
    EXPECT_EQ(TextEditorSettings().filePath, start.textEditor.filePath);
    EXPECT_EQ(TextEditorSettings().fontFace, start.textEditor.fontFace);
    EXPECT_EQ(TextEditorSettings().fontSize, start.textEditor.fontSize);
}

TEST(DialogReset, CountFieldsReturnTo31And12)
{
    MainWindow();
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "5");
    SetDlgItemTextA(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEARS, "7");
    SetDlgItemTextA(Windows().hPlanetPhenomena, IDC_PHENOMENA_EVENTS, "3");
    // The reset is asked for "Offset", whose fields are none of those typed in above. That the
    // counts on the Sun and planet pages return to their defaults shows that one dialog's reset
    // reaches the shared settings of the other pages.
    ResetDialog(Windows().hOffsetCenter);
    EXPECT_EQ(ControlText(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS), "31");
    EXPECT_EQ(ControlText(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEARS), "12");
    EXPECT_EQ(ControlText(Windows().hPlanetPhenomena, IDC_PHENOMENA_EVENTS), "12");
    // These two were not touched by the test. They check that the reset keeps the default where
    // nothing was typed, and the two lines after them that the pages' records hold the same counts
    // as the fields.
    EXPECT_EQ(ControlText(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAYS), "31");
    EXPECT_EQ(ControlText(Windows().hMoonPhase, IDC_MOON_PHASE_DAYS), "31");
    EXPECT_EQ(SunPages().SunRTSNumberofDays, 31);
    EXPECT_EQ(PlanetPages().EquinSolstNumberofYears, 12);
}

TEST(DialogReset, PlacesAndStarsAreFilledInOrder)
{
    MainWindow();
    const std::vector<std::string> places = ComboEntries(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST);
    // The size is asserted first, as the loop below indexes the list with the table's count.
    // Comparing entry by entry matters because a choice is remembered by its index: an entry out
    // of order would select another city.
    ASSERT_EQ(places.size(), kCityCount);
    for (std::size_t k = 0; k < kCityCount; ++k)
        EXPECT_EQ(places[k], kCityTable[k].listText) << k;
    // Pins one entry by name. The loop above compares the list with the table and would still pass
    // if the table itself were reordered.
    EXPECT_EQ(places[18], "Las Vegas, NV");
    EXPECT_EQ(ComboSelection(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST), 0);

    const std::vector<std::string> stars = ComboEntries(Windows().hSkyView, IDC_EQ_VIEW_STAR_LIST);
    ASSERT_EQ(stars.size(), kStarCount);
    for (std::size_t k = 0; k < kStarCount; ++k)
        EXPECT_EQ(stars[k], kStarListNames[k]) << k;
    EXPECT_EQ(ComboEntries(Windows().hSkyView, IDC_EQ_VIEW_MONTH_LIST).size(), 12u);
}

TEST(DialogReset, CombosAreNeverDuplicatedAndFollowTheMonth)
{
    MainWindow();
    ResetDialog(Windows().hSelectDate);
    // Reset twice in a row on purpose. A reset that appended the months without looking would
    // leave 24 or more entries instead of 12.
    ResetDialog(Windows().hSelectDate);
    const std::vector<std::string> months = ComboEntries(Windows().hSelectDate, IDC_SELECT_DATE_MONTH_LIST);
    ASSERT_EQ(months.size(), 12u);
    // Month lists count from 0, so July, the seventh month, is entry 6. The remembered choice in
    // DateTools has to match what the combo box shows.
    EXPECT_EQ(ComboSelection(Windows().hSelectDate, IDC_SELECT_DATE_MONTH_LIST), 6); // July, the simulation month
    EXPECT_EQ(DateTools().selectDateMonthChoice, 6);
    EXPECT_EQ(ControlText(Windows().hSelectDate, IDC_SELECT_DATE_DAY), "4");
    EXPECT_EQ(ControlText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR), "2026");

    ResetDialog(Windows().hOrbitalIncrementalMotion);
    EXPECT_EQ(ComboEntries(Windows().hOrbitalIncrementalMotion, IDC_STEP_LIST).size(), kIncrementCount);
    EXPECT_EQ(ComboSelection(Windows().hOrbitalIncrementalMotion, IDC_STEP_LIST), 0);
    EXPECT_EQ(DateTools().dateStepIndex, 0);

    ResetDialog(Windows().hPlanetEphem);
    EXPECT_EQ(ComboEntries(Windows().hPlanetEphem, IDC_PLANET_LIST).size(), static_cast<std::size_t>(kSkyPlanetCount));
    EXPECT_EQ(ComboEntries(Windows().hPlanetEphem, IDC_MONTH_LIST).size(), 12u);
    // Unlike "Select a Date", the month list of the planets' ephemeris does not follow the
    // simulation date; after a reset it stands on January, index 0.
    EXPECT_EQ(ComboSelection(Windows().hPlanetEphem, IDC_MONTH_LIST), 0);
}

TEST(DialogReset, ChoosingACityIsUndoneByAnyReset)
{
    MainWindow();
    // CB_SETCURSEL sent by a program causes no CBN_SELCHANGE, so the list shows Boston without the
    // program hearing of it. That is why the observer's latitude is still 51.4772 at the end.
    SendDlgItemMessageA(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, CB_SETCURSEL, 5, 0); // Boston, MA
    ResetDialog(Windows().hAbout);
    EXPECT_EQ(ComboSelection(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST), 0);
    EXPECT_EQ(Observer().latitude, 51.4772); // the location itself is not changed
}

// A command that resets the shared settings (Select a Date from the menu) puts them back through
// their owners, and the dialogs made show them once the command is done: an open "Set Location"
// its first city, the table pages their counts.
TEST(DialogReset, AResetShowsInTheDialogsMadeOnceTheCommandIsDone)
{
    HWND window = MainWindow();
    HWND location = Windows().hLatitudeLongitude;
    ShowWindow(location, SW_SHOW);
    // The remembered index and the list are set one after the other because selecting an entry
    // with CB_SETCURSEL notifies nobody. Together they imitate a user's choice, without the
    // observer being moved to Boston.
    SetCityChoice(5); // Boston, MA, as its list keeps it
    SendDlgItemMessageA(location, IDC_LOCATION_CITY_LIST, CB_SETCURSEL, 5, 0);
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "5");
    SetDlgItemTextA(Windows().hLunarEclipse, IDC_LUNAR_ECLIPSE_YEARS, "7");
    SetDlgItemTextA(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEARS, "3");

    // The command comes from the main window and belongs to another dialog than the ones looked at
    // below. Their fields are read directly after it returns, so the refresh has to be finished by
    // then and may not wait for a later message.
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_SELECT_DATE, 0);
    EXPECT_EQ(LocationPages().cityIndex, 0);
    EXPECT_EQ(ComboSelection(location, IDC_LOCATION_CITY_LIST), 0);
    EXPECT_EQ(ComboEntries(location, IDC_LOCATION_CITY_LIST).size(), kCityCount); // filled once, not again
    EXPECT_EQ(ControlText(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS), "31");
    EXPECT_EQ(ControlText(Windows().hLunarEclipse, IDC_LUNAR_ECLIPSE_YEARS), "12");
    EXPECT_EQ(ControlText(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEARS), "12");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), RecordsAtStart().observer.name); // the place stays
}

// A redraw of the open view that another window's command asks for (the main window's mouse
// release) draws the view and leaves the focus where the user has it; opening a view from the menu
// puts the focus on its "Go" (the Lunar Libration hands it on to the dialog, which gives it to its
// first field as it is activated).
TEST(Focus, ARedrawOfAnOpenViewLeavesTheFocusInTheWindowTheUserActsIn)
{
    HWND window = MainWindow();
    struct Case {
        UINT menuItem;
        // A pointer to the member of the window record and not a handle: it says which field to
        // read, and the loop reads the handle out of Windows() when the case is run.
        HWND ProgramWindows::*dialog;
        int focused; // the control with the focus once the view is opened; 0: the dialog itself
    };
    // The views a menu item opens on the simulated date whose rows name where the focus goes.
    std::vector<Case> cases;
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        const ViewDateFields& date = row.view.date;
        // Takes the views opened by a plain menu item: rows with a showCommand of their own and
        // rows that name no place for the focus are left out. Where focusDialog is set it wins
        // over goButton and is stored as 0, which the loop below treats as the dialog itself.
        if (row.view.isView && row.menuItem && !row.showCommand && (date.goButton || date.focusDialog))
            cases.push_back({row.menuItem, row.window, date.focusDialog ? 0 : date.goButton});
    }
    // The cases come from the program's own table, so a filter that matched nothing would let the
    // loop pass without a single check. The count guards against that and has to change when such
    // a view is added.
    EXPECT_EQ(cases.size(), 5u); // the Lunar Calendar and Libration, Jupiter's and Saturn's Moons, Saturn's Rings
    for (const Case& c : cases) {
        HWND view = Windows().*c.dialog;
        // The focus is read as each command leaves it, before the window manager's answers to the
        // activations come back.
        SendMessageA(window, WM_COMMAND, c.menuItem, 0);
        ASSERT_TRUE(IsWindowVisible(view)) << c.menuItem;
        if (c.focused) {
            EXPECT_EQ(GetFocus(), GetDlgItem(view, c.focused)) << c.menuItem;
        } else {
            // The dialog itself, or already its first field when the activation has come back.
            HWND focus = GetFocus();
            EXPECT_TRUE(focus == view || focus == GetNextDlgTabItem(view, nullptr, FALSE)) << c.menuItem;
        }
        // Lets the activations started by opening the view settle first. Handled later, they could
        // move the focus after it has been put on the main window below.
        Pump(100);

        // Puts the user's focus in the main window while the view stays open. The assertion after
        // it makes sure of this starting point, otherwise the check following the mouse release
        // would say nothing about the redraw.
        SetActiveWindow(window);
        SetFocus(window);
        ASSERT_EQ(GetFocus(), window) << c.menuItem;
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
        EXPECT_EQ(GetFocus(), window) << c.menuItem;
        EXPECT_TRUE(IsWindowVisible(view)) << c.menuItem;
        ShowWindow(view, SW_HIDE);
        // The view is hidden and its messages are handled before the next case opens another one,
        // so that a late activation of this view can't disturb the focus read there.
        Pump(300);
    }
}

TEST(DialogReset, OrbitScaleBarAndSelectPlanetsBoxes)
{
    HWND window = MainWindow();
    // Sets the position before the dialog is opened; the command has to carry it into both the
    // text field and the bar, checked below as "100" and 100.
    SetScaleBarPosition(100.0);
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_ORBIT_SCALE, 0);
    EXPECT_TRUE(IsWindowVisible(Windows().hOrbitalScale));
    EXPECT_EQ(ControlText(Windows().hOrbitalScale, IDC_SCALE_TEXT), "100");
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(GetDlgItem(Windows().hOrbitalScale, IDC_SCALE_ZOOM), SB_CTL, &si);
    // With a page of 10 the highest position the thumb reaches is 309 - 10 + 1 = 300.
    EXPECT_EQ(si.nMax, 309);
    EXPECT_EQ(si.nPage, 10u);
    EXPECT_EQ(si.nPos, 100);

    ClickControl(Windows().hOrbitalScale, IDC_SCALE_OK); // its own "OK", not the shared one (IDOK)
    ShowWindow(Windows().hOrbitalScale, SW_HIDE);

    // The boxes are filled from the record by a reset. Saturn's path is switched on and then off,
    // with a reset after each, so that the box is seen to follow in both directions and not merely
    // to start ticked.
    SetPlanetPathShown(Planet::Saturn, 1);
    ResetDialog(Windows().hSelectPlanetsView);
    EXPECT_TRUE(IsChecked(Windows().hSelectPlanetsView, IDC_SELECT_MERCURY));
    EXPECT_TRUE(IsChecked(Windows().hSelectPlanetsView, IDC_SELECT_SATURN_PATH));
    EXPECT_FALSE(IsChecked(Windows().hSelectPlanetsView, IDC_SELECT_NEPTUNE_PATH));
    SetPlanetPathShown(Planet::Saturn, 0);
    ResetDialog(Windows().hSelectPlanetsView);
    EXPECT_FALSE(IsChecked(Windows().hSelectPlanetsView, IDC_SELECT_SATURN_PATH));
}

TEST(DialogFrame, ClickReachesAHiddenButtonOfAHiddenDialog)
{
    MainWindow();
    ASSERT_FALSE(IsWindowVisible(Windows().hOrbitalMotion));
    // "Default" of "Orbital Speed", a hidden radio button of a hidden dialog.
    SetClockSpeed(0.5);
    // 0.005 days per tick is the default speed. The speed was set to 0.5 just before, so the check
    // can't pass by the value having been there already.
    ClickControl(Windows().hOrbitalMotion, IDC_SPEED_DEFAULT);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);
    EXPECT_TRUE(IsChecked(Windows().hOrbitalMotion, IDC_SPEED_DEFAULT));

    // The "&OK" (control 1) of a hidden page closes the page only: a date kept pending by another
    // dialog is not applied, and the speed stays as it is.
    ASSERT_FALSE(IsWindowVisible(Windows().hSunEphem));
    // 29 February 2024 differs from the tests' date in day, month and year, so each of the three
    // comparisons below would show it if the "OK" of this page applied the pending date.
    HoldPendingDate({2024, 2, 29});
    SetClockSpeed(0.5);
    HWND okButton = GetDlgItem(Windows().hSunEphem, IDOK);
    ASSERT_NE(okButton, nullptr);
    ASSERT_FALSE(IsWindowVisible(okButton));
    ClickControl(Windows().hSunEphem, IDOK);
    EXPECT_EQ(SimulatedTime().shown.date().day, kToday.date().day);
    EXPECT_EQ(SimulatedTime().shown.date().month, kToday.date().month);
    EXPECT_EQ(SimulatedTime().shown.date().year, kToday.date().year);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.5);
    EXPECT_FALSE(IsWindowVisible(Windows().hSunEphem));

    // Puts back what the test held: a pending date left behind could be applied by a later "OK",
    // and 0.5 is not the default speed.
    DropPendingDate();
    SetClockSpeed(0.005);
}

TEST(DialogFrame, CancelHidesAShownDialog)
{
    MainWindow();
    ShowWindow(Windows().hConTransJDCalendar, SW_SHOW);
    ASSERT_TRUE(IsWindowVisible(Windows().hConTransJDCalendar));
    // The command alone, with no control handle in lParam. The dialog has to act on the id
    // IDCANCEL; the second half of the test goes through the real button.
    SendMessageA(Windows().hConTransJDCalendar, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(Windows().hConTransJDCalendar));
    EXPECT_TRUE(IsWindow(Windows().hConTransJDCalendar)); // hidden, not destroyed

    // The same through its "Cancel" button, which has no size at all.
    ShowWindow(Windows().hConTransJDCalendar, SW_SHOW);
    EXPECT_NE(ClickControl(Windows().hConTransJDCalendar, IDCANCEL), nullptr);
    EXPECT_FALSE(IsWindowVisible(Windows().hConTransJDCalendar));
}

TEST(DialogFrame, ComboSelectionIsRememberedOnSelChangeOnly)
{
    MainWindow();
    HWND combo = GetDlgItem(Windows().hLunarCalendar, IDC_CALENDAR_MONTH_LIST);
    // Selecting from code sends no notification, so the two messages that follow are written by
    // hand. The list already shows entry 8 when CBN_DROPDOWN arrives, and the remembered month
    // must still be 0: merely opening the list stores nothing.
    SendMessageA(combo, CB_SETCURSEL, 8, 0);
    SendMessageA(Windows().hLunarCalendar, WM_COMMAND, MAKEWPARAM(IDC_CALENDAR_MONTH_LIST, CBN_DROPDOWN), reinterpret_cast<LPARAM>(combo));
    EXPECT_EQ(MoonPages().lunarCalendarMonthIndex, 0);
    SendMessageA(Windows().hLunarCalendar, WM_COMMAND, MAKEWPARAM(IDC_CALENDAR_MONTH_LIST, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    EXPECT_EQ(MoonPages().lunarCalendarMonthIndex, 8);

    HWND dateCombo = GetDlgItem(Windows().hSelectDate, IDC_SELECT_DATE_MONTH_LIST);
    SendMessageA(dateCombo, CB_SETCURSEL, 2, 0);
    SendMessageA(Windows().hSelectDate, WM_COMMAND, MAKEWPARAM(IDC_SELECT_DATE_MONTH_LIST, CBN_SELCHANGE), reinterpret_cast<LPARAM>(dateCombo));
    EXPECT_EQ(DateTools().selectDateMonthChoice, 2);
    // A choice of the user is kept in two fields of DateTools, and one CBN_SELCHANGE has to set
    // both.
    EXPECT_EQ(DateTools().selectDateMonthIndex, 2);
}

TEST(DialogFrame, CheckYearRangeKeeps1900To2100)
{
    MainWindow();
    // Throws away boxes recorded so far, so that the checks below count only those of
    // CheckYearRange.
    TakeMessageBoxes();
    // With a year passed in, that year is checked; both ends of the range belong to it and raise
    // no message. In the loop below no year is passed and the text of the field decides.
    EXPECT_EQ(CheckYearRange(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR, 1900), 1900);
    EXPECT_EQ(CheckYearRange(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR, 2100), 2100);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    // The nearest years outside the range on either side, and a number of twenty digits that fits
    // no 64-bit integer: it must be refused like the others and not wrap round into a year that
    // looks valid.
    for (const char* typed : {"1899", "2101", "99999999999999999999"}) {
        SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR, typed);
        EXPECT_EQ(CheckYearRange(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR), kToday.date().year) << typed;
        // A refused year is replaced on the screen too, so the field and the returned year agree
        // after the message. Exactly one box may appear for each attempt.
        EXPECT_EQ(ControlText(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR), "2026");
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Invalid Year");
        EXPECT_EQ(boxes[0].caption, "Notice");
        EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
        EXPECT_EQ(boxes[0].owner, Windows().hSunEphem);
    }
}

// What a field's state shows after a write: its selection, the place of its first character (its
// scrolling), whether it counts as modified and whether it can undo.
struct EditState {
    // Kept as the raw results of the messages, since they are only compared with each other.
    // EM_GETSEL packs start and end of the selection into one value, EM_POSFROMCHAR the x and y of
    // a character; x moves to the left when the field is scrolled.
    LRESULT selection, firstCharacter, modified, canUndo;
    bool operator==(const EditState& other) const
    {
        return selection == other.selection && firstCharacter == other.firstCharacter && modified == other.modified &&
               canUndo == other.canUndo;
    }
};

// Asks for the position of character 0, which shows the scrolling without reading the scroll
// offset itself. None of the four messages changes the field, so it can be called between steps.
EditState StateOf(HWND field)
{
    return {SendMessageA(field, EM_GETSEL, 0, 0), SendMessageA(field, EM_POSFROMCHAR, 0, 0),
            SendMessageA(field, EM_GETMODIFY, 0, 0), SendMessageA(field, EM_CANUNDO, 0, 0)};
}

// A text longer than the field, typed (so there is something to undo), with its end in view and
// part of it selected.
void TypeAndScroll(HWND field, const char* text)
{
    // The field is emptied first, then the text goes in through EM_REPLACESEL with TRUE, which
    // keeps the step undoable. Setting the text directly would leave nothing to undo and clear the
    // modified mark, two of the things to be compared.
    SetWindowTextA(field, "");
    SendMessageA(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    // Selects from the fourth character to the end (-1). EM_SCROLLCARET then brings the caret into
    // view, which scrolls a text longer than the field.
    SendMessageA(field, EM_SETSEL, 3, -1);
    SendMessageA(field, EM_SCROLLCARET, 0, 0);
    SendMessageA(field, EM_SETMODIFY, TRUE, 0);
}

TEST(DialogFrame, AFieldWrittenWithTheTextItShowsIsLeftAsAWriteLeavesIt)
{
    MainWindow();
    HWND page = Windows().hSunEphem;
    HWND field = GetDlgItem(page, IDC_SUN_EPHEM_YEAR);
    ASSERT_NE(field, nullptr);
    const char text[] = "2024 and a text much longer than the field is wide";
    // The expected state is the edit control's own after a write of the same text.
    TypeAndScroll(field, text);
    // A plain write of the same text gives the reference state. The field is then brought back to
    // the typed and scrolled state, so SetField starts from the same point as this write did.
    SetWindowTextA(field, text);
    const EditState written = StateOf(field);
    TypeAndScroll(field, text);
    ASSERT_FALSE(StateOf(field) == written); // the write changes something to compare
    // The field already shows this text. SetField may avoid the write, but selection, scrolling,
    // modified mark and undo must end up as after a real one; code that relies on a fresh write
    // sees no difference.
    SetField(page, IDC_SUN_EPHEM_YEAR, text);
    EXPECT_TRUE(StateOf(field) == written);
    EXPECT_EQ(ControlText(page, IDC_SUN_EPHEM_YEAR), text);
    // The other case, a text that differs from the one shown, has to reach the field as well.
    SetField(page, IDC_SUN_EPHEM_YEAR, "2025");
    EXPECT_EQ(ControlText(page, IDC_SUN_EPHEM_YEAR), "2025");
}

TEST(DialogFrame, UnknownCommandReturnsFalse)
{
    MainWindow();
    EXPECT_EQ(SendMessageA(Windows().hSunEphem, WM_COMMAND, MAKEWPARAM(9999, BN_CLICKED), 0), FALSE);
}

TEST(Resources, BitmapsLoadAtTheirSizes)
{
    MainWindow();
    struct Size {
        int id, width, height;
    };
    const Size sizes[] = {{IDB_ILLUSTRATION_ECLIPTIC, 575, 500}, {IDB_ILLUSTRATION_SEASONS, 575, 500},
                          {IDB_ECLIPTIC_CHART, 750, 250},        {IDB_SKY_CHART_JANUARY, 525, 525},
                          {IDB_SKY_CHART_DECEMBER, 525, 525},    {IDB_WORLD_MAP, 650, 352},
                          {IDB_LUNAR_PHASES, 520, 380},          {IDB_MOON_NEAR_SIDE, 251, 274},
                          {IDB_MOON_NEAR_SIDE_DOUBLE_SIZE, 502, 548}};
    // Width and height are passed as 0 with no size flag, so LoadImageA returns each bitmap at the
    // size stored in the resource. The sizes matter because the expected values are those of the
    // pictures themselves, without screen scaling.
    for (const Size& s : sizes) {
        HBITMAP bitmap =
            static_cast<HBITMAP>(LoadImageA(Windows().hInst, MAKEINTRESOURCEA(s.id), IMAGE_BITMAP, 0, 0, 0));
        ASSERT_NE(bitmap, nullptr) << s.id;
        BITMAP info = {};
        GetObjectA(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, s.width) << s.id;
        EXPECT_EQ(info.bmHeight, s.height) << s.id;
        // LoadImageA without LR_SHARED hands the bitmap to the caller, who has to delete it. The
        // icons below come from LoadIconA, which shares them, and must not be destroyed.
        DeleteObject(bitmap);
    }
    EXPECT_NE(LoadIconA(Windows().hInst, MAKEINTRESOURCEA(IDI_CAELVEX)), nullptr);
    // This icon is named by a string in the resources, not by a number, so it is looked up without
    // MAKEINTRESOURCEA.
    EXPECT_NE(LoadIconA(Windows().hInst, "IDR_ICON2"), nullptr);
}

TEST(Resources, EveryLaterDialogTemplateCanBeCreated)
{
    HWND window = MainWindow();
    for (int id : {IDD_ILLUSTRATIONS, IDD_SKY_VIEW_OPTIONS, IDD_ORBITAL_DATA, IDD_OBSERVATION_LOG}) {
        // Made with the program's own dialog procedure and the main window as owner. Creation
        // returns null when the template is missing, and normally also when a control's window
        // class is not registered, so this checks the classes the templates use too.
        HWND dialog = CreateDialogParamA(Windows().hInst, MAKEINTRESOURCEA(id), window, DlgProc, 0);
        EXPECT_NE(dialog, nullptr) << id;
        DestroyWindow(dialog);
    }
}

TEST(Timer, TicksPaintWithoutTroubleAndServeTheTablesRequest)
{
    HWND window = MainWindow();
    // Builds the state left after a tables window was closed: the menu item greyed, the
    // opened-from-menu mark set and the request to bring the items back waiting for a timer
    // message.
    EnableMenuItem(GetMenu(window), IDM_TABLES_SUN, MF_BYCOMMAND | MF_GRAYED);
    MarkTablesOpenedFromMenu();
    RequestTablesItemsBack();
    SendMessageA(window, WM_TIMER, 42, 0); // another id: the request is served, nothing painted
    EXPECT_EQ(TablesWindows().tablesItemsRequested, 0);
    EXPECT_EQ(TablesWindows().openedFromMenu, 0);
    EXPECT_TRUE(MenuEnabled(window, IDM_TABLES_SUN));
    // Real ticks from the message loop, each with its painting, as opposed to the timer message
    // sent by hand above.
    PumpTicks(2);
    EXPECT_TRUE(IsWindow(window));

    RequestSaveAs(); // the Text Editor's request is served by the next tick, once
    SendMessageA(window, WM_TIMER, kAnimationTimer, 0);
    EXPECT_EQ(MinorPages().saveAsWaiting, 0);
}

TEST(MenuCommands, IllustrationsOpenOnTheirFirstPictureAndAreOneWindow)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, IDM_HELP_ILLUSTRATIONS, 0);
    HWND first = Windows().hIllustrations;
    ASSERT_TRUE(IsWindow(first));
    EXPECT_EQ(WindowText(first), "Illustrations");
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_TRUE(IsChecked(first, IDC_ILLUSTRATIONS_FIRST_TOPIC));
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // text starts with these words. Anything else, npos included, fails. The rest of the text is
    // not compared.
    EXPECT_EQ(ControlText(first, IDC_ILLUSTRATION_TEXT).rfind("Ecliptic longitude is measured along the ecliptic", 0), 0u);
    // The control keeps ownership of the bitmap it returns; the test reads its size and does not
    // delete it.
    HBITMAP picture = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(first, IDC_ILLUSTRATION_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(picture, nullptr);
    BITMAP info = {};
    GetObjectA(picture, sizeof info, &info);
    // 575 x 500 pixels at 100%, at the dialog's scale.
    EXPECT_NEAR(info.bmWidth, 575 * DialogPictureScale(first), 1.0);
    // One pixel of tolerance allows for either way of rounding: at a scale of 1.25 a width of 575
    // becomes 718.75, and 718 as well as 719 is accepted.
    EXPECT_NEAR(info.bmHeight, 500 * DialogPictureScale(first), 1.0);

    SendMessageA(window, WM_COMMAND, IDM_HELP_ILLUSTRATIONS, 0);
    EXPECT_EQ(Windows().hIllustrations, first); // the open one again, not a second
    // Moves to another topic before closing. Otherwise the checks that the window is back on its
    // first topic would hold without the closing having done anything.
    SendMessageA(first, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_RA_DEC, BN_CLICKED), 0);
    SendMessageA(first, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_OK, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(first)); // closed, it is hidden, back on its first topic
    EXPECT_EQ(Windows().hIllustrations, first);
    EXPECT_TRUE(IsChecked(first, IDC_ILLUSTRATIONS_FIRST_TOPIC));
    EXPECT_FALSE(IsChecked(first, IDC_ILLUSTRATIONS_RA_DEC));
    EXPECT_EQ(ControlText(first, IDC_ILLUSTRATION_TEXT).rfind("Ecliptic longitude is measured along the ecliptic", 0), 0u);
}

TEST(MenuCommands, NotesShowTheUniversalTimeNote)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, IDM_HELP_NOTES, 0);
    EXPECT_TRUE(IsWindowVisible(Windows().hNotes));
    EXPECT_TRUE(IsChecked(Windows().hNotes, IDC_NOTES_UNIVERSAL_TIME));
    const std::vector<std::string> lines = ListLines(Windows().hNotes, IDC_NOTES_LIST);
    // The count is asserted before single lines are indexed. The list begins with an empty line,
    // so the first sentence is entry 1.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Universal Time (UT) is based on the rotation of the Earth.");
    EXPECT_EQ(lines[11], "Sun, Moon and Planet calculations in this program.");
    // Opening the notes again must refill the list: a second filling without clearing would give
    // 26 lines.
    SendMessageA(window, WM_COMMAND, IDM_HELP_NOTES, 0);
    EXPECT_EQ(ListLines(Windows().hNotes, IDC_NOTES_LIST).size(), 13u);
    ShowWindow(Windows().hNotes, SW_HIDE);
}

TEST(MenuCommands, TheOrbitsIsAMessageBox)
{
    HWND window = MainWindow();
    // Empties the record so that the single box expected below can be only the one this command
    // shows.
    TakeMessageBoxes();
    SendMessageA(window, WM_COMMAND, IDM_HELP_THE_ORBITS, 0);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "The Orbits");
    EXPECT_EQ(boxes[0].owner, window);
    EXPECT_EQ(boxes[0].text.rfind("The bright part of the orbital path", 0), 0u);
}

TEST(MenuCommands, ConversionDialogsGetTodayOrAreEmptied)
{
    HWND window = MainWindow();
    // An old result is put in the field on purpose. The menu command has to fill the date fields
    // with today and, at the same time, clear this Julian day, which would not belong to the new
    // date.
    SetDlgItemTextA(Windows().hConTransJDCalendar, IDC_JD_JULIAN_DAY, "2451545.0");
    SendMessageA(window, WM_COMMAND, IDM_CONV_JULIAN_DAY, 0);
    EXPECT_TRUE(IsWindowVisible(Windows().hConTransJDCalendar));
    EXPECT_EQ(ControlText(Windows().hConTransJDCalendar, IDC_JD_YEAR), "2026");
    EXPECT_EQ(ComboSelection(Windows().hConTransJDCalendar, IDC_CONVERSION_MONTH_LIST), 6);
    EXPECT_EQ(LocationPages().conversionMonthIndex, 6);
    EXPECT_EQ(ControlText(Windows().hConTransJDCalendar, IDC_JD_DAY), "4");
    EXPECT_EQ(ControlText(Windows().hConTransJDCalendar, IDC_JD_MINUTE), "0");
    EXPECT_EQ(ControlText(Windows().hConTransJDCalendar, IDC_JD_JULIAN_DAY), "");
    EXPECT_EQ(ComboSelection(Windows().hConTransJDCalendar, IDC_CONVERSION_MONTH_LIST), 6);
    ShowWindow(Windows().hConTransJDCalendar, SW_HIDE);
    // Leaves no pending date behind for the second dialog or for a later "OK".
    DropPendingDate();

    SetDlgItemTextA(Windows().hConTransDMSdegree, IDC_DMS_DECIMAL_DEGREES, "12.5");
    SendMessageA(window, WM_COMMAND, IDM_CONV_DMS_DEGREES, 0);
    EXPECT_EQ(ControlText(Windows().hConTransDMSdegree, IDC_DMS_DECIMAL_DEGREES), "");
    ShowWindow(Windows().hConTransDMSdegree, SW_HIDE);
}

TEST(MenuCommands, ViewModesSetScaleOffsetsAndMenus)
{
    HWND window = MainWindow();
    // Gives the vertical offset a value and its text to lose, and passes the horizontal pair
    // through unchanged. Switching the view must set number, text and the field of the "Offset"
    // dialog to 0 together.
    SetViewOffsets(3, Orrery().HoffsetMain, "3", Orrery().RotZBuf);
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_EARTH_MOON_SUN, 0);
    SendMessageA(window, WM_NULL, 0, 0);
    EXPECT_EQ(Orrery().mode, OrreryMode::EarthMoonSun);
    EXPECT_EQ(Orrery().OrbScale, 350.0);
    EXPECT_EQ(Orrery().VoffsetMain, 0.0);
    EXPECT_STREQ(Orrery().RotXBuf, "0");
    // The field is updated although the dialog stays hidden, which the next line confirms; it
    // would otherwise show the old "3" when opened.
    EXPECT_EQ(ControlText(Windows().hOffsetCenter, IDC_OFFSET_VERTICAL), "0");
    EXPECT_FALSE(IsWindowVisible(Windows().hOffsetCenter));
    // Worked by hand from Schlyter's published lunar elements at their epoch: L = 318.0634 + 115.3654 +
    // 125.1228 = 558.5516, p = 125.1228 + 318.0634 = 443.1862, less a turn.
    EXPECT_NEAR(OrreryOrbits().moon.mean.L, 198.5516, 1e-9);
    // Angles are kept within one turn: 443.1862 - 360 = 83.1862, and likewise 558.5516 - 360 =
    // 198.5516 for L.
    EXPECT_NEAR(OrreryOrbits().moon.mean.p, 83.1862, 1e-9);
    EXPECT_FALSE(MenuEnabled(window, IDM_TOOLS_ORBIT_SCALE));
    EXPECT_TRUE(MenuChecked(window, IDM_ORBITS_EARTH_MOON_SUN));
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(window, SB_VERT, &si);
    // The Earth-Moon-Sun view can't be tilted below 25; the bar's lower end carries this limit.
    // Going back to the orbiting planets below has to lower it to 0 again, together with the
    // scale's return from 350 to 100.
    EXPECT_EQ(si.nMin, 25);

    SendMessageA(window, WM_COMMAND, IDM_ORBITS_PLANETS, 0);
    SendMessageA(window, WM_NULL, 0, 0);
    EXPECT_EQ(Orrery().mode, OrreryMode::OrbitingPlanets);
    EXPECT_EQ(Orrery().OrbScale, 100.0);
    EXPECT_TRUE(MenuEnabled(window, IDM_TOOLS_ORBIT_SCALE));
    EXPECT_TRUE(MenuChecked(window, IDM_ORBITS_PLANETS));
    EXPECT_FALSE(MenuChecked(window, IDM_ORBITS_EARTH_MOON_SUN));
    GetScrollInfo(window, SB_VERT, &si);
    EXPECT_EQ(si.nMin, 0);
}

TEST(MenuCommands, TablesGreyTheTablesItemsUntilTheNextTickAfterClosing)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, IDM_TABLES_SUN, 0);
    // The Sun's host is shown and holds the tab control.
    HWND shown = GetParent(Windows().hTabCntrl);
    // The program keeps one handle for the tab control, and its parent tells which tables window
    // holds it at the moment. After the Sun's command that must be the Sun's host.
    EXPECT_EQ(shown, Windows().hSunTab);
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(TablesWindows().openedFromMenu, 1);
    EXPECT_FALSE(MenuEnabled(window, IDM_TABLES_MOON));
    ClickControl(shown, IDOK); // the shared "OK" of the host
    EXPECT_FALSE(IsWindowVisible(shown));
    // Closing does not bring the menu items back by itself: it leaves a request, and the timer
    // message served next enables them and clears the opened-from-menu mark.
    EXPECT_EQ(TablesWindows().tablesItemsRequested, 1);
    SendMessageA(window, WM_TIMER, kAnimationTimer, 0);
    EXPECT_TRUE(MenuEnabled(window, IDM_TABLES_MOON));
    EXPECT_EQ(TablesWindows().openedFromMenu, 0);
}

TEST(DialogFrame, EscapeHidesTheActiveDialogAndChangesNothingElse)
{
    MainWindow();
    SetClockSpeed(0.5);
    ShowWindow(Windows().hOffsetCenter, SW_SHOW);
    SetActiveWindow(Windows().hOffsetCenter);
    HWND edit = GetDlgItem(Windows().hOffsetCenter, IDC_OFFSET_VERTICAL);
    SetFocus(edit);
    Pump(50);
    // Escape acts on the active dialog, so the test goes no further when activation did not
    // succeed.
    ASSERT_EQ(GetActiveWindow(), Windows().hOffsetCenter);
    // Posted, not sent: the key has to pass through the program's message loop, where Escape
    // becomes the dialog's cancel. Sent directly to the edit field it would go past that step.
    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(edit, WM_KEYUP, VK_ESCAPE, 0);
    Pump(100);
    EXPECT_FALSE(IsWindowVisible(Windows().hOffsetCenter));
    // The speed chosen in "Orbital Speed" belongs to that dialog: Escape on another keeps it.
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.5);
    // Back to the default speed, which the test changed only to see that Escape leaves it alone.
    SetClockSpeed(0.005);
}

TEST(DialogFrame, SpeedRadiosAndDirection)
{
    MainWindow();
    ClickControl(Windows().hOrbitalMotion, IDC_SPEED_2);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.5);
    EXPECT_TRUE(IsChecked(Windows().hOrbitalMotion, IDC_SPEED_2));
    EXPECT_FALSE(IsChecked(Windows().hOrbitalMotion, IDC_SPEED_DEFAULT));
    ClickControl(Windows().hOrbitalMotion, IDC_SPEED_STOP);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.0);
    // "Stop" sets the speed to 0 and shows it by ticking another control, the "Pause" radio
    // button. Speed and direction are separate: the direction can be switched while the speed is
    // 0.
    EXPECT_TRUE(IsChecked(Windows().hOrbitalMotion, IDC_SPEED_PAUSE));
    ClickControl(Windows().hOrbitalMotion, IDC_SPEED_BACKWARD);
    EXPECT_EQ(SimulationClockRate().direction, MotionDirection::Backward);
    ClickControl(Windows().hOrbitalMotion, IDC_SPEED_FORWARD);
    EXPECT_EQ(SimulationClockRate().direction, MotionDirection::Forward);
    ClickControl(Windows().hOrbitalMotion, IDC_SPEED_DEFAULT);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);
}

// Shows the main window and dialogs one after the other for screenshots; run on purpose with
// --gtest_also_run_disabled_tests. CAELVEX_SHOWCASE_FLAG names a file (a Windows path) that this
// test creates while a dialog is on the screen and that the caller deletes after its picture.
TEST(DISABLED_Showcase, ShowDialogsOneAfterTheOther)
{
    HWND window = MainWindow();
    const char* flag = getenv("CAELVEX_SHOWCASE_FLAG");
    ASSERT_NE(flag, nullptr);
    // Hands the name of the picture over to the caller through a file and keeps the window painted
    // while it waits. The caller's deletion of the file is the sign to go on.
    auto waitForPicture = [&](const char* name) {
        FILE* f = fopen(flag, "w");
        ASSERT_NE(f, nullptr);
        fputs(name, f);
        fclose(f);
        // Up to 600 rounds of about 100 ms, roughly one minute. When the file is still there after
        // that, the showcase simply goes on with the next window, so a missing caller can't block
        // it for ever.
        for (int k = 0; k < 600 && GetFileAttributesA(flag) != INVALID_FILE_ATTRIBUTES; ++k)
            Pump(100);
    };
    Pump(1500);
    waitForPicture("main");
    struct Shown {
        const char* name;
        // 0 stands for a dialog shown without a command of the main menu. Its handle is read
        // through the pointer at the time it is shown, as in the table of start-up dialogs.
        UINT menuItem;
        const HWND* dialog;
    };
    const Shown shown[] = {
        {"select-planets", IDM_VIEW_SELECT_PLANETS, &Windows().hSelectPlanetsView},
        {"select-date", IDM_TOOLS_SELECT_DATE, &Windows().hSelectDate},
        {"orbital-speed", IDM_TOOLS_ORBITAL_SPEED, &Windows().hOrbitalMotion},
        {"julian-day", IDM_CONV_JULIAN_DAY, &Windows().hConTransJDCalendar},
        {"equatorial-ecliptic", IDM_CONV_EQUATORIAL_ECLIPTIC, &Windows().hConTransEquatEclip},
        {"illustrations", IDM_HELP_ILLUSTRATIONS, &Windows().hIllustrations},
        {"notes", IDM_HELP_NOTES, &Windows().hNotes},
        {"about", IDM_HELP_ABOUT, &Windows().hAbout},
        {"jupiters-moons", IDM_DIALOGS_JUPITERS_MOONS, &Windows().hJupitersMoons},
        {"lunar-calendar", IDM_DIALOGS_LUNAR_CALENDAR, &Windows().hLunarCalendar},
        {"sun-tables", IDM_TABLES_SUN, &Windows().hSunTab},
        {"set-location", 0, &Windows().hLatitudeLongitude},
        {"minor-planet-ephemeris", 0, &Windows().hAsteroidEphem},
        {"ecliptic-equator-view", 0, &Windows().hSkyView},
        {"set-your-location", 0, &Windows().hYourLatLong},
        {"dms-degrees", IDM_CONV_DMS_DEGREES, &Windows().hConTransDMSdegree},
        {"sidereal", IDM_CONV_SIDEREAL, &Windows().hConTransSiderealDateTime},
        {"incremental-motion", IDM_TOOLS_INCREMENTAL_MOTION, &Windows().hOrbitalIncrementalMotion},
        {"orbit-scale", IDM_TOOLS_ORBIT_SCALE, &Windows().hOrbitalScale},
        {"offset", IDM_TOOLS_OFFSET, &Windows().hOffsetCenter},
        {"ecliptic-view", IDM_DIALOGS_ECLIPTIC_VIEW, &Windows().hEclipticProjection},
        {"solar-eclipse-path", 0, &Windows().hSolarEclipsePath},
        {"lunar-phases", 0, &Windows().hLunarPhases},
        {"text-editor", 0, &Windows().hTextEditor},
        {"saturns-rings", IDM_DIALOGS_SATURNS_RINGS, &Windows().hSaturnsRings},
    };
    for (const Shown& s : shown) {
        if (s.menuItem)
            SendMessageA(window, WM_COMMAND, s.menuItem, 0);
        // Needed for the rows without a menu item, which nothing has opened yet; for the others
        // the dialog is normally on the screen already and this changes nothing. SWP_NOSIZE in the
        // next call makes it ignore the two zeros given as size.
        ShowWindow(*s.dialog, SW_SHOW);
        SetWindowPos(*s.dialog, HWND_TOP, 10, 10, 0, 0, SWP_NOSIZE);
        Pump(400);
        waitForPicture(s.name);
        ShowWindow(*s.dialog, SW_HIDE);
    }
    // Table pages as they stand alone (they are children of the main window until paged).
    for (const HWND* page :
         {&Windows().hSunData, &Windows().hSunRiseTransitSet, &Windows().hPlanetPhenomena, &Windows().hMoonData,
          &Windows().hPlanetEphem, &Windows().hQuarterlyPhases, &Windows().hPlanetData}) {
        // As children of the main window the pages are placed in its client area, so 0, 0 is the
        // corner inside the window and not that of the screen. SWP_SHOWWINDOW shows the page in
        // the same call.
        SetWindowPos(*page, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        Pump(400);
        char name[64];
        GetWindowTextA(*page, name, sizeof name);
        // The pages have no short name of their own here, so the caption goes into the flag file
        // as the picture's name.
        waitForPicture(name);
        ShowWindow(*page, SW_HIDE);
    }
}
