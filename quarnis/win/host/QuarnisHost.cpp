// What Quarnis takes from its surroundings, and the shared steps of every query.
#include "QuarnisHost.h"
#include "PythonCommand.h"
#include "QueryScripts.h"
#include "ResultTexts.h"
#include "ServiceSettings.h"
#include "resource.h"

#include <commdlg.h>
#include <shlobj.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

MessageBoxSink g_messageBoxSink = nullptr;
FileChooser g_saveChooser = nullptr;
FileChooser g_openChooser = nullptr;
TodayProvider g_todayProvider = nullptr;
unsigned g_queryDeadline = kQueryDeadlineMilliseconds;
// The password that the environment held when Quarnis started, kept here only.
std::string g_environmentPassword;
// Folders that a file dialog showed or returned: a python.exe there is never run.
std::vector<std::string> g_dialogFolders;
// The main window: the owner of what is shown without an owner of its own.
HWND g_mainWindow = nullptr;
// The path of the last result file saved, offered again at the next save.
char g_lastSavedPath[MAX_PATH] = {};

void RememberDialogFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos)
        return;
    const std::string folder = path.substr(0, slash == 2 ? 3 : slash);
    for (const std::string& known : g_dialogFolders)
        if (SameFolder(known, folder))
            return;
    g_dialogFolders.push_back(folder);
}

// The file dialog's request for a path of kFileNameChars characters, the given files offered
// first, its OK guarded against a name too long for the file system.
OPENFILENAMEA FileDialogRequest(HWND owner, char* path, const char* filter, const char* extension, DWORD flags)
{
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = kFileNameChars;
    request.lpstrDefExt = extension;
    request.Flags = flags | OFN_NOCHANGEDIR;
    GuardLongFileNames(request);
    return request;
}

