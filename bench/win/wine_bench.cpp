// Times each case of bench/cases, then the program's own commands as a user meets them: the menu
// commands that open the tables, every tab switch of the tables windows (a click of the real mouse
// on the tab, to the painted page), each table page's "Go" from the click to the painted list (the
// command handled and every window of the dialog repainted), the longest tables the pages accept,
// each view of the Orbits menu from the orbiting planets to the painted main window (orbits_...),
// and the main window's Sky View (a frame, and a 5-minute step of its scroll bar, painted).
// Prints one line per case: name, tab, milliseconds per run (the mean of every run, the first one
// included: a user meets it), tab, milliseconds of the first run. `wine_bench.exe WORD` runs only
// the cases whose names contain WORD. With CAELVEX_TAB_PROBE set, each tab switch is also
// watched by the outside timer's own check, and a line "outside_check ..." follows its timing.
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
#include <filesystem>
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
#include "WideText.h"
#include "WindowsText.h"
#include "caelvex_harness.h"
#include "page_picture.h"
#include "test_files.h"

namespace {

// A window's class name, for the logs.
std::string ClassNameUtf8(HWND window)
{
    wchar_t kind[64] = L"";
    GetClassNameW(window, kind, 64);
    return Utf8OfWide(kind);
}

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
const bool g_logMessages = EnvironmentValueUtf8("CAELVEX_COUNT_LOG").has_value();
const bool g_logToServer = EnvironmentValueUtf8("CAELVEX_COUNT_LOG").value_or("") == "server";

void LogMessage(const char* how, HWND window, UINT message)
{
    if (!g_logMessages)
        return;
    const std::string kind = ClassNameUtf8(window);
    const char* name = MessageName(message);
    char line[160];
    std::snprintf(line, sizeof line, "count %d %s %s%s0x%04X %s #%d %p", g_counting->serial, how, name ? name : "",
                  name ? " " : "", message, kind.c_str(), GetDlgCtrlID(window), static_cast<void*>(window));
    std::fprintf(stderr, "%s\n", line);
    // Under a tracing wineserver, the line in the trace too (an atom looked up by it), among the
    // requests the message brings.
    if (g_logToServer)
        GlobalFindAtomW(WideOfUtf8(line).c_str());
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
    SetWindowsHookExW(WH_CALLWNDPROC, CountSent, nullptr, GetCurrentThreadId());
    SetWindowsHookExW(WH_GETMESSAGE, CountTaken, nullptr, GetCurrentThreadId());
}

// A marker of the server trace: a create_event request naming it.
HANDLE Mark(int serial, const char* end)
{
    char name[64];
    std::snprintf(name, sizeof name, "caelvex-count-%d-%s", serial, end);
    return CreateEventW(nullptr, TRUE, FALSE, WideOfUtf8(name).c_str());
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
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Shows the page of an open tab window as a click on its tab does.
void ShowPage(HWND page)
{
    const int count = static_cast<int>(SendMessageW(Windows().hTabCntrl, TCM_GETITEMCOUNT, 0, 0));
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
        SendMessageW(window, WM_COMMAND, c.menu, 0);
        harness::Pump(50);
        HWND page = *c.page;
        ShowPage(page);
        SetTableMonthIndex(c.month);
        for (const auto& field : c.fields)
            SetDialogItemTextUtf8(page, field.first, field.second);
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
            SendMessageW(window, WM_COMMAND, menu.item, 0);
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

// With CAELVEX_TAB_LOG set, each timed tab switch writes to the standard error what happened in it
// (milliseconds from the click): every message its loop took and handled (when taken, how long its
// handling took, its name, window class and control id), the first pass that found the tab
// selected, the pass with nothing left to handle, and the end of the paint.
const bool g_logTabSwitches = EnvironmentValueUtf8("CAELVEX_TAB_LOG").has_value();

struct HandledMessage {
    double taken, done; // seconds from the click
    UINT message;
    HWND window;
};

struct SwitchLog {
    // The end of the handling that selected the tab (the button-down's: the page is switched and
    // painted inside it), the first pass that found it selected, the pass with nothing left.
    double clickHandled = -1, selected = -1, idle = -1;
    std::vector<HandledMessage> handled;
};

// With CAELVEX_TAB_LOG=hooks, also every message sent to the program's windows during the switch
// (a window procedure entered and left, with the depth of nesting), through the hooks on sent
// messages: where a message sent from another thread is answered, and when each window is painted.
// (Under Wine each call of a hook is a request to its server: the switch takes longer so logged.)
const bool g_hookTabSwitches = EnvironmentValueUtf8("CAELVEX_TAB_LOG").value_or("") == "hooks";

struct SentEvent {
    double at;
    int depth;
    bool entered;
    UINT message;
    HWND window;
    UINT code; // a WM_NOTIFY's notification code
};
std::vector<SentEvent>* g_sentLog = nullptr;
double g_sentFrom = 0;
int g_sentDepth = 0;

LRESULT CALLBACK LogSentEnter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_sentLog) {
        const CWPSTRUCT* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        const UINT notification = sent->message == WM_NOTIFY && sent->lParam
                                      ? reinterpret_cast<const NMHDR*>(sent->lParam)->code
                                      : 0;
        g_sentLog->push_back({Now() - g_sentFrom, g_sentDepth++, true, sent->message, sent->hwnd, notification});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK LogSentLeave(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_sentLog) {
        const CWPRETSTRUCT* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        g_sentLog->push_back({Now() - g_sentFrom, --g_sentDepth, false, sent->message, sent->hwnd, 0});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void PrintSentLog(const char* name, int run, const std::vector<SentEvent>& events)
{
    for (const SentEvent& e : events) {
        const std::string kind = ClassNameUtf8(e.window);
        const char* known = MessageName(e.message);
        std::fprintf(stderr, "tabsent\t%s\t%d\t%.2f\t%*s%s %s 0x%04X %s #%d code %d\n", name, run, 1000 * e.at,
                     2 * e.depth, "", e.entered ? ">" : "<", known ? known : "?", e.message, kind.c_str(),
                     GetDlgCtrlID(e.window), static_cast<int>(e.code));
    }
}

void PrintSwitchLog(const char* name, int run, double took, const SwitchLog& log)
{
    std::fprintf(stderr, "tabrun\t%s\t%d\t%.1f\tclick handled %.1f\tselected %.1f\tidle %.1f\n", name, run,
                 1000 * took, 1000 * log.clickHandled, 1000 * log.selected, 1000 * log.idle);
    for (const HandledMessage& m : log.handled) {
        const std::string kind = ClassNameUtf8(m.window);
        const char* known = MessageName(m.message);
        std::fprintf(stderr, "tabmsg\t%s\t%d\t%.1f\t%.1f\t%s\t0x%04X\t%s\t#%d\n", name, run, 1000 * m.taken,
                     1000 * (m.done - m.taken), known ? known : "?", m.message, kind.c_str(), GetDlgCtrlID(m.window));
    }
}

// With CAELVEX_TAB_PROBE set, the outside timer's own check (page_picture.h, as startup_timer
// uses it) watches each timed tab switch from a thread of its own, in this process and on the same
// switch: from the click it asks the tab control for its selection (a message sent from another
// thread, answered when the program's thread takes messages, as the outside timer's is) and, once
// the tab is selected, reads the page from the screen until it shows the page's picture, the
// places that change by themselves left out. The picture is taken after the first run (pictures
// for three seconds, as startup_timer takes it), and what a page computes anew at each switch is
// marked from the screen after each later run. A switch the check sees painted before the program
// has handled the click (the end of the button-down's handling, in which the page is switched and
// painted) is an error of the check: the page is not on the screen before it is painted. (The
// in-process figure goes on to the loop's next pass with nothing left to handle: the button's
// release, the tab control's and the main window's timers and the pass that hands the drawing to
// the display come after the handling, and the check may see the page during them.) For each
// switch a line "outside_check NAME IN CHECK EARLY COMPARED": the median milliseconds of the
// in-process runs after the first and of the check's moments, the runs the check saw before the
// click was handled and the runs compared.
const bool g_probeTabSwitches = EnvironmentValueUtf8("CAELVEX_TAB_PROBE").has_value();

struct TabProbe {
    HANDLE go = nullptr, done = nullptr;
    bool takePicture = false; // the job: the page's picture, or watching a switch
    HWND tab = nullptr, page = nullptr;
    int index = 0;
    double clicked = 0;
    SettledPicture picture; // the page on the screen as a switch to it left it
    // What the check saw of the last switch (seconds from the click; -1: not seen).
    double selectedAnswered = -1, seen = -1;
    // Each question and look: asked, answered, selected, the screen read's end, the pixels differing.
    struct Poll {
        double asked, answered;
        bool selected;
        double read;
        long differing;
    };
    std::vector<Poll> polls;
};
TabProbe g_probe;

void WatchTabSwitch(TabProbe& p)
{
    p.selectedAnswered = p.seen = -1;
    p.polls.clear();
    while (Now() - p.clicked < 3.0) {
        const double asked = Now() - p.clicked;
        DWORD_PTR current = static_cast<DWORD_PTR>(-1);
        SendMessageTimeoutW(p.tab, TCM_GETCURSEL, 0, 0, SMTO_NORMAL, 5000, &current);
        const bool selected = static_cast<int>(current) == p.index;
        p.polls.push_back({asked, Now() - p.clicked, selected, -1, -1});
        if (selected) {
            if (p.selectedAnswered < 0)
                p.selectedAnswered = p.polls.back().answered;
            if (p.picture.pixels.pixels.empty())
                return;
            // ShowsAsPainted, with the count kept for the log.
            const long differing = DifferingOnScreen(p.page, p.picture);
            p.polls.back().read = Now() - p.clicked;
            p.polls.back().differing = differing;
            if (differing == 0) {
                p.seen = Now() - p.clicked;
                return;
            }
        }
        Sleep(1);
    }
}

DWORD WINAPI RunTabProbe(void*)
{
    for (;;) {
        WaitForSingleObject(g_probe.go, INFINITE);
        if (g_probe.takePicture)
            g_probe.picture = TakeSettledPicture(g_probe.page);
        else
            WatchTabSwitch(g_probe);
        SetEvent(g_probe.done);
    }
}

// Gives the probe its job and handles the program's messages, as its loop does, until it is done.
void RunProbeJob()
{
    if (!g_probe.go) {
        g_probe.go = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        g_probe.done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        CloseHandle(CreateThread(nullptr, 0, RunTabProbe, nullptr, 0, nullptr));
    }
    SetEvent(g_probe.go);
}

void WaitForProbe()
{
    const double from = Now();
    while (MsgWaitForMultipleObjects(1, &g_probe.done, FALSE, 5000, QS_ALLINPUT) != WAIT_OBJECT_0 && Now() - from < 10) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message != WM_QUIT)
                DispatchProgramMessage(&msg);
    }
}

// Starts the check on a switch to tab `index` clicked at `clicked`.
void StartProbe(int index, double clicked)
{
    g_probe.takePicture = false;
    g_probe.tab = Windows().hTabCntrl;
    g_probe.index = index;
    g_probe.clicked = clicked;
    RunProbeJob();
}

HWND ShownPageOf(HWND tab)
{
    for (HWND child = GetWindow(tab, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child))
            return child;
    return nullptr;
}

// Waits for the check of the switch just timed to end (the program's messages handled meanwhile),
// and keeps what the screen shows of the page now: its picture after the first run, the places
// that changed since after a later one. The moment the check saw the page, or -1.
double EndProbe(bool first)
{
    WaitForProbe();
    const double seen = g_probe.seen;
    HWND page = ShownPageOf(Windows().hTabCntrl);
    harness::Pump(250);
    if (first || page != g_probe.page || g_probe.picture.pixels.pixels.empty()) {
        g_probe.takePicture = true;
        g_probe.page = page;
        RunProbeJob();
        WaitForProbe();
    } else {
        const ClientPixels now = ScreenClientPixels(page);
        if (now.width == g_probe.picture.pixels.width && now.height == g_probe.picture.pixels.height)
            MarkChanges(&g_probe.picture, now);
    }
    return seen;
}

void PrintProbeLog(const char* name, int run)
{
    if (!g_logTabSwitches)
        return;
    for (const TabProbe::Poll& poll : g_probe.polls)
        std::fprintf(stderr, "tabpoll\t%s\t%d\tasked %.1f answered %.1f selected %d\tread to %.1f differing %ld\n",
                     name, run, 1000 * poll.asked, 1000 * poll.answered, poll.selected, 1000 * poll.read,
                     poll.differing);
    std::fprintf(stderr, "tabprobe\t%s\t%d\tselected answered %.1f\tscreen seen %.1f\n", name, run,
                 1000 * g_probe.selectedAnswered, 1000 * g_probe.seen);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Clicks the tab at `index` of the open tables window with the real mouse and handles what the
// click brings, as the program's message loop does, until the tab is selected and nothing is left
// to handle. False when the click selected nothing within two seconds. With a log, what the loop
// handled and when (from `clicked`, the moment before the click).
bool ClickTab(int index, SwitchLog* log = nullptr, double clicked = 0)
{
    HWND tab = Windows().hTabCntrl;
    RECT box = {};
    SendMessageW(tab, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&box));
    MapWindowPoints(tab, HWND_DESKTOP, reinterpret_cast<POINT*>(&box), 2);
    ClickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    const double start = Now();
    for (;;) {
        MSG msg;
        bool handled = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            const double taken = Now();
            if (msg.message != WM_QUIT)
                DispatchProgramMessage(&msg);
            if (log) {
                log->handled.push_back({taken - clicked, Now() - clicked, msg.message, msg.hwnd});
                if (log->clickHandled < 0 && SendMessageW(tab, TCM_GETCURSEL, 0, 0) == index)
                    log->clickHandled = Now() - clicked;
            }
            handled = true;
        }
        const bool selected = SendMessageW(tab, TCM_GETCURSEL, 0, 0) == index;
        if (log && selected && log->selected < 0)
            log->selected = Now() - clicked;
        if (selected && !handled) {
            if (log)
                log->idle = Now() - clicked;
            return true;
        }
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
    if (g_hookTabSwitches) {
        SetWindowsHookExW(WH_CALLWNDPROC, LogSentEnter, nullptr, GetCurrentThreadId());
        SetWindowsHookExW(WH_CALLWNDPROCRET, LogSentLeave, nullptr, GetCurrentThreadId());
    }
    for (const auto& set : sets) {
        bool wanted = false;
        for (const char* name : set.names)
            wanted = wanted || Wanted(name);
        if (!wanted)
            continue;
        SendMessageW(window, WM_COMMAND, set.menu, 0);
        harness::Pump(200);
        HWND host = GetParent(Windows().hTabCntrl);
        const int count = static_cast<int>(set.names.size());
        for (int target = 1; target <= count; ++target) {
            const int to = target % count; // the data page last
            const int from = to == 0 ? 1 : 0;
            if (!Wanted(set.names[to]))
                continue;
            if (SendMessageW(Windows().hTabCntrl, TCM_GETCURSEL, 0, 0) != from)
                ClickTab(from);
            PaintNow(host);
            bool clicked = true;
            // The log of the last run, written out between the runs (untimed), and the outside
            // timer's check of each run beside it.
            const char* name = set.names[to];
            SwitchLog log;
            std::vector<SentEvent> sent;
            int run = 0;
            double took = 0;
            std::vector<double> inside, checked;
            int early = 0;
            const Timing timing = MillisecondsPerRun(
                [host, to, &clicked, &log, &run, &took, &sent](int round) {
                    log = SwitchLog();
                    sent.clear();
                    run = round;
                    const double start = Now();
                    if (g_probeTabSwitches)
                        StartProbe(to, start);
                    if (g_hookTabSwitches) {
                        g_sentFrom = start;
                        g_sentDepth = 0;
                        g_sentLog = &sent;
                    }
                    clicked = ClickTab(to, g_logTabSwitches || g_probeTabSwitches ? &log : nullptr, start) && clicked;
                    PaintNow(host);
                    took = Now() - start;
                    g_sentLog = nullptr;
                },
                [host, from, name, &log, &run, &took, &sent, &inside, &checked, &early] {
                    if (g_logTabSwitches)
                        PrintSwitchLog(name, run, took, log);
                    if (g_hookTabSwitches)
                        PrintSentLog(name, run, sent);
                    if (g_probeTabSwitches) {
                        const double seen = EndProbe(run == 1);
                        PrintProbeLog(name, run);
                        if (run > 1)
                            inside.push_back(1000 * took);
                        if (seen >= 0) {
                            checked.push_back(1000 * seen);
                            early += seen < log.clickHandled;
                        }
                    }
                    ClickTab(from);
                    PaintNow(host);
                });
            if (!clicked) {
                std::fprintf(stderr, "%s: not measured, the click on its tab selected nothing\n", set.names[to]);
                continue;
            }
            PrintTiming(set.names[to], timing);
            if (g_probeTabSwitches) {
                std::printf("outside_check\t%s\t%.3f\t%.3f\t%d\t%zu\n", name, Median(inside), Median(checked), early,
                            checked.size());
                std::fflush(stdout);
            }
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
            SendMessageW(window, WM_COMMAND, view.item, 0);
            PaintNow(*view.dialog);
        };
        const auto close = [window, &view] {
            SendMessageW(*view.dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            harness::Pump(30);
            PaintNow(window);
        };
        PrintTiming(view.name, MillisecondsPerRun(open, close));
    }
    if (Wanted("menu_illustrations")) {
        const auto open = [window](int) {
            SendMessageW(window, WM_COMMAND, IDM_HELP_ILLUSTRATIONS, 0);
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
        SendMessageW(window, WM_COMMAND, IDM_DIALOGS_SATURNS_MOONS, 0);
        harness::Pump(30);
        HWND dialog = Windows().hSaturnsMoons;
        PrintTiming("go_saturns_moons", MillisecondsPerRun([dialog](int) {
                        Click(dialog, IDC_SATURN_GO);
                        PaintNow(dialog);
                    }));
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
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
        SendMessageW(window, WM_COMMAND, IDM_ORBITS_PLANETS, 0);
        harness::Pump(30);
        PaintNow(window);
    };
    for (const auto& view : views) {
        if (!Wanted(view.name))
            continue;
        back();
        PrintTiming(view.name, MillisecondsPerRun(
                                   [window, &view](int) {
                                       SendMessageW(window, WM_COMMAND, view.item, 0);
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
    if (IsWindowVisible(window) && ClassNameUtf8(window) == "#32770" && GetWindow(window, GW_OWNER) &&
        !GetUpdateRect(window, nullptr, FALSE) && GetDlgItem(window, IDOK)) {
        if (WindowTextUtf8(window) == "Open") {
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
    PostMessageW(g_fileDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void TimeFileOpen()
{
    if (!Wanted("menu_file_open"))
        return;
    HWND window = harness::MainWindow();
    SetSystemFileDialog(nullptr);
    PrintTiming("menu_file_open", MillisecondsPerRun([window](int) {
                    SetTimer(nullptr, 0, 5, CancelPaintedFileDialog);
                    SendMessageW(window, WM_COMMAND, IDM_FILE_OPEN, 0);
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

BOOL AnswerWithCeres(OPENFILENAMEW* dialog, bool)
{
    return AnswerWith(dialog, g_elementsPath);
}

// The minor planet's ephemeris from its page's "Go": the default 32 days and the longest, 365.
void TimeMinorPlanetGo()
{
    if (!Wanted("go_minor_planet_ephemeris_32_days") && !Wanted("go_minor_planet_ephemeris_365_days"))
        return;
    g_elementsPath = TemporaryFolderUtf8() + "caelvex_bench_ceres.dat";
    std::ofstream(std::filesystem::path(WideOfUtf8(g_elementsPath)), std::ios::binary) << kCeresElements;
    HWND window = harness::MainWindow();
    SetSystemFileDialog(AnswerWithCeres);
    SendMessageW(window, WM_COMMAND, IDM_FILE_OPEN, 0);
    harness::Pump(50);
    Click(Windows().hTextEditor, 842); // "Ephemeris"
    harness::Pump(50);
    HWND page = Windows().hAsteroidEphem;
    for (const char* days : {"32", "365"}) {
        SetDialogItemTextUtf8(page, 4046, days);
        const std::string name = std::string("go_minor_planet_ephemeris_") + days + "_days";
        if (!Wanted(name))
            continue;
        PrintTiming(name.c_str(), MillisecondsPerRun([page](int) {
                        Click(page, 4004);
                        PaintNow(page);
                    }));
    }
    harness::TakeMessageBoxes();
    SendMessageW(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    harness::TakeMessageBoxes();
    DeleteFileW(WideOfUtf8(g_elementsPath).c_str());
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
    SendMessageW(window, WM_COMMAND, IDM_ORBITS_SKY_VIEW, 0);
    harness::Pump(50);
    if (Wanted("sky_view_frame_painted"))
        PrintTiming("sky_view_frame_painted", MillisecondsPerRun([window](int) { Draw_Screens(window, nullptr); }));
    // A click on the scroll bar's arrow moves the sky 5 minutes on, to the painted frame.
    if (Wanted("sky_view_step_painted"))
        PrintTiming("sky_view_step_painted", MillisecondsPerRun([window](int) {
                        SendMessageW(window, WM_HSCROLL, SB_LINERIGHT, 0);
                        PaintNow(window);
                    }));
    std::printf("sink\t%zu\n", TableCommandSink());
    DestroyWindow(window);
    return 0;
}
