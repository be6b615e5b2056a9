// Shared frame of Quarnis's Windows-side tests.
#include "quarnis_support.h"

#include "QuarnisGlobals.h"
#include "QuarnisHost.h"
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

bool ChooseRecorded(HWND, char* path)
{
    if (g_savePath.empty())
        return false;
    lstrcpynA(path, g_savePath.c_str(), MAX_PATH);
    return true;
}

std::string SourcePath(const char* relative) { return std::string(CAELVEX_SOURCE_DIR) + "/" + relative; }

void CollectTexts(HWND window, std::string& out)
{
    EnumChildWindows(
        window,
        [](HWND child, LPARAM lParam) -> BOOL {
            std::string& texts = *reinterpret_cast<std::string*>(lParam);
            const int length = GetWindowTextLengthA(child);
            std::string text(static_cast<std::size_t>(length) + 1, '\0');
            GetWindowTextA(child, &text[0], length + 1);
            texts += text + "\n";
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

void ChooseSavePath(const std::string& path) { g_savePath = path; }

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
        g_workDirectory = std::string(current) + "\\" + name + "-run";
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
    }
    return g_workDirectory;
}

std::string UnixPath(const std::string& fileName)
{
    std::string path = WorkDirectory() + "\\" + fileName;
    // Wine maps the Unix root to drive Z:.
    if (path.size() > 2 && (path[0] == 'Z' || path[0] == 'z') && path[1] == ':')
        path = path.substr(2);
    for (char& c : path)
        if (c == '\\')
            c = '/';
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
        SetSaveFileChooser(ChooseRecorded);
        window = CreateQuarnisMainWindow(GetModuleHandleA(nullptr));
    }
    return window;
}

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
    SetStandInMode("ok");
    std::string command = "Z:\\usr\\bin\\python3 " + SourcePath("tools/mpc_standin.py") + " --port-file " +
        UnixPath("standin.port") + " --log " + UnixPath("standin.log") + " --mode-file " + UnixPath("standin.mode") +
        " --stop-file " + UnixPath("standin.stop") + " --lifetime 600";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    for (int wait = 0; wait < 300 && !g_port; ++wait) {
        std::string port;
        if (ReadFile("standin.port", port) && !port.empty())
            g_port = std::atoi(port.c_str());
        else
            Sleep(100);
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(g_port);
    _putenv(("QUARNIS_ORBIT_SERVICE=" + base).c_str());
    _putenv(("QUARNIS_OBSERVATION_SERVICE=" + base).c_str());
    _putenv(("QUARNIS_EPHEMERIS_SERVICE=" + base + "/cgi-bin/mpeph2.cgi").c_str());
    _putenv("NO_PROXY=127.0.0.1,localhost");
    _putenv("no_proxy=127.0.0.1,localhost");
}

void StopStandIn()
{
    std::ofstream("standin.stop") << "stop\n";
}

int StandInPort() { return g_port; }

void SetStandInMode(const std::string& mode) { std::ofstream("standin.mode", std::ios::trunc) << mode << "\n"; }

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

std::vector<std::string> FilesLeft() { return FilesIn("."); }

std::string EverythingLeft()
{
    std::string all;
    for (const std::string& name : FilesLeft()) {
        std::string bytes;
        if (ReadFile(name, bytes))
            all += name + "\n" + bytes + "\n";
    }
    for (HWND dialog : {g_hRequirements, g_hRADec, g_hOrbEle, g_hCometTextEditor, g_hEphEditor, g_hSelectComet,
                        g_hCometNameEditor, g_hTextEditor, g_hObsEditor, g_hSelectAsteroid, g_hNameEditor, g_hAbout})
        CollectTexts(dialog, all);
    for (const RecordedBox& box : g_allBoxes)
        all += box.caption + "\n" + box.text + "\n";
    return all + Diagnostics();
}

std::string Diagnostics()
{
    std::cout.flush();
    return g_diagnostics.str();
}

} // namespace quarnis_test
