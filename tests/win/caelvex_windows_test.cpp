// The program's windows as a user meets them: keys typed into freshly opened tables windows
// return, every window stays reachable (owned by the main window or brought to the front),
// the motion dialogs keep the date reached, and the offset check names its field.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "AnimationClock.h"
#include "FileDialogs.h"
#include "test_files.h"
#include "MainViewPainter.h"
#include "OrreryView.h"
#include "MainWindow.h"
#include "ResourceIds.h"
#include "Scene.h"
#include "TablesWindowState.h"
#include "WaitCursor.h"
#include "caelvex_harness.h"
#include "event_waits.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"

using namespace harness;

namespace {

// Ends the whole test process with a message when the thread that armed it does not disarm it
// within the hang guard: a message loop caught in an endless walk never returns to the test, which
// would otherwise wait for the test driver's time-out without saying where it stopped.
class HangGuard {
public:
    explicit HangGuard(const std::string& what) : what_(what)
    {
        done_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
    }
    ~HangGuard()
    {
        SetEvent(done_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        CloseHandle(done_);
    }

private:
    static DWORD WINAPI Watch(void* self)
    {
        HangGuard* guard = static_cast<HangGuard*>(self);
        if (WaitForSingleObject(guard->done_, kHangGuardMilliseconds) == WAIT_OBJECT_0)
            return 0;
        std::fprintf(stderr, "FAILED: the program did not return from: %s\n", guard->what_.c_str());
        std::fflush(stderr);
        ExitProcess(3);
    }

    std::string what_;
    HANDLE done_ = nullptr;
    HANDLE thread_ = nullptr;
};

// Selects a tab as a click on it does: the selection changes, the host is notified.
void SelectTab(int index)
{
    SelectTablesTab(index);
}

void MenuCommand(UINT item)
{
    SendMessageA(MainWindow(), WM_COMMAND, item, 0);
    Pump(100);
}

struct TablesWindow {
    const char* name;
    UINT menuItem;
    int okId;
    std::vector<const HWND*> pages;
};

std::vector<TablesWindow> AllTablesWindows()
{
    return {
        {"Sun Tables", IDM_TABLES_SUN, IDC_SUN_TABS_OK,
         {&Windows().hSunData, &Windows().hSunRiseTransitSet, &Windows().hSunEphem, &Windows().hSunEclipseTable}},
        {"Moon Tables", IDM_TABLES_MOON, IDC_MOON_TABS_OK,
         {&Windows().hMoonData, &Windows().hMoonRiseTransitSet, &Windows().hMoonEphem, &Windows().hMoonPhase,
          &Windows().hQuarterlyPhases, &Windows().hLunarEclipse}},
        {"Planet Tables", IDM_TABLES_PLANET, IDC_PLANET_TABS_OK,
         {&Windows().hPlanetData, &Windows().hPlanetRiseTransitSet, &Windows().hPlanetEphem,
          &Windows().hPlanetPhenomena, &Windows().hEarthEquinoxSolstice}},
    };
}

// The tables window on the screen: the host that holds the tab control.
HWND ShownTablesHost()
{
    return Windows().hTabCntrl ? GetParent(Windows().hTabCntrl) : nullptr;
}

void CloseTablesWindow(const TablesWindow& tables)
{
    SendMessageA(ShownTablesHost(), WM_COMMAND, MAKEWPARAM(tables.okId, BN_CLICKED), 0);
    PumpUntil([&tables] { return MenuEnabled(MainWindow(), tables.menuItem); },
              "the tick that enables the Tables items again");
}

// True when window lies above other in the z-order of the top-level windows.
bool IsAbove(HWND window, HWND other)
{
    for (HWND below = GetWindow(window, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        if (below == other)
            return true;
    return false;
}

// A point of the main window's client area that the given window does not cover.
POINT PointOnTheOrreryBeside(HWND main, HWND window)
{
    RECT client, covered;
    GetClientRect(main, &client);
    MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowRect(window, &covered);
    POINT spot = {client.left + 20, client.top + 60};
    if (PtInRect(&covered, spot))
        spot = {client.right - 40, client.bottom - 40};
    return spot;
}

bool IsWaitCursor(HCURSOR cursor)
{
    return cursor == LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
}

std::string g_fileToOpen;
bool g_waitCursorWhileChoosing = false;
bool g_arrowWhileChoosing = false;

// Answers File, Open with g_fileToOpen and notes the cursor the command showed meanwhile.
BOOL ChooseTheFile(OPENFILENAMEW* dialog, bool)
{
    g_waitCursorWhileChoosing = IsWaitCursorShown();
    g_arrowWhileChoosing = !IsWaitCursor(GetCursor());
    return AnswerWith(dialog, g_fileToOpen);
}

std::string WrittenCeresFile()
{
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "caelvex_windows_ceres.dat";
    std::ofstream(path, std::ios::binary) << kCeres;
    return path;
}

// What the main window is told while a hook counts: its size changes, and moves in the z-order
// (a WM_WINDOWPOSCHANGING that may change the order).
struct MainWindowMoves {
    HWND main = nullptr;
    int sizes = 0;
    int zOrderMoves = 0;
};
MainWindowMoves g_moves;

LRESULT CALLBACK NoteMainWindowMoves(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->hwnd == g_moves.main) {
        if (sent->message == WM_SIZE)
            ++g_moves.sizes;
        if (sent->message == WM_WINDOWPOSCHANGING &&
            !(reinterpret_cast<const WINDOWPOS*>(sent->lParam)->flags & SWP_NOZORDER))
            ++g_moves.zOrderMoves;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The main window's moves while the menu item's command runs and its windows are painted.
MainWindowMoves MovesDuring(UINT menuItem)
{
    g_moves = MainWindowMoves();
    g_moves.main = MainWindow();
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, NoteMainWindowMoves, nullptr, GetCurrentThreadId());
    MenuCommand(menuItem);
    UnhookWindowsHookEx(hook);
    return g_moves;
}

} // namespace

// Letters and digits typed before any field is clicked, on the page a tables window opens with
// and on every page it is switched to, the first time and again after closing and reopening.
TEST(TablesKeys, EveryFreshTablesWindowAndPageTakesKeysAndReturns)
{
    MainWindow();
    for (int round = 1; round <= 2; ++round) {
        for (const TablesWindow& tables : AllTablesWindows()) {
            MenuCommand(tables.menuItem);
            HWND host = ShownTablesHost();
            ASSERT_NE(host, nullptr) << tables.name;
            ASSERT_TRUE(IsWindowVisible(host)) << tables.name;
            for (std::size_t page = 0; page < tables.pages.size(); ++page) {
                if (page > 0)
                    SelectTab(static_cast<int>(page));
                SetForegroundWindow(host);
                Pump(100);
                const std::string where = std::string(tables.name) + ", page " + std::to_string(page) + ", opening " +
                                          std::to_string(round);
                {
                    HangGuard guard("a key in " + where);
                    TypeKey('A');
                    TypeKey('7');
                }
                EXPECT_TRUE(IsWindowVisible(*tables.pages[page])) << where;
                EXPECT_TRUE(IsWindowVisible(host)) << where;
            }
            CloseTablesWindow(tables);
        }
    }
    TakeMessageBoxes();
}

// Keys typed on a page act on that page: Enter in a field runs the page's default "Go" and leaves
// the tables window open; Escape closes the tables window as its "OK" does.
TEST(TablesKeys, EnterRunsThePagesGoAndEscapeClosesTheTablesWindow)
{
    MainWindow();
    const TablesWindow sun = AllTablesWindows()[0];
    MenuCommand(sun.menuItem);
    HWND host = ShownTablesHost();
    SelectTab(2); // "Sun Ephemeris"
    SendDlgItemMessageA(Windows().hSunEphem, IDC_SUN_EPHEM_LIST, LB_RESETCONTENT, 0, 0);
    SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR, "2024");
    SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_DAY, "1");
    SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_DAYS, "5");
    TakeMessageBoxes();
    ClickWithMouse(GetDlgItem(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR));
    EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR));
    {
        HangGuard guard("Enter in the Sun Ephemeris page's year");
        TypeKey(VK_RETURN);
    }
    EXPECT_FALSE(ListLines(Windows().hSunEphem, IDC_SUN_EPHEM_LIST).empty());
    EXPECT_TRUE(IsWindowVisible(host));
    EXPECT_TRUE(IsWindowVisible(Windows().hSunEphem));
    EXPECT_TRUE(TakeMessageBoxes().empty());
    {
        HangGuard guard("Escape in the Sun Ephemeris page");
        TypeKey(VK_ESCAPE);
    }
    EXPECT_FALSE(IsWindowVisible(host));
    EXPECT_EQ(TablesWindows().sunTablesOpen, 0);
    PumpUntil([] { return MenuEnabled(MainWindow(), IDM_TABLES_SUN); }, "the tick that enables the Tables items again");
}

