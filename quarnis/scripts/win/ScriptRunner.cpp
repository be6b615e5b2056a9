// The run of a query's script, its deadline and the window that shows it.
#include "ScriptRunner.h"
#include "Diagnostics.h"
#include "DialogTexts.h"
#include "ErrorStreamPipe.h"
#include "ModalToProgram.h"
#include "PythonCommand.h"
#include "PythonSearch.h"
#include "QueryScripts.h"
#include "ScriptErrorStream.h"
#include "Settings.h"
#include "Surroundings.h"
#include "WideText.h"
#include "WindowsText.h"
#include "WorkFolder.h"
#include "resource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

// Quarnis's own environment as "NAME=value" entries in UTF-8, read in wide characters as the
// system keeps it.
std::vector<std::string> OwnEnvironment()
{
    std::vector<std::string> entries;
    wchar_t* block = GetEnvironmentStringsW();
    if (!block)
        return entries;
    for (const wchar_t* entry = block; *entry; entry += std::wcslen(entry) + 1)
        entries.push_back(Utf8OfWide(entry));
    FreeEnvironmentStringsW(block);
    return entries;
}

// The environment block of a script, in wide characters (CREATE_UNICODE_ENVIRONMENT): each entry
// ended by a NUL, the block by one more. The settings are UTF-8 (the settings file's and the
// variables' alike), and reach the script as the characters they are: an ANSI block passed them
// through the code page, so a credential beyond it reached the script as other letters.
std::wstring EnvironmentBlock(const std::vector<std::string>& entries)
{
    std::wstring block;
    for (const std::string& entry : entries)
        block += WideOfUtf8(entry) + L'\0';
    return block + L'\0';
}

// The error stream that Quarnis reads is written in UTF-8, whatever the user's environment says:
// Python writes it in the locale's encoding under Windows unless PYTHONIOENCODING (or
// PYTHONUTF8) says otherwise. PYTHONIOENCODING changes only the standard streams, not how the
// script reads and writes its own files, as PYTHONUTF8 would.
void AskForUtf8ErrorStream(std::vector<std::string>& own, std::vector<std::pair<std::string, std::string>>& variables)
{
    const std::string name = "PYTHONIOENCODING";
    own.erase(std::remove_if(own.begin(), own.end(),
                             [&name](const std::string& entry) {
                                 return entry.size() > name.size() && entry[name.size()] == '=' &&
                                     CompareStringOrdinal(WideOfUtf8(entry.substr(0, name.size())).c_str(), -1,
                                                          WideOfUtf8(name).c_str(), -1, TRUE) == CSTR_EQUAL;
                             }),
              own.end());
    variables.push_back({name, "utf-8"});
}

// A started script: its process, and the job that holds it with every process it starts, so
// that ending the job ends them all (a launcher's python.exe starts the real one).
struct ScriptProcess {
    HANDLE process = nullptr;
    HANDLE job = nullptr;
};

bool Usable(HANDLE handle) { return handle && handle != INVALID_HANDLE_VALUE; }

// Starts the script: its error stream goes to `errorStream` when given (a pipe's inheritable end),
// otherwise, as its other streams, to Quarnis's own when it has them.
bool StartScriptProcess(const std::string& python, const std::string& commandLine, std::wstring environment,
                        ScriptProcess& started, HANDLE errorStream)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE error = errorStream ? errorStream : GetStdHandle(STD_ERROR_HANDLE);
    const bool handOnStreams = errorStream || (Usable(output) && Usable(error));
    if (handOnStreams) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = Usable(output) ? output : nullptr;
        startup.hStdError = error;
    }
    PROCESS_INFORMATION process = {};
    std::fflush(nullptr);
    // No console window flashes up: the interpreter is a console program.
    std::wstring wideCommandLine = WideOfUtf8(commandLine);
    if (!CreateProcessW(WideOfUtf8(python).c_str(), &wideCommandLine[0], nullptr, nullptr, handOnStreams ? TRUE : FALSE,
                        CREATE_NO_WINDOW | CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, &environment[0],
                        WideOfUtf8(WorkFolder()).c_str(), &startup, &process))
        return false;
    started.process = process.hProcess;
    started.job = CreateJobObjectW(nullptr, nullptr);
    if (started.job) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(started.job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
            !AssignProcessToJobObject(started.job, process.hProcess)) {
            CloseHandle(started.job);
            started.job = nullptr;
        }
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    return true;
}

