// startup_timer PROGRAM [RUNS [COMMAND]]: starts the program RUNS times (default 5) and prints, for
// each run and as the median, the seconds from the start of its process to its first painted
// window: a visible top-level window of the process with nothing left to paint whose client area,
// read back from the screen, shows something besides black (a window filled with its black
// background only is not yet painted). The program is then ended.
// Beside each, the two phases before it, seen from outside as well: the first top-level window of
// the process made (shown or not: the process has started and reached its window code) and the
// first one shown (the rest is the first paint up to the screen).
// With a COMMAND (a menu item's id), the command is given to the first painted window the moment
// it is found, as a click on the menu item gives it, and timed to its painted window: another
// visible top-level window of the process, it and every window in it with nothing left to paint.
// The window is then closed and, once the program has been idle for four seconds, the same
// command is given and timed again: "first" beside "later". The window of the later use is
// described ("window": its client size and the visible windows in it, by class), so that the
// window the bench's bare program (bare_dialogs.exe, timed the same way) opens for the command can
// be checked to be the same: that program's figures are the floor of the command, what Wine takes
// to make, show and paint a window with the same controls, in a process of its own.
// With --go TAB GO [ID=TEXT ...] after the COMMAND, the command's window is instead used for a page's
// Go, as a user gives it: tab TAB chosen with the arrow keys, each field ID given its TEXT (#N: item
// N of a drop-down list chosen), then the button GO clicked and timed from outside to the page's
// list filled anew and painted, the window and every window in it with nothing left to paint
// ("go", with the list's line count). A page with no tabs takes TAB 0.
// Before --go, steps lead from the command's window to the page: --file PATH when that window is
// a file dialog (PATH is typed as its file name and the dialog is answered with OK), --click ID
// for a button of it; each waits for the window it opens, painted, and goes on in that window
// (File > Open, then a button of the window the file is shown in, then that page's Go).
// With --clicks instead of a COMMAND (startup_timer PROGRAM RUNS --clicks), each start times the
// clicks a user waits on, once the program has been idle: each Tables menu, view dialog, Help >
// Illustrations and File > Open given twice (its first use and a later one, the window closed
// between them), every
// tab switch of the three tables windows (a click of the real mouse on the tab, from the data page
// or, for the data page, from the page beside it, to the tab selected and its page's own pixels on
// the screen as an untimed switch to it left them) and each page's Go
// with the page's own fields, to its list filled and painted and the screen showing the window as
// before. Each moment is read after the checks that saw it. One line per click and start ("click
// NAME SECONDS"), then the median of each over the starts ("median click NAME SECONDS").
// With --alternate OTHER COMMAND (startup_timer PROGRAM USES --alternate OTHER COMMAND), the two
// programs run side by side and the command is given to each in turn, USES times
// (TimeAlternately): a command of Caelvex beside a bare program asking Wine for the same window.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ResourceIds.h"
#include "WideText.h"
#include "WindowsText.h"
#include "page_picture.h"
#include "painted_window.h"
#include "window_pixels.h"

namespace {

struct Search {
    DWORD process;
    bool made;   // some top-level window of the process exists
    bool shown;  // one of them is visible
    HWND found;
};

BOOL CALLBACK FindPainted(HWND window, LPARAM data)
{
    Search* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->process)
        return TRUE;
    search->made = true;
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER))
        return TRUE;
    search->shown = true;
    RECT client;
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return TRUE;
    if (GetUpdateRect(window, nullptr, FALSE))
        return TRUE;  // shown but not painted yet
    search->found = window;
    return FALSE;
}

struct CommandWindowSearch {
    DWORD process;
    std::vector<HWND> shownBefore;  // visible top-level windows of the process before the command
    HWND found;                     // a window shown since, of a dialog's size at least
};

BOOL CALLBACK ListShownWindows(HWND window, LPARAM data)
{
    CommandWindowSearch* search = reinterpret_cast<CommandWindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process && IsWindowVisible(window))
        search->shownBefore.push_back(window);
    return TRUE;
}

BOOL CALLBACK FindCommandWindow(HWND window, LPARAM data)
{
    CommandWindowSearch* search = reinterpret_cast<CommandWindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->process || !IsWindowVisible(window) ||
        std::find(search->shownBefore.begin(), search->shownBefore.end(), window) != search->shownBefore.end())
        return TRUE;
    RECT client = {};
    if (!GetClientRect(window, &client) || client.right < 100 || client.bottom < 100)
        return TRUE;  // not the command's window: a tooltip or the like
    search->found = window;
    return FALSE;
}

// Seconds from the process's start to each phase: its first top-level window made, shown, and
// painted; negative when it did not come within 60 s.
struct StartPhases {
    double made = -1, shown = -1, painted = -1;
};

// A start's phases; with a command, the seconds from giving it to its painted window, at the first
// paint and later; with a Go, the seconds from its click to the list filled and painted.
struct StartTimes {
    StartPhases start;
    double firstCommand = -1, laterCommand = -1;
    std::string laterWindow; // the window of the later use (DescribeWindow)
    double go = -1;
    int goLines = 0;
};