// Escape typed on the tabs of a freshly opened tables window closes it as its "OK" does: the
// Solar Eclipse Path it may have opened goes with it.
TEST(TablesKeys, EscapeOnTheTabsClosesTheTablesWindow)
{
    MainWindow();
    const TablesWindow sun = AllTablesWindows()[0];
    MenuCommand(sun.menuItem);
    HWND host = ShownTablesHost();
    ShowWindow(Windows().hSolarEclipsePath, SW_SHOWNOACTIVATE);
    SetForegroundWindow(host);
    Pump(100);
    SetFocus(Windows().hTabCntrl);
    ASSERT_EQ(GetActiveWindow(), host);
    {
        HangGuard guard("Escape on the tabs of Sun Tables");
        TypeKey(VK_ESCAPE);
    }
    EXPECT_FALSE(IsWindowVisible(host));
    EXPECT_FALSE(IsWindowVisible(Windows().hSolarEclipsePath));
    EXPECT_EQ(TablesWindows().sunTablesOpen, 0);
    PumpUntil([] { return MenuEnabled(MainWindow(), IDM_TABLES_SUN); }, "the tick that enables the Tables items again");
    TakeMessageBoxes();
}

// A tables window opened for the second time is owned by the main window like the first: a click
// on the orrery leaves it above the main window.
TEST(ReachableWindows, ReopenedTablesWindowStaysAboveTheMainWindowAfterAClickOnTheOrrery)
{
    HWND main = MainWindow();
    const TablesWindow sun = AllTablesWindows()[0];
    MenuCommand(sun.menuItem);
    CloseTablesWindow(sun);
    MenuCommand(sun.menuItem);
    HWND host = ShownTablesHost();
    ASSERT_TRUE(host && IsWindowVisible(host));
    EXPECT_EQ(GetWindow(host, GW_OWNER), main);
    EXPECT_EQ(host, Windows().hSunTab); // the host of the first opening

    const POINT spot = PointOnTheOrreryBeside(main, host);
    EXPECT_EQ(GetAncestor(WindowFromPoint(spot), GA_ROOT), main);
    ClickAt(spot.x, spot.y);
    Pump(400);
    EXPECT_TRUE(IsWindowVisible(host));
    EXPECT_TRUE(IsAbove(host, main));
    CloseTablesWindow(sun);
    TakeMessageBoxes();
}

