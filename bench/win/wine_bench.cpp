// Times each case of bench/cases, then the program's own commands as a user meets them: the menu
// commands that open the tables, every tab switch of the tables windows (a click of the real mouse
// on the tab, to the painted page), each table page's "Go" from the click to the painted list (the
// command handled and every window of the dialog repainted), the longest tables the pages accept,
// each view of the Orbits menu from the orbiting planets to the painted main window (orbits_...),
// and the main window's Sky View (a frame, and a 5-minute step of its scroll bar, painted).
// Prints one line per case: name, tab, milliseconds per run (the mean of every run, the first one
// included: a user meets it), tab, milliseconds of the first run. `wine_bench.exe WORD` runs only
// the cases whose names contain WORD.
// `wine_bench.exe --count [WORD]` counts instead of timing: each command of the windows (menus,
// tab switches, view dialogs, the Orbits views, Help > Illustrations, File > Open, the pages' Go)
// is given twice, its first use and a later one, and for each use the window messages the
// program's thread handled are counted (sent ones through a WH_CALLWNDPROC hook, posted and
// generated ones taken from the queue through a WH_GETMESSAGE hook), the most frequent named. With
// --server instead of the hooks, each use is framed by two named events (create_event requests
// naming "caelvex-count-N-begin" and "-end") that tools/count-wine-calls finds in Wine's +server
// trace to count the Wine server requests between them (the hooks are left out of that run: under
// Wine every call of a hook is a server request of its own).
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FileDialogs.h"
#include "MainWindow.h"
#include "ResourceIds.h"
#include "TableCommandCases.h"
#include "TablePages.h"
#include "ViewPainters.h"
#include "caelvex_harness.h"

namespace {

const char* g_only = nullptr; // runs only the cases whose names contain it, when set

bool Wanted(const std::string& name)
{
    return !g_only || name.find(g_only) != std::string::npos;
}

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return double(count.QuadPart) / double(frequency.QuadPart);
}

// Milliseconds of the first run of a case and the mean of every run, the first included.
struct Timing {
    double first;
    double mean;
};

// ---- counting mode ---------------------------------------------------------------------------
enum class CountMode { None, Messages, Server };
CountMode g_countMode = CountMode::None;

// The messages of one use of a command, by message id.
struct UseCount {
    int serial = 0; // the number in its server-trace markers
    int sent = 0, taken = 0;
    std::map<UINT, int> byId;
};
UseCount* g_counting = nullptr; // the use being counted, while one is
UseCount g_uses[2];            // a case's first and later use
int g_serial = 0;
HANDLE g_beginMark = nullptr;

const char* MessageName(UINT id);

// With CAELVEX_COUNT_LOG set, each message counted is also written to the standard error: how
// it came, its name (or number), its window's class and control id.
// CAELVEX_COUNT_LOG=server: also in the server's trace.
const bool g_logMessages = GetEnvironmentVariableA("CAELVEX_COUNT_LOG", nullptr, 0) > 0;
const bool g_logToServer = [] {
    char value[16] = "";
    GetEnvironmentVariableA("CAELVEX_COUNT_LOG", value, sizeof value);
    return std::strcmp(value, "server") == 0;
}();

void LogMessage(const char* how, HWND window, UINT message)
{
    if (!g_logMessages)
        return;
    char kind[32] = "";
    GetClassNameA(window, kind, sizeof kind);
    const char* name = MessageName(message);
    char line[160];
    std::snprintf(line, sizeof line, "count %d %s %s%s0x%04X %s #%d %p", g_counting->serial, how, name ? name : "",
                  name ? " " : "", message, kind, GetDlgCtrlID(window), static_cast<void*>(window));
    std::fprintf(stderr, "%s\n", line);
    // Under a tracing wineserver, the line in the trace too (an atom looked up by it), among the
    // requests the message brings.
    if (g_logToServer)
        GlobalFindAtomA(line);
}