// A step from a window to the next: a file dialog answered with a path, or a button clicked.
struct Step {
    bool file;
    std::string path;
    int button;
};

// A page's Go: the steps to its window, the tab of the page, the fields it is given and its button.
struct GoSpec {
    std::vector<Step> steps;
    int tab = -1;  // none: no Go
    int button = 0;
    std::vector<std::pair<int, std::string>> fields;
};

// With CAELVEX_CLICK_LOG set, each timed tab switch writes to the standard error how its checks
// went (milliseconds from the click): each poll's question to the tab control (asked, answered,
// whether the tab was selected) and the page's pixels then on the screen that differ from its
// picture, outside its moving places and inside them; and at the end the share of the page the
// moving places cover. A command's wait writes each look at its window (found, painted, showing a
// picture, pixels differing from an earlier use's picture).
const bool g_logClicks = EnvironmentValueUtf8("CAELVEX_CLICK_LOG").has_value();

// A window whose values are those of the moment it was shown (a table page of the date and time
// then) cannot show an earlier picture of it again. Its paint has ended when its pixels on the
// screen, outside the picture's moving places, have stayed alike for 0.3 s and the program,
// asked after that, answers with nothing left to paint in `host` and the screen still alike: the
// moment counted is the first look that showed them so.
struct SteadyWatch {
    ClientPixels since;         // what the screen has shown since sinceSeconds
    double sinceSeconds = -1;
    HWND window = nullptr;      // the window `since` is of; none: start again
};

// Feeds the watch one look at `window` (`shot`, read from the screen `took` seconds after the
// click; its store may be swapped with the watch's). The moment the window came to rest, or -1 not
// yet. With `before` (what the screen showed there before the click), a rest on it is none: the
// window there has not been painted anew.
double WatchSteady(SteadyWatch* watch, HWND window, HWND host, ClientPixels* shot, const std::vector<char>& moving,
                   double took, const ClientPixels* before = nullptr)
{
    if (watch->window != window || DifferingPixelsOutside(watch->since, moving, *shot) != 0) {
        std::swap(watch->since, *shot);
        watch->sinceSeconds = took;
        watch->window = window;
        return -1;
    }
    if (took - watch->sinceSeconds <= 0.3 || (before && DifferingPixelsOutside(*before, moving, watch->since) == 0) ||
        !AnswersMessages(window) || !WhollyPainted(host))
        return -1;
    ReadScreenClientPixels(window, shot);
    if (DifferingPixelsOutside(watch->since, moving, *shot) != 0) {
        watch->window = nullptr;
        return -1;
    }
    return watch->sinceSeconds;
}

// Gives the command (posted by give) and waits for the window it opens painted (a window of the
// process shown since); seconds, or -1 when none comes within 30 s. The window is left open.
// With `painted` (the picture of the command's window at an earlier use), only once the screen
// shows the window as then, outside the picture's moving places; or, for a window whose values
// are those of the moment it opened, once it has come to rest (WatchSteady).
template <typename Give>
double TimeNewWindow(DWORD process, const Give& give, HWND* opened, const SettledPicture* painted = nullptr)
{
    CommandWindowSearch search = {process, {}, nullptr};
    EnumWindows(ListShownWindows, reinterpret_cast<LPARAM>(&search));
    static ClientPixels shot; // kept: a poll writes no fresh memory at each look
    static SteadyWatch steady;
    steady.window = nullptr;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    give();
    std::string log; // with CAELVEX_CLICK_LOG: what each look saw, written once the wait ends
    for (;;) {
        search.found = nullptr;
        EnumWindows(FindCommandWindow, reinterpret_cast<LPARAM>(&search));
        const double looked = SecondsSince(start);
        const bool whollyPainted = search.found && WhollyPainted(search.found);
        const double checkedPaint = SecondsSince(start);
        double read = checkedPaint;
        bool picture = false;
        long differing = 0;
        if (whollyPainted) {
            ReadScreenClientPixels(search.found, &shot);
            read = SecondsSince(start);
            picture = IsAPicture(shot);
            differing = picture && painted ? DifferingPixels(*painted, shot) : 0;
        }
        const double took = SecondsSince(start);
        bool seen = picture && differing == 0;
        double seenAt = took;
        if (!seen && picture && painted) {
            seenAt = WatchSteady(&steady, search.found, search.found, &shot, painted->moving, took);
            seen = seenAt >= 0;
        } else if (!picture) {
            steady.window = nullptr;
        }
        if (g_logClicks) {
            char line[260];
            std::snprintf(line, sizeof line,
                          "clicklog window: %.1f ms found %d painted %d picture %d differing %ld%s"
                          " (look from %.1f ms: paint checked in %.1f ms, screen read in %.1f ms)\n",
                          1000 * took, search.found != nullptr, whollyPainted, picture, differing,
                          seen && seenAt != took ? " (at rest since an earlier look)" : "", 1000 * looked,
                          1000 * (checkedPaint - looked), 1000 * (read - checkedPaint));
            log += line;
        }
        if (seen || took > 30)
            std::fputs(log.c_str(), stderr);
        if (seen) {
            *opened = search.found;
            return seenAt;
        }
        if (took > 30)
            return -1;
        Sleep(1);
    }
}

