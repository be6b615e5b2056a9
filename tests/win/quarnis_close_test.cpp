// Closing Quarnis at every step of a query, as the real program under Wine, with the real scripts,
// Python and the stand-in service answering slowly: File > Exit and the window's close, posted or
// sent (as another process sends them: they reach the program between the steps of a query, in
// its nested message loops and between the slices of a long list), while the query starts, while
// its script waits for the service, and while its answer is being shown; Cancel and a second Get
// between the slices. Each round starts a copy of Quarnis of its own and waits for events only
// (a window shown, a request logged, a text shown, the copy ended). A copy must end by itself,
// with status 0, no box left up and no script left running: before, a close taken inside a
// query's loop destroyed every dialog under the frames of the query that were filling them, and
// a Get sent between the slices of a list started a second query inside the first.
#include "quarnis_support.h"

#include "event_waits.h"
#include "resource.h"

#include <gtest/gtest.h>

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

// How a round ends the query and closes the copy, and when.
enum class Moment {
    AtOnce,      // right after the Get was posted: the query is starting
    WindowShown, // the running window is up
    Asked,       // the service has the request: the script waits for its slow answer
    Showing,     // the answer is read and its list is being given to its window, in slices
};
enum class Action {
    PostExit,        // File > Exit, posted as the menu posts it
    PostClose,       // WM_CLOSE posted
    SendExit,        // File > Exit sent (another process's SendMessage)
    SendClose,       // WM_CLOSE sent
    CancelThenClose, // the running window's Cancel sent, then WM_CLOSE posted
    SecondGetThenClose, // a second Get sent to the selection dialog, then WM_CLOSE posted
};

struct Order {
    const char* name;
    const char* mode; // of the stand-in
    int get;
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
    }
}

// The box that refuses a second query while one runs, when the copy shows it.
HWND RefusalBoxOfCopy(const Copy& copy)
{
    HWND box = WindowOfCopy(copy, "Minor Planet Center Search");
    if (!box)
        return nullptr;
    char text[512] = {};
    GetWindowTextA(GetDlgItem(box, 0xFFFF), text, sizeof text); // a box's text (its static's id)
    return std::string(text).rfind("A query is running:", 0) == 0 ? box : nullptr;
}

// Waits until the copy has ended; a box that refuses a second Get is closed as its user would,
// and the close asked again (a close posted while a box is up is refused, as every command is).
// False when it never ended (the hang guard); then it is ended.
bool WaitForCopyEnd(const Copy& copy, bool closeRefusalBoxes)
{
    const bool ended = WaitUntil([&] {
        if (WaitForSingleObject(copy.process.hProcess, 0) == WAIT_OBJECT_0)
            return true;
        if (closeRefusalBoxes)
            if (HWND box = RefusalBoxOfCopy(copy)) {
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                WaitUntil([&] { return !IsWindow(box); });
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
    for (int round = 0; round < Rounds(); ++round) {
        for (const Order& order : kOrders) {
            SCOPED_TRACE(std::string(order.name) + ", round " + std::to_string(round + 1));
            SetStandInMode(order.mode);
            TakeStandInLog();
            const Copy copy = StartCopy();
            ASSERT_NE(copy.process.hProcess, nullptr) << "Quarnis did not start";
            ASSERT_NE(copy.main, nullptr) << "Quarnis's window never showed";
            ASSERT_TRUE(PostGet(copy, order.get)) << "Select Minor Planet never showed";
            const bool came = WaitForMoment(copy, order.moment);
            EXPECT_TRUE(came) << "the query never reached its step";
            Act(copy, order.action);
            const bool ended = WaitForCopyEnd(copy, order.action == Action::SecondGetThenClose);
            EXPECT_TRUE(ended) << "Quarnis did not end after it was closed (a box left up, or a hang)";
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
}

} // namespace