LRESULT CALLBACK CountSent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_counting) {
        ++g_counting->sent;
        const CWPSTRUCT* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        ++g_counting->byId[sent->message];
        LogMessage("sent", sent->hwnd, sent->message);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CountTaken(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE && g_counting) {
        ++g_counting->taken;
        const MSG* taken = reinterpret_cast<const MSG*>(lParam);
        ++g_counting->byId[taken->message];
        LogMessage("taken", taken->hwnd, taken->message);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void StartCountingHooks()
{
    SetWindowsHookExA(WH_CALLWNDPROC, CountSent, nullptr, GetCurrentThreadId());
    SetWindowsHookExA(WH_GETMESSAGE, CountTaken, nullptr, GetCurrentThreadId());
}

// A marker of the server trace: a create_event request naming it.
HANDLE Mark(int serial, const char* end)
{
    char name[64];
    std::snprintf(name, sizeof name, "caelvex-count-%d-%s", serial, end);
    return CreateEventA(nullptr, TRUE, FALSE, name);
}

void BeginUse(UseCount* use)
{
    *use = UseCount();
    use->serial = ++g_serial;
    if (g_countMode == CountMode::Server)
        g_beginMark = Mark(use->serial, "begin");
    g_counting = use;
}

void EndUse(UseCount* use)
{
    g_counting = nullptr;
    if (g_countMode == CountMode::Server) {
        CloseHandle(Mark(use->serial, "end"));
        CloseHandle(g_beginMark);
    }
}

const char* MessageName(UINT id)
{
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"}, {WM_SETREDRAW, "WM_SETREDRAW"}, {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"}, {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"}, {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"}, {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"}, {WM_SETCURSOR, "WM_SETCURSOR"}, {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
        {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"}, {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"}, {WM_NOTIFY, "WM_NOTIFY"}, {WM_STYLECHANGING, "WM_STYLECHANGING"},
        {WM_STYLECHANGED, "WM_STYLECHANGED"}, {WM_NCCREATE, "WM_NCCREATE"}, {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"}, {WM_NCHITTEST, "WM_NCHITTEST"}, {WM_NCPAINT, "WM_NCPAINT"},
        {WM_NCACTIVATE, "WM_NCACTIVATE"}, {WM_GETDLGCODE, "WM_GETDLGCODE"}, {WM_SETFONT, "WM_SETFONT"},
        {WM_GETFONT, "WM_GETFONT"}, {WM_KEYDOWN, "WM_KEYDOWN"}, {WM_KEYUP, "WM_KEYUP"}, {WM_INITDIALOG, "WM_INITDIALOG"},
        {WM_COMMAND, "WM_COMMAND"}, {WM_TIMER, "WM_TIMER"}, {WM_HSCROLL, "WM_HSCROLL"}, {WM_VSCROLL, "WM_VSCROLL"},
        {WM_INITMENU, "WM_INITMENU"}, {WM_ENTERIDLE, "WM_ENTERIDLE"}, {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"},
        {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"}, {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"},
        {WM_CTLCOLORDLG, "WM_CTLCOLORDLG"}, {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"}, {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"}, {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
        {WM_IME_SETCONTEXT, "WM_IME_SETCONTEXT"}, {WM_IME_NOTIFY, "WM_IME_NOTIFY"}, {WM_CHANGEUISTATE, "WM_CHANGEUISTATE"},
        {WM_UPDATEUISTATE, "WM_UPDATEUISTATE"}, {WM_QUERYUISTATE, "WM_QUERYUISTATE"}, {WM_PRINTCLIENT, "WM_PRINTCLIENT"},
        {WM_CHILDACTIVATE, "WM_CHILDACTIVATE"}, {WM_GETICON, "WM_GETICON"}, {WM_DRAWITEM, "WM_DRAWITEM"},
        {WM_MEASUREITEM, "WM_MEASUREITEM"}, {WM_GETOBJECT, "WM_GETOBJECT"}, {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"}, {WM_MOUSELEAVE, "WM_MOUSELEAVE"}, {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_USER, "WM_USER"}, {0x0118, "WM_SYSTIMER"}, {0x02E0, "WM_DPICHANGED"}, {0x0090, "WM_UAHDESTROYWINDOW"},
        {EM_SETSEL, "EM_SETSEL"}, {EM_GETSEL, "EM_GETSEL"}, {EM_SCROLLCARET, "EM_SCROLLCARET"},
        {EM_GETMODIFY, "EM_GETMODIFY"}, {EM_SETMODIFY, "EM_SETMODIFY"}, {EM_EMPTYUNDOBUFFER, "EM_EMPTYUNDOBUFFER"},
        {EM_LIMITTEXT, "EM_LIMITTEXT"}, {BM_SETCHECK, "BM_SETCHECK"}, {BM_GETCHECK, "BM_GETCHECK"},
        {BM_SETSTYLE, "BM_SETSTYLE"}, {BM_SETSTATE, "BM_SETSTATE"}, {BM_GETSTATE, "BM_GETSTATE"},
        {LB_ADDSTRING, "LB_ADDSTRING"}, {LB_RESETCONTENT, "LB_RESETCONTENT"}, {LB_GETCOUNT, "LB_GETCOUNT"},
        {LB_SETTABSTOPS, "LB_SETTABSTOPS"}, {LB_INITSTORAGE, "LB_INITSTORAGE"},
        {LB_SETHORIZONTALEXTENT, "LB_SETHORIZONTALEXTENT"}, {LB_GETTEXT, "LB_GETTEXT"},
        {CB_SETCURSEL, "CB_SETCURSEL"}, {CB_GETCURSEL, "CB_GETCURSEL"}, {CB_ADDSTRING, "CB_ADDSTRING"},
        {CB_RESETCONTENT, "CB_RESETCONTENT"}, {CB_GETCOUNT, "CB_GETCOUNT"}, {CB_GETLBTEXT, "CB_GETLBTEXT"},
        {CB_GETDROPPEDCONTROLRECT, "CB_GETDROPPEDCONTROLRECT"}, {STM_SETIMAGE, "STM_SETIMAGE"},
        {TCM_GETCURSEL, "TCM_GETCURSEL"}, {TCM_SETCURSEL, "TCM_SETCURSEL"}, {TCM_ADJUSTRECT, "TCM_ADJUSTRECT"},
        {TCM_GETITEMRECT, "TCM_GETITEMRECT"}, {TCM_SETCURFOCUS, "TCM_SETCURFOCUS"},
        {TCM_GETITEMCOUNT, "TCM_GETITEMCOUNT"}, {TCM_INSERTITEMA, "TCM_INSERTITEMA"},
    };
    const auto found = names.find(id);
    return found == names.end() ? nullptr : found->second;
}

// One line of the counting mode: name, then for the first and the later use its marker number,
// its messages (sent + taken from the queue), and the later use's most frequent messages.
void PrintCounts(const char* name)
{
    std::printf("%s", name);
    for (const UseCount& use : g_uses)
        std::printf("\t%d\t%d", use.serial, use.sent + use.taken);
    std::vector<std::pair<int, UINT>> frequent;
    for (const auto& entry : g_uses[1].byId)
        frequent.push_back({entry.second, entry.first});
    std::sort(frequent.rbegin(), frequent.rend());
    std::printf("\t");
    for (std::size_t k = 0; k < frequent.size() && k < 8; ++k) {
        const char* known = MessageName(frequent[k].second);
        if (known)
            std::printf("%s%s=%d", k ? " " : "", known, frequent[k].first);
        else
            std::printf("%s0x%04X=%d", k ? " " : "", frequent[k].second, frequent[k].first);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// Runs `run` until half a second of it (and at least three runs) has passed. `reset` runs between
// the runs, untimed: what a user does before the command can be given again.
template <typename Run, typename Reset>
Timing MillisecondsPerRun(Run run, Reset reset)
{
    if (g_countMode != CountMode::None) {
        // The first use and a later one, each counted.
        for (int use = 0; use < 2; ++use) {
            BeginUse(&g_uses[use]);
            run(use + 1);
            EndUse(&g_uses[use]);
            reset();
        }
        return {0, 0};
    }
    int round = 0;
    int runs = 0;
    double elapsed = 0, first = 0;
    do {
        const double start = Now();
        run(++round);
        const double took = Now() - start;
        if (runs == 0)
            first = took;
        elapsed += took;
        ++runs;
        reset();
    } while (elapsed < 0.5 || runs < 3);
    return {1000.0 * first, 1000.0 * elapsed / runs};
}

template <typename Run>
Timing MillisecondsPerRun(Run run)
{
    return MillisecondsPerRun(run, [] {});
}

// One line of the output: name, mean, first run.
void PrintTiming(const char* name, const Timing& timing)
{
    if (g_countMode != CountMode::None) {
        PrintCounts(name);
        return;
    }
    std::printf("%s\t%.3f\t%.3f\n", name, timing.mean, timing.first);
    std::fflush(stdout);
}

// Every window of the command's dialog painted: what is invalid is painted now, and the drawing
// handed to the display.
void PaintNow(HWND window)
{
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

void Click(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Shows the page of an open tab window as a click on its tab does.
void ShowPage(HWND page)
{
    const int count = static_cast<int>(SendMessageA(Windows().hTabCntrl, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count && !IsWindowVisible(page); ++index)
        harness::SelectTablesTab(index);
    harness::Pump(30);
}

struct GoCase {
    const char* name;
    UINT menu;        // the Tables menu command that opens the page's window
    const HWND* page;
    int month;        // index of the page's month list (0 = January)
    std::vector<std::pair<int, const char*>> fields;
    int go;
};

// The tables at the default sizes (the Equinoxes and Solstices page's is 12 years) and the longest
// the pages accept.
std::vector<GoCase> GoCases()
{
    return {
        {"go_sun_ephemeris_40_days", IDM_TABLES_SUN, &Windows().hSunEphem, 0, {{IDC_SUN_EPHEM_YEAR, "2024"}, {IDC_SUN_EPHEM_DAY, "1"}, {IDC_SUN_EPHEM_DAYS, "40"}}, IDC_SUN_EPHEM_GO},
        {"go_sun_rise_set_40_days", IDM_TABLES_SUN, &Windows().hSunRiseTransitSet, 0, {{IDC_SUN_RTS_YEAR, "2024"}, {IDC_SUN_RTS_DAY, "1"}, {IDC_SUN_RTS_DAYS, "40"}}, IDC_SUN_RTS_GO},
        {"go_solar_eclipses_12_years", IDM_TABLES_SUN, &Windows().hSunEclipseTable, 0, {{IDC_SOLAR_ECLIPSE_YEAR, "2024"}, {IDC_SOLAR_ECLIPSE_YEARS, "12"}}, IDC_SOLAR_ECLIPSE_GO},
        {"go_solar_eclipses_201_years", IDM_TABLES_SUN, &Windows().hSunEclipseTable, 0, {{IDC_SOLAR_ECLIPSE_YEAR, "1900"}, {IDC_SOLAR_ECLIPSE_YEARS, "201"}}, IDC_SOLAR_ECLIPSE_GO},
        {"go_moon_ephemeris_40_days", IDM_TABLES_MOON, &Windows().hMoonEphem, 0, {{IDC_MOON_EPHEM_YEAR, "2024"}, {IDC_MOON_EPHEM_DAY, "1"}, {IDC_MOON_EPHEM_DAYS, "40"}}, IDC_MOON_EPHEM_GO},
        {"go_moon_rise_set_40_days", IDM_TABLES_MOON, &Windows().hMoonRiseTransitSet, 0, {{IDC_MOON_RTS_YEAR, "2024"}, {IDC_MOON_RTS_DAY, "1"}, {IDC_MOON_RTS_DAYS, "40"}}, IDC_MOON_RTS_GO},
        {"go_moon_daily_phases_40_days", IDM_TABLES_MOON, &Windows().hMoonPhase, 0, {{IDC_MOON_PHASE_YEAR, "2024"}, {IDC_MOON_PHASE_DAY, "1"}, {IDC_MOON_PHASE_DAYS, "40"}}, IDC_MOON_PHASE_GO},
        {"go_moon_quarterly_phases", IDM_TABLES_MOON, &Windows().hQuarterlyPhases, 0, {{IDC_QUARTERLY_YEAR, "2024"}}, IDC_QUARTERLY_GO},
        {"go_lunar_eclipses_12_years", IDM_TABLES_MOON, &Windows().hLunarEclipse, 0, {{IDC_LUNAR_ECLIPSE_YEAR, "2024"}, {IDC_LUNAR_ECLIPSE_YEARS, "12"}}, IDC_LUNAR_ECLIPSE_GO},
        {"go_lunar_eclipses_201_years", IDM_TABLES_MOON, &Windows().hLunarEclipse, 0, {{IDC_LUNAR_ECLIPSE_YEAR, "1900"}, {IDC_LUNAR_ECLIPSE_YEARS, "201"}}, IDC_LUNAR_ECLIPSE_GO},
        {"go_planet_ephemeris_40_days", IDM_TABLES_PLANET, &Windows().hPlanetEphem, 0, {{IDC_PLANET_EPHEM_YEAR, "2024"}, {IDC_PLANET_EPHEM_DAY, "1"}, {IDC_PLANET_EPHEM_DAYS, "40"}}, IDC_PLANET_EPHEM_GO},
        {"go_planet_rise_set_40_days", IDM_TABLES_PLANET, &Windows().hPlanetRiseTransitSet, 0, {{IDC_PLANET_RTS_YEAR, "2024"}, {IDC_PLANET_RTS_DAY, "1"}, {IDC_PLANET_RTS_DAYS, "40"}}, IDC_PLANET_RTS_GO},
        {"go_planet_phenomena_12_events", IDM_TABLES_PLANET, &Windows().hPlanetPhenomena, 0, {{IDC_PHENOMENA_YEAR, "2000"}, {IDC_PHENOMENA_EVENTS, "12"}}, IDC_PHENOMENA_GO},
        {"go_equinoxes_solstices_12_years", IDM_TABLES_PLANET, &Windows().hEarthEquinoxSolstice, 0, {{IDC_EQUINOX_YEAR, "2024"}, {IDC_EQUINOX_YEARS, "12"}}, IDC_EQUINOX_GO},
        {"go_equinoxes_solstices_201_years", IDM_TABLES_PLANET, &Windows().hEarthEquinoxSolstice, 0, {{IDC_EQUINOX_YEAR, "1900"}, {IDC_EQUINOX_YEARS, "201"}}, IDC_EQUINOX_GO},
    };
}

void TimeGoCases()
{
    HWND window = harness::MainWindow();
    for (const GoCase& c : GoCases()) {
        if (!Wanted(c.name))
            continue;
        SendMessageA(window, WM_COMMAND, c.menu, 0);
        harness::Pump(50);
        HWND page = *c.page;
        ShowPage(page);
        SetTableMonthIndex(c.month);
        for (const auto& field : c.fields)
            SetDlgItemTextA(page, field.first, field.second);
        PaintNow(page);
        PrintTiming(c.name, MillisecondsPerRun([page, &c](int) {
                        Click(page, c.go);
                        PaintNow(page);
                    }));
        harness::TakeMessageBoxes();
    }
}

// The menu commands that open the table windows, each to its painted first page. The window is
// closed between the runs with its "OK" (untimed): the menu offers the command only while no
// tables window is open.
void TimeMenuCommands()
{
    HWND window = harness::MainWindow();
    const struct {
        const char* name;
        UINT item;
        int ok;
    } menus[] = {{"menu_sun_tables", IDM_TABLES_SUN, IDC_SUN_TABS_OK},
                 {"menu_moon_tables", IDM_TABLES_MOON, IDC_MOON_TABS_OK},
                 {"menu_planet_tables", IDM_TABLES_PLANET, IDC_PLANET_TABS_OK}};
    for (const auto& menu : menus) {
        if (!Wanted(menu.name))
            continue;
        const auto open = [window, &menu](int) {
            SendMessageA(window, WM_COMMAND, menu.item, 0);
            PaintNow(Windows().hTabCntrl ? Windows().hTabCntrl : window);
        };
        const auto close = [window, &menu] {
            HWND host = Windows().hTabCntrl ? GetParent(Windows().hTabCntrl) : nullptr;
            if (host)
                Click(host, menu.ok);
            harness::Pump(30);
            PaintNow(window);
        };
        PrintTiming(menu.name, MillisecondsPerRun(open, close));
        harness::TakeMessageBoxes();
    }
}

// Clicks the tab at `index` of the open tables window with the real mouse and handles what the
// click brings, as the program's message loop does, until the tab is selected and nothing is left
// to handle. False when the click selected nothing within two seconds.
bool ClickTab(int index)
{
    HWND tab = Windows().hTabCntrl;
    RECT box = {};
    SendMessageA(tab, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&box));
    MapWindowPoints(tab, HWND_DESKTOP, reinterpret_cast<POINT*>(&box), 2);
    ClickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    const double start = Now();
    for (;;) {
        MSG msg;
        bool handled = false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message != WM_QUIT)
                DispatchProgramMessage(&msg);
            handled = true;
        }
        const bool selected = SendMessageA(tab, TCM_GETCURSEL, 0, 0) == index;
        if (selected && !handled)
            return true;
        if (Now() - start > 2.0)
            return selected;
    }
}

// Every tab switch of the three tables windows, from the click on the tab (the real mouse) to the
// painted page: each page from the data page the window opens on, and the data page from the
// page beside it. Between the runs (untimed) a click on the tab the switch started from.
void TimeTabSwitches()
{
    HWND window = harness::MainWindow();
    const struct {
        UINT menu;
        int ok;
        std::vector<const char*> names; // one per tab, in the order of the tabs
    } sets[] = {
        {IDM_TABLES_SUN, IDC_SUN_TABS_OK, {"tab_sun_data", "tab_sun_rise_set", "tab_sun_ephemeris", "tab_solar_eclipses"}},
        {IDM_TABLES_MOON,
         IDC_MOON_TABS_OK,
         {"tab_moon_data", "tab_moon_rise_set", "tab_moon_ephemeris", "tab_moon_daily_phases",
          "tab_moon_quarterly_phases", "tab_lunar_eclipses"}},
        {IDM_TABLES_PLANET,
         IDC_PLANET_TABS_OK,
         {"tab_planet_data", "tab_planet_rise_set", "tab_planet_ephemerides", "tab_planet_phenomena",
          "tab_equinoxes_solstices"}},
    };
    for (const auto& set : sets) {
        bool wanted = false;
        for (const char* name : set.names)
            wanted = wanted || Wanted(name);
        if (!wanted)
            continue;
        SendMessageA(window, WM_COMMAND, set.menu, 0);
        harness::Pump(200);
        HWND host = GetParent(Windows().hTabCntrl);
        const int count = static_cast<int>(set.names.size());
        for (int target = 1; target <= count; ++target) {
            const int to = target % count; // the data page last
            const int from = to == 0 ? 1 : 0;
            if (!Wanted(set.names[to]))
                continue;
            if (SendMessageA(Windows().hTabCntrl, TCM_GETCURSEL, 0, 0) != from)
                ClickTab(from);
            PaintNow(host);
            bool clicked = true;
            const Timing timing = MillisecondsPerRun(
                [host, to, &clicked](int) {
                    clicked = ClickTab(to) && clicked;
                    PaintNow(host);
                },
                [host, from] {
                    ClickTab(from);
                    PaintNow(host);
                });
            if (clicked)
                PrintTiming(set.names[to], timing);
            else
                std::fprintf(stderr, "%s: not measured, the click on its tab selected nothing\n", set.names[to]);
        }
        Click(host, set.ok);
        harness::Pump(30);
        harness::TakeMessageBoxes();
    }
}

// Each view dialog from its menu item to the painted dialog, closed between the runs with Cancel
// (untimed); and "Go" of Saturn's Moons, to its painted picture.
void TimeViewDialogs()
{
    HWND window = harness::MainWindow();
    const struct {
        const char* name;
        UINT item;
        const HWND* dialog;
    } views[] = {{"view_ecliptic_view", IDM_DIALOGS_ECLIPTIC_VIEW, &Windows().hEclipticProjection},
                 {"view_jupiters_moons", IDM_DIALOGS_JUPITERS_MOONS, &Windows().hJupitersMoons},
                 {"view_saturns_moons", IDM_DIALOGS_SATURNS_MOONS, &Windows().hSaturnsMoons},
                 {"view_lunar_calendar", IDM_DIALOGS_LUNAR_CALENDAR, &Windows().hLunarCalendar},
                 {"view_lunar_libration", IDM_DIALOGS_LUNAR_LIBRATION, &Windows().hLunarLibration},
                 {"view_saturns_rings", IDM_DIALOGS_SATURNS_RINGS, &Windows().hSaturnsRings}};
    for (const auto& view : views) {
        if (!Wanted(view.name))
            continue;
        const auto open = [window, &view](int) {
            SendMessageA(window, WM_COMMAND, view.item, 0);
            PaintNow(*view.dialog);
        };
        const auto close = [window, &view] {
            SendMessageA(*view.dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            harness::Pump(30);
            PaintNow(window);
        };
        PrintTiming(view.name, MillisecondsPerRun(open, close));
    }
    if (Wanted("menu_illustrations")) {
        const auto open = [window](int) {
            SendMessageA(window, WM_COMMAND, IDM_HELP_ILLUSTRATIONS, 0);
            PaintNow(Windows().hIllustrations);
        };
        const auto close = [window] {
            if (Windows().hIllustrations)
                Click(Windows().hIllustrations, IDC_ILLUSTRATIONS_OK);
            harness::Pump(30);
            PaintNow(window);
        };
        PrintTiming("menu_illustrations", MillisecondsPerRun(open, close));
    }
    if (Wanted("go_saturns_moons")) {
        SendMessageA(window, WM_COMMAND, IDM_DIALOGS_SATURNS_MOONS, 0);
        harness::Pump(30);
        HWND dialog = Windows().hSaturnsMoons;
        PrintTiming("go_saturns_moons", MillisecondsPerRun([dialog](int) {
                        Click(dialog, IDC_SATURN_GO);
                        PaintNow(dialog);
                    }));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    harness::TakeMessageBoxes();
}

// Each view of the Orbits menu from the orbiting planets, the view the program opens on, to the
// main window painted; the orbiting planets chosen again between the runs (untimed).
void TimeOrbitViews()
{
    HWND window = harness::MainWindow();
    const struct {
        const char* name;
        UINT item;
    } views[] = {{"orbits_apparent_sun", IDM_ORBITS_APPARENT_SUN},
                 {"orbits_earth_moon_sun", IDM_ORBITS_EARTH_MOON_SUN},
                 {"orbits_sky_view", IDM_ORBITS_SKY_VIEW}};
    const auto back = [window] {
        SendMessageA(window, WM_COMMAND, IDM_ORBITS_PLANETS, 0);
        harness::Pump(30);
        PaintNow(window);
    };
    for (const auto& view : views) {
        if (!Wanted(view.name))
            continue;
        back();
        PrintTiming(view.name, MillisecondsPerRun(
                                   [window, &view](int) {
                                       SendMessageA(window, WM_COMMAND, view.item, 0);
                                       PaintNow(window);
                                   },
                                   back));
    }
    harness::TakeMessageBoxes();
}

// File > Open to its dialog (Wine's common Open dialog) shown and painted, then cancelled: a
// thread timer, run by the dialog's own message loop, cancels it once it is painted.
HWND g_fileDialog = nullptr;

BOOL CALLBACK FindOpenDialog(HWND window, LPARAM)
{
    char kind[16] = "";
    GetClassNameA(window, kind, sizeof kind);
    if (IsWindowVisible(window) && std::strcmp(kind, "#32770") == 0 && GetWindow(window, GW_OWNER) &&
        !GetUpdateRect(window, nullptr, FALSE) && GetDlgItem(window, IDOK)) {
        char caption[32] = "";
        GetWindowTextA(window, caption, sizeof caption);
        if (std::strcmp(caption, "Open") == 0) {
            g_fileDialog = window;
            return FALSE;
        }
    }
    return TRUE;
}

void CALLBACK CancelPaintedFileDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    g_fileDialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindOpenDialog, 0);
    if (!g_fileDialog)
        return;
    KillTimer(nullptr, timer);
    PostMessageA(g_fileDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void TimeFileOpen()
{
    if (!Wanted("menu_file_open"))
        return;
    HWND window = harness::MainWindow();
    SetFileChooser(nullptr);
    PrintTiming("menu_file_open", MillisecondsPerRun([window](int) {
                    SetTimer(nullptr, 0, 5, CancelPaintedFileDialog);
                    SendMessageA(window, WM_COMMAND, IDM_FILE_OPEN, 0);
                    PaintNow(window);
                }));
    harness::TakeMessageBoxes();
}

const char kCeresElements[] =
    "Orbital Elements\r\nMinor Planet: 1 Ceres\r\nEccentricity (e) =  0.0789126\r\n"
    "Semi-major axis (a) (units au) =  2.7660857\r\nInclination (i) (units deg.) =  10.5868796\r\n"
    "Long of ascending node (node) (units deg.) =  80.2502383\r\n"
    "Arg of perihelion (peri) (units deg.) =  73.2917957\r\n"
    "Mean anomaly at epoch (M) (units deg.) =  60.0789149\r\n"
    "Mean daily motion (n) (units deg./day) =  0.21424115\r\nEpoch (tx) (Julian Day) =  2460600.5\r\n"
    "Perihelion date (tp) (Julian Day) =  2460320.0693\r\nPeriod =  4.6 years\r\n"
    "Last Observation Date Used =  2024-09-25\r\n";

std::string g_elementsPath;

BOOL AnswerWithCeres(OPENFILENAMEA* dialog, int)
{
    std::snprintf(dialog->lpstrFile, dialog->nMaxFile, "%s", g_elementsPath.c_str());
    return TRUE;
}

// The minor planet's ephemeris from its page's "Go": the default 32 days and the longest, 365.
void TimeMinorPlanetGo()
{
    if (!Wanted("go_minor_planet_ephemeris_32_days") && !Wanted("go_minor_planet_ephemeris_365_days"))
        return;
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    g_elementsPath = std::string(folder) + "caelvex_bench_ceres.dat";
    std::ofstream(g_elementsPath, std::ios::binary) << kCeresElements;
    HWND window = harness::MainWindow();
    SetFileChooser(AnswerWithCeres);
    SendMessageA(window, WM_COMMAND, IDM_FILE_OPEN, 0);
    harness::Pump(50);
    Click(Windows().hTextEditor, 842); // "Ephemeris"
    harness::Pump(50);
    HWND page = Windows().hAsteroidEphem;
    for (const char* days : {"32", "365"}) {
        SetDlgItemTextA(page, 4046, days);
        const std::string name = std::string("go_minor_planet_ephemeris_") + days + "_days";
        if (!Wanted(name))
            continue;
        PrintTiming(name.c_str(), MillisecondsPerRun([page](int) {
                        Click(page, 4004);
                        PaintNow(page);
                    }));
    }
    harness::TakeMessageBoxes();
    SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    harness::TakeMessageBoxes();
    DeleteFileA(g_elementsPath.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    int next = 1;
    if (argc > next && std::strcmp(argv[next], "--count") == 0) {
        ++next;
        g_countMode = CountMode::Messages;
        if (argc > next && std::strcmp(argv[next], "--server") == 0) {
            ++next;
            g_countMode = CountMode::Server;
        }
    }
    if (argc > next)
        g_only = argv[next];
    if (g_countMode == CountMode::None) {
        for (const TableCommandCase& c : TableCommandCases()) {
            if (!Wanted(c.name))
                continue;
            PrintTiming(c.name, MillisecondsPerRun(c.run));
        }
    } else {
        harness::MainWindow();
        harness::Pump(2000); // the start-up's dialogs made, as a user's first click finds them
        if (g_countMode == CountMode::Messages)
            StartCountingHooks();
    }

    // The menu commands and the tab switches before the pages' "Go": the first run of each is the
    // first time its window or page is shown.
    TimeMenuCommands();
    TimeTabSwitches();
    TimeGoCases();
    TimeViewDialogs();
    TimeOrbitViews();
    TimeFileOpen();
    TimeMinorPlanetGo();
    if (g_countMode != CountMode::None) {
        DestroyWindow(harness::MainWindow());
        return 0;
    }

    HWND window = harness::MainWindow();
    SetWindowPos(window, HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_SKY_VIEW, 0);
    harness::Pump(50);
    if (Wanted("sky_view_frame_painted"))
        PrintTiming("sky_view_frame_painted", MillisecondsPerRun([window](int) { Draw_Screens(window, nullptr); }));
    // A click on the scroll bar's arrow moves the sky 5 minutes on, to the painted frame.
    if (Wanted("sky_view_step_painted"))
        PrintTiming("sky_view_step_painted", MillisecondsPerRun([window](int) {
                        SendMessageA(window, WM_HSCROLL, SB_LINERIGHT, 0);
                        PaintNow(window);
                    }));
    std::printf("sink\t%zu\n", TableCommandSink());
    DestroyWindow(window);
    return 0;
}