// Lunar Phases, opened from a page of the Moon Tables window, comes up above that window.
namespace {

// The program's top-level windows with the caption given, shown or hidden.
int WindowsCaptioned(const char* caption)
{
    struct Count {
        const char* caption;
        int found;
    } count = {caption, 0};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            Count* count = reinterpret_cast<Count*>(data);
            char text[64] = "";
            GetWindowTextA(window, text, sizeof text);
            if (lstrcmpA(text, count->caption) == 0)
                ++count->found;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.found;
}

} // namespace

// Each tables window has one host, shown at every opening: reopened after its last page was
// chosen, it shows as a new window did, centred on the screen on its first tab with its data
// page, and opening it again and again leaves no hidden windows behind.
TEST(ReachableWindows, ReopenedTablesWindowIsTheSameWindowOnItsFirstTab)
{
    MainWindow();
    for (const TablesWindow& tables : AllTablesWindows()) {
        MenuCommand(tables.menuItem);
        HWND first = ShownTablesHost();
        ASSERT_NE(first, nullptr) << tables.name;
        const int last = static_cast<int>(tables.pages.size()) - 1;
        SelectTab(last);
        ASSERT_TRUE(IsWindowVisible(*tables.pages[last])) << tables.name;
        CloseTablesWindow(tables);
        for (int opening = 2; opening <= 4; ++opening) {
            MenuCommand(tables.menuItem);
            HWND host = ShownTablesHost();
            EXPECT_EQ(host, first) << tables.name << ", opening " << opening;
            EXPECT_TRUE(IsWindowVisible(host)) << tables.name;
            EXPECT_EQ(SendMessageA(Windows().hTabCntrl, TCM_GETCURSEL, 0, 0), 0) << tables.name;
            EXPECT_EQ(SendMessageA(Windows().hTabCntrl, TCM_GETCURFOCUS, 0, 0), 0) << tables.name;
            EXPECT_TRUE(IsWindowVisible(*tables.pages[0])) << tables.name;
            EXPECT_FALSE(IsWindowVisible(*tables.pages[last])) << tables.name;
            RECT frame;
            GetWindowRect(host, &frame);
            EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2) << tables.name;
            EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2) << tables.name;
            CloseTablesWindow(tables);
        }
        EXPECT_EQ(WindowsCaptioned(tables.name), 1) << tables.name;
    }
    TakeMessageBoxes();
}

// A view chosen from the Orbits menu closes an open tables window; opened again, the window shows
// its tabs and its data page, not an empty frame.
TEST(ReachableWindows, TablesWindowClosedByAViewOpensAgainWithItsTabsAndPage)
{
    MainWindow();
    for (const TablesWindow& tables : AllTablesWindows()) {
        MenuCommand(tables.menuItem);
        MenuCommand(IDM_ORBITS_EARTH_MOON_SUN);
        MenuCommand(IDM_ORBITS_PLANETS);
        PumpUntil([&tables] { return MenuEnabled(MainWindow(), tables.menuItem); },
                  "the tick that enables the Tables items again");
        MenuCommand(tables.menuItem);
        HWND host = ShownTablesHost();
        ASSERT_NE(host, nullptr) << tables.name;
        EXPECT_TRUE(IsWindowVisible(host)) << tables.name;
        EXPECT_TRUE(IsWindowVisible(Windows().hTabCntrl)) << tables.name;
        EXPECT_TRUE(IsWindowVisible(*tables.pages[0])) << tables.name;
        CloseTablesWindow(tables);
    }
    TakeMessageBoxes();
}

