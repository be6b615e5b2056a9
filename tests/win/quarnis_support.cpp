// Shared frame of Quarnis's Windows-side tests.
#include "quarnis_support.h"

#include "QuarnisMainWindow.h"
#include "DialogTexts.h"
#include "QuarnisWindows.h"
#include "Surroundings.h"
#include "WideText.h"
#include "WindowsText.h"
#include "WorkFolder.h"
#include "ServiceSettings.h"
#include "event_waits.h"
#include "test_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace quarnis_test {
namespace {

std::vector<RecordedBox> g_boxes;
std::vector<RecordedBox> g_allBoxes;
std::string g_savePath;
std::string g_workDirectory;
int g_port = 0;
std::ostringstream g_diagnostics;
std::streambuf* g_oldOut = nullptr;
std::streambuf* g_oldErr = nullptr;

int RecordBox(HWND, const char* text, const char* caption, UINT)
{
    g_boxes.push_back({caption ? caption : "", text ? text : ""});
    g_allBoxes.push_back(g_boxes.back());
    return IDOK;
}

std::string g_proposedPath;
bool g_takeProposed = false;

BOOL ChooseRecorded(OPENFILENAMEW* dialog, bool)
{
    g_proposedPath = TextOf(dialog->lpstrFile);
    if (g_takeProposed)
        return TRUE;
    if (g_savePath.empty())
        return FALSE;
    return AnswerWith(dialog, g_savePath);
}

// What answers the file dialogs below Quarnis's one call: the tests' answers, or the real dialog.
SystemFileDialog g_openAnswer = nullptr;
SystemFileDialog g_saveAnswer = nullptr;
bool g_realSaveDialog = false;

BOOL AnswerFileDialog(OPENFILENAMEW* dialog, bool save)
{
    if (!save)
        return g_openAnswer ? g_openAnswer(dialog, false) : CommonFileDialog(dialog, false);
    if (g_realSaveDialog)
        return CommonFileDialog(dialog, true);
    return (g_saveAnswer ? g_saveAnswer : ChooseRecorded)(dialog, true);
}

// The host's python3 as the start of a Windows command line: through Z:, the drive of the host's
// root; in a prefix that maps none (a user's, tools/user-prefix), through the link "sh" to /bin/sh
// in the Windows folder, as the python shim does.
std::string HostPython3()
{
    if (GetFileAttributesW(L"Z:\\usr\\bin\\python3") != INVALID_FILE_ATTRIBUTES)
        return "Z:\\usr\\bin\\python3";
    wchar_t windows[MAX_PATH] = L"";
    GetWindowsDirectoryW(windows, MAX_PATH);
    return Utf8OfWide(windows) + "\\sh -c \"exec /usr/bin/python3 \\\"$@\\\"\" sh";
}

std::string SourcePath(const char* relative) { return std::string(CAELVEX_SOURCE_DIR) + "/" + relative; }

void CollectTexts(HWND window, std::string& out)
{
    EnumChildWindows(
        window,
        [](HWND child, LPARAM lParam) -> BOOL {
            std::string& texts = *reinterpret_cast<std::string*>(lParam);
            texts += WindowTextUtf8(child) + "\n";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&out));
}

} // namespace

std::vector<RecordedBox> TakeBoxes()
{
    std::vector<RecordedBox> boxes;
    boxes.swap(g_boxes);
    return boxes;
}

void RecordBoxes() { SetMessageBoxSink(RecordBox); }

void ChooseSavePath(const std::string& path)
{
    g_savePath = path;
    g_takeProposed = false;
}

void ChooseProposedSavePath() { g_takeProposed = true; }

std::string LastProposedPath() { return g_proposedPath; }

std::string QueryFolder() { return WorkFolder(); }

