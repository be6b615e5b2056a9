// Closing Quarnis at every step of a query, as the real program under Wine, with the real scripts,
// Python and the stand-in service answering slowly: File > Exit and the window's close, posted or
// sent (as another process sends them: they reach the program between the steps of a query, in
// its nested message loops and between the slices of a long list), while the query starts, while
// its script waits for the service, and while its answer is being shown; Cancel and a second Get
// between the slices; a Get or a user's script asked after the close; and the close while a user's
// own script (File > Open Python+Astroquery File) runs. Each round starts a copy of Quarnis of its
// own and waits for events only (a window shown, a request logged, a file written, a text shown,
// the copy ended; a close that waits while the copy's thread is held, as one that comes just as a
// script ends). A copy must end by itself, with status 0, no box left up or shown but the one
// refusing a Get asked before the close, and no script left running: before, a close taken inside
// a query's loop destroyed every dialog under the frames of the query that were filling them, a
// Get sent between the slices of a list started a second query inside the first, a Get asked after
// the close showed "A query is running" and held the close until that box was closed, and a close
// that reached Quarnis as a user's script ended was refused under the box telling that end.
#include "quarnis_support.h"

#include "event_waits.h"
#include "resource.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace quarnis_test;

namespace {

std::string WindowsPath(const char* unixPath)
{
    std::string path = std::string("Z:") + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// A copy of Quarnis started for one round: its process and its main window.
struct Copy {
    PROCESS_INFORMATION process = {};
    HWND main = nullptr;
};

struct FoundWindow {
    DWORD process;
    std::string title; // the whole title, or its start when `prefix`
    bool prefix;
    bool visibleOnly;
    HWND window;
};

BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM parameter)
{
    auto* found = reinterpret_cast<FoundWindow*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != found->process || (found->visibleOnly && !IsWindowVisible(window)))
        return TRUE;
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    const std::string text = title;
    if (found->prefix ? text.rfind(found->title, 0) != 0 : text != found->title)
        return TRUE;
    found->window = window;
    return FALSE;
}

// The top-level window of the copy with this title (or title start), or null.
HWND WindowOfCopy(const Copy& copy, const std::string& title, bool prefix = false, bool visibleOnly = true)
{
    FoundWindow found = {copy.process.dwProcessId, title, prefix, visibleOnly, nullptr};
    EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&found));
    return found.window;
}

Copy StartCopy()
{
    Copy copy;
    std::string command = "\"" + WindowsPath(QUARNIS_PROGRAM) + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &copy.process))
        return Copy();
    WaitUntil([&copy] { return (copy.main = WindowOfCopy(copy, "Quarnis")) != nullptr; });
    return copy;
}

// What the running window of the copy says now ("" when it is not up).
std::string RunningText(const Copy& copy)
{
    HWND running = WindowOfCopy(copy, "Query running");
    if (!running)
        return std::string();
    char text[512] = {};
    GetWindowTextA(GetDlgItem(running, IDC_QUERY_RUNNING_TEXT), text, sizeof text);
    return text;
}

// Opens Select Minor Planet of the copy by its menu command and clicks one of its Get buttons
// (posted, as a click comes); false when the dialog never showed.
bool PostGet(const Copy& copy, int getButton)
{
    PostMessageW(copy.main, WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    HWND selection = nullptr;
    if (!WaitUntil([&] { return (selection = WindowOfCopy(copy, "Select Minor Planet")) != nullptr; }))
        return false;
    PostMessageW(selection, WM_COMMAND, MAKEWPARAM(getButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(selection, getButton)));
    return true;
}

bool StandInAsked()
{
    WIN32_FILE_ATTRIBUTE_DATA log = {};
    return GetFileAttributesExA("standin.log", GetFileExInfoStandard, &log) && log.nFileSizeLow > 0;
}

// The user's own script of the rounds that run one: it says it has started (a file of the test's
// folder) and then waits until the test lets it end (another file), so only the close or the test
// ends it.
const char kUserScript[] = "user-script-waits.py";
const char kUserScriptStarted[] = "user-script-started";
const char kUserScriptRelease[] = "user-script-may-end";

void WriteUserScript()
{
    std::ofstream(kUserScript, std::ios::binary | std::ios::trunc)
        << "import os, time\nopen('" << UnixPath(kUserScriptStarted) << "', 'w').close()\n"
        << "while not os.path.exists('" << UnixPath(kUserScriptRelease) << "'):\n    time.sleep(0.05)\n";
}

// True while a process started by the copy (its script's interpreter) still runs.
bool CopyHasChildren(const Copy& copy)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return true;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
        found = entry.th32ParentProcessID == copy.process.dwProcessId;
    CloseHandle(snapshot);
    return found;
}