TEST(ReachableWindows, LunarPhasesOpensAboveTheMoonTablesWindow)
{
    MainWindow();
    const TablesWindow moon = AllTablesWindows()[1];
    MenuCommand(moon.menuItem);
    HWND host = ShownTablesHost();
    SelectTab(4); // "Quarterly Phases of the Moon"
    SetForegroundWindow(host);
    Pump(100);
    SendMessageA(Windows().hQuarterlyPhases, WM_COMMAND, MAKEWPARAM(IDC_QUARTERLY_LUNAR_PHASES, BN_CLICKED), 0);
    Pump(200);
    EXPECT_TRUE(IsWindowVisible(Windows().hLunarPhases));
    EXPECT_TRUE(IsAbove(Windows().hLunarPhases, host));
    CloseTablesWindow(moon);
    EXPECT_FALSE(IsWindowVisible(Windows().hLunarPhases));
    TakeMessageBoxes();
}

// A dialog chosen again from its menu while another covers it comes to the front.
TEST(ReachableWindows, DialogChosenAgainFromItsMenuComesToTheFront)
{
    MainWindow();
    MenuCommand(IDM_TOOLS_ORBIT_SCALE);
    MenuCommand(IDM_TOOLS_OFFSET);
    ASSERT_TRUE(IsWindowVisible(Windows().hOrbitalScale));
    ASSERT_TRUE(IsWindowVisible(Windows().hOffsetCenter));
    EXPECT_TRUE(IsAbove(Windows().hOffsetCenter, Windows().hOrbitalScale));
    MenuCommand(IDM_TOOLS_ORBIT_SCALE);
    EXPECT_TRUE(IsAbove(Windows().hOrbitalScale, Windows().hOffsetCenter));
    EXPECT_EQ(GetActiveWindow(), Windows().hOrbitalScale);
    ShowWindow(Windows().hOrbitalScale, SW_HIDE);
    ShowWindow(Windows().hOffsetCenter, SW_HIDE);
    TakeMessageBoxes();
}

// The window of an opened orbital-elements file lies below the main window's menu bar, which stays
// clickable; File, Open works under the wait cursor, and shows the arrow while its dialog waits for
// the user.
TEST(ReachableWindows, OrbitalDataWindowOpensBelowTheMenuBar)
{
    HWND main = MainWindow();
    ShowWindow(Windows().hTextEditor, SW_HIDE);
    g_fileToOpen = WrittenCeresFile();
    SetSystemFileDialog(ChooseTheFile);
    g_waitCursorWhileChoosing = false;
    MenuCommand(IDM_FILE_OPEN);
    SetSystemFileDialog(nullptr);
    EXPECT_TRUE(g_waitCursorWhileChoosing);
    EXPECT_TRUE(g_arrowWhileChoosing);
    EXPECT_FALSE(IsWaitCursor(GetCursor()));
    ASSERT_TRUE(IsWindowVisible(Windows().hTextEditor));
    MENUBARINFO bar = {};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetMenuBarInfo(main, OBJID_MENU, 0, &bar));
    RECT editor, overlap;
    GetWindowRect(Windows().hTextEditor, &editor);
    EXPECT_FALSE(IntersectRect(&overlap, &editor, &bar.rcBar))
        << "editor top " << editor.top << ", menu bar " << bar.rcBar.top << "-" << bar.rcBar.bottom;
    EXPECT_GE(editor.top, bar.rcBar.bottom);
    EXPECT_TRUE(IsAbove(Windows().hTextEditor, main));
    SendMessageA(main, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    std::remove(g_fileToOpen.c_str());
    TakeMessageBoxes();
}

// Orbital Speed's "OK" keeps the date the animation reached, as Incremental Motion's does. Eight
// frames at the fastest speed (a day each) from the start date give the expected dates by the
// calendar: April 8 + 8 days = April 16; March 28 + 8 days = April 5.
TEST(OrbitalSpeed, OkKeepsTheDateTheAnimationReached)
{
    HWND main = MainWindow();
    struct Case {
        int day, month, year;
        int reachedDay, reachedMonth;
    };
    const Case cases[] = {{8, 4, 2026, 16, 4}, {28, 3, 2026, 5, 4}};
    for (const Case& c : cases) {
        SetSimulationDate({c.year, c.month, c.day});
        SendMessageA(main, WM_COMMAND, IDM_TOOLS_ORBITAL_SPEED, 0);
        ASSERT_TRUE(IsWindowVisible(Windows().hOrbitalMotion));
        SendMessageA(Windows().hOrbitalMotion, WM_COMMAND, MAKEWPARAM(IDC_SPEED_3, BN_CLICKED), 0);
        ResetAnimationClock();
        for (int frame = 0; frame < 8; ++frame)
            SendMessageA(main, WM_TIMER, kAnimationTimer, 0);
        EXPECT_EQ(SimulatedTime().clock.date().day, c.reachedDay);
        EXPECT_EQ(SimulatedTime().clock.date().month, c.reachedMonth);
        SendMessageA(Windows().hOrbitalMotion, WM_COMMAND, MAKEWPARAM(IDC_SPEED_OK, BN_CLICKED), 0);
        EXPECT_FALSE(IsWindowVisible(Windows().hOrbitalMotion));
        EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);
        EXPECT_EQ(SimulatedTime().shown.date().day, c.reachedDay);
        EXPECT_EQ(SimulatedTime().shown.date().month, c.reachedMonth);
        EXPECT_EQ(SimulatedTime().shown.date().year, c.year);
        EXPECT_EQ(DisplayedDate().day, c.reachedDay);
        EXPECT_EQ(DisplayedDate().month, c.reachedMonth);
        // "Position Planets at a Date" opens on it.
        SendMessageA(main, WM_COMMAND, IDM_TOOLS_SELECT_DATE, 0);
        EXPECT_EQ(ControlText(Windows().hSelectDate, IDC_SELECT_DATE_DAY), std::to_string(c.reachedDay));
        ShowWindow(Windows().hSelectDate, SW_HIDE);
    }
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