std::string WorkDirectory()
{
    if (g_workDirectory.empty()) {
        char current[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, current);
        // One folder per test program: the programs run at the same time under CTest.
        char program[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, program, MAX_PATH);
        std::string name = program;
        name = name.substr(name.find_last_of("\\/") + 1);
        name = name.substr(0, name.find('.'));
        std::string folder = current;
        if (!folder.empty() && folder.back() == '\\') // a drive's root, "S:\\" in a user's prefix
            folder.pop_back();
        g_workDirectory = folder + "\\" + name + "-run";
        CreateDirectoryA(g_workDirectory.c_str(), nullptr);
        // Start from an empty folder: files of an earlier run of the test must not count.
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((g_workDirectory + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string path = g_workDirectory + "\\" + found.cFileName;
                if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileA(path.c_str());
                }
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        SetCurrentDirectoryA(g_workDirectory.c_str());
        // Quarnis's own work folder (under LOCALAPPDATA) one per test program too: two programs
        // sharing it ran each other's query scripts.
        const std::string localData = folder + "\\" + name + "-localdata";
        CreateDirectoryA(localData.c_str(), nullptr);
        _putenv(("LOCALAPPDATA=" + localData).c_str());
    }
    return g_workDirectory;
}

std::string UnixPath(const std::string& fileName)
{
    // Wine's own name of the file on the host (UTF-8), whatever drive leads there (Z:, the host's
    // root; S:, a user's prefix's run folder).
    typedef char*(CDECL * UnixNameFunction)(LPCWSTR dosName);
    const auto unixName = reinterpret_cast<UnixNameFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(WideOfUtf8(WorkDirectory() + "\\" + fileName).c_str()) : nullptr;
    if (!name)
        return std::string();
    const std::string path = name;
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}

HWND MainWindow()
{
    static HWND window = nullptr;
    if (!window) {
        WorkDirectory();
        g_oldOut = std::cout.rdbuf(g_diagnostics.rdbuf());
        g_oldErr = std::cerr.rdbuf(g_diagnostics.rdbuf());
        SetMessageBoxSink(RecordBox);
        SetSystemFileDialog(AnswerFileDialog);
        window = CreateQuarnisMainWindow(GetModuleHandleA(nullptr));
    }
    return window;
}

void UseRealSaveDialog(bool real) { g_realSaveDialog = real; }

void AnswerOpenDialogsWith(SystemFileDialog answer) { g_openAnswer = answer; }

void AnswerSaveDialogsWith(SystemFileDialog answer) { g_saveAnswer = answer; }

bool PythonShimInstalled()
{
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    return GetFileAttributesA((std::string(windows) + "\\python.exe").c_str()) != INVALID_FILE_ATTRIBUTES;
}

void StartStandIn()
{
    if (g_port)
        return;
    WorkDirectory();
    DeleteFileA("standin.port");
    DeleteFileA("standin.stop");
    DeleteFileA("standin.log");
    DeleteFileA("standin.peaks");
    DeleteFileA("standin.credential");
    SetStandInMode("ok");
    // The stand-in takes the credential it checks from its environment (by default Quarnis's
    // built-in one): no process on the machine shows it in its arguments. It ends at the stop file
    // (StopStandIn); its lifetime, longer than CTest lets a test program run, only ends one whose
    // program was killed.
    std::string command = HostPython3() + " " + SourcePath("tools/mpc_standin.py") + " --port-file " +
        UnixPath("standin.port") + " --log " + UnixPath("standin.log") + " --mode-file " + UnixPath("standin.mode") +
        " --stop-file " + UnixPath("standin.stop") + " --peaks " + UnixPath("standin.peaks") +
        " --credential-file " + UnixPath("standin.credential") + " --lifetime 3600";
    // In wide characters: a Unix name holds the prefix's own, "wineprefix-as-Ольга-dpi96" (UTF-8, as
    // Wine names Unix files), which the ANSI command line turned into other letters.
    std::wstring line = WideOfUtf8(command);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Waited for until it listens (it writes its port then); one that cannot start never does, and
    // the hang guard leaves the port 0, which the suites report.
    WaitUntil([] {
        std::string port;
        if (ReadFile("standin.port", port) && !port.empty())
            g_port = std::atoi(port.c_str());
        return g_port != 0;
    });
    // The settings file of quarnis/README.md's example, pointed at the stand-in.
    const std::string base = "http://127.0.0.1:" + std::to_string(g_port);
    std::ofstream("quarnis-test.ini", std::ios::trunc)
        << "[service]\norbit_service = " << base << "\nobservation_service = " << base
        << "\nephemeris_service = " << base << "/cgi-bin/mpeph2.cgi\n";
    _putenv(("QUARNIS_INI=" + WorkDirectory() + "\\quarnis-test.ini").c_str());
    _putenv("NO_PROXY=127.0.0.1,localhost");
    _putenv("no_proxy=127.0.0.1,localhost");
}

void StopStandIn()
{
    if (!g_port)
        return;
    std::ofstream("standin.stop") << "stop\n";
    // The next suite starts a new one, whose files have the same names: this one is waited for
    // until it has stopped (it removes its port file last).
    if (!WaitUntil([] { return GetFileAttributesA("standin.port") == INVALID_FILE_ATTRIBUTES; }))
        std::fprintf(stderr, "The stand-in service did not stop at its stop file.\n");
    g_port = 0;
}

int StandInPort() { return g_port; }

std::vector<long> TakeScriptPeaks(std::size_t expected)
{
    std::vector<long> peaks;
    WaitUntil([&peaks, expected] {
        peaks.clear();
        std::ifstream file("standin.peaks");
        std::string line;
        while (std::getline(file, line))
            if (!line.empty() && line.back() == '}')
                peaks.push_back(std::atol(LogField(line, "peak_kb").c_str()));
        return peaks.size() >= expected;
    });
    std::ofstream("standin.peaks", std::ios::trunc);
    return peaks;
}

void ForgetEarlierScripts()
{
    // A script that Quarnis ended (Cancel, the deadline) is ended under Wine a moment after the
    // query: wait until every script that asked the stand-in has ended and been counted.
    if (!WaitUntil([] {
            std::string running;
            return ReadFile("standin.peaks.running", running) && std::atoi(running.c_str()) == 0;
        }))
        std::fprintf(stderr, "A query script that asked the stand-in never ended.\n");
    std::ofstream("standin.peaks", std::ios::trunc);
}

void SetStandInMode(const std::string& mode) { std::ofstream("standin.mode", std::ios::trunc) << mode << "\n"; }

void SetStandInCredential(const std::string& user, const std::string& password)
{
    if (user.empty() && password.empty())
        DeleteFileA("standin.credential");
    else
        std::ofstream("standin.credential", std::ios::binary | std::ios::trunc) << user << "\n" << password << "\n";
}

std::vector<std::string> TakeStandInLog()
{
    std::vector<std::string> lines;
    std::ifstream log("standin.log");
    std::string line;
    while (std::getline(log, line))
        lines.push_back(line);
    log.close();
    std::ofstream("standin.log", std::ios::trunc);
    return lines;
}

namespace {

BOOL CALLBACK FindOwnRunningWindow(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char title[32] = {};
    if (process != GetCurrentProcessId() || !GetWindowTextA(window, title, sizeof title) ||
        std::string(title) != "Query running")
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

} // namespace

HWND OwnRunningWindow()
{
    HWND found = nullptr;
    EnumWindows(FindOwnRunningWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool ClickButton(HWND dialog, const char* caption)
{
    HWND button = FindWindowExA(dialog, nullptr, "Button", caption);
    if (!button)
        return false;
    SendMessageA(button, BM_CLICK, 0, 0);
    return true;
}

std::string ItemText(HWND dialog, int id) { return DialogItemText(dialog, id); }

bool ReadFile(const std::string& name, std::string& bytes) { return ReadWholeFile(name, bytes); }

std::vector<std::string> FilesLeft(const std::string& folder) { return FilesIn(folder); }

std::string EverythingLeft()
{
    std::string all;
    for (const std::string& folder : {QueryFolder(), WorkDirectory()})
        for (const std::string& name : FilesLeft(folder)) {
            std::string bytes;
            if (ReadFile(folder + "\\" + name, bytes))
                all += name + "\n" + bytes + "\n";
        }
    for (HWND dialog :
         {QuarnisWindows().hRequirements, QuarnisWindows().hRADec, QuarnisWindows().hOrbEle,
          QuarnisWindows().hCometTextEditor, QuarnisWindows().hEphEditor, QuarnisWindows().hSelectComet,
          QuarnisWindows().hCometNameEditor, QuarnisWindows().hTextEditor, QuarnisWindows().hObsEditor,
          QuarnisWindows().hSelectAsteroid, QuarnisWindows().hNameEditor, QuarnisWindows().hAbout})
        CollectTexts(dialog, all);
    for (const RecordedBox& box : g_allBoxes)
        all += box.caption + "\n" + box.text + "\n";
    return all + Diagnostics();
}

std::string LogField(const std::string& line, const std::string& field)
{
    const std::string key = "\"" + field + "\": ";
    const std::size_t start = line.find(key);
    if (start == std::string::npos)
        return std::string();
    std::size_t end = start + key.size();
    int depth = 0;
    bool quoted = false;
    for (; end < line.size(); ++end) {
        const char c = line[end];
        if (quoted) {
            if (c == '\\')
                ++end;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == ',' && depth == 0) {
            break;
        }
    }
    return line.substr(start + key.size(), end - start - key.size());
}

std::string Diagnostics()
{
    std::cout.flush();
    return g_diagnostics.str();
}

} // namespace quarnis_test