// Gives the menu command to the window and waits for the command's window painted.
double TimeCommand(HWND window, DWORD process, UINT command, HWND* opened,
                   const SettledPicture* painted = nullptr)
{
    return TimeNewWindow(process, [&] { PostMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0); }, opened,
                         painted);
}

// Closes the command's window and lets the program be idle for four seconds: whether the window
// is closed (hidden or gone) then.
bool CloseAndLetIdle(HWND opened, HANDLE process)
{
    PostMessageW(opened, WM_CLOSE, 0, 0);
    Sleep(4000);
    WaitForInputIdle(process, 10000);
    return !IsWindowVisible(opened);
}

// Counts the visible windows in `parent` (at any depth) by class.
void CountShownWindows(HWND parent, std::map<std::string, int>* counts)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        wchar_t kind[64] = L"";
        GetClassNameW(child, kind, 64);
        ++(*counts)[Utf8OfWide(kind)];
        CountShownWindows(child, counts);
    }
}

// The window as the bench compares a command's window with its bare program's: its client size in
// pixels and the visible windows in it by class ("1446x1300 Button 5 Edit 12 ...").
std::string DescribeWindow(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    std::string text = std::to_string(client.right) + "x" + std::to_string(client.bottom);
    std::map<std::string, int> counts;
    CountShownWindows(window, &counts);
    for (const auto& kind : counts)
        text += " " + kind.first + " " + std::to_string(kind.second);
    return text;
}

// The command at the first paint, then again once the program has been idle; the window of the
// later use described.
void TimeCommandFirstAndLater(HWND window, const PROCESS_INFORMATION& process, UINT command, StartTimes* times)
{
    HWND opened = nullptr;
    times->firstCommand = TimeCommand(window, process.dwProcessId, command, &opened);
    if (times->firstCommand < 0 || !CloseAndLetIdle(opened, process.hProcess))
        return;  // not closed: the command could not be timed again
    times->laterCommand = TimeCommand(window, process.dwProcessId, command, &opened);
    if (times->laterCommand >= 0)
        times->laterWindow = DescribeWindow(opened);
}

struct ChildSearch {
    int id;           // a control id, or 0 for the class below
    const char* kind; // a window class, when id is 0
    HWND parent;      // when set, a child of this window only
    HWND found;
};

BOOL CALLBACK FindChild(HWND child, LPARAM data)
{
    ChildSearch* search = reinterpret_cast<ChildSearch*>(data);
    if (!IsWindowVisible(child) || (search->parent && GetParent(child) != search->parent))
        return TRUE;
    wchar_t kind[64] = L"";
    GetClassNameW(child, kind, 64);
    if (search->id ? GetDlgCtrlID(child) == search->id : lstrcmpiW(kind, WideOfUtf8(search->kind).c_str()) == 0) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

// The first direct child of the window of the class (shown or not), or nullptr.
HWND FirstChildOfClass(HWND parent, const char* kind)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = L"";
        GetClassNameW(child, name, 64);
        if (lstrcmpiW(name, WideOfUtf8(kind).c_str()) == 0)
            return child;
    }
    return nullptr;
}