// What a frame of the main view may not change: the simulated time, the orrery's motion, the open
// views and the dialogs shown.
struct SceneSnapshot {
    Instant shown = SimulatedTime().shown, clock = SimulatedTime().clock;
    bool pending = false, clockLeftRange = false;
    ClockRate rate;
    std::vector<bool> open, visible;
};

bool SameInstant(const Instant& a, const Instant& b)
{
    return a.julianDayUt() == b.julianDayUt() && a.date() == b.date() && a.time().hour == b.time().hour &&
           a.time().minute == b.time().minute && a.time().second == b.time().second;
}

SceneSnapshot TakeSceneSnapshot()
{
    SceneSnapshot snapshot;
    snapshot.shown = SimulatedTime().shown;
    snapshot.clock = SimulatedTime().clock;
    snapshot.pending = SimulatedTime().pending.has_value();
    snapshot.clockLeftRange = SimulatedTime().clockLeftRange;
    snapshot.rate = SimulationClockRate();
    for (int k = 0; k < kViewCount; ++k)
        snapshot.open.push_back(IsViewOpen(static_cast<View>(k)));
    for (HWND dialog : {Windows().hOrbitalMotion, Windows().hOrbitalIncrementalMotion, Windows().hSelectDate})
        snapshot.visible.push_back(dialog && IsWindowVisible(dialog));
    return snapshot;
}

void ExpectSameScene(const SceneSnapshot& before, const SceneSnapshot& after)
{
    EXPECT_TRUE(SameInstant(before.shown, after.shown));
    EXPECT_TRUE(SameInstant(before.clock, after.clock));
    EXPECT_EQ(before.clock.date().year, after.clock.date().year);
    EXPECT_EQ(before.pending, after.pending);
    EXPECT_EQ(before.clockLeftRange, after.clockLeftRange);
    EXPECT_EQ(before.rate.daysPerTick, after.rate.daysPerTick);
    EXPECT_EQ(before.rate.direction, after.rate.direction);
    EXPECT_EQ(before.open, after.open);
    EXPECT_EQ(before.visible, after.visible);
}

// Painting never changes the scene: with the clock at 2100-12-31 running a day a tick, frames of
// the main view leave the date, the motion, the open views and the dialogs as they were (the
// painter once stepped the clock, met 2101 and went back to today, ending the motion and hiding
// Orbital Speed). The frame's timer is what moves the clock: its tick brings everything back to
// today, ends the motion at the default speed and closes the motion dialogs.
TEST(MainViewPainter, PaintingAtTheRangesLastDayChangesNothing)
{
    HWND main = MainWindow();
    SendMessageA(main, WM_COMMAND, IDM_TOOLS_ORBITAL_SPEED, 0);
    ASSERT_TRUE(IsWindowVisible(Windows().hOrbitalMotion));
    SendMessageA(Windows().hOrbitalMotion, WM_COMMAND, MAKEWPARAM(IDC_SPEED_3, BN_CLICKED), 0);
    ASSERT_EQ(SimulationClockRate().daysPerTick, 1.0);
    SetSimulationDate({2100, 12, 31});
    ResetAnimationClock();
    const SceneSnapshot before = TakeSceneSnapshot();
    for (int frame = 0; frame < 3; ++frame)
        Draw_Screens(main, nullptr);
    if (DrawFrameOffScreen(main))
        CopyFrameToWindow(main);
    ExpectSameScene(before, TakeSceneSnapshot());
    EXPECT_EQ(DisplayedDate(), (CalendarDate{2100, 12, 31}));
    EXPECT_TRUE(IsWindowVisible(Windows().hOrbitalMotion));

    SendMessageA(main, WM_TIMER, kAnimationTimer, 0);
    EXPECT_EQ(DisplayedDate(), (CalendarDate{kToday.date().year, kToday.date().month, kToday.date().day}));
    EXPECT_EQ(SimulatedTime().shown.date(), (CalendarDate{kToday.date().year, kToday.date().month, kToday.date().day}));
    EXPECT_FALSE(SimulatedTime().clockLeftRange);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);
    EXPECT_EQ(SimulationClockRate().direction, MotionDirection::Forward);
    EXPECT_FALSE(IsWindowVisible(Windows().hOrbitalMotion));
    EXPECT_FALSE(IsWindowVisible(Windows().hSelectDate));
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

