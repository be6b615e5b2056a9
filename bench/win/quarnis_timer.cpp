// quarnis_timer KIND [HANDSHAKE_FOLDER]: times a Quarnis query as a user waits for it, from outside
// the program. Quarnis, started by the caller as a user starts it (`wine quarnis.exe`), is found by
// its main window painted; then, as a user does:
// File > Select a Minor Planet to Search, "433 Eros" chosen in its list, and Get Observations (KIND
// observations) or Get Ephemeris (KIND ephemeris).
// The time runs from the click of the Get button to the answer shown: the result window with its
// whole list (Quarnis shows it once the list is in it; its line count, the same before and after
// the checks), or the message box that gives the answer instead of a list; the window and every window in it
// with nothing left to paint, the screen showing a picture there, and Quarnis's thread back in its
// message loop. Each moment is read after the checks that saw it. Prints
//   figure: answer shown SECONDS s after Get; list LINES lines   (or "; box: TEXT")
// then ends Quarnis as a user does (File > Exit, the result window closed first) and waits for it.
// With HANDSHAKE_FOLDER (a Windows path), it prints "ready" before the click and waits for the file
// "go" in that folder, and prints "done" once the answer is shown and waits for "counted": the
// caller counts Quarnis's system calls over the query alone in between (bench/quarnis_observations).
// Exit status 1, with what it saw, when a step does not come (Quarnis's window within 120 s, a
// dialog within 30 s, the answer within 300 s).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "WideText.h"
#include "WindowsText.h"
#include "painted_window.h"
#include "resource.h"

namespace {

// The process of a window runs quarnis.exe.
bool OfQuarnis(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process)
        return false;
    wchar_t path[MAX_PATH * 4] = {};
    DWORD size = MAX_PATH * 4;
    const bool read = QueryFullProcessImageNameW(process, 0, path, &size) != 0;
    CloseHandle(process);
    const std::wstring name = read ? std::wstring(path, size) : std::wstring();
    const std::size_t slash = name.find_last_of(L"\\/");
    return _wcsicmp(name.c_str() + (slash == std::wstring::npos ? 0 : slash + 1), L"quarnis.exe") == 0;
}

// The visible top-level windows of Quarnis's process (none owned by another process's).
struct QuarnisWindowsFound {
    DWORD process = 0; // 0: any process running quarnis.exe
    std::vector<HWND> shown;
};

BOOL CALLBACK ListQuarnisWindows(HWND window, LPARAM data)
{
    QuarnisWindowsFound* found = reinterpret_cast<QuarnisWindowsFound*>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (found->process ? owner == found->process : OfQuarnis(window))
        found->shown.push_back(window);
    return TRUE;
}

std::vector<HWND> ShownWindows(DWORD process)
{
    QuarnisWindowsFound found;
    found.process = process;
    EnumWindows(ListQuarnisWindows, reinterpret_cast<LPARAM>(&found));
    return found.shown;
}

// Quarnis's main window painted on the screen, or nullptr after `seconds`.
HWND MainWindowPainted(double seconds)
{
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    while (SecondsSince(start) < seconds) {
        for (HWND window : ShownWindows(0))
            if (!GetWindow(window, GW_OWNER) && GetMenu(window) && WhollyPainted(window) && ShowsAPicture(window))
                return window;
        Sleep(20);
    }
    return nullptr;
}

// A shown window of the process that holds a visible control `control`, or nullptr.
HWND ShownWindowWith(DWORD process, int control)
{
    for (HWND window : ShownWindows(process)) {
        HWND child = GetDlgItem(window, control);
        if (child && IsWindowVisible(child))
            return window;
    }
    return nullptr;
}

// Waits for the window that holds `control`, painted, and for the program idle after it.
HWND WaitForWindowWith(DWORD process, HANDLE handle, int control, double seconds)
{
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    while (SecondsSince(start) < seconds) {
        HWND window = ShownWindowWith(process, control);
        if (window && WhollyPainted(window) && AnswersMessages(window)) {
            WaitForInputIdle(handle, 5000);
            return window;
        }
        Sleep(10);
    }
    return nullptr;
}

// The text of a message box of Quarnis's (its static text), or "" for any other window.
std::string BoxText(HWND window)
{
    HWND text = GetDlgItem(window, 0xFFFF);
    return text ? WindowTextUtf8(text) : std::string();
}

// What a query's answer showed, and when.
struct Shown {
    double seconds = -1;
    HWND window = nullptr;
    int lines = 0;       // of the result window's list
    std::string box;     // the message box's text, when the answer is one
};

// The lines of the list's edit (wrapped lines each counted); 0 when it does not answer.
int LineCount(HWND edit)
{
    DWORD_PTR count = 0;
    return SendMessageTimeoutW(edit, EM_GETLINECOUNT, 0, 0, SMTO_NORMAL, 30000, &count) ? static_cast<int>(count) : 0;
}