bool SaveDialog(HWND owner, char* path)
{
    OPENFILENAMEA request = FileDialogRequest(owner, path, " (*.dat)\0*.dat\0All Files (*.*)\0*.*\0", "dat",
                                              OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
    return GetSaveFileNameA(&request) == TRUE;
}

bool OpenDialog(HWND owner, char* path)
{
    OPENFILENAMEA request = FileDialogRequest(owner, path, "Python Files (*.py)\0*.py\0All Files (*.*)\0*.*\0", "py",
                                              OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    return GetOpenFileNameA(&request) == TRUE;
}

std::string EnvironmentValue(const char* name)
{
    char value[32767];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

// Disables every enabled top-level window of the thread but `keep` for the life of the object,
// and enables them again afterwards: what a modal box or dialog does to its owner, done to all
// of Quarnis's windows, so nothing but the box answers the user.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND keep) : keep_(keep)
    {
        EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
        for (HWND window : disabled_)
            EnableWindow(window, FALSE);
    }
    ~OtherWindowsDisabled()
    {
        for (HWND window : disabled_)
            if (IsWindow(window))
                EnableWindow(window, TRUE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM self)
    {
        auto* me = reinterpret_cast<OtherWindowsDisabled*>(self);
        if (window != me->keep_ && IsWindowEnabled(window))
            me->disabled_.push_back(window);
        return TRUE;
    }
    HWND keep_;
    std::vector<HWND> disabled_;
};

// The owner of a box or dialog: the given window's top-level window, or the main window.
HWND OwnerWindow(HWND owner)
{
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    return root ? root : g_mainWindow;
}

} // namespace

void SetMainWindow(HWND window) { g_mainWindow = window; }

ServiceSettings CurrentSettings()
{
    ServiceSettings settings = DefaultServiceSettings();
    std::string ini;
    if (ReadWholeFile(SettingsFilePath(), ini))
        ApplyIniText(ini, settings);
    if (!g_environmentPassword.empty())
        settings.password = g_environmentPassword;
    ApplyEnvironment([](const char* name) -> const char* { return std::getenv(name); }, settings);
    return settings;
}

void TakePasswordFromEnvironment()
{
    const std::string password = EnvironmentValue(kPasswordVariable);
    if (password.empty())
        return;
    g_environmentPassword = password;
    // Both copies of the environment: the system's, which new processes inherit, and the C
    // runtime's, which getenv reads.
    SetEnvironmentVariableA(kPasswordVariable, nullptr);
    _putenv((std::string(kPasswordVariable) + "=").c_str());
}

std::string SettingsFilePath()
{
    const std::string named = EnvironmentValue(kSettingsFileVariable);
    if (!named.empty())
        return named;
    return EnvironmentValue("APPDATA") + "\\Quarnis\\quarnis.ini";
}

void SetMessageBoxSink(MessageBoxSink sink) { g_messageBoxSink = sink; }

int QuarnisMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    HWND window = OwnerWindow(owner);
    const OtherWindowsDisabled others(window);
    if (g_messageBoxSink)
        return g_messageBoxSink(window, text, caption, type);
    return MessageBoxA(window, text, caption, type | MB_APPLMODAL);
}

void SetSaveFileChooser(FileChooser chooser) { g_saveChooser = chooser; }
void SetOpenFileChooser(FileChooser chooser) { g_openChooser = chooser; }

namespace {

// The other windows are disabled while the chooser is up; the folder it starts in and the one
// chosen are remembered, so that the interpreter search skips them.
bool ChooseFile(HWND owner, char* path, FileChooser replacement, FileChooser dialog)
{
    HWND window = OwnerWindow(owner);
    const OtherWindowsDisabled others(window);
    RememberDialogFolder(path);
    const bool chosen = (replacement ? replacement : dialog)(window, path);
    if (chosen)
        RememberDialogFolder(path);
    return chosen;
}

} // namespace

bool ChooseSaveFile(HWND owner, char* path)
{
    return ChooseFile(owner, path, g_saveChooser, SaveDialog);
}

bool ChooseOpenFile(HWND owner, char* path)
{
    return ChooseFile(owner, path, g_openChooser, OpenDialog);
}

void SetTodayProvider(TodayProvider provider) { g_todayProvider = provider; }

void TodayUtc(int& year, int& month, int& day)
{
    if (g_todayProvider) {
        g_todayProvider(year, month, day);
        return;
    }
    SYSTEMTIME now;
    GetSystemTime(&now);
    year = now.wYear;
    month = now.wMonth;
    day = now.wDay;
}

void DiagnosticLine(const std::string& line) { std::cout << line << std::endl; }
void DiagnosticError(const std::string& line) { std::cerr << line << std::endl; }

std::string WorkFolder()
{
    std::string base = EnvironmentValue("LOCALAPPDATA");
    if (base.empty())
        base = EnvironmentValue("APPDATA");
    if (base.empty()) {
        char temporary[MAX_PATH] = {};
        const DWORD length = GetTempPathA(MAX_PATH, temporary);
        base = std::string(temporary, length > 0 && length < MAX_PATH ? length : 0);
    }
    while (!base.empty() && (base.back() == '\\' || base.back() == '/'))
        base.pop_back();
    return base + "\\Quarnis\\work";
}

std::string WorkFile(const std::string& fileName) { return WorkFolder() + "\\" + fileName; }

namespace {

bool IsFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Makes a folder and the parents it lacks; true when it exists afterwards.
bool MakeFolders(const std::string& folder)
{
    if (IsFolder(folder))
        return true;
    const std::size_t slash = folder.find_last_of("\\/");
    if (slash != std::string::npos && slash > 2 && !MakeFolders(folder.substr(0, slash)))
        return false;
    return CreateDirectoryA(folder.c_str(), nullptr) || IsFolder(folder);
}

} // namespace

bool PrepareWorkFolder(HWND owner)
{
    const std::string folder = WorkFolder();
    if (MakeFolders(folder))
        return true;
    const std::string message = "Quarnis could not create its work folder:\r\n" + folder +
        "\r\n\r\nA file of that name, or a folder that cannot be written, stands in the way. Nothing was "
        "searched.";
    QuarnisMessageBox(owner, message.c_str(), "Error", MB_OK | MB_ICONERROR);
    return false;
}

bool QueryFileExists(const std::string& fileName)
{
    return GetFileAttributesA(WorkFile(fileName).c_str()) != INVALID_FILE_ATTRIBUTES;
}

AnswerRead ReadQueryFile(const std::string& fileName, std::string& text)
{
    return ReadAnswerFile(WorkFile(fileName), text);
}

namespace {

// A hidden file of the name would refuse the creation with normal attributes: make it normal.
void UnhideLeftover(const std::string& fileName)
{
    const DWORD attributes = GetFileAttributesA(fileName.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY)))
        SetFileAttributesA(fileName.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Which diagnostic lines a write gives: a script all of them, a parameter file none for its
// creation and write, a user's script all but the final "set as hidden" line.
enum class WriteLines { Script, Parameter, UserScript };

bool WriteAndHide(const std::string& fileName, const std::string& text, WriteLines lines)
{
    const bool parameterFile = lines == WriteLines::Parameter;
    const std::string path = WorkFile(fileName);
    UnhideLeftover(path);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (!parameterFile)
            DiagnosticError("Error creating or opening file: " + std::to_string(GetLastError()));
        return false;
    }
    DWORD written = 0;
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written != text.size()) {
        if (!parameterFile)
            DiagnosticError("Error writing to file: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    if (!parameterFile)
        DiagnosticLine("Successfully wrote " + std::to_string(written) + " bytes to " + fileName);
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DiagnosticError("Error getting file attributes: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    if (!SetFileAttributesA(path.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN)) {
        DiagnosticError("Error setting hidden attribute: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    if (lines != WriteLines::UserScript)
        DiagnosticLine("File '" + fileName + "' successfully set as hidden.");
    CloseHandle(file);
    return true;
}

} // namespace

bool WriteHiddenFile(const std::string& fileName, const std::string& text)
{
    return WriteAndHide(fileName, text, WriteLines::Script);
}

bool WriteHiddenParameterFile(const std::string& fileName, const std::string& text)
{
    return WriteAndHide(fileName, text, WriteLines::Parameter);
}

bool WriteHiddenUserScript(const std::string& fileName, const std::string& text)
{
    return WriteAndHide(fileName, text, WriteLines::UserScript);
}

void DeleteQueryFile(const std::string& fileName)
{
    if (DeleteFileA(WorkFile(fileName).c_str()))
        DiagnosticLine("File deleted successfully.");
    else
        DiagnosticError("Failed to delete file. Error code: " + std::to_string(GetLastError()));
}

void RemoveIfPresent(const std::string& fileName)
{
    if (!QueryFileExists(fileName))
        return;
    UnhideLeftover(WorkFile(fileName));
    DeleteQueryFile(fileName);
}

namespace {

bool IsProgramFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string CurrentFolder()
{
    char folder[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
    return std::string(folder, length > 0 && length < MAX_PATH ? length : 0);
}

std::string ProgramFolder()
{
    char program[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string path(program, length > 0 && length < MAX_PATH ? length : 0);
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The path as the system resolves it: GetFullPathName (".", "..", doubled separators, trailing
// dots and blanks), then the long form of what exists (short 8.3 names).
std::string CanonicalPath(const std::string& path)
{
    if (path.empty())
        return std::string();
    char full[MAX_PATH] = {};
    const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    char longer[MAX_PATH] = {};
    const DWORD longLength = GetLongPathNameA(full, longer, MAX_PATH);
    return longLength > 0 && longLength < MAX_PATH ? std::string(longer, longLength) : std::string(full, length);
}

// Folders whose python.exe is never run: the current folder, the program's, Quarnis's work
// folder and every folder a file dialog showed.
std::vector<std::string> ForbiddenPythonFolders()
{
    std::vector<std::string> folders = {CurrentFolder(), ProgramFolder(), WorkFolder()};
    folders.insert(folders.end(), g_dialogFolders.begin(), g_dialogFolders.end());
    return folders;
}

// The interpreter the python setting names, by its full path; empty after a message box when the
// setting names none that may run. An empty setting gives "" without a message (the PATH is
// searched then).
std::string SettingPython(HWND owner, const ServiceSettings& settings, bool& refused)
{
    refused = false;
    if (settings.python.empty())
        return std::string();
    refused = true;
    if (!IsFullWindowsPath(settings.python)) {
        QuarnisMessageBox(owner, PythonSettingMessage(settings.python).c_str(), "Error", MB_OK | MB_ICONERROR);
        return std::string();
    }
    // Checked as the system will read it ("python.bat." names python.bat).
    const std::string program = CanonicalPath(settings.python);
    if (!NamesProgramFile(program)) {
        QuarnisMessageBox(owner, PythonNotProgramMessage(settings.python).c_str(), "Error", MB_OK | MB_ICONERROR);
        return std::string();
    }
    refused = false;
    return program;
}

// Quarnis's own environment as "NAME=value" entries.
std::vector<std::string> OwnEnvironment()
{
    std::vector<std::string> entries;
    char* block = GetEnvironmentStringsA();
    if (!block)
        return entries;
    for (const char* entry = block; *entry; entry += std::strlen(entry) + 1)
        entries.push_back(entry);
    FreeEnvironmentStringsA(block);
    return entries;
}

} // namespace

namespace {

// The folder's identity from an open handle of it: what GetFinalPathNameByHandle resolves it to
// (without its "\\?\" prefix), its volume serial number and file index.
FolderIdentity IdentifyFolder(const std::string& folder)
{
    FolderIdentity identity;
    HANDLE handle = CreateFileA(folder.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION information = {};
    if (GetFileInformationByHandle(handle, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        identity.known = true;
        identity.volume = information.dwVolumeSerialNumber;
        identity.index = (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
        char final[1024] = {};
        const DWORD length = GetFinalPathNameByHandleA(handle, final, sizeof final, FILE_NAME_NORMALIZED);
        if (length > 0 && length < sizeof final) {
            identity.finalPath.assign(final, length);
            if (identity.finalPath.compare(0, 8, "\\\\?\\UNC\\") == 0)
                identity.finalPath = "\\\\" + identity.finalPath.substr(8);
            else if (identity.finalPath.compare(0, 4, "\\\\?\\") == 0)
                identity.finalPath = identity.finalPath.substr(4);
        }
    }
    CloseHandle(handle);
    return identity;
}

} // namespace

std::string PythonOnPath(const std::string& pathVariable)
{
    return FindPythonOnPath(pathVariable, ForbiddenPythonFolders(), CanonicalPath, IdentifyFolder, IsProgramFile);
}

namespace {

std::vector<std::string> PythonsOnPath(const std::string& pathVariable, const std::vector<std::string>& forbidden)
{
    return FindPythonsOnPath(pathVariable, forbidden, CanonicalPath, IdentifyFolder, IsProgramFile);
}

} // namespace

void SetQueryDeadline(unsigned milliseconds)
{
    g_queryDeadline = milliseconds ? milliseconds : kQueryDeadlineMilliseconds;
}

namespace {

// A started script: its process, and the job that holds it with every process it starts, so
// that ending the job ends them all (a launcher's python.exe starts the real one).
struct ScriptProcess {
    HANDLE process = nullptr;
    HANDLE job = nullptr;
};

bool StartScriptProcess(const std::string& python, std::string commandLine, std::string environment,
                        ScriptProcess& started)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    const bool handOnStreams = output && output != INVALID_HANDLE_VALUE && error && error != INVALID_HANDLE_VALUE;
    if (handOnStreams) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output;
        startup.hStdError = error;
    }
    PROCESS_INFORMATION process = {};
    std::fflush(nullptr);
    // No console window flashes up: the interpreter is a console program.
    if (!CreateProcessA(python.c_str(), &commandLine[0], nullptr, nullptr, handOnStreams ? TRUE : FALSE,
                        CREATE_NO_WINDOW | CREATE_SUSPENDED, &environment[0], WorkFolder().c_str(), &startup,
                        &process))
        return false;
    started.process = process.hProcess;
    started.job = CreateJobObjectA(nullptr, nullptr);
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
    ScriptService service = ScriptService::None;
    std::string object;
    ULONGLONG started = 0;
    ScriptProcess script;
    HWND window = nullptr;
};
RunningQuery g_query;

std::string RunningText()
{
    const ULONGLONG elapsed = (GetTickCount64() - g_query.started) / 1000;
    return QueryRunningText(g_query.service, g_query.object, static_cast<unsigned>(elapsed));
}

INT_PTR CALLBACK RunningWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextA(window, IDC_QUERY_RUNNING_TEXT, RunningText().c_str());
        SetTimer(window, 1, 500, nullptr);
        return TRUE;
    case WM_TIMER:
        if (!g_query.cancelled)
            SetDlgItemTextA(window, IDC_QUERY_RUNNING_TEXT, RunningText().c_str());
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
    HWND owner = g_mainWindow;
    HWND window = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_QUERY_RUNNING), owner,
                                     RunningWindowProc, 0);
    if (!window)
        return nullptr;
    RECT area = {}, own = {};
    if (owner && GetWindowRect(owner, &area) && GetWindowRect(window, &own)) {
        const int x = (area.left + area.right - (own.right - own.left)) / 2;
        const int y = (area.top + area.bottom - (own.bottom - own.top)) / 2;
        SetWindowPos(window, HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

// Dispatches the messages waiting, the running window's keys through its dialog handling; on a
// WM_QUIT stops there, sets `quit` and keeps its code.
void DispatchWaitingMessages(bool& quit, WPARAM& quitCode)
{
    MSG message;
    while (!quit && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = true;
            quitCode = message.wParam;
            break;
        }
        if (g_query.window && IsWindow(g_query.window) && IsDialogMessageA(g_query.window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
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
    const ReaderCall call = {&read, &g_query.stopReading};
    HANDLE thread = CreateThread(nullptr, 0, RunAnswerReader, const_cast<ReaderCall*>(&call), 0, nullptr);
    if (!thread) {
        read(&g_query.stopReading);
        return !g_query.cancelled;
    }
    WPARAM quitCode = 0;
    for (;;) {
        const DWORD result = MsgWaitForMultipleObjectsEx(1, &thread, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (result == WAIT_OBJECT_0 || result == WAIT_FAILED)
            break;
        DispatchWaitingMessages(quit, quitCode);
        if (quit) {
            InterlockedExchange(&g_query.stopReading, 1);
            break;
        }
    }
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
    return !quit && !g_query.cancelled;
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
    } else if (g_query.cancelled || quit) {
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

} // namespace

bool QueryRunning() { return g_query.running; }

HWND QueryRunningWindow() { return g_query.running ? g_query.window : nullptr; }

void CancelQuery()
{
    if (!g_query.running || g_query.cancelled)
        return;
    g_query.cancelled = true;
    InterlockedExchange(&g_query.stopReading, 1);
    EndScript(g_query.script, kScriptCancelled);
    if (g_query.window)
        SetDlgItemTextA(g_query.window, IDC_QUERY_RUNNING_TEXT, "Cancelling: Quarnis is ending the query's script.");
}

bool RefuseWhileQueryRuns(HWND owner)
{
    if (!g_query.running)
        return false;
    const std::string running = RunningText();
    const std::string message = QueryAlreadyRunningMessage(running.substr(0, running.find("\r\n")));
    QuarnisMessageBox(owner, message.c_str(), "Minor Planet Center Search", MB_OK | MB_ICONINFORMATION);
    return true;
}

bool RunPythonScript(HWND owner, ScriptService service, const std::vector<std::string>& scriptAndArguments,
                     int& status, bool* endedAtDeadline, bool* cancelled, const AnswerReader& readAnswer)
{
    if (RefuseWhileQueryRuns(owner))
        return false;
    const ServiceSettings settings = CurrentSettings();
    bool refused = false;
    const std::string setPython = SettingPython(owner, settings, refused);
    if (refused)
        return false;
    // The environment block: entries each ended by a NUL, the block by one more.
    std::vector<std::pair<std::string, std::string>> variables = ScriptEnvironment(settings, service);
    variables.push_back({kDeadlineVariable, ScriptDeadlineText(g_queryDeadline)});
    std::string environment;
    for (const std::string& entry : ChildEnvironment(OwnEnvironment(), variables))
        environment += entry + '\0';
    environment += '\0';
    // The query runs from here: its window is up and another query is refused while the
    // interpreter is looked for and started, off the window's thread (under Wine a process takes
    // a few hundred milliseconds to start). An empty python setting tries each python.exe of the
    // PATH in turn until one starts.
    g_query = RunningQuery();
    g_query.running = true;
    g_query.service = service;
    g_query.object = service == ScriptService::None ? std::string() : QueriedObjectText();
    g_query.started = GetTickCount64();
    g_query.window = ShowRunningWindow();
    const std::string pathVariable = EnvironmentValue("PATH");
    const std::vector<std::string> forbidden = ForbiddenPythonFolders();
    std::vector<std::string> candidates;
    std::vector<std::string> tried;
    ScriptProcess script;
    bool started = false;
    bool quit = false;
    const AnswerReader start = [&](const volatile long* stop) {
        candidates = setPython.empty() ? PythonsOnPath(pathVariable, forbidden) : std::vector<std::string>{setPython};
        for (const std::string& python : candidates) {
            if (*stop)
                return;
            std::vector<std::string> arguments = {python};
            arguments.insert(arguments.end(), scriptAndArguments.begin(), scriptAndArguments.end());
            if (StartScriptProcess(python, CommandLineOf(arguments), environment, script)) {
                started = true;
                return;
            }
            DiagnosticError("Error starting Python " + python + ": " + std::to_string(GetLastError()));
            tried.push_back(python);
        }
    };
    const bool uncancelled = ReadAnswerOffThread(start, quit);
    if (started && (!uncancelled || quit))
        EndScript(script, kScriptCancelled);
    if (!started || !uncancelled || quit) {
        if (started) {
            WaitForSingleObject(script.process, 5000);
            CloseHandle(script.process);
            if (script.job)
                CloseHandle(script.job);
        }
        const bool cancelledNow = g_query.cancelled;
        if (g_query.window && IsWindow(g_query.window))
            DestroyWindow(g_query.window);
        g_query = RunningQuery();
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
    g_query.script = script;
    bool ended = false;
    status = AwaitScript(script, g_queryDeadline, ended, quit);
    // The answer is read, parsed and laid out off the window's thread, the running window still up.
    if (!quit && status == 0 && readAnswer && !ReadAnswerOffThread(readAnswer, quit) && !quit) {
        DiagnosticError("The query was cancelled while its answer was read.");
        status = kScriptCancelled;
    }
    if (g_query.window && IsWindow(g_query.window))
        DestroyWindow(g_query.window);
    if (cancelled)
        *cancelled = !ended && g_query.cancelled;
    g_query = RunningQuery();
    if (endedAtDeadline)
        *endedAtDeadline = ended;
    // Closing Quarnis ended the query: nothing more is told.
    return !quit;
}

bool ReadWholeFile(const std::string& fileName, std::string& text)
{
    return ReadAnswerFile(fileName, text) == AnswerRead::Read;
}

bool SaveResultText(HWND owner, const std::string& path, const std::string& text)
{
    if (text.empty()) {
        QuarnisMessageBox(owner, "There is no text to save.", "Save", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // A temporary file of a name that did not exist before (GetTempFileNameA creates it), in the
    // target's folder so that the replacement is a rename on one volume.
    // A file marked read-only is kept: the replacement below would not fail on every system
    // (Wine's MoveFileEx replaces it), so the mark is checked here.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        const std::string message = "The file is marked read-only and was left as it was:\r\n" + path +
            "\r\n\r\nSave under another name, or clear the file's read-only mark first.";
        QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONERROR);
        return false;
    }
    const std::size_t slash = path.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    char temporary[MAX_PATH] = {};
    HANDLE file = INVALID_HANDLE_VALUE;
    if (GetTempFileNameA(folder.c_str(), "qrn", 0, temporary))
        file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (temporary[0])
            DeleteFileA(temporary);
        const std::string message = "The file could not be created:\r\n" + path;
        QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONERROR);
        return false;
    }
    DWORD written = 0;
    const bool complete = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    CloseHandle(file);
    if (!complete || !MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(temporary);
        const std::string message = "The file could not be written; it was left as it was:\r\n" + path;
        QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONERROR);
        return false;
    }
    const std::string message = "Saved as:\r\n" + path;
    QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONINFORMATION);
    return true;
}

std::string DocumentsFolder()
{
    char folder[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return std::string();
    return IsFolder(folder) ? std::string(folder) : std::string();
}

void SaveResultAs(HWND owner, SavedResult kind, const std::string& text)
{
    // The folder of the last save is proposed again only while it exists.
    std::string last = g_lastSavedPath;
    const std::size_t slash = last.find_last_of("\\/");
    if (slash == std::string::npos || !IsFolder(last.substr(0, slash)))
        last.clear();
    std::vector<char> buffer(kFileNameChars, '\0');
    char* path = buffer.data();
    lstrcpynA(path, ProposedSavePath(last, DocumentsFolder(), QueriedObjectText(), kind).c_str(), MAX_PATH);
    const bool chosen = ChooseSaveFile(owner, path);
    if (PathTooLong(path)) {
        QuarnisMessageBox(owner, PathTooLongMessage(path).c_str(), "Save", MB_OK | MB_ICONERROR);
        return;
    }
    SetLastSavedFileName(path);
    if (chosen)
        SaveResultText(owner, path, text);
}

void SetLastSavedFileName(const char* path)
{
    lstrcpynA(g_lastSavedPath, path ? path : "", sizeof g_lastSavedPath);
}
