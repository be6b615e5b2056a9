// Caelvex given a command at its first paint, before the idle time has made the start-up dialogs:
// the command makes the dialogs it works with and no others, and the dialogs made afterwards end
// with the same defaults as when every one is made at rest, without touching what the user has
// typed meanwhile. The program is started once here, without the shared harness (which starts
// every test from the program at rest).
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityTable.h"
#include "LocationPages.h"
#include "MainWindow.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "UtcClock.h"
#include "WindowHandles.h"
#include "caelvex_harness.h"

namespace {

const Instant kToday = InstantAt({2026, 7, 4}, {12, 34, 56});

int NoBox(HWND, const char*, const char*, UINT)
{
    return IDOK;
}

std::string Text(HWND dialog, int id)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

struct AfterFirstCommand {
    bool pendingAtStart = false;
    bool tablesShown = false;
    bool dataPageShown = false;
    int reportLines = 0;
    bool otherDataPagesMade = true;
    bool setLocationMade = true;
    bool pendingAfterCommand = false;
    // Then a tab of the tables window and its "Go": the page it shows and nothing else.
    bool riseSetShown = false;
    std::string riseSetDays;
    std::vector<std::string> riseSetLines, riseSetLinesAtRest;
    bool otherPagesMadeAfterTab = true;
    bool pendingAfterTab = false;
    // A second command before the idle time, Incremental Motion: its dialog and the two it sets.
    bool incrementalShown = false;
    bool orbitalSpeedMade = false, selectDateMade = false;
    bool othersMadeAfterSecond = true;
    bool pendingAfterSecond = false;
    std::string typedYear; // the Sun Data page's year as typed, once every dialog is made
    bool pendingAtRest = true;
};

// Selects a tab of the tables window open as a click on it does: the host is notified.
void SelectTab(int index)
{
    HWND tab = Windows().hTabCntrl;
    SendMessageA(tab, TCM_SETCURSEL, index, 0);
    NMHDR notification = {};
    notification.hwndFrom = tab;
    notification.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(tab));
    notification.code = TCN_SELCHANGE;
    SendMessageA(GetParent(tab), WM_NOTIFY, notification.idFrom, reinterpret_cast<LPARAM>(&notification));
}

// Starts Caelvex, gives "Sun Tables" at once, types a year into its Sun Data page, turns to the
// rise and set page and fills it, gives "Incremental Motion", then lets a menu's idle turns
// (WM_ENTERIDLE) make the dialogs left.
const AfterFirstCommand& Started()
{
    static AfterFirstCommand state;
    static bool started = false;
    if (started)
        return state;
    started = true;
    SetTodayUtcOverride(&kToday);
    SetMessageBoxSink(NoBox);
    HWND window = StartCaelvex(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
    if (!window)
        return state;
    UpdateWindow(window); // the first paint
    state.pendingAtStart = StartupDialogsPending();
    SendMessageA(window, WM_COMMAND, IDM_TABLES_SUN, 0);
    HWND host = Windows().hSunTab;
    HWND page = Windows().hSunData;
    state.tablesShown = host && IsWindowVisible(host);
    state.dataPageShown = page && IsWindowVisible(page);
    state.reportLines = page ? static_cast<int>(SendDlgItemMessageA(page, IDC_SUN_DATA_REPORT, LB_GETCOUNT, 0, 0)) : 0;
    state.otherDataPagesMade =
        Windows().hMoonData || Windows().hPlanetData || Windows().hSunRiseTransitSet;
    state.setLocationMade = Windows().hLatitudeLongitude != nullptr;
    state.pendingAfterCommand = StartupDialogsPending();
    if (page)
        SetDlgItemTextA(page, IDC_SUN_DATA_YEAR, "1999");
    SelectTab(1); // "Sun Rise, Transit, Set"
    HWND riseSet = Windows().hSunRiseTransitSet;
    state.riseSetShown = riseSet && IsWindowVisible(riseSet);
    state.riseSetDays = Text(riseSet, IDC_SUN_RTS_DAYS);
    SendMessageA(riseSet, WM_COMMAND, MAKEWPARAM(IDC_SUN_RTS_GO, BN_CLICKED), 0);
    state.riseSetLines = harness::ListLines(riseSet, IDC_SUN_RTS_LIST);
    state.otherPagesMadeAfterTab = Windows().hSunEphem || Windows().hSunEclipseTable ||
                                   Windows().hMoonData || Windows().hLatitudeLongitude;
    state.pendingAfterTab = StartupDialogsPending();
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_INCREMENTAL_MOTION, 0);
    HWND incremental = Windows().hOrbitalIncrementalMotion;
    state.incrementalShown = incremental && IsWindowVisible(incremental);
    state.orbitalSpeedMade = Windows().hOrbitalMotion != nullptr;
    state.selectDateMade = Windows().hSelectDate != nullptr;
    state.othersMadeAfterSecond = Windows().hLatitudeLongitude || Windows().hPlanetEphem;
    state.pendingAfterSecond = StartupDialogsPending();
    // Idle turns as a menu's loop gives them: its messages handled, then WM_ENTERIDLE.
    for (int turn = 0; turn < 200 && StartupDialogsPending(); ++turn) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchProgramMessage(&msg);
        SendMessageA(window, WM_ENTERIDLE, MSGF_MENU, 0);
    }
    state.typedYear = page ? Text(page, IDC_SUN_DATA_YEAR) : "";
    SendMessageA(riseSet, WM_COMMAND, MAKEWPARAM(IDC_SUN_RTS_GO, BN_CLICKED), 0);
    state.riseSetLinesAtRest = harness::ListLines(riseSet, IDC_SUN_RTS_LIST);
    state.pendingAtRest = StartupDialogsPending();
    return state;
}