// A dialog command shows the wait cursor while it works (here its message about a bad year is
// asked for while the command runs) and the cursor before it afterwards.
TEST(WaitCursor, DialogCommandsShowTheWaitCursorWhileTheyWork)
{
    MainWindow();
    const TablesWindow sun = AllTablesWindows()[0];
    MenuCommand(sun.menuItem);
    SelectTab(2); // "Sun Ephemeris"
    TakeMessageBoxes();
    SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR, "abc");
    SendMessageA(Windows().hSunEphem, WM_COMMAND, MAKEWPARAM(IDC_SUN_EPHEM_GO, BN_CLICKED), 0);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].waitCursor);
    EXPECT_FALSE(IsWaitCursor(GetCursor()));
    CloseTablesWindow(sun);
}

namespace {

// Sends a key's messages straight to the program's dispatch, as its message loop hands them on.
void DispatchKey(HWND window, UINT message, WPARAM key)
{
    MSG msg = {window, message, key, 1, GetTickCount(), {0, 0}};
    DispatchProgramMessage(&msg);
}

bool FocusIsOnAShownWindow()
{
    HWND focus = GetFocus();
    return focus == nullptr || IsWindowVisible(focus);
}

} // namespace

// The endless walk behind the freeze, in its few steps: Escape closes Moon Tables, and a digit typed
// next went to the dialog manager for a window that was no longer on the screen, whose walk for
// the digit's mnemonic never came back to it. Now the keyboard goes back to the main window, and a
// key whose window is hidden (or lies in a hidden page or host) is never given to the dialog manager.
TEST(TablesKeys, KeysAfterTheTablesWindowClosesAndKeysForHiddenWindowsReturn)
{
    MainWindow();
    MenuCommand(IDM_TABLES_MOON);
    HWND host = ShownTablesHost();
    ASSERT_NE(host, nullptr);
    SetForegroundWindow(host);
    Pump(100);
    SetFocus(Windows().hTabCntrl);
    {
        HangGuard guard("Escape on Moon Tables");
        TypeKey(VK_ESCAPE);
    }
    EXPECT_FALSE(IsWindowVisible(host));
    EXPECT_TRUE(FocusIsOnAShownWindow());
    MenuCommand(IDM_ORBITS_APPARENT_SUN);
    {
        HangGuard guard("1e309 typed after Moon Tables closed");
        for (WORD key : {WORD('1'), WORD('E'), WORD('3'), WORD('0'), WORD('9')})
            TypeKey(key);
    }
    // A hidden dialog, a page of a hidden tables window, a field of a hidden page: each holds the
    // focus in turn and a character is typed to it.
    MenuCommand(IDM_TABLES_SUN);
    HWND sunHost = ShownTablesHost();
    ShowWindow(sunHost, SW_HIDE);
    const HWND hiddenTargets[] = {Windows().hSelectDate, Windows().hSunData,
                                  GetDlgItem(Windows().hSunRiseTransitSet, IDC_SUN_RTS_YEAR)};
    for (HWND target : hiddenTargets) {
        ASSERT_NE(target, nullptr);
        SetFocus(target);
        HangGuard guard("a character for a hidden window");
        DispatchKey(GetFocus() ? GetFocus() : target, WM_KEYDOWN, '1');
        DispatchKey(GetFocus() ? GetFocus() : target, WM_CHAR, '1');
    }
    ShowWindow(sunHost, SW_SHOW);
    CloseTablesWindow(AllTablesWindows()[0]);
    MenuCommand(IDM_ORBITS_PLANETS);
    TakeMessageBoxes();
}