// Clicks the Get button and waits for the answer shown (the result window with its whole list in
// the edit `edit`, or a message box); nothing shown after 300 s.
Shown TimeGet(HWND dialog, DWORD process, int button, int edit)
{
    const std::vector<HWND> before = ShownWindows(process);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    Shown shown;
    while (SecondsSince(start) < 300) {
        for (HWND window : ShownWindows(process)) {
            // Quarnis shows its result window once the whole list is in it; the count of its lines,
            // the same before and after the checks, says no line came meanwhile.
            HWND list = GetDlgItem(window, edit);
            std::string box;
            const bool result = list && IsWindowVisible(list);
            if (!result && (window == dialog || std::find(before.begin(), before.end(), window) != before.end() ||
                            (box = BoxText(window)).empty()))
                continue;
            const int lines = result ? LineCount(list) : 0;
            if (WhollyPainted(window) && ShowsAPicture(window) && AnswersMessages(window) &&
                (!result || LineCount(list) == lines)) {
                shown.seconds = SecondsSince(start);
                shown.lines = lines;
                shown.window = window;
                shown.box = box;
                return shown;
            }
        }
        // A look every 10 ms: each asks Quarnis's Wine server a few dozen questions, and a look
        // every millisecond made eight times as many requests as Quarnis itself (WINEDEBUG=+server).
        Sleep(10);
    }
    for (HWND window : ShownWindows(process))
        std::fprintf(stderr, "quarnis_timer: a window shown: \"%s\"%s\n", WindowTextUtf8(window).c_str(),
                     BoxText(window).empty() ? "" : (" saying \"" + BoxText(window) + "\"").c_str());
    return shown;
}

// Waits for the file `name` in the handshake folder.
void WaitForFile(const std::wstring& folder, const wchar_t* name)
{
    const std::wstring path = folder + L"\\" + name;
    while (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        Sleep(5);
}

void Say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

int Fail(const char* what)
{
    std::fprintf(stderr, "quarnis_timer: %s\n", what);
    return 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring kind = argc > 1 ? argv[1] : L"";
    if (kind != L"observations" && kind != L"ephemeris") {
        std::fprintf(stderr, "usage: quarnis_timer observations|ephemeris [HANDSHAKE_FOLDER]\n");
        return 2;
    }
    const bool observations = kind == L"observations";
    const std::wstring handshake = argc > 2 ? argv[2] : L"";
    HWND main = MainWindowPainted(120);
    if (!main)
        return Fail("no painted window of quarnis.exe within 120 s");
    DWORD process = 0;
    GetWindowThreadProcessId(main, &process);
    HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process);
    if (!handle)
        return Fail("quarnis.exe's process cannot be opened");
    WaitForInputIdle(handle, 10000);
    const int button = observations ? IDC_GET_OBSERVATIONS : IDC_GET_EPHEMERIS;
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(IDM_SELECT_MINOR_PLANET, 0), 0);
    HWND dialog = WaitForWindowWith(process, handle, button, 30);
    if (!dialog)
        return Fail("the selection dialog did not come within 30 s");
    HWND list = GetDlgItem(dialog, IDC_ASTEROID_COMBO);
    DWORD_PTR chosen = static_cast<DWORD_PTR>(CB_ERR);
    SendMessageTimeoutW(list, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"433 Eros"),
                        SMTO_NORMAL, 30000, &chosen);
    if (static_cast<LRESULT>(chosen) == CB_ERR)
        return Fail("\"433 Eros\" is not in the selection dialog's list");
    SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(IDC_ASTEROID_COMBO, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(list), SMTO_NORMAL, 30000, nullptr);
    WaitForInputIdle(handle, 5000);
    if (!handshake.empty()) {
        Say("ready");
        WaitForFile(handshake, L"go");
    }
    const Shown shown = TimeGet(dialog, process, button, observations ? IDC_OBSERVATIONS_EDIT
                                                                              : IDC_EPHEMERIS_EDIT);
    if (shown.seconds < 0)
        return Fail("no answer shown within 300 s of the click of Get");
    if (!handshake.empty()) {
        Say("done");
        WaitForFile(handshake, L"counted");
    }
    if (shown.box.empty())
        std::printf("figure: answer shown %.3f s after Get; list %d lines\n", shown.seconds, shown.lines);
    else
        std::printf("figure: answer shown %.3f s after Get; box: %s\n", shown.seconds, shown.box.c_str());
    std::fflush(stdout);
    // Ended as a user ends it: the answer's window closed (a box with its OK), then File > Exit.
    if (shown.box.empty())
        PostMessageW(shown.window, WM_CLOSE, 0, 0);
    else
        PostMessageW(shown.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(IDM_EXIT, 0), 0);
    if (WaitForSingleObject(handle, 60000) != WAIT_OBJECT_0)
        return Fail("quarnis.exe did not end within 60 s of File > Exit");
    CloseHandle(handle);
    return 0;
}