TEST(FirstCommand, MakesOnlyTheDialogsItWorksWith)
{
    const AfterFirstCommand& state = Started();
    EXPECT_TRUE(state.pendingAtStart);
    EXPECT_TRUE(state.tablesShown);
    EXPECT_TRUE(state.dataPageShown);
    EXPECT_GT(state.reportLines, 0); // the page is filled as at any opening
    EXPECT_FALSE(state.otherDataPagesMade);
    EXPECT_FALSE(state.setLocationMade);
    EXPECT_TRUE(state.pendingAfterCommand);
}

// Incremental Motion shows its dialog and makes no other: Orbital Speed and "Position Planets at a
// Date" are made and filled when they are shown.
TEST(FirstCommand, DateToolMakesOnlyItsDialogs)
{
    const AfterFirstCommand& state = Started();
    EXPECT_TRUE(state.incrementalShown);
    EXPECT_FALSE(state.orbitalSpeedMade);
    EXPECT_FALSE(state.selectDateMade);
    EXPECT_FALSE(state.othersMadeAfterSecond);
    EXPECT_TRUE(state.pendingAfterSecond);
}

// A tab switch and its page's "Go" before the idle time: the page is made with its defaults and
// filled, and no other page or dialog is made for it.
TEST(FirstCommand, TabAndGoMakeOnlyTheirPage)
{
    const AfterFirstCommand& state = Started();
    EXPECT_TRUE(state.riseSetShown);
    EXPECT_EQ(state.riseSetDays, "31");
    EXPECT_FALSE(state.riseSetLines.empty());
    EXPECT_EQ(state.riseSetLines, state.riseSetLinesAtRest); // the same table once every dialog is made
    EXPECT_FALSE(state.otherPagesMadeAfterTab);
    EXPECT_TRUE(state.pendingAfterTab);
}

TEST(FirstCommand, DialogsMadeLaterLeaveTypedFieldsAlone)
{
    const AfterFirstCommand& state = Started();
    EXPECT_FALSE(state.pendingAtRest);
    EXPECT_EQ(state.typedYear, "1999");
}

// The defaults the dialogs show at rest (the same as the shared harness's start-up tests check).
TEST(FirstCommand, DialogsMadeLaterShowTheStartUpDefaults)
{
    Started();
    EXPECT_EQ(Text(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS), "31");
    EXPECT_EQ(Text(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEARS), "12");
    EXPECT_EQ(Text(Windows().hPlanetPhenomena, IDC_PHENOMENA_EVENTS), "12");
    EXPECT_EQ(Text(Windows().hMoonPhase, IDC_MOON_PHASE_DAYS), "31");
    HWND location = Windows().hLatitudeLongitude;
    EXPECT_EQ(Text(location, IDC_LOCATION_LATITUDE), "51.4772");
    EXPECT_EQ(Text(location, IDC_LOCATION_PLACE), "Prime Meridian");
    EXPECT_EQ(LocationPages().setLocationSides.latNorth, 1);
    EXPECT_EQ(SendDlgItemMessageA(location, IDC_LOCATION_CITY_LIST, CB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(kCityCount));
    EXPECT_EQ(SendDlgItemMessageA(location, IDC_LOCATION_CITY_LIST, CB_GETCURSEL, 0, 0), 0);
    for (HWND dialog : std::initializer_list<HWND>{Windows().hAbout, Windows().hOffsetCenter, Windows().hSelectDate, Windows().hSkyView})
        EXPECT_TRUE(IsWindow(dialog) && !IsWindowVisible(dialog));
}

} // namespace