// Asks the copy for File > Open Python+Astroquery File (posted, as its menu posts it) and gives
// its real Open dialog the user's script, as a user typing its path and pressing Enter; false
// when the dialog never showed.
bool PostOpenUserScript(const Copy& copy)
{
    PostMessageW(copy.main, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    HWND dialog = nullptr;
    if (!WaitUntil([&] {
            dialog = WindowOfCopy(copy, "Open");
            return dialog && GetDlgItem(dialog, 0x47c); // its file name field (cmb13)
        }))
        return false;
    HWND combo = GetDlgItem(dialog, 0x47c);
    HWND edit = FindWindowExW(combo, nullptr, L"Edit", nullptr);
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "\\" + kUserScript;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(edit ? edit : combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_NORMAL,
                        kHangGuardMilliseconds, &result);
    PostMessageW(edit ? edit : combo, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(edit ? edit : combo, WM_KEYUP, VK_RETURN, 0);
    return true;
}

// How a round ends the query and closes the copy, and when.
enum class Moment {
    AtOnce,        // right after the Get was posted: the query is starting
    WindowShown,   // the running window is up
    Asked,         // the service has the request: the script waits for its slow answer
    Showing,       // the answer is read and its list is being given to its window, in slices
    ScriptStarted, // the user's own script has started
};
enum class Action {
    PostExit,           // File > Exit, posted as the menu posts it
    PostClose,          // WM_CLOSE posted
    SendExit,           // File > Exit sent (another process's SendMessage)
    SendClose,          // WM_CLOSE sent
    CancelThenClose,    // the running window's Cancel sent, then WM_CLOSE posted
    SecondGetThenClose, // a second Get sent to the selection dialog, then WM_CLOSE posted
    ExitThenGet,        // File > Exit posted, then a second Get posted to the selection dialog
    ExitThenUserScript, // File > Exit posted, then File > Open Python+Astroquery File posted
    CloseAsScriptEnds,  // WM_CLOSE posted while the copy's thread is held and the user's script ends
};

// What starts the run a round closes: a Get button of Select Minor Planet, or the user's script.
constexpr int kUserScriptRun = 0;

struct Order {
    const char* name;
    const char* mode; // of the stand-in
    int get;          // kUserScriptRun: File > Open Python+Astroquery File
    Moment moment;
    Action action;
};

const Order kOrders[] = {
    {"Exit posted as the query starts", "drip 0.2", IDC_GET_ELEMENTS, Moment::AtOnce, Action::PostExit},
    {"close posted once the running window shows", "drip 0.2", IDC_GET_ELEMENTS, Moment::WindowShown,
     Action::PostClose},
    {"Exit sent while the script waits for the service", "drip 0.2", IDC_GET_ELEMENTS, Moment::Asked,
     Action::SendExit},
    {"close sent while the script waits for the service", "drip 0.2", IDC_GET_OBSERVATIONS, Moment::Asked,
     Action::SendClose},
    {"Exit sent while a long list is given in slices", "many-obs 6000", IDC_GET_OBSERVATIONS, Moment::Showing,
     Action::SendExit},
    {"close sent while a long list is given in slices", "many-obs 6000", IDC_GET_OBSERVATIONS, Moment::Showing,
     Action::SendClose},
    {"Cancel sent while a long list is given, then close", "many-obs 6000", IDC_GET_OBSERVATIONS,
     Moment::Showing, Action::CancelThenClose},
    {"a second Get sent while a long list is given, then close", "many-obs 6000", IDC_GET_OBSERVATIONS,
     Moment::Showing, Action::SecondGetThenClose},
    {"a Get sent after Exit while a long list is given in slices", "many-obs 6000", IDC_GET_OBSERVATIONS,
     Moment::Showing, Action::ExitThenGet},
    {"a user's script asked after Exit while a long list is given in slices", "many-obs 6000", IDC_GET_OBSERVATIONS,
     Moment::Showing, Action::ExitThenUserScript},
    {"Exit posted while a user's script runs", "ok", kUserScriptRun, Moment::ScriptStarted, Action::PostExit},
    {"close sent while a user's script runs", "ok", kUserScriptRun, Moment::ScriptStarted, Action::SendClose},
    {"Cancel sent while a user's script runs, then close", "ok", kUserScriptRun, Moment::ScriptStarted,
     Action::CancelThenClose},
    {"close posted as a user's script ends", "ok", kUserScriptRun, Moment::ScriptStarted, Action::CloseAsScriptEnds},
};

// Waits for the moment; false when it never came (the hang guard).
bool WaitForMoment(const Copy& copy, Moment moment)
{
    switch (moment) {
    case Moment::AtOnce:
        return true;
    case Moment::WindowShown:
        return WaitUntil([&] { return WindowOfCopy(copy, "Query running") != nullptr; });
    case Moment::Asked:
        return WaitUntil([&] { return WindowOfCopy(copy, "Query running") != nullptr && StandInAsked(); });
    case Moment::Showing:
        return WaitUntil([&] { return RunningText(copy).find("Quarnis is showing") != std::string::npos; });
    case Moment::ScriptStarted:
        return WaitUntil([&] {
            return WindowOfCopy(copy, "Query running") != nullptr &&
                GetFileAttributesA(kUserScriptStarted) != INVALID_FILE_ATTRIBUTES;
        });
    }
    return false;
}

// Sends a message as another process does, without waiting for the copy to take it (it takes it
// between two steps of the query, or in the loop of a box it shows then).
void SendWithoutWaiting(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SendNotifyMessageW(window, message, wParam, lParam);
}

void Act(const Copy& copy, Action action)
{
    switch (action) {
    case Action::PostExit:
        PostMessageW(copy.main, WM_COMMAND, IDM_EXIT, 0);
        break;
    case Action::PostClose:
        PostMessageW(copy.main, WM_CLOSE, 0, 0);
        break;
    case Action::SendExit:
        SendWithoutWaiting(copy.main, WM_COMMAND, IDM_EXIT, 0);
        break;
    case Action::SendClose:
        SendWithoutWaiting(copy.main, WM_CLOSE, 0, 0);
        break;
    case Action::CancelThenClose:
        if (HWND running = WindowOfCopy(copy, "Query running"))
            SendWithoutWaiting(running, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        PostMessageW(copy.main, WM_CLOSE, 0, 0);
        break;
    case Action::SecondGetThenClose:
        if (HWND selection = WindowOfCopy(copy, "Select Minor Planet", false, false))
            SendWithoutWaiting(selection, WM_COMMAND, MAKEWPARAM(IDC_GET_EPHEMERIS, BN_CLICKED), 0);
        PostMessageW(copy.main, WM_CLOSE, 0, 0);
        break;
    // Both sent, so the copy takes them in this order between two slices of its list, its run
    // still in progress.
    case Action::ExitThenGet:
        SendWithoutWaiting(copy.main, WM_COMMAND, IDM_EXIT, 0);
        if (HWND selection = WindowOfCopy(copy, "Select Minor Planet", false, false))
            SendWithoutWaiting(selection, WM_COMMAND, MAKEWPARAM(IDC_GET_EPHEMERIS, BN_CLICKED), 0);
        break;
    case Action::ExitThenUserScript:
        SendWithoutWaiting(copy.main, WM_COMMAND, IDM_EXIT, 0);
        SendWithoutWaiting(copy.main, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
        break;
    // The close waits in the copy's queue when it finds its script ended: the copy's thread is held
    // while the script is let end and its interpreter is gone, and the close is posted meanwhile.
    case Action::CloseAsScriptEnds:
        SuspendThread(copy.process.hThread);
        std::ofstream(kUserScriptRelease).close();
        WaitUntil([&] { return !CopyHasChildren(copy); });
        PostMessageW(copy.main, WM_CLOSE, 0, 0);
        ResumeThread(copy.process.hThread);
        break;
    }
}

// A message box of the copy now, with its caption and text ("" when none is up).
struct CopyBox {
    HWND window = nullptr;
    std::string words; // caption: text
};

BOOL CALLBACK FindBoxOfProcess(HWND window, LPARAM parameter)
{
    auto* found = reinterpret_cast<std::pair<DWORD, CopyBox>*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char kind[16] = {};
    GetClassNameA(window, kind, sizeof kind);
    // A box's text is its static of id 0xFFFF; no dialog of Quarnis has a control of that id.
    if (process != found->first || !IsWindowVisible(window) || std::string(kind) != "#32770" ||
        !GetDlgItem(window, 0xFFFF))
        return TRUE;
    char caption[256] = {}, text[1024] = {};
    GetWindowTextA(window, caption, sizeof caption);
    GetWindowTextA(GetDlgItem(window, 0xFFFF), text, sizeof text);
    found->second = {window, std::string(caption) + ": " + text};
    return FALSE;
}

CopyBox BoxOfCopy(const Copy& copy)
{
    std::pair<DWORD, CopyBox> found = {copy.process.dwProcessId, CopyBox()};
    EnumWindows(FindBoxOfProcess, reinterpret_cast<LPARAM>(&found));
    return found.second;
}

// Waits until the copy has ended. A box it shows meanwhile is noted in `boxes` and closed as its
// user would, and the close asked again (a close posted while a box is up is refused, as every
// command is). False when it never ended (the hang guard); then it is ended.
bool WaitForCopyEnd(const Copy& copy, std::vector<std::string>& boxes)
{
    const bool ended = WaitUntil([&] {
        if (WaitForSingleObject(copy.process.hProcess, 0) == WAIT_OBJECT_0)
            return true;
        const CopyBox box = BoxOfCopy(copy);
        if (box.window) {
            boxes.push_back(box.words);
            PostMessageW(box.window, WM_COMMAND, IDOK, 0);
            WaitUntil([&] { return !IsWindow(box.window); });
            PostMessageW(copy.main, WM_CLOSE, 0, 0);
        }
        return false;
    });
    if (!ended)
        TerminateProcess(copy.process.hProcess, 1);
    return ended;
}

// Rounds of each order: QUARNIS_CLOSE_ROUNDS, or 3.
int Rounds()
{
    const char* rounds = std::getenv("QUARNIS_CLOSE_ROUNDS");
    const int count = rounds ? std::atoi(rounds) : 0;
    return count > 0 ? count : 3;
}

// Whether a round of this order runs: every order, or those whose name holds QUARNIS_CLOSE_ORDER.
bool Chosen(const Order& order)
{
    const char* chosen = std::getenv("QUARNIS_CLOSE_ORDER");
    return !chosen || std::string(order.name).find(chosen) != std::string::npos;
}

// True once every query script that asked the stand-in has ended.
bool EveryScriptEnded()
{
    return WaitUntil([] {
        std::string running;
        return ReadFile("standin.peaks.running", running) && std::atoi(running.c_str()) == 0;
    });
}

class QuarnisClose : public testing::Test {
protected:
    static void SetUpTestSuite() { StartStandIn(); }
    static void TearDownTestSuite()
    {
        SetStandInMode("ok");
        StopStandIn();
    }
    void SetUp() override
    {
        ASSERT_TRUE(PythonShimInstalled()) << "run: WINEPREFIX=<prefix> bash tools/install-python-shim.sh";
        ASSERT_NE(StandInPort(), 0) << "the stand-in service did not start";
    }
};

TEST_F(QuarnisClose, ClosingAtEveryStepOfAQueryEndsTheProgramCleanly)
{
    WriteUserScript();
    for (int round = 0; round < Rounds(); ++round) {
        for (const Order& order : kOrders) {
            if (!Chosen(order))
                continue;
            SCOPED_TRACE(std::string(order.name) + ", round " + std::to_string(round + 1));
            SetStandInMode(order.mode);
            TakeStandInLog();
            DeleteFileA(kUserScriptStarted);
            DeleteFileA(kUserScriptRelease);
            const Copy copy = StartCopy();
            ASSERT_NE(copy.process.hProcess, nullptr) << "Quarnis did not start";
            ASSERT_NE(copy.main, nullptr) << "Quarnis's window never showed";
            if (order.get == kUserScriptRun)
                ASSERT_TRUE(PostOpenUserScript(copy)) << "File > Open Python+Astroquery File never showed its dialog";
            else
                ASSERT_TRUE(PostGet(copy, order.get)) << "Select Minor Planet never showed";
            const bool came = WaitForMoment(copy, order.moment);
            EXPECT_TRUE(came) << "the query never reached its step";
            Act(copy, order.action);
            std::vector<std::string> boxes;
            const bool ended = WaitForCopyEnd(copy, boxes);
            EXPECT_TRUE(ended) << "Quarnis did not end after it was closed (a box left up, or a hang)";
            // Only a Get asked before the close is refused with a box; after it, nothing is told.
            for (const std::string& box : boxes)
                EXPECT_TRUE(order.action == Action::SecondGetThenClose &&
                            box.rfind("Minor Planet Center Search: A query is running:", 0) == 0)
                    << "a box held the close: " << box;
            DWORD status = 0;
            GetExitCodeProcess(copy.process.hProcess, &status);
            // A fault ends the process with its exception code (0xC0000005 for an access violation).
            EXPECT_EQ(status, 0u) << "Quarnis ended with status 0x" << std::hex << status;
            CloseHandle(copy.process.hThread);
            CloseHandle(copy.process.hProcess);
            EXPECT_TRUE(EveryScriptEnded()) << "a query script still runs after Quarnis ended";
            if (HasFatalFailure())
                return;
        }
    }
    DeleteFileA(kUserScript);
    DeleteFileA(kUserScriptStarted);
    DeleteFileA(kUserScriptRelease);
}

} // namespace