// Ends the script's process and every process it started.
void EndScript(const ScriptProcess& script, UINT code)
{
    if (script.job)
        TerminateJobObject(script.job, code);
    TerminateProcess(script.process, code);
}

// Ends the script when the deadline passes, from a thread of its own: a nested modal loop (a
// message box) holding the window's thread cannot keep the script running past it.
struct DeadlineWatch {
    ScriptProcess script;
    unsigned deadline;
    volatile LONG passed;
};

DWORD WINAPI WatchDeadline(void* parameter)
{
    auto* watch = static_cast<DeadlineWatch*>(parameter);
    if (WaitForSingleObject(watch->script.process, watch->deadline) == WAIT_TIMEOUT) {
        InterlockedExchange(&watch->passed, 1);
        EndScript(watch->script, kScriptTimedOut);
    }
    return 0;
}

// The query that runs (one at a time): what it asks for, since when, its script, the window
// that shows it and whether the user cancelled it.
struct RunningQuery {
    bool running = false;
    bool cancelled = false;
    volatile long stopReading = 0; // set by Cancel for the answer's reader
    const QueryWords* words = nullptr; // null for a user's own script
    std::string object;
    ULONGLONG started = 0;
    ScriptProcess script;
    HWND window = nullptr;
};
// The runner's state: the deadline of every query, the query that runs, and the run in progress
// (ScriptRunScope): how many scopes of it live and what it asks for. Whether Quarnis was asked to
// close meanwhile is the main window's (MainWindowClosing).
struct ScriptRunnerRecord {
    unsigned deadline = kQueryDeadlineMilliseconds;
    RunningQuery query;
    int runScopes = 0;
    const QueryWords* runWords = nullptr; // null for a user's own script
    std::string runObject;
};
ScriptRunnerRecord g_runner;

std::string RunningText()
{
    const ULONGLONG elapsed = (GetTickCount64() - g_runner.query.started) / 1000;
    return QueryRunningText(g_runner.query.words, g_runner.query.object, static_cast<unsigned>(elapsed),
                            g_runner.deadline);
}

INT_PTR CALLBACK RunningWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    // Its Cancel is refused while a file dialog or box is up, as every window's commands are: it
    // is modal to the program, whoever sent the command.
    if (CommandRefusedWhileModalUp(message, wParam))
        return TRUE;
    switch (message) {
    case WM_INITDIALOG:
        // Its text is painted anew every second: in a font of named smoothing, which Wine selects
        // without asking the X server (FontOfNamedSmoothing).
        UseFontsOfNamedSmoothing(window);
        SetDialogItemTextUtf8(window, IDC_QUERY_RUNNING_TEXT, RunningText());
        SetTimer(window, 1, 500, nullptr);
        return TRUE;
    case WM_TIMER:
        // Set only when it changes (once a second): each setting repaints the text.
        if (!g_runner.query.cancelled) {
            const std::string text = RunningText();
            if (text != DialogItemTextUtf8(window, IDC_QUERY_RUNNING_TEXT))
                SetDialogItemTextUtf8(window, IDC_QUERY_RUNNING_TEXT, text);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL)
            CancelQuery();
        return TRUE;
    case WM_DESTROY:
        KillTimer(window, 1);
        return FALSE;
    default:
        return FALSE;
    }
}

// The window that shows the running query, in front of the main window's centre and painted
// before the wait begins; null when it cannot be made (the query runs all the same).
HWND ShowRunningWindow()
{
    HWND owner = HostMainWindow();
    HWND window = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_QUERY_RUNNING), owner,
                                     RunningWindowProc, 0);
    if (!window)
        return nullptr;
    AnswerSentMessagesAndPaint();
    RECT area = {}, own = {};
    if (owner && GetWindowRect(owner, &area) && GetWindowRect(window, &own)) {
        const int x = (area.left + area.right - (own.right - own.left)) / 2;
        const int y = (area.top + area.bottom - (own.bottom - own.top)) / 2;
        SetWindowPos(window, HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
    }
    ShowWindow(window, SW_SHOW);
    AnswerSentMessagesAndPaint();
    return window;
}