// Escape or Cancel on a dialog opened over a tables window closes that dialog only: every tab of the
// tables window still shows its own page, and the Tables menu offers no second window.
TEST(TablesKeys, EscapeAndCancelOnOtherDialogsLeaveTheTablesWindowWhole)
{
    HWND main = MainWindow();
    struct Dialog {
        const char* name;
        UINT menuItem; // 0: shown directly
        const HWND* window;
    };
    const Dialog dialogs[] = {
        {"Ecliptic View", IDM_DIALOGS_ECLIPTIC_VIEW, &Windows().hEclipticProjection},
        {"Select a Date", IDM_TOOLS_SELECT_DATE, &Windows().hSelectDate},
        {"Set Location", 0, &Windows().hLatitudeLongitude},
    };
    for (const TablesWindow& tables : AllTablesWindows()) {
        for (const Dialog& dialog : dialogs) {
            for (bool byEscape : {true, false}) {
                const std::string where = std::string(dialog.name) + (byEscape ? ", Escape" : ", Cancel") +
                                          " over " + tables.name;
                MenuCommand(tables.menuItem);
                HWND host = ShownTablesHost();
                ASSERT_NE(host, nullptr) << where;
                if (dialog.menuItem)
                    MenuCommand(dialog.menuItem);
                else
                    ShowInFront(*dialog.window);
                ASSERT_TRUE(IsWindowVisible(*dialog.window)) << where;
                if (byEscape) {
                    SetForegroundWindow(*dialog.window);
                    Pump(100);
                    SetFocus(*dialog.window);
                    HangGuard guard(where);
                    TypeKey(VK_ESCAPE);
                } else {
                    SendMessageA(*dialog.window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                    Pump(100);
                }
                PumpTicks(1); // a tick that would enable the Tables items comes and goes
                EXPECT_FALSE(IsWindowVisible(*dialog.window)) << where;
                ASSERT_TRUE(IsWindowVisible(host)) << where;
                for (UINT item : {IDM_TABLES_SUN, IDM_TABLES_MOON, IDM_TABLES_PLANET})
                    EXPECT_FALSE(MenuEnabled(main, item)) << where << ": a second tables window is offered";
                for (std::size_t page = 0; page < tables.pages.size(); ++page) {
                    SelectTab(static_cast<int>(page));
                    EXPECT_TRUE(IsWindowVisible(*tables.pages[page])) << where << ", tab " << page;
                    EXPECT_EQ(GetParent(*tables.pages[page]), Windows().hTabCntrl) << where << ", tab " << page;
                }
                CloseTablesWindow(tables);
                TakeMessageBoxes();
            }
        }
    }
}

// A date typed into "Position Planets at a Date" and cancelled is not applied; the dialog opens on
// the simulated date the next time, as every dialog that takes a date does.
TEST(DateDialogs, CancelKeepsTheSimulatedDateAndDialogsOpenOnIt)
{
    MainWindow();
    MenuCommand(IDM_TOOLS_SELECT_DATE);
    HWND select = Windows().hSelectDate;
    SetDlgItemTextA(select, IDC_SELECT_DATE_YEAR, "2024");
    SetDlgItemTextA(select, IDC_SELECT_DATE_DAY, "20");
    SendDlgItemMessageA(select, IDC_SELECT_DATE_MONTH_LIST, CB_SETCURSEL, 11, 0);
    SendMessageA(select, WM_COMMAND, MAKEWPARAM(IDC_SELECT_DATE_MONTH_LIST, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(select, IDC_SELECT_DATE_MONTH_LIST)));
    SendMessageA(select, WM_COMMAND, MAKEWPARAM(IDC_SELECT_DATE_OK, BN_CLICKED), 0);
    Pump(100);
    ASSERT_EQ(SimulatedTime().shown.date().day, 20);
    ASSERT_EQ(SimulatedTime().shown.date().month, 12);
    ASSERT_EQ(SimulatedTime().shown.date().year, 2024);

    // Opened again: the simulated date; a changed date cancelled by Escape and by Cancel.
    for (bool byEscape : {true, false}) {
        MenuCommand(IDM_TOOLS_SELECT_DATE);
        EXPECT_EQ(ControlText(select, IDC_SELECT_DATE_DAY), "20");
        EXPECT_EQ(ControlText(select, IDC_SELECT_DATE_YEAR), "2024");
        EXPECT_EQ(ComboSelection(select, IDC_SELECT_DATE_MONTH_LIST), 11);
        SetDlgItemTextA(select, IDC_SELECT_DATE_YEAR, "2030");
        SetDlgItemTextA(select, IDC_SELECT_DATE_DAY, "5");
        if (byEscape) {
            SetForegroundWindow(select);
            Pump(100);
            SetFocus(GetDlgItem(select, IDC_SELECT_DATE_DAY));
            TypeKey(VK_ESCAPE);
        } else {
            SendMessageA(select, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        EXPECT_FALSE(IsWindowVisible(select));
        MenuCommand(IDM_ORBITS_EARTH_MOON_SUN); // a command that reads the date anew
        MenuCommand(IDM_ORBITS_PLANETS);
        EXPECT_EQ(SimulatedTime().shown.date().day, 20) << (byEscape ? "Escape" : "Cancel");
        EXPECT_EQ(SimulatedTime().shown.date().month, 12);
        EXPECT_EQ(SimulatedTime().shown.date().year, 2024);
        EXPECT_EQ(ControlText(select, IDC_SELECT_DATE_YEAR), "2024");
    }

    // The view dialogs that take a date open on it too (the calendar on its month).
    struct DateFields {
        UINT menuItem;
        const HWND* dialog;
        int yearEdit, monthList, dayEdit; // dayEdit 0: no day
    };
    const DateFields views[] = {
        {IDM_DIALOGS_ECLIPTIC_VIEW, &Windows().hEclipticProjection, IDC_ECLIPTIC_YEAR, IDC_ECLIPTIC_MONTH_LIST,
         IDC_ECLIPTIC_DAY},
        {IDM_DIALOGS_LUNAR_CALENDAR, &Windows().hLunarCalendar, IDC_CALENDAR_YEAR, IDC_CALENDAR_MONTH_LIST, 0},
        {IDM_DIALOGS_LUNAR_LIBRATION, &Windows().hLunarLibration, IDC_LIBRATION_YEAR, IDC_GIANT_MONTH_LIST,
         IDC_LIBRATION_DAY},
        {IDM_DIALOGS_JUPITERS_MOONS, &Windows().hJupitersMoons, IDC_JUPITER_YEAR, IDC_GIANT_MONTH_LIST, IDC_JUPITER_DAY},
    };
    for (const DateFields& view : views) {
        MenuCommand(view.menuItem);
        EXPECT_EQ(ControlText(*view.dialog, view.yearEdit), "2024") << view.menuItem;
        EXPECT_EQ(ComboSelection(*view.dialog, view.monthList), 11) << view.menuItem;
        if (view.dayEdit) {
            EXPECT_EQ(ControlText(*view.dialog, view.dayEdit), "20") << view.menuItem;
        }
        SendMessageA(*view.dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_EQ(SimulatedTime().shown.date().year, 2024) << view.menuItem;
    }
    MenuCommand(IDM_TABLES_SUN);
    SelectTab(1);
    EXPECT_EQ(ControlText(Windows().hSunRiseTransitSet, IDC_SUN_RTS_YEAR), "2024");
    EXPECT_EQ(ControlText(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAY), "20");
    CloseTablesWindow(AllTablesWindows()[0]);
    EXPECT_EQ(SimulatedTime().shown.date().year, 2024);
    TakeMessageBoxes();
}

// No dialog opens over the main window's menu bar, and each lies wholly on the screen.
TEST(ReachableWindows, ViewDialogsOpenOnScreenAndOffTheMenuBar)
{
    HWND main = MainWindow();
    MENUBARINFO bar = {};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetMenuBarInfo(main, OBJID_MENU, 0, &bar));
    RECT screen;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    struct View {
        UINT menuItem;
        const HWND* dialog;
    };
    const View views[] = {
        {IDM_DIALOGS_LUNAR_CALENDAR, &Windows().hLunarCalendar},   {IDM_DIALOGS_LUNAR_LIBRATION, &Windows().hLunarLibration},
        {IDM_DIALOGS_ECLIPTIC_VIEW, &Windows().hEclipticProjection}, {IDM_DIALOGS_JUPITERS_MOONS, &Windows().hJupitersMoons},
        {IDM_DIALOGS_SATURNS_RINGS, &Windows().hSaturnsRings},     {IDM_TOOLS_SELECT_DATE, &Windows().hSelectDate},
    };
    for (const View& view : views) {
        MenuCommand(view.menuItem);
        ASSERT_TRUE(IsWindowVisible(*view.dialog)) << view.menuItem;
        RECT frame, overlap;
        GetWindowRect(*view.dialog, &frame);
        EXPECT_FALSE(IntersectRect(&overlap, &frame, &bar.rcBar)) << view.menuItem << ": top " << frame.top;
        EXPECT_TRUE(frame.left >= screen.left && frame.top >= screen.top && frame.right <= screen.right &&
                    frame.bottom <= screen.bottom)
            << view.menuItem;
        SendMessageA(*view.dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    TakeMessageBoxes();
}

// The Sky View hides the vertical scroll bar, so the main window's client area changes size. A
// main window in front of every window but its own stays where it is: bringing it to the top
// again changed no order but moved each of its (some 56, mostly hidden) dialogs after it, 20-100
// ms under Wine at 192 DPI.
TEST(ReachableWindows, MainWindowInFrontKeepsItsPlaceWhenItsSizeChanges)
{
    HWND main = MainWindow();
    MenuCommand(IDM_ORBITS_PLANETS);
    BringWindowToTop(main);
    Pump(50);
    const MainWindowMoves moves = MovesDuring(IDM_ORBITS_SKY_VIEW);
    EXPECT_GT(moves.sizes, 0);
    EXPECT_EQ(moves.zOrderMoves, 0);
    MenuCommand(IDM_ORBITS_PLANETS);
}

// A window that is not one of the main window's own, in front of it, goes behind it when the
// main window's size changes: the main window is brought to the top, as ever.
TEST(ReachableWindows, MainWindowComesInFrontOfAnotherWindowWhenItsSizeChanges)
{
    HWND main = MainWindow();
    MenuCommand(IDM_ORBITS_PLANETS);
    HWND other = CreateWindowExA(0, "STATIC", "another window", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 200, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pump(50);
    ASSERT_TRUE(IsAbove(other, main));
    const MainWindowMoves moves = MovesDuring(IDM_ORBITS_SKY_VIEW);
    EXPECT_GT(moves.sizes, 0);
    EXPECT_TRUE(IsAbove(main, other));
    DestroyWindow(other);
    MenuCommand(IDM_ORBITS_PLANETS);
}