// A visible control in the window with the id (or of the class when id is 0).
HWND VisibleChild(HWND window, int id, const char* kind = "", HWND parent = nullptr)
{
    ChildSearch search = {id, kind, parent, nullptr};
    EnumChildWindows(window, FindChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The pause after the program is idle before the next step (shorter with --clicks, whose many
// clicks each wait so).
int g_settleMilliseconds = 500;

// Waits until the program has handled what it was given and painted the window.
void Settle(HWND window, HANDLE process)
{
    for (int k = 0; k < 200 && !WhollyPainted(window); ++k)
        Sleep(10);
    WaitForInputIdle(process, 5000);
    Sleep(g_settleMilliseconds);
}

// Takes a step from the window: the window it leads to, painted, or nullptr.
HWND TakeStep(HWND window, DWORD process, const Step& step)
{
    HWND opened = nullptr;
    if (step.file) {
        // The file name box of an Explorer-style dialog (cmb13), or of the older one (edt1).
        HWND name = VisibleChild(window, 0x47c);
        if (!name)
            name = VisibleChild(window, 0x480);
        if (!name)
            return nullptr;
        SetWindowTextUtf8(name, step.path);
        if (TimeNewWindow(process, [&] { PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); },
                          &opened) < 0)
            return nullptr;
        return opened;
    }
    HWND button = VisibleChild(window, step.button);
    if (!button)
        return nullptr;
    const auto click = [&] {
        PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(step.button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    };
    return TimeNewWindow(process, click, &opened) < 0 ? nullptr : opened;
}

// The page's Go in the window the command opened: seconds from the click to the page's list
// filled anew (its line count in `lines`) and painted; -1 when a control is missing or nothing
// comes within 30 s.
double TimeGo(HWND window, HANDLE process, const GoSpec& go, int* lines)
{
    HWND tab = VisibleChild(window, 0, "SysTabControl32");
    if (!tab && go.tab != 0)
        return -1;
    for (int k = 0; k < go.tab; ++k) {
        SendMessageW(tab, WM_KEYDOWN, VK_RIGHT, 0);
        SendMessageW(tab, WM_KEYUP, VK_RIGHT, 0);
    }
    Settle(window, process);
    HWND button = VisibleChild(window, go.button);
    if (!button)
        return -1;
    for (const auto& field : go.fields) {
        HWND control = VisibleChild(window, field.first);
        if (!control)
            return -1;
        if (field.second[0] == '#')
            SendMessageW(control, CB_SETCURSEL, std::atoi(field.second.c_str() + 1), 0);
        else
            SetWindowTextUtf8(control, field.second);
    }
    HWND list = VisibleChild(window, 0, "ListBox", GetParent(button));
    if (!list)
        return -1;
    Settle(window, process);
    const LRESULT before = SendMessageW(list, LB_GETCOUNT, 0, 0);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(go.button, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    for (;;) {
        DWORD_PTR count = 0;
        SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 30000, &count);
        const bool seen = static_cast<LRESULT>(count) != before && WhollyPainted(window);
        const double took = SecondsSince(start);
        if (seen) {
            *lines = static_cast<int>(count);
            return took;
        }
        if (took > 30)
            return -1;
        Sleep(1);
    }
}

// ---- the clicks a user waits on (--clicks) -----------------------------------------------------

// Seconds of each click of one start, by name.
using ClickTimes = std::vector<std::pair<std::string, double>>;

// Closes a window the command opened (as its close box does) and waits until it is gone and the
// program idle.
void CloseOpened(HWND opened, HANDLE process)
{
    PostMessageW(opened, WM_CLOSE, 0, 0);
    for (int k = 0; k < 300 && IsWindowVisible(opened); ++k)
        Sleep(10);
    WaitForInputIdle(process, 5000);
    Sleep(g_settleMilliseconds);
}

// A rectangle read from the program's own memory: a tab's place in its tab control (TCM_GETITEMRECT
// writes through a pointer, which must point into the program).
bool TabRect(HANDLE process, HWND tab, int index, RECT* box)
{
    void* remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    if (!remote)
        return false;
    DWORD_PTR done = 0;
    SIZE_T read = 0;
    const bool ok = SendMessageTimeoutW(tab, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL,
                                        5000, &done) &&
                    done && ReadProcessMemory(process, remote, box, sizeof *box, &read) && read == sizeof *box;
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return ok;
}

LRESULT CurrentTab(HWND tab)
{
    DWORD_PTR current = static_cast<DWORD_PTR>(-1);
    SendMessageTimeoutW(tab, TCM_GETCURSEL, 0, 0, SMTO_NORMAL, 30000, &current);
    return static_cast<LRESULT>(current);
}

// The visible page in the tab control (a dialog inside it).
HWND ShownPage(HWND tab)
{
    for (HWND child = GetWindow(tab, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child))
            return child;
    return nullptr;
}

// A page of a tables window as a switch to its tab left the screen: the page and its settled
// picture.
struct ShownTab {
    HWND page = nullptr;
    SettledPicture picture;
};

struct ClickLog {
    struct PollSeen {
        double asked, answered;
        bool selected, visible;
        long differing, movingDiffering;
    };
    std::vector<PollSeen> polls;

    void Poll(double asked, double answered, bool selected, const ShownTab* expected)
    {
        const ClientPixels shot = ScreenClientPixels(expected->page);
        long differing = -1, movingDiffering = -1;
        if (shot.width == expected->picture.pixels.width && shot.height == expected->picture.pixels.height) {
            differing = movingDiffering = 0;
            for (std::size_t k = 0; k < shot.pixels.size(); ++k)
                if (shot.pixels[k] != expected->picture.pixels.pixels[k])
                    ++(expected->picture.moving[k] ? movingDiffering : differing);
        }
        polls.push_back({asked, answered, selected, IsWindowVisible(expected->page) != FALSE, differing,
                         movingDiffering});
    }

    void Print(int index, double end, const ShownTab& expected) const
    {
        long moving = 0;
        for (char m : expected.picture.moving)
            moving += m;
        std::fprintf(stderr, "clicklog tab %d: seen at %.1f ms; moving places %ld of %zu pixels\n", index, 1000 * end,
                     moving, expected.picture.moving.size());
        for (const PollSeen& p : polls)
            std::fprintf(stderr, "clicklog tab %d: asked %.1f answered %.1f selected %d visible %d differing %ld moving-differing %ld\n",
                         index, 1000 * p.asked, 1000 * p.answered, p.selected, p.visible, p.differing,
                         p.movingDiffering);
    }
};

// Clicks tab `index` with the mouse; seconds from the click until the tab control has the tab
// selected, a page other than `before` is shown in it and the window has nothing left to paint,
// or -1 when that does not come in 30 s. With `expected` (the page of the tab as an untimed
// switch to it left the screen), until the tab control has the tab selected, that page is shown
// and the screen shows its own pixels as then, every one outside the rows that change by
// themselves; -1 too when the screen showed them so before the click (the switch could not be
// seen there).
double TimeTabClick(HANDLE process, HWND host, HWND tab, int index, HWND before, const ShownTab* expected = nullptr)
{
    RECT box = {};
    if (!TabRect(process, tab, index, &box))
        return -1;
    MapWindowPoints(tab, HWND_DESKTOP, reinterpret_cast<POINT*>(&box), 2);
    if (expected && DifferingOnScreen(expected->page, expected->picture) <= 0) {
        std::fprintf(stderr, "tab %d: its page shows on the screen as the page before it, the switch cannot be timed\n",
                     index);
        return -1;
    }
    static ClientPixels shot, placeBefore; // kept: a poll writes no fresh memory at each look
    if (expected)
        ReadScreenClientPixels(expected->page, &placeBefore); // the page before it, in its place
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    ClickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    double selectedSince = -1; // the tab selected, the screen not yet showing its page's picture
    static SteadyWatch steady;
    steady.window = nullptr;
    ClickLog log;
    for (;;) {
        bool seen = false;
        double seenAt = -1;
        const double asked = SecondsSince(start);
        const bool selected = CurrentTab(tab) == index;
        if (g_logClicks && expected)
            log.Poll(asked, SecondsSince(start), selected, expected);
        if (selected) {
            if (expected) {
                // The tab's own page, on the screen as the untimed switch left it: painted there;
                // or, its values those of the moment of this switch, come to rest there.
                const bool shown = IsWindowVisible(expected->page);
                if (shown)
                    ReadScreenClientPixels(expected->page, &shot);
                seen = shown && DifferingPixels(expected->picture, shot) == 0;
                if (!seen && selectedSince < 0)
                    selectedSince = SecondsSince(start);
                if (!seen && shown) {
                    seenAt = WatchSteady(&steady, expected->page, host, &shot, expected->picture.moving,
                                         SecondsSince(start), &placeBefore);
                    seen = seenAt >= 0;
                }
                if (seen && g_logClicks)
                    log.Print(index, SecondsSince(start), *expected);
            } else {
                HWND page = ShownPage(tab);
                seen = page && page != before && WhollyPainted(host);
            }
        }
        const double took = SecondsSince(start);
        if (seen)
            return seenAt >= 0 ? seenAt : took;
        // A page whose picture is not met 5 s after its tab was selected has changed by itself since.
        if (selectedSince >= 0 && took - selectedSince > 5) {
            std::fprintf(stderr, "tab %d: its page does not show as its picture (%ld pixels changed meanwhile), not timed\n",
                         index, DifferingOnScreen(expected->page, expected->picture));
            return -1;
        }
        if (took > 30)
            return -1;
        Sleep(1);
    }
}

// A click on a button of the shown page (a page's Go), its list emptied before (untimed: a Go that
// finds its list showing the rows it computes may leave it as it is), timed to the list filled
// again, the window painted and the screen showing it as before the list was emptied; -1 when
// there is no such button or list, or nothing comes in 30 s.
double TimeGoClick(HWND host, HANDLE process, HWND page, int buttonId)
{
    HWND button = GetDlgItem(page, buttonId);
    HWND list = FirstChildOfClass(page, "ListBox");
    if (!button || !list)
        return -1;
    DWORD_PTR lines = 0;
    SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 30000, &lines);
    const SettledPicture painted = TakeSettledPicture(host);
    SendMessageTimeoutW(list, LB_RESETCONTENT, 0, 0, SMTO_NORMAL, 30000, nullptr);
    Settle(host, process);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    PostMessageW(page, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    for (;;) {
        DWORD_PTR count = 0;
        SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 30000, &count);
        const bool seen = count == lines && WhollyPainted(host) && ShowsAsPainted(host, painted);
        const double took = SecondsSince(start);
        if (seen)
            return took;
        if (took > 30)
            return -1;
        Sleep(1);
    }
}

struct TablesClicks {
    const char* menuName;
    UINT menu;
    std::vector<const char*> tabs; // names, in the order of the tabs
    std::vector<int> goes;         // each tab's Go (0: none)
};

const std::vector<TablesClicks>& TablesWindows()
{
    static const std::vector<TablesClicks> windows = {
        {"menu_sun_tables", IDM_TABLES_SUN,
         {"tab_sun_data", "tab_sun_rise_set", "tab_sun_ephemeris", "tab_solar_eclipses"},
         {0, IDC_SUN_RTS_GO, IDC_SUN_EPHEM_GO, IDC_SOLAR_ECLIPSE_GO}},
        {"menu_moon_tables", IDM_TABLES_MOON,
         {"tab_moon_data", "tab_moon_rise_set", "tab_moon_ephemeris", "tab_moon_daily_phases",
          "tab_moon_quarterly_phases", "tab_lunar_eclipses"},
         {0, IDC_MOON_RTS_GO, IDC_MOON_EPHEM_GO, IDC_MOON_PHASE_GO, IDC_QUARTERLY_GO, IDC_LUNAR_ECLIPSE_GO}},
        {"menu_planet_tables", IDM_TABLES_PLANET,
         {"tab_planet_data", "tab_planet_rise_set", "tab_planet_ephemerides", "tab_planet_phenomena",
          "tab_equinoxes_solstices"},
         {0, IDC_PLANET_RTS_GO, IDC_PLANET_EPHEM_GO, IDC_PHENOMENA_GO, IDC_EQUINOX_GO}},
    };
    return windows;
}

// With CLICKS_ONLY set in the environment, only the clicks whose names contain its text ("menu_",
// "view_", "tab_", "go_"...) are timed.
bool ClickWanted(const char* name)
{
    const std::string only = EnvironmentValueUtf8("CLICKS_ONLY").value_or("");
    if (only.empty())
        return true;
    return std::string(name).find(only) != std::string::npos;
}

// Every tab switch of an open tables window, each page's Go after its first switch, then the
// window closed.
void TimeTabsOf(const TablesClicks& set, HWND host, HANDLE process, ClickTimes* times)
{
    HWND tab = FirstChildOfClass(host, "SysTabControl32");
    if (!tab)
        return;
    const int count = static_cast<int>(set.tabs.size());
    for (int target = 1; target <= count; ++target) {
        const int to = target % count; // the data page last
        const int from = to == 0 ? 1 : 0;
        if (!ClickWanted(set.tabs[to]) && !ClickWanted((std::string("go_") + (set.tabs[to] + 4)).c_str()))
            continue;
        // The switch made once untimed, for the picture it leaves on the screen; then from the
        // other page again, and timed.
        if (CurrentTab(tab) == to) {
            TimeTabClick(process, host, tab, from, ShownPage(tab));
            Settle(host, process);
        }
        TimeTabClick(process, host, tab, to, ShownPage(tab));
        Settle(host, process);
        ShownTab shown;
        shown.page = ShownPage(tab);
        shown.picture = TakeSettledPicture(shown.page);
        // Switched away and back once more: what a page computes anew at each switch (a data
        // page's values for the moment) changes between the two pictures.
        TimeTabClick(process, host, tab, from, ShownPage(tab));
        Settle(host, process);
        const bool back = TimeTabClick(process, host, tab, to, ShownPage(tab)) >= 0;
        Settle(host, process);
        const ClientPixels again = SteadyScreenPixels(shown.page);
        if (back && CurrentTab(tab) == to && IsWindowVisible(shown.page) && again.width == shown.picture.pixels.width &&
            again.height == shown.picture.pixels.height)
            MarkChanges(&shown.picture, again);
        TimeTabClick(process, host, tab, from, ShownPage(tab));
        Settle(host, process);
        const double took = TimeTabClick(process, host, tab, to, ShownPage(tab), &shown);
        times->push_back({set.tabs[to], took});
        Settle(host, process);
        const std::string go = std::string("go_") + (set.tabs[to] + 4);
        if (set.goes[to] && took >= 0 && ClickWanted(go.c_str())) {
            times->push_back({go, TimeGoClick(host, process, ShownPage(tab), set.goes[to])});
            Settle(host, process);
        }
    }
}

// The clicks of one start, with the program's first painted window (idle for four seconds).
void TimeClicks(HWND window, const PROCESS_INFORMATION& process, ClickTimes* times)
{
    Sleep(4000);
    WaitForInputIdle(process.hProcess, 10000);
    SetForegroundWindow(window);
    const struct {
        const char* name;
        UINT command;
    } commands[] = {{"menu_sun_tables", IDM_TABLES_SUN},
                    {"menu_moon_tables", IDM_TABLES_MOON},
                    {"menu_planet_tables", IDM_TABLES_PLANET},
                    {"view_ecliptic_view", IDM_DIALOGS_ECLIPTIC_VIEW},
                    {"view_jupiters_moons", IDM_DIALOGS_JUPITERS_MOONS},
                    {"view_saturns_moons", IDM_DIALOGS_SATURNS_MOONS},
                    {"view_lunar_calendar", IDM_DIALOGS_LUNAR_CALENDAR},
                    {"view_lunar_libration", IDM_DIALOGS_LUNAR_LIBRATION},
                    {"view_saturns_rings", IDM_DIALOGS_SATURNS_RINGS},
                    {"menu_illustrations", IDM_HELP_ILLUSTRATIONS},
                    {"menu_file_open", IDM_FILE_OPEN}};
    for (const auto& command : commands) {
        if (!ClickWanted(command.name))
            continue;
        // The later use timed until the screen shows the window as the first use left it.
        SettledPicture painted;
        for (const char* use : {"first", "later"}) {
            HWND opened = nullptr;
            const double took = TimeCommand(window, process.dwProcessId, command.command, &opened,
                                            painted.pixels.pixels.empty() ? nullptr : &painted);
            times->push_back({std::string(command.name) + "_" + use, took});
            if (took < 0)
                break;
            Settle(opened, process.hProcess);
            if (painted.pixels.pixels.empty())
                painted = TakeSettledPicture(opened);
            CloseOpened(opened, process.hProcess);
        }
    }
    for (const TablesClicks& set : TablesWindows()) {
        bool wanted = false;
        for (const char* name : set.tabs)
            wanted = wanted || ClickWanted(name) || ClickWanted((std::string("go_") + (name + 4)).c_str());
        if (!wanted)
            continue;
        HWND host = nullptr;
        if (TimeCommand(window, process.dwProcessId, set.menu, &host) < 0)
            continue;
        Settle(host, process.hProcess);
        TimeTabsOf(set, host, process.hProcess, times);
        CloseOpened(host, process.hProcess);
    }
}

// Starts the program and waits for its first painted window: a visible top-level window of the
// process with nothing left to paint whose client area the screen shows with a picture. The moment
// it is found, `atFirstPaint(window, process)` is called (for the commands timed there); then the
// program is ended. Seconds from the start of its process to each phase; all negative when it could
// not be started, a phase negative when it did not come within 60 s or the program ended first.
template <typename AtFirstPaint>
StartPhases StartToFirstPaint(const std::string& program, const AtFirstPaint& atFirstPaint)
{
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = L"\"" + WideOfUtf8(program) + L"\"";
    QueryPerformanceCounter(&start);
    StartPhases phases;
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return phases;
    for (;;) {
        Search search = {process.dwProcessId, false, false, nullptr};
        EnumWindows(FindPainted, reinterpret_cast<LPARAM>(&search));
        QueryPerformanceCounter(&now);
        if (search.made && phases.made < 0)
            phases.made = Seconds(start, now, frequency);
        if (search.shown && phases.shown < 0)
            phases.shown = Seconds(start, now, frequency);
        if (search.found && ShowsAPicture(search.found)) {
            phases.painted = SecondsSince(start);
            atFirstPaint(search.found, process);
            break;
        }
        if (Seconds(start, now, frequency) > 60 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            break;
        Sleep(2);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return phases;
}

// Starts the program, waits for its first painted window and times the clicks there.
ClickTimes TimeClicksOfOneStart(const std::string& program)
{
    ClickTimes times;
    StartToFirstPaint(program, [&](HWND window, const PROCESS_INFORMATION& process) {
        TimeClicks(window, process, &times);
    });
    return times;
}

// Starts the two programs side by side and, once both have been idle for four seconds, gives the
// command to each in turn `uses` times (the first program first in odd rounds, the other in even
// ones), each use timed to its window painted and, after the first, the screen showing it as the
// first use left it; the window is closed between uses. One line per use ("alternate PROGRAM USE
// SECONDS", PROGRAM 0 or 1, USE from 1; -1 when not timed).
void TimeAlternately(const std::string& first, const std::string& second, UINT command, int uses)
{
    g_settleMilliseconds = 200;
    StartToFirstPaint(first, [&](HWND window0, const PROCESS_INFORMATION& process0) {
        StartToFirstPaint(second, [&](HWND window1, const PROCESS_INFORMATION& process1) {
            const HWND windows[2] = {window0, window1};
            const PROCESS_INFORMATION* processes[2] = {&process0, &process1};
            Sleep(4000);
            WaitForInputIdle(process0.hProcess, 10000);
            WaitForInputIdle(process1.hProcess, 10000);
            SettledPicture painted[2];
            for (int use = 1; use <= uses; ++use)
                for (int turn = 0; turn < 2; ++turn) {
                    const int k = use % 2 ? turn : 1 - turn;
                    SetForegroundWindow(windows[k]);
                    HWND opened = nullptr;
                    const double took = TimeCommand(windows[k], processes[k]->dwProcessId, command, &opened,
                                                    painted[k].pixels.pixels.empty() ? nullptr : &painted[k]);
                    std::printf("alternate\t%d\t%d\t%.3f\n", k, use, took);
                    std::fflush(stdout);
                    if (took < 0)
                        return;
                    Settle(opened, processes[k]->hProcess);
                    if (painted[k].pixels.pixels.empty())
                        painted[k] = TakeSettledPicture(opened);
                    CloseOpened(opened, processes[k]->hProcess);
                }
        });
    });
}

// Starts the program and times its first paint; with a command, the command given there (and later
// again), or with a Go, the steps to the page and its Go.
StartTimes TimeOneStart(const std::string& program, UINT command, const GoSpec& go)
{
    StartTimes times;
    times.start = StartToFirstPaint(program, [&](HWND window, const PROCESS_INFORMATION& process) {
        HWND opened = nullptr;
        if (command && go.tab >= 0 && TimeCommand(window, process.dwProcessId, command, &opened) >= 0) {
            for (const Step& step : go.steps) {
                Settle(opened, process.hProcess);
                if (!(opened = TakeStep(opened, process.dwProcessId, step)))
                    break;
            }
            if (opened) {
                Settle(opened, process.hProcess);
                times.go = TimeGo(opened, process.hProcess, go, &times.goLines);
            }
        } else if (command) {
            TimeCommandFirstAndLater(window, process, command, &times);
        }
    });
    return times;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_timer PROGRAM [RUNS [COMMAND [--file PATH | --click ID]... "
                             "[--go TAB GO [ID=TEXT ...]]]]\n"
                             "       startup_timer PROGRAM RUNS --clicks\n"
                             "       startup_timer PROGRAM USES --alternate OTHER COMMAND\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (argc > 5 && std::string(argv[3]) == "--alternate") {
        TimeAlternately(argv[1], argv[4], static_cast<UINT>(std::atoi(argv[5])), runs);
        return 0;
    }
    if (argc > 3 && std::string(argv[3]) == "--clicks") {
        g_settleMilliseconds = 200;
        std::map<std::string, std::vector<double>> clicks;
        std::vector<std::string> order;
        for (int k = 0; k < runs; ++k)
            for (const auto& click : TimeClicksOfOneStart(argv[1])) {
                std::printf("click\t%s\t%.3f\n", click.first.c_str(), click.second);
                std::fflush(stdout);
                if (click.second < 0)
                    continue;
                if (!clicks.count(click.first))
                    order.push_back(click.first);
                clicks[click.first].push_back(click.second);
            }
        for (const std::string& name : order)
            std::printf("median click\t%s\t%.3f\n", name.c_str(), Median(clicks[name]));
        return 0;
    }
    const UINT command = argc > 3 ? static_cast<UINT>(std::atoi(argv[3])) : 0;
    GoSpec go;
    int next = 4;
    for (; next + 1 < argc; next += 2) {
        const std::string option = argv[next];
        if (option == "--file")
            go.steps.push_back({true, argv[next + 1], 0});
        else if (option == "--click")
            go.steps.push_back({false, "", std::atoi(argv[next + 1])});
        else
            break;
    }
    if (argc > next + 2 && std::string(argv[next]) == "--go") {
        go.tab = std::atoi(argv[next + 1]);
        go.button = std::atoi(argv[next + 2]);
        for (int k = next + 3; k < argc; ++k) {
            const std::string field = argv[k];
            const std::size_t equals = field.find('=');
            if (equals != std::string::npos)
                go.fields.push_back({std::atoi(field.substr(0, equals).c_str()), field.substr(equals + 1)});
        }
    }
    std::vector<double> made, shown, painted, first, later, goes;
    for (int k = 0; k < runs; ++k) {
        const StartTimes t = TimeOneStart(argv[1], command, go);
        if (t.start.painted < 0) {
            std::fprintf(stderr, "%s: no painted window\n", argv[1]);
            return 1;
        }
        std::printf("  run %d: %.3f s  (window made %.3f s, shown %.3f s)\n", k + 1, t.start.painted, t.start.made,
                    t.start.shown);
        if (go.tab >= 0) {
            if (t.go < 0) {
                std::fprintf(stderr, "%s: the Go gave no painted list\n", argv[1]);
                return 1;
            }
            std::printf("  run %d: go %.3f s (%d lines)\n", k + 1, t.go, t.goLines);
            goes.push_back(t.go);
        } else if (command) {
            if (t.firstCommand < 0 || t.laterCommand < 0) {
                std::fprintf(stderr, "%s: command %u gave no painted window\n", argv[1], command);
                return 1;
            }
            std::printf("  run %d: command at the first paint %.3f s, later %.3f s\n", k + 1, t.firstCommand,
                        t.laterCommand);
            std::printf("window\t%s\n", t.laterWindow.c_str());
            first.push_back(t.firstCommand);
            later.push_back(t.laterCommand);
        }
        made.push_back(t.start.made);
        shown.push_back(t.start.shown);
        painted.push_back(t.start.painted);
    }
    std::printf("median\t%.3f\n", Median(painted));
    std::printf("median made\t%.3f\n", Median(made));
    std::printf("median shown\t%.3f\n", Median(shown));
    if (go.tab >= 0)
        std::printf("median go\t%.3f\n", Median(goes));
    else if (command) {
        std::printf("median command first\t%.3f\n", Median(first));
        std::printf("median command later\t%.3f\n", Median(later));
    }
    return 0;
}