// Dispatches the messages waiting, the running window's keys through its dialog handling; on a
// WM_QUIT stops there, sets `quit` and keeps its code.
void DispatchWaitingMessages(bool& quit, WPARAM& quitCode)
{
    MSG message;
    while (!quit && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = true;
            quitCode = message.wParam;
            break;
        }
        if (g_runner.query.window && IsWindow(g_runner.query.window) && IsDialogMessageW(g_runner.query.window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

struct ReaderCall {
    const AnswerReader* read;
    const volatile long* stop;
};

DWORD WINAPI RunAnswerReader(void* parameter)
{
    const auto* call = static_cast<const ReaderCall*>(parameter);
    (*call->read)(call->stop);
    return 0;
}

// Runs the reader on a thread of its own while the windows keep answering (Cancel sets its stop
// flag); a WM_QUIT stops it too and is posted again. True when it read to its end uncancelled.
bool ReadAnswerOffThread(const AnswerReader& read, bool& quit)
{
    const ReaderCall call = {&read, &g_runner.query.stopReading};
    HANDLE thread = CreateThread(nullptr, 0, RunAnswerReader, const_cast<ReaderCall*>(&call), 0, nullptr);
    if (!thread) {
        read(&g_runner.query.stopReading);
        return !g_runner.query.cancelled;
    }
    WPARAM quitCode = 0;
    for (;;) {
        const DWORD result = MsgWaitForMultipleObjectsEx(1, &thread, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (result == WAIT_OBJECT_0 || result == WAIT_FAILED)
            break;
        DispatchWaitingMessages(quit, quitCode);
        if (quit) {
            InterlockedExchange(&g_runner.query.stopReading, 1);
            break;
        }
    }
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
    return !quit && !g_runner.query.cancelled;
}

// Waits for the script while the windows keep answering: messages are dispatched until the
// script's process ends by itself, at the deadline (`endedAtDeadline`) or by Cancel. A WM_QUIT
// (the main window closed) ends the script and is posted again for the message loop; `quit` is
// then true. The exit status, or kScriptTimedOut or kScriptCancelled for a script that was ended.
int AwaitScript(ScriptProcess& script, unsigned deadline, bool& endedAtDeadline, bool& quit)
{
    DeadlineWatch watch = {script, deadline, 0};
    HANDLE watcher = CreateThread(nullptr, 0, WatchDeadline, &watch, 0, nullptr);
    const ULONGLONG end = GetTickCount64() + deadline;
    WPARAM quitCode = 0;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD wait = watcher ? INFINITE : static_cast<DWORD>(now < end ? end - now : 0);
        const DWORD result = MsgWaitForMultipleObjectsEx(1, &script.process, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (result == WAIT_OBJECT_0 || result == WAIT_FAILED)
            break;
        if (result == WAIT_TIMEOUT) {
            InterlockedExchange(&watch.passed, 1);
            EndScript(script, kScriptTimedOut);
            WaitForSingleObject(script.process, 5000);
            break;
        }
        DispatchWaitingMessages(quit, quitCode);
        if (quit) {
            EndScript(script, kScriptCancelled);
            WaitForSingleObject(script.process, 5000);
            break;
        }
    }
    if (watcher) {
        WaitForSingleObject(watcher, INFINITE);
        CloseHandle(watcher);
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(script.process, &exitCode);
    endedAtDeadline = watch.passed != 0;
    if (endedAtDeadline) {
        DiagnosticError("The script passed its deadline and was ended.");
        exitCode = kScriptTimedOut;
    } else if (g_runner.query.cancelled || quit) {
        DiagnosticError("The query was cancelled and its script ended.");
        exitCode = kScriptCancelled;
    }
    CloseHandle(script.process);
    if (script.job)
        CloseHandle(script.job);
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
    return static_cast<int>(exitCode);
}

// Keeps the running query's window up while its answer is shown: it says so, and its Cancel,
// with nothing left to cancel, is disabled.
void KeepWindowWhileAnswerShown(HWND window)
{
    KillTimer(window, 1);
    SetDialogItemTextUtf8(window, IDC_QUERY_RUNNING_TEXT,
                          g_runner.query.words ? QueryShowingText(*g_runner.query.words, g_runner.query.object) : "");
    EnableWindow(GetDlgItem(window, IDCANCEL), FALSE);
}

} // namespace

void SetQueryDeadline(unsigned milliseconds)
{
    g_runner.deadline = milliseconds ? milliseconds : kQueryDeadlineMilliseconds;
}

unsigned QueryDeadline() { return g_runner.deadline; }

bool QueryRunning() { return g_runner.query.running; }

HWND QueryRunningWindow() { return g_runner.query.running ? g_runner.query.window : nullptr; }

void CancelQuery()
{
    if (!g_runner.query.running || g_runner.query.cancelled)
        return;
    g_runner.query.cancelled = true;
    InterlockedExchange(&g_runner.query.stopReading, 1);
    EndScript(g_runner.query.script, kScriptCancelled);
    if (g_runner.query.window)
        SetDialogItemTextUtf8(g_runner.query.window, IDC_QUERY_RUNNING_TEXT,
                              "Cancelling: Quarnis is ending the query's script.");
}

namespace {

// The box that says a query runs (its first line: what it asks for), owned by `owner`.
void SayQueryRuns(HWND owner)
{
    const std::string running = g_runner.query.running
        ? RunningText()
        : QueryRunningText(g_runner.runWords, g_runner.runObject, 0, g_runner.deadline);
    const std::string message = QueryAlreadyRunningMessage(running.substr(0, running.find("\r\n")));
    QuarnisMessageBox(owner, message.c_str(), "Minor Planet Center Search", MB_OK | MB_ICONINFORMATION);
}

} // namespace

bool RefuseWhileQueryRuns(HWND owner)
{
    // Once Quarnis is to close nothing starts, and nothing is said.
    if (ClosingAsked())
        return true;
    if (!g_runner.query.running && g_runner.runScopes == 0)
        return false;
    SayQueryRuns(owner);
    return true;
}

ScriptRunScope::ScriptRunScope(const QueryWords* words, const std::string& object)
{
    if (g_runner.runScopes++ > 0)
        return;
    g_runner.runWords = words;
    g_runner.runObject = words ? object : std::string();
}

ScriptRunScope::~ScriptRunScope()
{
    if (--g_runner.runScopes > 0)
        return;
    g_runner.runWords = nullptr;
    g_runner.runObject.clear();
    if (!ClosingAsked())
        return;
    if (HWND main = HostMainWindow())
        PostMessageW(main, WM_CLOSE, 0, 0);
}

bool RunInProgress() { return g_runner.runScopes > 0; }

bool CloseWaitsForRun()
{
    if (g_runner.runScopes == 0)
        return false;
    SetMainWindowClosing();
    CancelQuery();
    return true;
}

bool ClosingAsked() { return MainWindowClosing(); }

namespace {

// Takes the first message of `kind` waiting for `window` when `isClose` says it asks to close,
// and hands it to the window. True when it took one.
bool TakeWaitingClose(HWND window, UINT kind, bool (*isClose)(const MSG& message))
{
    MSG message;
    if (!PeekMessageW(&message, window, kind, kind, PM_NOREMOVE) || !isClose(message))
        return false;
    PeekMessageW(&message, window, kind, kind, PM_REMOVE);
    DispatchMessageW(&message);
    return true;
}

} // namespace

bool CloseAskedBeforeTheEnd()
{
    HWND main = HostMainWindow();
    if (main && RunInProgress() && !ClosingAsked()) {
        TakeWaitingClose(main, WM_CLOSE, [](const MSG&) { return true; }) ||
            TakeWaitingClose(main, WM_SYSCOMMAND, [](const MSG& m) { return (m.wParam & 0xFFF0) == SC_CLOSE; }) ||
            TakeWaitingClose(main, WM_COMMAND, [](const MSG& m) { return LOWORD(m.wParam) == IDM_EXIT; });
    }
    return ClosingAsked();
}

bool RunPythonScript(HWND owner, const ScriptRun& run, const std::vector<std::string>& scriptAndArguments,
                     int& status, bool* endedAtDeadline, bool* cancelled, const AnswerReader& readAnswer,
                     HWND* answeredWindow, ErrorStreamTail* errorStream)
{
    if (answeredWindow)
        *answeredWindow = nullptr;
    // Its owner checked that no other run is in progress before its scope began: only a script
    // already running stops this one here. Nothing starts once Quarnis is to close.
    if (g_runner.query.running) {
        SayQueryRuns(owner);
        return false;
    }
    if (ClosingAsked())
        return false;
    const ScriptRunScope scope(run.words, run.object);
    const ServiceSettings& settings = run.settings;
    const ScriptService service = run.service;
    bool refused = false;
    const std::string setPython = SettingPython(owner, settings, refused);
    if (refused)
        return false;
    std::vector<std::pair<std::string, std::string>> variables = ScriptEnvironment(settings, service);
    variables.push_back({kDeadlineVariable, ScriptDeadlineText(g_runner.deadline)});
    std::vector<std::string> own = OwnEnvironment();
    if (errorStream)
        AskForUtf8ErrorStream(own, variables);
    const std::wstring environment = EnvironmentBlock(ChildEnvironment(own, variables));
    // The query runs from here: its window is up and another query is refused while the
    // interpreter is looked for and started, off the window's thread (under Wine a process takes
    // a few hundred milliseconds to start). An empty python setting tries each python.exe of the
    // PATH in turn until one starts.
    g_runner.query = RunningQuery();
    g_runner.query.running = true;
    g_runner.query.words = run.words;
    g_runner.query.object = run.words ? run.object : std::string();
    g_runner.query.started = GetTickCount64();
    g_runner.query.window = ShowRunningWindow();
    AnswerSentMessagesAndPaint();
    const std::string pathVariable = EnvironmentText("PATH");
    const ForbiddenFolders forbidden = ForbiddenPythonFolders();
    std::vector<std::string> candidates;
    std::vector<std::string> tried;
    ScriptProcess script;
    bool started = false;
    bool quit = false;
    ErrorStreamPipe capture;
    if (errorStream && !StartErrorStreamPipe(capture, *errorStream))
        DiagnosticError("The script's error stream cannot be read: " + std::to_string(GetLastError()));
    const AnswerReader start = [&](const volatile long* stop) {
        candidates = setPython.empty() ? PythonsOnPath(pathVariable, forbidden) : std::vector<std::string>{setPython};
        for (const std::string& python : candidates) {
            if (*stop)
                return;
            std::vector<std::string> arguments = {python};
            arguments.insert(arguments.end(), scriptAndArguments.begin(), scriptAndArguments.end());
            if (StartScriptProcess(python, CommandLineOf(arguments), environment, script, capture.write)) {
                started = true;
                return;
            }
            DiagnosticError("Error starting Python " + python + ": " + std::to_string(GetLastError()));
            tried.push_back(python);
        }
    };
    const bool uncancelled = ReadAnswerOffThread(start, quit);
    // Only the script holds the pipe's writing end now: once it and what it started have ended,
    // the reader finds the pipe ended.
    CloseErrorStreamWriteEnd(capture);
    if (started && (!uncancelled || quit))
        EndScript(script, kScriptCancelled);
    if (!started || !uncancelled || quit) {
        if (started) {
            WaitForSingleObject(script.process, 5000);
            CloseHandle(script.process);
            if (script.job)
                CloseHandle(script.job);
        }
        EndErrorStreamPipe(capture);
        const bool cancelledNow = g_runner.query.cancelled;
        if (g_runner.query.window && IsWindow(g_runner.query.window))
            DestroyWindow(g_runner.query.window);
        g_runner.query = RunningQuery();
        if (quit)
            return false;
        if (cancelledNow) {
            status = kScriptCancelled;
            if (cancelled)
                *cancelled = true;
            return true;
        }
        const std::string message = candidates.empty() ? PythonMissingMessage()
            : setPython.empty()                          ? PythonNoneStartedMessage(tried)
                                                         : PythonNotStartedMessage(setPython);
        QuarnisMessageBox(owner, message.c_str(), "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    g_runner.query.script = script;
    bool ended = false;
    status = AwaitScript(script, g_runner.deadline, ended, quit);
    EndErrorStreamPipe(capture);
    // The answer is read, parsed and laid out off the window's thread, the running window still up.
    if (!quit && status == 0 && readAnswer && !ReadAnswerOffThread(readAnswer, quit) && !quit) {
        DiagnosticError("The query was cancelled while its answer was read.");
        status = kScriptCancelled;
    }
    const bool answered = !quit && status == 0 && readAnswer && answeredWindow;
    if (g_runner.query.window && IsWindow(g_runner.query.window)) {
        if (answered) {
            KeepWindowWhileAnswerShown(g_runner.query.window);
            *answeredWindow = g_runner.query.window;
        } else {
            DestroyWindow(g_runner.query.window);
        }
    }
    AnswerSentMessagesAndPaint();
    if (cancelled)
        *cancelled = !ended && g_runner.query.cancelled;
    g_runner.query = RunningQuery();
    if (endedAtDeadline)
        *endedAtDeadline = ended;
    // Closing Quarnis ended the query: nothing more is told.
    return !quit;
}

