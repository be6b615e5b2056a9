// How Quarnis finds, starts and ends its interpreter, and what a failed query tells, as real
// windows under Wine with the real scripts, Python and the stand-in service: no spelling of a
// forbidden folder lets a planted python.exe in, no batch file runs, a service that drips its
// answer is given up at the deadline, a cut connection is told as such, the heading names the
// object the answer is for, and the smaller points (no console window, saves in Documents, the
// settings file named in the help, a bounded script echo, the password gone from the environment).
#include "quarnis_support.h"

#include "QuarnisWindows.h"
#include "PythonSearch.h"
#include "Saving.h"
#include "ScriptRunner.h"
#include "PythonCommand.h"
#include "Settings.h"
#include "Surroundings.h"
#include "WorkFolder.h"
#include "ErrorStreamPipe.h"
#include "AnswerFile.h"
#include "QueryScripts.h"
#include "event_waits.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace quarnis_test;

namespace {

CalendarDate FixedToday()
{
    return {2025, 1, 5};
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string EnvironmentValue(const char* name)
{
    char value[32767];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length < sizeof value ? std::string(value, length) : std::string();
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string WindowsPath(const char* unixPath)
{
    std::string path = std::string("Z:") + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// True while a process started from the program file `path` runs.
bool ProcessOfImageRuns(const std::string& path)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    bool runs = false;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && !runs; more = Process32Next(snapshot, &entry)) {
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        char image[MAX_PATH] = {};
        DWORD length = MAX_PATH;
        runs = QueryFullProcessImageNameA(process, 0, image, &length) && Lower(image) == Lower(path) &&
               WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
        CloseHandle(process);
    }
    CloseHandle(snapshot);
    return runs;
}

// The python.exe that Wine's PATH leads to (the shim in the Windows folder).
std::string RealPython()
{
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    return std::string(windows) + "\\python.exe";
}

// Restores an environment variable when the test ends, whatever it set meanwhile.
class VariableKept {
public:
    explicit VariableKept(const char* name) : name_(name), value_(EnvironmentValue(name)) {}
    ~VariableKept() { _putenv((name_ + "=" + value_).c_str()); }
    VariableKept(const VariableKept&) = delete;
    VariableKept& operator=(const VariableKept&) = delete;

private:
    std::string name_;
    std::string value_;
};

class QuarnisProcess : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MainWindow();
        StartStandIn();
        SetTodayProvider(FixedToday);
    }
    static void TearDownTestSuite()
    {
        SetQueryDeadline(0);
        SetTodayProvider(nullptr);
        StopStandIn();
    }
    void SetUp() override
    {
        ASSERT_NE(MainWindow(), nullptr);
        ASSERT_TRUE(PythonShimInstalled()) << "run: WINEPREFIX=<prefix> bash tools/install-python-shim.sh";
        ASSERT_NE(StandInPort(), 0) << "the stand-in service did not start";
        SetStandInMode("ok");
        TakeBoxes();
        TakeStandInLog();
        ChooseSavePath("");
    }
    void TearDown() override
    {
        SetQueryDeadline(0);
        for (HWND dialog :
             {QuarnisWindows().hTextEditor, QuarnisWindows().hCometTextEditor, QuarnisWindows().hObsEditor,
              QuarnisWindows().hEphEditor, QuarnisWindows().hSelectAsteroid, QuarnisWindows().hSelectComet,
              QuarnisWindows().hNameEditor, QuarnisWindows().hCometNameEditor, QuarnisWindows().hRequirements})
            ShowWindow(dialog, SW_HIDE);
    }

    // Opens a selection dialog from the menu, shows `object` in its list and clicks a Get button.
    static void Get(bool comet, const char* object, const char* button)
    {
        SendMessageA(MainWindow(), WM_COMMAND, comet ? IDM_SELECT_COMET : IDM_SELECT_MINOR_PLANET, 0);
        HWND dialog = comet ? QuarnisWindows().hSelectComet : QuarnisWindows().hSelectAsteroid;
        SetDlgItemTextA(dialog, comet ? IDC_COMET_COMBO : IDC_ASTEROID_COMBO, object);
        ASSERT_TRUE(ClickButton(dialog, button));
    }

    // A folder of the test with a planted python.exe in it.
    static std::string PlantedFolder(const std::string& name)
    {
        const std::string folder = WorkDirectory() + "\\" + name;
        CreateDirectoryA(folder.c_str(), nullptr);
        CopyFileA(WindowsPath(PLANTED_PYTHON).c_str(), (folder + "\\python.exe").c_str(), FALSE);
        DeleteFileA((folder + "\\planted-ran.txt").c_str()); // what an earlier run of the test left
        return folder;
    }
};

TEST_F(QuarnisProcess, NoSpellingOfAForbiddenFolderLetsAPlantedPythonIn)
{
    // The current folder, with a long name (so that it has a short 8.3 name too), holds a
    // planted python.exe; so does the folder a file dialog returned.
    const std::string current = PlantedFolder("current folder with a long name");
    const std::string dialog = PlantedFolder("folder of a save dialog");
    ChooseSavePath(dialog + "\\saved.dat");
    ASSERT_TRUE(ChooseSaveFile(MainWindow(), "x.dat"));
    ChooseSavePath("");
    const std::string before = WorkDirectory();
    ASSERT_TRUE(SetCurrentDirectoryA(current.c_str()));
    char shortName[MAX_PATH] = {};
    const DWORD shortLength = GetShortPathNameA(current.c_str(), shortName, MAX_PATH);
    const std::string leaf = current.substr(current.find_last_of('\\') + 1);
    const std::string parent = current.substr(0, current.find_last_of('\\'));
    std::string doubled = current;
    doubled.insert(doubled.find_last_of('\\'), "\\");
    std::string slashes = current;
    std::replace(slashes.begin(), slashes.end(), '\\', '/');
    std::string upper = current;
    CharUpperA(&upper[0]);

    struct Case {
        const char* name;
        std::string entry;
    } cases[] = {
        {"the folder itself", current},
        {"trailing separators", current + "\\\\"},
        {"\".\" after it", current + "\\."},
        {"\"..\" back into it", current + "\\..\\" + leaf},
        {"a doubled separator", doubled},
        {"slashes", slashes},
        {"upper case", upper},
        {"a trailing dot", current + "."},
        {"the short name", shortLength > 0 && shortLength < MAX_PATH ? std::string(shortName) : current},
        {"relative \".\"", "."},
        {"relative \"..\\x\"", "..\\" + leaf},
        {"quoted", "\"" + current + "\\.\""},
        {"the dialog's folder with \".\"", dialog + "\\."},
        {"the dialog's folder by \"..\"", current + "\\..\\folder of a save dialog"},
    };
    const std::string expected = Lower(RealPython());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(Lower(PythonOnPath(c.entry + ";" + RealPython().substr(0, RealPython().size() - 11))), expected);
    }
    EXPECT_TRUE(shortLength > 0 && shortLength < MAX_PATH && Lower(shortName) != Lower(current))
        << "no short name to try";
    // A folder that is none of those is searched: the planted python there is found.
    const std::string other = PlantedFolder("other");
    EXPECT_EQ(Lower(PythonOnPath(other + "\\.;C:\\windows")), Lower(other + "\\python.exe"));

    // A whole query with every spelling on the PATH before the real Python: the planted ones stay still.
    VariableKept path("PATH");
    std::string hostile;
    for (const Case& c : cases)
        hostile += c.entry + ";";
    _putenv(("PATH=" + hostile + EnvironmentValue("PATH")).c_str());
    Get(false, "1 Ceres", "Get Orbital Elements");
    SetCurrentDirectoryA(before.c_str());
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
              std::string::npos);
    for (const std::string& folder : {current, dialog})
        EXPECT_FALSE(Exists(folder + "\\planted-ran.txt")) << "a planted python ran in " << folder;
}

// The Unix name of a Windows path (Wine's), or "".
std::string UnixName(const std::string& path)
{
    using UnixNameFunction = char*(CDECL*)(LPCWSTR);
    const auto unixName = reinterpret_cast<UnixNameFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    WCHAR wide[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
    char* name = unixName ? unixName(wide) : nullptr;
    if (!name)
        return std::string();
    const std::string result = name;
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// Runs a Unix command through Wine and waits for it; false when it could not be started.
bool RunUnix(const std::string& command)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string line = command;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// Makes `link` a symbolic link to the folder `target` (on Windows a link or a junction), as a Unix
// link under Wine.
void MakeLink(const std::string& target, const std::string& link)
{
    // Made again at every run: a link kept from a run in another Wine prefix (the test folder is
    // shared by the prefixes of every screen scale) would name that prefix's drive C.
    ASSERT_TRUE(RunUnix("Z:\\bin\\ln -sfn " + UnixName(target) + " " + UnixName(link)));
    // Wine may signal a Unix program's process before it has run, and an old link answers for
    // the file every prefix has: wait until this run's own mark shows through the link.
    const std::string mark = "link-mark-" + std::to_string(GetCurrentProcessId()) + ".txt";
    CloseHandle(CreateFileA((target + "\\" + mark).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    EXPECT_TRUE(WaitUntil([&] { return Exists(link + "\\" + mark); })) << "the link never led to its folder";
    DeleteFileA((target + "\\" + mark).c_str());
}

// A drive letter that names a folder while the test runs: a link in the Wine prefix's dosdevices
// folder, as `ln -s` makes one (on Windows a subst drive would be one), removed at the end. Empty
// letter when there is no free one or not under Wine.
class MappedDrive {
public:
    explicit MappedDrive(const std::string& folder)
    {
        const std::string driveC = UnixName("C:\\");
        const std::size_t devices = driveC.rfind("/dosdevices/");
        const DWORD used = GetLogicalDrives();
        for (char letter = 'Y'; letter >= 'M' && devices != std::string::npos && letter_ == 0; --letter)
            if (!(used & (1u << (letter - 'A'))))
                letter_ = letter;
        if (letter_ == 0)
            return;
        link_ = driveC.substr(0, devices) + "/dosdevices/" + static_cast<char>(std::tolower(letter_)) + ":";
        RunUnix("Z:\\bin\\ln -sfn " + UnixName(folder) + " " + link_);
        // Wine may signal a Unix program's process before it has run: wait for the drive.
        WaitUntil([this] { return Exists(Root()); });
    }
    ~MappedDrive() { Remove(); }
    void Remove()
    {
        if (!link_.empty())
            RunUnix("Z:\\bin\\rm -f " + link_);
        link_.clear();
    }
    MappedDrive(const MappedDrive&) = delete;
    MappedDrive& operator=(const MappedDrive&) = delete;
    // "Q:\" for drive Q:.
    std::string Root() const { return letter_ ? std::string(1, letter_) + ":\\" : std::string(); }

private:
    char letter_ = 0;
    std::string link_;
};

TEST_F(QuarnisProcess, NoOtherNameOfTheCurrentFolderLetsAPlantedPythonIn)
{
    // A current folder on drive C: with a planted python.exe, and other names of it: the same
    // folder through drive Z: (Wine's drive of the Unix root; on Windows a subst drive or a share),
    // a symbolic link to it (on Windows a link or a junction) and a drive letter that names it.
    const std::string planted = "C:\\quarnis-planted";
    CreateDirectoryA(planted.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(WindowsPath(PLANTED_PYTHON).c_str(), (planted + "\\python.exe").c_str(), FALSE));
    DeleteFileA((planted + "\\planted-ran.txt").c_str());
    const std::string unixFolder = UnixName(planted);
    ASSERT_FALSE(unixFolder.empty()) << "not under Wine";
    const std::string throughZ = WindowsPath(unixFolder.c_str());
    const std::string link = WorkDirectory() + "\\planted-link";
    MakeLink(planted, link);
    ASSERT_NE(GetFileAttributesA((link + "\\python.exe").c_str()), INVALID_FILE_ATTRIBUTES) << "no link made";
    ASSERT_NE(GetFileAttributesA((throughZ + "\\python.exe").c_str()), INVALID_FILE_ATTRIBUTES) << throughZ;

    MappedDrive drive(planted);
    ASSERT_FALSE(drive.Root().empty()) << "no drive letter free";
    ASSERT_NE(GetFileAttributesA((drive.Root() + "python.exe").c_str()), INVALID_FILE_ATTRIBUTES) << "no drive made";

    const std::string before = WorkDirectory();
    ASSERT_TRUE(SetCurrentDirectoryA(planted.c_str()));
    const std::string windows = RealPython().substr(0, RealPython().size() - 11);
    for (const std::string& alias : {throughZ, link, link + "\\.", planted, drive.Root()}) {
        SCOPED_TRACE(alias);
        EXPECT_EQ(Lower(PythonOnPath(alias + ";" + windows)), Lower(RealPython()));
    }
    // A whole query with both names on the PATH before the real Python: the planted one stays still.
    VariableKept path("PATH");
    _putenv(("PATH=" + throughZ + ";" + link + ";" + drive.Root() + ";" + EnvironmentValue("PATH")).c_str());
    Get(false, "1 Ceres", "Get Orbital Elements");
    SetCurrentDirectoryA(before.c_str());
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
              std::string::npos);
    EXPECT_FALSE(Exists(planted + "\\planted-ran.txt")) << "the planted python ran";
    // A folder that is none of them is searched: the planted python of another folder is found.
    const std::string other = PlantedFolder("other");
    EXPECT_EQ(Lower(PythonOnPath(other + ";" + windows)), Lower(other + "\\python.exe"));
}

TEST_F(QuarnisProcess, ABatchFileIsNeverRunWhateverTheSettingSays)
{
    const std::string folder = WorkDirectory() + "\\batch";
    CreateDirectoryA(folder.c_str(), nullptr);
    DeleteFileA((folder + "\\batch-ran.txt").c_str());
    for (const char* name : {"\\python.bat", "\\python.cmd", "\\python.exe.bat"})
        std::ofstream(folder + name, std::ios::binary) << "@echo off\r\necho ran> \"%~dp0batch-ran.txt\"\r\n";
    VariableKept python("QUARNIS_PYTHON");
    for (const char* name : {"\\python.bat", "\\python.cmd", "\\PYTHON.CMD", "\\python.bat.", "\\python.bat ",
                             "\\python.exe.bat", "\\python"}) {
        SCOPED_TRACE(name);
        _putenv(("QUARNIS_PYTHON=" + folder + name).c_str());
        Get(false, "1 Ceres", "Get Orbital Elements");
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("names no program"), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(TakeStandInLog().empty());
    }
    EXPECT_FALSE(Exists(folder + "\\batch-ran.txt"));
}

// A query that no deadline ends (a fault) would hold the test for ever: a thread beside it clicks
// the running window's Cancel once the hang guard has passed, and the query's message then says
// it was cancelled.
DWORD WINAPI CancelAHungQuery(void* stop)
{
    if (WaitForSingleObject(static_cast<HANDLE>(stop), kHangGuardMilliseconds) == WAIT_TIMEOUT)
        if (HWND running = OwnRunningWindow()) {
            DWORD_PTR result = 0;
            SendMessageTimeoutA(GetDlgItem(running, IDCANCEL), BM_CLICK, 0, 0, SMTO_NORMAL, kHangGuardMilliseconds,
                                &result);
        }
    return 0;
}

struct HungQueryGuard {
    HANDLE stop;
    HANDLE thread;
};

// Started before a query whose end the test waits for; finished once the query has ended.
HungQueryGuard StartCancellingAHungQuery()
{
    HungQueryGuard guard = {CreateEventA(nullptr, TRUE, FALSE, nullptr), nullptr};
    guard.thread = CreateThread(nullptr, 0, CancelAHungQuery, guard.stop, 0, nullptr);
    return guard;
}

void FinishCancellingAHungQuery(const HungQueryGuard& guard)
{
    SetEvent(guard.stop);
    if (guard.thread) {
        WaitForSingleObject(guard.thread, INFINITE);
        CloseHandle(guard.thread);
    }
    CloseHandle(guard.stop);
}

TEST_F(QuarnisProcess, AServiceThatDripsItsAnswerIsGivenUpAtTheDeadline)
{
    // The ephemeris script loads astropy (some 50 MB) before it asks: an ordinary ephemeris query
    // first (with a deadline it never meets), so that its files are read once and its script
    // usually reaches the service within the eight seconds below. The scripts an earlier test
    // ended are let end first.
    ForgetEarlierScripts();
    SetQueryDeadline(kHangGuardMilliseconds);
    Get(true, "1P Halley", "Get Ephemeris");
    ASSERT_TRUE(TakeBoxes().empty());
    ASSERT_FALSE(TakeStandInLog().empty());
    ShowWindow(QuarnisWindows().hEphEditor, SW_HIDE);
    // The deadline shortened from the minute to eight seconds, which include Python's start and
    // imports: on a busy machine the script may reach them before it has asked. What holds at any
    // speed is checked: the query ends at the deadline, with its message, nothing is shown, and the
    // service saw at most the one request, on the query's path. (With no deadline the dripping
    // answer held the query for ever: the hang guard cancels it, and its message is not the
    // deadline's.)
    SetQueryDeadline(8000);
    SetStandInMode("drip 0.5");
    struct Case {
        bool comet;
        const char* object;
        const char* button;
        const char* query;
        const char* path;
    } cases[] = {
        {false, "1 Ceres", "Get Orbital Elements", "The query for the orbital elements of 1 Ceres failed", "/web_service/search_orbits"},
        {false, "433 Eros", "Get Observations", "The query for the observations of 433 Eros failed", "/api/get-obs"},
        {true, "1P Halley", "Get Ephemeris", "The query for the ephemeris of 1P Halley failed", "/cgi-bin/mpeph2.cgi"},
    };
    std::vector<std::string> earlierPaths; // of the cases before, as the log quotes them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const HungQueryGuard guard = StartCancellingAHungQuery();
        Get(c.comet, c.object, c.button);
        FinishCancellingAHungQuery(guard);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.rfind(c.query, 0), 0u) << boxes[0].text;
        // The message words the deadline the runner had, not the default minute.
        EXPECT_NE(boxes[0].text.find("the service did not answer within 8 seconds."), std::string::npos) << boxes[0].text;
        // A request that reached the service (which was still sending when the query ended) came
        // once, on the query's path. (One sent just before the deadline may be logged after its
        // query ended, in a later case's log: each case counts the requests of its own path.)
        std::size_t asked = 0;
        for (const std::string& line : TakeStandInLog()) {
            const std::string path = LogField(line, "path");
            if (path == std::string("\"") + c.path + "\"")
                ++asked;
            else
                EXPECT_NE(std::find(earlierPaths.begin(), earlierPaths.end(), path), earlierPaths.end()) << line;
        }
        earlierPaths.push_back(std::string("\"") + c.path + "\"");
        EXPECT_LE(asked, 1u);
        if (asked == 0)
            std::printf("note: %s: the deadline came before the script had asked\n", c.button);
        for (HWND result : {QuarnisWindows().hTextEditor, QuarnisWindows().hCometTextEditor,
                            QuarnisWindows().hObsEditor, QuarnisWindows().hEphEditor})
            EXPECT_FALSE(IsWindowVisible(result));
    }
}

TEST_F(QuarnisProcess, HostileAnswersAreRefusedAtTheirLimitAndTheInterpreterStaysSmall)
{
    // The bound: what the interpreter of an ordinary query takes (its packages loaded), plus
    // the largest answer it may hold (16 MB) and 8 MB for its reading buffers. An answer of 40 MB
    // read whole, or 1000 MB unpacked, passes it.
    ForgetEarlierScripts();
    Get(false, "1 Ceres", "Get Orbital Elements");
    ASSERT_TRUE(TakeBoxes().empty());
    const std::vector<long> ordinary = TakeScriptPeaks();
    ASSERT_EQ(ordinary.size(), 1u) << "the stand-in saw no script";
    const long bound = ordinary[0] + static_cast<long>(kLargestAnswerBytes / 1024) + 8 * 1024;
    std::printf("figure: ordinary answer: peak %ld kB\n", ordinary[0]);

    struct Case {
        const char* mode;
        const char* told;
    } cases[] = {
        {"padded 300", "announced an answer larger than 16 MB"},   // declared length over the limit
        {"unannounced 40", "sent more than 16 MB"},                // no length, a long body
        {"gzip 1000", "unpacks to more than 16 MB"},               // about 1 MB packed, 1000 MB unpacked
        {"redirect", "a redirect to another address"},              // never followed, credential kept
        {"redirect-self", "a redirect to the query's own address"}, // not "another address"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetStandInMode(c.mode);
        Get(false, "1 Ceres", "Get Orbital Elements");
        const std::vector<RecordedBox> boxes = TakeBoxes();
        const std::vector<long> peaks = TakeScriptPeaks();
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(peaks.size(), 1u);
        std::printf("figure: %s: peak %ld kB, message: %s\n", c.mode, peaks[0],
                    boxes[0].text.substr(0, boxes[0].text.find("\r\n")).c_str());
        EXPECT_EQ(boxes[0].text.rfind("The query for the orbital elements of 1 Ceres failed", 0), 0u) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(c.told), std::string::npos) << boxes[0].text;
        EXPECT_LE(peaks[0], bound);
        EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hTextEditor));
        for (const std::string& name : FilesLeft())
            ADD_FAILURE() << "left behind: " << name;
    }
}

// What a second thread saw and did while a query ran on the window's thread.
struct RunningProbe {
    bool sawWindow = false;
    std::string text;
    int asked = 0;
    int answered = 0;
    bool clicked = false;
};

// Waits for the window of the running query, then until its script has asked the silent service
// (its request is in the stand-in's log); the window, or null when none came.
HWND RunningQueryThatHasAsked()
{
    HWND running = nullptr;
    if (!WaitUntil([&running] { return (running = OwnRunningWindow()) != nullptr; }))
        return nullptr;
    WaitUntil([] {
        WIN32_FILE_ATTRIBUTE_DATA log = {};
        return GetFileAttributesExA("standin.log", GetFileExInfoStandard, &log) && log.nFileSizeLow > 0;
    });
    return running;
}

// Waits for the running query's window, asks the main window to answer a few times
// (SendMessageTimeout: a window whose thread waits for the script never answers, and the hang
// guard ends the wait), asks for a second query, then clicks Cancel.
DWORD WINAPI ProbeRunningQuery(void* parameter)
{
    auto* probe = static_cast<RunningProbe*>(parameter);
    HWND running = RunningQueryThatHasAsked();
    if (!running)
        return 0;
    probe->sawWindow = true;
    char text[512] = {};
    GetDlgItemTextA(running, IDC_QUERY_RUNNING_TEXT, text, sizeof text);
    probe->text = text;
    for (int k = 0; k < 5; ++k) {
        DWORD_PTR result = 0;
        ++probe->asked;
        if (!SendMessageTimeoutA(MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, kHangGuardMilliseconds, &result))
            break;
        ++probe->answered;
        Sleep(100);
    }
    DWORD_PTR result = 0;
    SendMessageTimeoutA(QuarnisWindows().hSelectAsteroid, WM_COMMAND, IDC_GET_OBSERVATIONS, 0, SMTO_NORMAL,
                        kHangGuardMilliseconds, &result);
    // Cancel clicked as the suite clicks buttons (a real mouse may find another window on top).
    probe->clicked = true;
    SendMessageTimeoutA(GetDlgItem(running, IDCANCEL), BM_CLICK, 0, 0, SMTO_NORMAL, kHangGuardMilliseconds, &result);
    return 0;
}

TEST_F(QuarnisProcess, TheWindowAnswersWhileAQueryRunsAndCancelEndsIt)
{
    // The silent service holds the query: only Cancel or the deadline can end it, and the
    // deadline lies beyond every wait of the test (then the message says so).
    SetStandInMode("silent");
    SetQueryDeadline(2 * kHangGuardMilliseconds);
    ForgetEarlierScripts();
    RunningProbe probe;
    HANDLE thread = CreateThread(nullptr, 0, ProbeRunningQuery, &probe, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    Get(false, "1 Ceres", "Get Orbital Elements");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    SetStandInMode("ok");

    ASSERT_TRUE(probe.sawWindow) << "no window showed the running query";
    EXPECT_NE(probe.text.find("Asking the Minor Planet Center's orbit search for the orbital elements of 1 Ceres."),
              std::string::npos) << probe.text;
    EXPECT_NE(probe.text.find("Running for "), std::string::npos) << probe.text;
    EXPECT_EQ(probe.answered, probe.asked) << "the main window did not answer while the query ran";
    ASSERT_TRUE(probe.clicked);

    // The second query was refused while the first ran; the first says it was cancelled (Cancel
    // ended it, not the deadline).
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.rfind("A query is running:\r\nAsking the Minor Planet Center's orbit search", 0), 0u)
        << boxes[0].text;
    EXPECT_EQ(boxes[1].text.rfind("The query for the orbital elements of 1 Ceres was cancelled: Quarnis ended its "
                                  "script.", 0),
              0u)
        << boxes[1].text;
    EXPECT_EQ(TakeStandInLog().size(), 1u);
    // The interpreter itself ended (the stand-in saw it go), the window went, nothing is shown.
    EXPECT_EQ(TakeScriptPeaks(1).size(), 1u) << "the script's interpreter still runs";
    EXPECT_FALSE(QueryRunning());
    EXPECT_EQ(OwnRunningWindow(), nullptr);
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hTextEditor));
    for (const std::string& name : FilesLeft())
        ADD_FAILURE() << "left behind: " << name;

    // The next query runs as usual.
    Get(false, "1 Ceres", "Get Orbital Elements");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
              std::string::npos);
}

namespace {

// What a second thread saw of a Cancel sent to the running query's window behind a Save As dialog
// that opened while the query ran.
struct CancelBehindDialog {
    FileDialogProbe probe;
    bool sawRunning = false;
    std::string textAfter; // the running window's text once the dialog had closed
};

// Waits for the running query (its script has asked the silent service), posts Save As to the
// ephemeris window as a click on it does, and while its real dialog is up sends the running
// window's Cancel as its button tells it and as a click on the button; once the dialog has closed,
// reads the window's text and clicks Cancel.
DWORD WINAPI SendCancelBehindSaveAs(void* parameter)
{
    auto* seen = static_cast<CancelBehindDialog*>(parameter);
    HWND running = RunningQueryThatHasAsked();
    if (!running)
        return 0;
    seen->sawRunning = true;
    HWND cancel = GetDlgItem(running, IDCANCEL);
    seen->probe.mainWindow = MainWindow();
    seen->probe.sent = {
        {running, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel)},
        {cancel, BM_CLICK, 0, 0},
    };
    HANDLE prober = StartProbingFileDialog("Save As", seen->probe);
    PostMessageA(QuarnisWindows().hEphEditor, WM_COMMAND, MAKEWPARAM(IDC_EPHEMERIS_SAVE, BN_CLICKED), 0);
    FinishTyping(prober); // the dialog has closed
    char text[512] = {};
    GetDlgItemTextA(running, IDC_QUERY_RUNNING_TEXT, text, sizeof text);
    seen->textAfter = text;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(cancel, BM_CLICK, 0, 0, SMTO_NORMAL, kHangGuardMilliseconds, &result);
    return 0;
}

} // namespace

// The running query's window takes no command while a file dialog is up, as no other window does:
// a Cancel sent to it behind a Save As dialog cancelled the query behind the dialog. Once the
// dialog has closed, its Cancel ends the query.
TEST_F(QuarnisProcess, TheRunningQuerysCancelIsRefusedBehindAFileDialog)
{
    // The ephemeris list that the Save As saves (a window with no list of its own opens no dialog).
    Get(true, "1P", "Get Ephemeris");
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hEphEditor));
    TakeBoxes();
    // Only a Cancel ends the query held by the silent service: the deadline lies beyond every wait.
    SetStandInMode("silent");
    SetQueryDeadline(2 * kHangGuardMilliseconds);
    ForgetEarlierScripts();
    UseRealSaveDialog(true);
    CancelBehindDialog seen;
    HANDLE thread = CreateThread(nullptr, 0, SendCancelBehindSaveAs, &seen, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    Get(false, "1 Ceres", "Get Orbital Elements");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    UseRealSaveDialog(false);
    SetStandInMode("ok");

    ASSERT_TRUE(seen.sawRunning) << "no window showed the running query";
    ASSERT_TRUE(seen.probe.sawDialog) << "no Save As dialog opened while the query ran";
    EXPECT_TRUE(seen.probe.enabledWindows.empty()) << seen.probe.enabledWindows.front();
    EXPECT_NE(seen.textAfter.find("Asking the Minor Planet Center's orbit search for the orbital elements of 1 Ceres."),
              std::string::npos) << seen.textAfter;
    EXPECT_EQ(seen.textAfter.find("Cancelling"), std::string::npos) << "the query was cancelled behind the dialog";
    // The Cancel clicked after the dialog ended it.
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("The query for the orbital elements of 1 Ceres was cancelled", 0), 0u) << boxes[0].text;
    EXPECT_FALSE(QueryRunning());
    EXPECT_EQ(OwnRunningWindow(), nullptr);
}

TEST_F(QuarnisProcess, AScriptThatNeverEndsIsEndedAtTheDeadlineWithoutAConsoleWindow)
{
    const std::string folder = WorkDirectory() + "\\probe";
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* name : {"\\probe-report.txt", "\\probe-hang"})
        DeleteFileA((folder + name).c_str());
    const std::string probe = folder + "\\python.exe";
    ASSERT_TRUE(CopyFileA(WindowsPath(PROBE_PYTHON).c_str(), probe.c_str(), FALSE));
    VariableKept python("QUARNIS_PYTHON");
    _putenv(("QUARNIS_PYTHON=" + probe).c_str());

    // A run that ends: it had no console window, neither one of its own nor the test program's
    // (on Windows; under Wine neither shows, whatever the flags).
    Get(false, "1 Ceres", "Get Orbital Elements");
    std::string report;
    ASSERT_TRUE(ReadFile(folder + "\\probe-report.txt", report));
    EXPECT_EQ(report.substr(0, 19), "console=0 shared=0 ");
    TakeBoxes();
    DeleteFileA((folder + "\\probe-report.txt").c_str());

    // A run that never ends is ended by Quarnis itself at the deadline, with the message.
    std::ofstream(folder + "\\probe-hang") << "hang\n";
    SetQueryDeadline(3000);
    const HungQueryGuard guard = StartCancellingAHungQuery();
    Get(false, "1 Ceres", "Get Orbital Elements");
    FinishCancellingAHungQuery(guard);
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The message words the deadline the runner had, not the default minute.
    EXPECT_NE(boxes[0].text.find("the service did not answer within 3 seconds."), std::string::npos) << boxes[0].text;
    // Every process of the probe is looked for: on a busy machine the deadline may come before it
    // has written its report.
    EXPECT_FALSE(ProcessOfImageRuns(probe)) << "the script still runs";
    DeleteFileA((folder + "\\probe-hang").c_str());
    for (const std::string& name : FilesLeft())
        ADD_FAILURE() << "left behind: " << name;
}

std::string g_userScript;

BOOL ChooseUserScript(OPENFILENAMEW* dialog, bool)
{
    return AnswerWith(dialog, g_userScript);
}

// Every end of a user's script is told in one box: one ended at the deadline; one that ends by
// itself with an error, with its exit status and the last lines it wrote to its error stream
// (Python's own for a syntax error, the script's for one that exits 3); one that ran well, that it
// ran. Before, only the first was told: a failing script and a working one looked alike. An error
// stream of a megabyte neither stops the script (its pipe is read as it comes) nor fills the box.
// The lines are text (UTF-8, whatever PYTHONIOENCODING the user set), cut by characters; a
// traceback or a warning names the user's file, not the work copy that ran (it named
// ".../Quarnis/work/<id>/mpc-fetch.py"); a last line longer than the 8 KB kept is shown by its
// end (the box said the script wrote nothing).
TEST_F(QuarnisProcess, AUsersScriptSaysHowItEnded)
{
    AnswerOpenDialogsWith(ChooseUserScript);
    g_userScript = WorkDirectory() + "\\user-script.py";
    const std::string stream = "The last lines it wrote to its error stream:\r\n\r\n";
    const std::string omega = "\xCE\xA9", greek = "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1"; // Ωμέγα in UTF-8
    std::string omegas160;
    for (int k = 0; k < 160; ++k)
        omegas160 += omega;
    struct Case {
        const char* name;
        std::string script;
        std::string starts;   // the box's text starts so
        std::string holds;    // and holds this (the last of the error stream's lines)
        std::string holdsNot; // and not this (a line before the last ones shown)
    } cases[] = {
        // Ended by Quarnis at the deadline, six seconds from its start, which its sleep outlasts
        // however slowly it starts (the other scripts end by themselves: their deadline lies
        // beyond any wait).
        {"past the deadline", "import time\ntime.sleep(15)\n", "The script did not end within 6 seconds.", "", ""},
        {"syntax error", "print('never')\ndef (:\n", "The script ended with an error (exit status 1).",
         "  File \"" + g_userScript + "\", line 2\r\n", "mpc-fetch"},
        {"exit 3 with words on its error stream",
         "import sys\nfor k in range(20):\n    print('line', k, file=sys.stderr)\nsys.stderr.write('the last\\tone')\n"
         "sys.exit(3)\n",
         "The script ended with an error (exit status 3).\r\n\r\n" + stream +
             "line 13\r\nline 14\r\nline 15\r\nline 16\r\nline 17\r\nline 18\r\nline 19\r\nthe last[TAB]one",
         "", "line 12"},
        // Only its end is kept: the line the cut fell into is shown by its end, marked as cut.
        {"exit 2 after a megabyte on its error stream", "import sys\nsys.stderr.write('x' * 1000000 + '\\nthe end\\n')\nsys.exit(2)\n",
         "The script ended with an error (exit status 2).\r\n\r\n" + stream + "[...]" + std::string(160, 'x') +
             "\r\nthe end",
         "", ""},
        // The traceback names the user's file, not the copy that ran, and its Greek is text.
        {"a traceback in Greek", "import sys\n\nraise ValueError('" + greek + "')\n",
         "The script ended with an error (exit status 1).\r\n\r\n" + stream +
             "Traceback (most recent call last):\r\n  File \"" + g_userScript + "\", line 3, in <module>\r\n"
             "    raise ValueError('" + greek + "')\r\nValueError: " + greek,
         "", "mpc-fetch"},
        {"a warning", "import warnings, sys\nwarnings.warn('old')\nsys.exit(6)\n",
         "The script ended with an error (exit status 6).\r\n\r\n" + stream + g_userScript + ":2: UserWarning: old",
         "", "mpc-fetch"},
        // Lines cut after 160 characters, not bytes; bytes that are no UTF-8 marked.
        {"a long line of Greek", "import sys\nsys.stderr.write('" + omega + "' * 200 + '\\n')\n"
         "sys.stderr.buffer.write(b'M\\xfcller\\n')\nsys.exit(7)\n",
         "The script ended with an error (exit status 7).\r\n\r\n" + stream + omegas160 + "[...]\r\nM[0xFC]ller", "", ""},
        // A last line longer than all that is kept: its end, marked as cut (it said "wrote nothing").
        {"a last line past 8 KB", "import sys\nsys.stderr.write('Traceback\\nValueError: ' + 'v' * 20000 + ' END')\nsys.exit(5)\n",
         "The script ended with an error (exit status 5).\r\n\r\n" + stream + "[...]" + std::string(156, 'v') + " END", "", ""},
        {"exit 4 and no words", "import sys\nsys.exit(4)\n",
         "The script ended with an error (exit status 4).\r\n\r\nIt wrote nothing to its error stream.", "", ""},
        {"ran well", "import sys\nprint('hello')\nprint('a warning only', file=sys.stderr)\n",
         "The script ran and ended well (exit status 0).", "", "warning"},
    };
    // Python writes its error stream in UTF-8 for Quarnis whatever the user's environment asks.
    VariableKept encoding("PYTHONIOENCODING");
    _putenv("PYTHONIOENCODING=latin-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetQueryDeadline(&c == &cases[0] ? 6000 : kHangGuardMilliseconds);
        std::ofstream(g_userScript, std::ios::binary | std::ios::trunc) << c.script;
        SendMessageA(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.substr(0, c.starts.size()), c.starts) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(c.holds), std::string::npos) << boxes[0].text;
        if (!c.holdsNot.empty()) {
            EXPECT_EQ(boxes[0].text.find(c.holdsNot), std::string::npos) << boxes[0].text;
        }
    }
    // Without any Python the box names that, as for a query.
    {
        VariableKept path("PATH");
        _putenv("PATH=C:\\no-python-here");
        SendMessageA(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    }
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, PythonMissingMessage());
    DeleteFileA(g_userScript.c_str());
    AnswerOpenDialogsWith(nullptr);
}

// Clicks Cancel of the running window as soon as it shows (on a thread beside the window's).
DWORD WINAPI CancelWhenRunning(void*)
{
    HWND running = nullptr;
    if (!WaitUntil([&running] { return (running = OwnRunningWindow()) != nullptr; }))
        return 0;
    Sleep(300);
    DWORD_PTR result = 0;
    SendMessageTimeoutA(GetDlgItem(running, IDCANCEL), BM_CLICK, 0, 0, SMTO_NORMAL, kHangGuardMilliseconds, &result);
    return 1;
}

TEST_F(QuarnisProcess, AUsersScriptCanBeCancelledAndSaysSo)
{
    // Only Cancel can end the script: it sleeps, and its deadline lies, beyond every wait of the
    // test (a script that ran to its end, or to the deadline, says so instead).
    AnswerOpenDialogsWith(ChooseUserScript);
    SetQueryDeadline(2 * kHangGuardMilliseconds);
    g_userScript = WorkDirectory() + "\\user-script.py";
    std::ofstream(g_userScript, std::ios::binary | std::ios::trunc) << "import time\ntime.sleep(900)\n";
    HANDLE thread = CreateThread(nullptr, 0, CancelWhenRunning, nullptr, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    SendMessageA(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    WaitForSingleObject(thread, INFINITE);
    DWORD clicked = 0;
    GetExitCodeThread(thread, &clicked);
    CloseHandle(thread);
    AnswerOpenDialogsWith(nullptr);
    EXPECT_EQ(clicked, 1u) << "no window showed the running script";
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, UserScriptCancelledMessage());
}

namespace {

// Writes `text` into the pipe `count` times (0: until the writing fails), then holds its end
// until `release` is set.
struct PipeWriter {
    HANDLE write = nullptr;
    std::string text;
    unsigned long count = 1;
    volatile LONG writes = 0; // done so far
    volatile LONG wrote = 0;
    volatile LONG release = 0;
};

DWORD WINAPI WriteIntoPipe(void* parameter)
{
    auto* writer = static_cast<PipeWriter*>(parameter);
    DWORD written = 0;
    for (unsigned long k = 0; writer->count == 0 || k < writer->count; ++k)
        if (!WriteFile(writer->write, writer->text.data(), static_cast<DWORD>(writer->text.size()), &written, nullptr))
            break;
        else
            InterlockedIncrement(&writer->writes);
    InterlockedExchange(&writer->wrote, 1);
    while (!writer->release)
        Sleep(10);
    CloseHandle(writer->write);
    return 0;
}

} // namespace

// The error stream's reader takes what was written, in full, and ends soon once the script has
// ended, even while a process the script left holds the pipe, silent or writing without end.
TEST(ErrorStreamPipe, EverythingWrittenIsReadAndALeftWriterKeepsNoOneWaiting)
{
    const struct {
        const char* name;
        std::string text;
        unsigned long count;
        bool heldAfter; // the writer holds the pipe after the end
    } cases[] = {
        {"a few lines", "one\ntwo\n", 1, false},
        {"four megabytes", std::string(4095, 'm') + "\n", 1024, false},
        {"a silent writer left holding it", "last\n", 1, true},
        {"a writer left writing without end", "again\n", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorStreamTail tail;
        ErrorStreamPipe pipe;
        ASSERT_TRUE(StartErrorStreamPipe(pipe, tail));
        PipeWriter writer;
        writer.text = c.text;
        writer.count = c.count;
        writer.release = c.heldAfter ? 0 : 1;
        ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), pipe.write, GetCurrentProcess(), &writer.write, 0, FALSE,
                                    DUPLICATE_SAME_ACCESS));
        CloseErrorStreamWriteEnd(pipe);
        HANDLE thread = CreateThread(nullptr, 0, WriteIntoPipe, &writer, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        // The script ends once it has written (one writing without end, once it wrote twice).
        if (c.count != 0)
            while (!writer.wrote)
                Sleep(10);
        else
            while (writer.writes < 2)
                Sleep(10);
        // The writer is released only after EndErrorStreamPipe returns: a reader that waited for it
        // would never return, and the test's timeout catches that (bench/win/error_stream_pipe.cpp
        // measures how long the end takes).
        EndErrorStreamPipe(pipe);
        InterlockedExchange(&writer.release, 1);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        if (c.count == 1) {
            EXPECT_EQ(tail.kept, c.text);
            EXPECT_FALSE(tail.cut);
        } else if (c.count > 1) {
            EXPECT_EQ(tail.kept, std::string(4095, 'm') + "\n" + std::string(4095, 'm') + "\n");
            EXPECT_TRUE(tail.cut);
        } else {
            EXPECT_EQ(tail.kept.substr(tail.kept.size() - 7), "\nagain\n");
        }
    }
}

namespace {

// A temporary folder of the test's own for the scripts it runs (TMP and TEMP name it while the
// object lives): the shims of other tests running at the same time in the same Wine prefix keep
// their files in the shared one, which a count of files left there would take for this test's.
class OwnTemporaryFolder {
public:
    explicit OwnTemporaryFolder(const std::string& folder) : tmp_("TMP"), temp_("TEMP"), folder_(folder)
    {
        CreateDirectoryA(folder_.c_str(), nullptr);
        _putenv(("TMP=" + folder_).c_str());
        _putenv(("TEMP=" + folder_).c_str());
    }
    ~OwnTemporaryFolder() { RemoveDirectoryA(folder_.c_str()); }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

private:
    VariableKept tmp_;
    VariableKept temp_;
    std::string folder_;
};

// The files of the python shim in the temporary folder ("qps...").
std::vector<std::string> ShimTemporaryFiles()
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((std::string(folder) + "qps*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// True while the Unix process of that id runs (a zombie counts as ended).
bool UnixProcessRuns(const std::string& id)
{
    if (id.empty())
        return false;
    HANDLE file = CreateFileA(("\\\\?\\unix\\proc\\" + id + "\\stat").c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char text[512] = {};
    DWORD got = 0;
    ::ReadFile(file, text, sizeof text - 1, &got, nullptr);
    CloseHandle(file);
    const std::string stat(text, got);
    const std::size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

// The children a script of the shim test starts, each writing its process id into the file of its
// name in the test's folder: one as a plain child, one in a session of its own, one in a session of
// its own behind a double fork (its parent ends at once). Neither a process group nor a session
// holds the last two.
const char* const kScriptChildren[] = {"child-plain", "child-own-session", "child-double-fork"};

// The start of such a script: starts the children, waits until each has written its id, then writes
// the id of the process python3 runs under (the shim's) into "ran-under". Every file is written
// aside and renamed, so that a file there is whole.
std::string StartsScriptChildren(const std::string& folder)
{
    const std::string plain = kScriptChildren[0], ownSession = kScriptChildren[1], doubleFork = kScriptChildren[2];
    return "import os, subprocess, sys, time\n"
           "folder = r'" + folder + "'\n"
           "def write(name, text):\n"
           "    open(os.path.join(folder, name + '.part'), 'w').write(text)\n"
           "    os.rename(os.path.join(folder, name + '.part'), os.path.join(folder, name))\n"
           "child = ('import os, sys, time; p = os.path.join(sys.argv[1], sys.argv[2]); '\n"
           "         'open(p + \".part\", \"w\").write(str(os.getpid())); os.rename(p + \".part\", p); time.sleep(120)')\n"
           "subprocess.Popen([sys.executable, '-c', child, folder, '" + plain + "'])\n"
           "subprocess.Popen([sys.executable, '-c', child, folder, '" + ownSession + "'], start_new_session=True)\n"
           "if os.fork() == 0:\n"
           "    os.setsid()\n"
           "    if os.fork() == 0:\n"
           "        os.execv(sys.executable, [sys.executable, '-c', child, folder, '" + doubleFork + "'])\n"
           "    os._exit(0)\n"
           "names = ['" + plain + "', '" + ownSession + "', '" + doubleFork + "']\n"
           "while not all(os.path.exists(os.path.join(folder, n)) for n in names):\n"
           "    time.sleep(0.01)\n"
           "write('ran-under', str(os.getppid()))\n";
}

// Removes what a run of such a script wrote into the folder.
void ForgetScriptChildren(const std::string& folder)
{
    for (const char* name : kScriptChildren) {
        DeleteFileA((folder + "\\" + name).c_str());
        DeleteFileA((folder + "\\" + name + ".part").c_str());
    }
    DeleteFileA((folder + "\\ran-under").c_str());
    DeleteFileA((folder + "\\ran-under.part").c_str());
}

// Clicks Cancel of the running window once the script has started its children (its "ran-under"
// file is there; on a thread beside the window's). The parameter is the file's name.
DWORD WINAPI CancelOnceChildrenRun(void* parameter)
{
    const std::string& ready = *static_cast<const std::string*>(parameter);
    HWND running = nullptr;
    if (!WaitUntil([&] { return (running = OwnRunningWindow()) != nullptr && Exists(ready); }))
        return 0;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(GetDlgItem(running, IDCANCEL), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kHangGuardMilliseconds, &result);
    return 1;
}

} // namespace

// The python shim ends everything a script started and leaves no file in the temporary folder,
// however the script ends: by itself; at the deadline while it writes to its error stream without
// end; just before it, the deadline passing while the shim passes on the stream (it left the error
// stream's file, up to a gigabyte, and the child running); or by Cancel. Each script leaves three
// children: a plain one, one in a session of its own and one behind a double fork (these two
// outlived the script, its Cancel and its deadline when the shim ended only the script's process
// group). Once the process the script ran under (the shim's) has ended, none may run.
TEST_F(QuarnisProcess, ThePythonShimEndsAScriptsChildrenAndLeavesNoTemporaryFile)
{
    OwnTemporaryFolder temporary(WorkDirectory() + "\\shim-temporary");
    AnswerOpenDialogsWith(ChooseUserScript);
    g_userScript = WorkDirectory() + "\\user-script.py";
    const std::string children = StartsScriptChildren(UnixName(WorkDirectory()));
    const std::string ranUnder = WorkDirectory() + "\\ran-under";
    const struct {
        const char* name;
        std::string script;
        unsigned deadline;
        bool cancel;
    } cases[] = {
        {"ends by itself", children, 0, false},
        {"ended at the deadline", children + "while True:\n    sys.stderr.write('e' * 65536)\n", 4000, false},
        // Ends by itself just before the deadline, which passes while the shim passes on its stream.
        {"ended while its stream is passed on", children + "for k in range(300):\n    sys.stderr.write('e' * 1048576)\n"
         "time.sleep(2.5)\n", 4000, false},
        {"cancelled", children + "time.sleep(100)\n", 0, true},
    };
    const std::vector<std::string> before = ShimTemporaryFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetScriptChildren(WorkDirectory());
        SetQueryDeadline(c.deadline);
        std::ofstream(g_userScript, std::ios::binary | std::ios::trunc) << c.script;
        HANDLE canceller = c.cancel ? CreateThread(nullptr, 0, CancelOnceChildrenRun,
                                                   const_cast<std::string*>(&ranUnder), 0, nullptr)
                                    : nullptr;
        SendMessageA(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
        if (canceller) {
            WaitForSingleObject(canceller, INFINITE);
            DWORD clicked = 0;
            GetExitCodeThread(canceller, &clicked);
            CloseHandle(canceller);
            EXPECT_EQ(clicked, 1u) << "no Cancel was clicked";
        }
        TakeBoxes();
        std::string shim;
        if (ReadFile(ranUnder, shim)) {
            // The event: the process python3 ran under has ended (it ends the script's children first).
            WaitUntil([&] { return !UnixProcessRuns(shim); });
            ASSERT_FALSE(UnixProcessRuns(shim)) << "the process the script ran under, " << shim << ", still runs";
            for (const char* name : kScriptChildren) {
                std::string id;
                ASSERT_TRUE(ReadFile(WorkDirectory() + "\\" + name, id)) << name << " did not start";
                EXPECT_FALSE(UnixProcessRuns(id)) << "the script's " << name << " (" << id << ") still runs";
            }
        } else {
            // The deadline counts from the script's start: on a busy machine it may pass before the
            // script has started all its children. Whichever of them did start must end with it.
            ASSERT_NE(c.deadline, 0u) << "the script's children did not start";
            std::printf("note: %s: the deadline came before the script had started its children\n", c.name);
            for (const char* name : kScriptChildren) {
                std::string id;
                if (ReadFile(WorkDirectory() + "\\" + name, id)) {
                    WaitUntil([&] { return !UnixProcessRuns(id); });
                    EXPECT_FALSE(UnixProcessRuns(id)) << "the script's " << name << " (" << id << ") still runs";
                }
            }
        }
        // (A file there before, of an earlier query's shim, may go meanwhile.)
        const auto added = [&before] {
            std::vector<std::string> files = ShimTemporaryFiles();
            files.erase(std::remove_if(files.begin(), files.end(),
                                       [&before](const std::string& name) {
                                           return std::find(before.begin(), before.end(), name) != before.end();
                                       }),
                        files.end());
            return files;
        };
        WaitUntil([&] { return added().empty(); });
        EXPECT_EQ(added(), std::vector<std::string>{});
    }
    ForgetScriptChildren(WorkDirectory());
    DeleteFileA(g_userScript.c_str());
    AnswerOpenDialogsWith(nullptr);
}

TEST_F(QuarnisProcess, ACutConnectionIsToldAsSuchNotAsAnAnswerWithoutData)
{
    SetStandInMode("cut");
    struct Case {
        bool comet;
        const char* object;
        const char* button;
    } cases[] = {
        {false, "1 Ceres", "Get Orbital Elements"},
        {false, "433 Eros", "Get Observations"},
        {true, "1P Halley", "Get Ephemeris"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Get(c.comet, c.object, c.button);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("was cut before the whole answer arrived"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].text.find("holds no"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(TakeStandInLog().size(), 1u);
        for (const std::string& name : FilesLeft())
            ADD_FAILURE() << "left behind: " << name;
    }
}

TEST_F(QuarnisProcess, TheHeadingAndTheProposedNameAreThoseOfTheObjectFound)
{
    struct Case {
        const char* typed;
        const char* heading;
        bool told;
    } cases[] = {
        {"433 Ceres", "Minor Planet: 433 Eros\r\n", true}, // 433 is Eros, whatever was typed after it
        {"433", "Minor Planet: 433 Eros\r\n", false},
        {"(433) eros", "Minor Planet: 433 Eros\r\n", false},
        {"1 Ceres", "Minor Planet: 1 Ceres\r\n", false},
    };
    const std::string folder = WorkDirectory() + "\\names";
    CreateDirectoryA(folder.c_str(), nullptr);
    SetLastSavedFileName((folder + "\\earlier.dat").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Get(false, c.typed, "Get Orbital Elements");
        const std::string text = ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT);
        EXPECT_EQ(text.substr(18, std::string(c.heading).size()), c.heading);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_NE(boxes[0].text.find("You asked for \"433 Ceres\""), std::string::npos) << boxes[0].text;
        }
        SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
        const std::string heading = std::string(c.heading).substr(14, std::string(c.heading).size() - 16);
        EXPECT_EQ(LastProposedPath(), folder + "\\" + heading + " elements.dat");
    }

    // The comet's answer names it too.
    Get(true, "1P", "Get Orbital Elements");
    EXPECT_EQ(ItemText(QuarnisWindows().hCometTextEditor, IDC_COMET_ELEMENTS_EDIT).substr(18, 18),
              "Comet: 1P Halley\r\n");
    EXPECT_TRUE(TakeBoxes().empty());
}

// A variable is checked as the settings file's lines are: the ephemeris address without its path
// is named, with the variable, before anything runs.
TEST_F(QuarnisProcess, AnEphemerisAddressWithoutItsPathIsNamedBeforeAnythingRuns)
{
    VariableKept address("QUARNIS_EPHEMERIS_SERVICE");
    const std::string bare = "http://127.0.0.1:" + std::to_string(StandInPort());
    _putenv(("QUARNIS_EPHEMERIS_SERVICE=" + bare).c_str());
    Get(true, "1P Halley", "Get Ephemeris");
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Settings");
    EXPECT_EQ(boxes[0].text.rfind("The environment variable QUARNIS_EPHEMERIS_SERVICE cannot be used:", 0), 0u)
        << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("QUARNIS_EPHEMERIS_SERVICE holds a value that has no path"), std::string::npos)
        << boxes[0].text;
    EXPECT_EQ(boxes[0].text.find(bare), std::string::npos) << boxes[0].text;
    EXPECT_TRUE(TakeStandInLog().empty());
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hEphEditor));
}

TEST_F(QuarnisProcess, SavesStartInDocumentsAndTheHelpNamesTheSettingsFile)
{
    const std::string documents = DocumentsFolder();
    ASSERT_FALSE(documents.empty());
    SetLastSavedFileName("");
    Get(false, "1 Ceres", "Get Orbital Elements");
    SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    EXPECT_EQ(LastProposedPath(), documents + "\\1 Ceres elements.dat");

    SendMessageA(MainWindow(), WM_COMMAND, IDM_REQUIREMENTS, 0);
    EXPECT_EQ(ItemText(QuarnisWindows().hRequirements, IDC_REQUIREMENTS_SETTINGS_PATH), SettingsFilePath());
    EXPECT_EQ(SettingsFilePath(), EnvironmentValue("QUARNIS_INI"));
    ClickButton(QuarnisWindows().hRequirements, "OK");
}

// The default settings file is in the user's application data whatever APPDATA holds: not set, or
// not a full path, it was "\\Quarnis\\quarnis.ini" at the root of the current drive (a file that
// anyone may write, and the user's own file left out without a word).
TEST_F(QuarnisProcess, TheDefaultSettingsFileIsInTheUsersApplicationDataWhateverAppdataHolds)
{
    VariableKept settingsFile("QUARNIS_INI");
    VariableKept applicationData("APPDATA");
    const std::string own = EnvironmentValue("APPDATA");
    _putenv("QUARNIS_INI=");
    EXPECT_EQ(SettingsFilePath(), own + "\\Quarnis\\quarnis.ini");
    for (const char* appdata : {"APPDATA=", "APPDATA=data", "APPDATA=\\data"}) {
        SCOPED_TRACE(appdata);
        _putenv(appdata);
        const std::string path = SettingsFilePath();
        EXPECT_TRUE(IsFullWindowsPath(path)) << path;
        EXPECT_EQ(path.size() > 20 ? path.substr(path.size() - 20) : path, "\\Quarnis\\quarnis.ini");
    }
}

TEST_F(QuarnisProcess, TheScriptEchoKeepsOnlyItsLastPart)
{
    // What forty queries used to leave, over 100,000 characters: the echo keeps its end only.
    std::string earlier;
    for (int k = 0; k < 40; ++k)
        earlier += MinorPlanetOrbitScript();
    SetDlgItemTextA(QuarnisWindows().hNameEditor, IDC_SCRIPT_EDIT, earlier.c_str());
    Get(false, "1 Ceres", "Get Orbital Elements");
    const std::string echo = ItemText(QuarnisWindows().hNameEditor, IDC_SCRIPT_EDIT);
    EXPECT_LE(echo.size(), kEchoLimit);
    EXPECT_EQ(echo.substr(echo.size() - MinorPlanetOrbitScript().size()), MinorPlanetOrbitScript());
}

TEST_F(QuarnisProcess, ThePasswordOfTheEnvironmentLeavesQuarnissOwnEnvironmentAtStart)
{
    VariableKept settingsFile("QUARNIS_INI");
    // A settings file with a wrong password: the one the environment held at start wins.
    const std::string base = "http://127.0.0.1:" + std::to_string(StandInPort());
    std::ofstream(WorkDirectory() + "\\wrong-password.ini", std::ios::trunc)
        << "[service]\norbit_service = " << base << "\npassword = not-the-password\n";
    _putenv(("QUARNIS_INI=" + WorkDirectory() + "\\wrong-password.ini").c_str());
    _putenv("QUARNIS_MPC_PASSWORD=tql##kz");
    TakePasswordFromEnvironment();
    EXPECT_EQ(EnvironmentValue("QUARNIS_MPC_PASSWORD"), "");
    EXPECT_EQ(std::getenv("QUARNIS_MPC_PASSWORD"), nullptr);
    Get(false, "1 Ceres", "Get Orbital Elements");
    EXPECT_TRUE(TakeBoxes().empty());
    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(LogField(log[0], "auth"), "\"ok\"");
}

// A settings file that is no disk file is refused at the query with a message naming it, and
// nothing runs: reading "com1", "COM1.ini" or "aux" as QUARNIS_INI stopped Quarnis for good, and a
// pipe held by its server stopped it until the server let go.
TEST_F(QuarnisProcess, ASettingsFileThatIsNoDiskFileIsNamedAndNothingRuns)
{
    VariableKept settingsFile("QUARNIS_INI");
    const std::string pipe = "\\\\.\\pipe\\quarnis-settings-held";
    HANDLE held = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 2, 64, 64, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    TakeBoxes();
    TakeStandInLog();
    // "COM\xB9" is COM with a superscript one (ANSI code page 1252), COM1 to Windows; the box's text
    // is UTF-8, so it names the file with U+00B9 as UTF-8 (C2 B9), the character the variable holds.
    const struct {
        std::string named, shown;
    } files[] = {{"com1", "com1"},
                 {WorkDirectory() + "\\COM1.ini", WorkDirectory() + "\\COM1.ini"},
                 {"aux", "aux"},
                 {WorkDirectory() + "\\COM\xB9.ini", WorkDirectory() + "\\COM\xC2\xB9.ini"},
                 {pipe, pipe}};
    for (const auto& file : files) {
        const std::string& named = file.named;
        SCOPED_TRACE(named);
        _putenv(("QUARNIS_INI=" + named).c_str());
        Get(false, "1 Ceres", "Get Orbital Elements");
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Settings File");
        EXPECT_EQ(boxes[0].text.rfind("The settings file cannot be used:\r\n" + file.shown + "\r\n\r\nIt ", 0), 0u)
            << boxes[0].text;
        EXPECT_TRUE(TakeStandInLog().empty());
    }
    CloseHandle(held);
}

// A settings file in each form Notepad saves is read (a file saved as "Unicode" or "UTF-8 with
// BOM" was ignored, and the query went to the public service); another encoding, and a file
// QUARNIS_INI names that is not there (which left the defaults without a word), are refused at
// the query with a box naming the file and why, and nothing runs.
TEST_F(QuarnisProcess, ASettingsFileIsReadInEveryEditorsFormAndAnyOtherIsNamedWithItsLine)
{
    VariableKept settingsFile("QUARNIS_INI");
    const std::string base = "http://127.0.0.1:" + std::to_string(StandInPort());
    const std::string path = WorkDirectory() + "\\settings-form.ini";
    // UTF-16 LE after its mark, as Notepad's "Unicode" writes it (ASCII: each byte and a zero).
    std::string unicode = "\xFF\xFE";
    for (char c : "[service]\r\norbit_service = " + base + "\r\n")
        unicode += std::string{c, '\0'};
    const std::string marked = "\xEF\xBB\xBF[service]\rorbit_service = " + base + "\r";
    // Quotes around a value are dropped, as Windows' profile reader drops them (they reached the
    // script, and the query failed as "could not be reached").
    const std::string quoted = "[service]\r\norbit_service = \"" + base + "\"\r\n";
    _putenv(("QUARNIS_INI=" + path).c_str());
    TakeBoxes();
    TakeStandInLog();
    for (const std::string& form : {unicode, marked, quoted}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << form;
        Get(false, "1 Ceres", "Get Orbital Elements");
        EXPECT_TRUE(TakeBoxes().empty());
        EXPECT_EQ(TakeStandInLog().size(), 1u);
        ClickButton(QuarnisWindows().hTextEditor, "Close");
    }

    const struct {
        std::string named;
        std::string bytes;
        const char* why;
    } refused[] = {
        {path, "[service]\r\norbit_service = " + base + "\r\nuser = M\xFCller\r\n",
         "Line 3, which sets user, holds bytes that are not UTF-8 (from byte "},
        {WorkDirectory() + "\\no-such-settings.ini", "", "It could not be opened ("},
        // Files that set nothing, or other than they seem to, which were read without a word and
        // sent the query to the public service with the built-in credential.
        {path, "[service\r\norbit_service = " + base + "\r\n",
         "Line 1 opens a section without its \"]\": write the section line alone, its name between [ and ] "
         "([service]), and each setting on a line of its own."},
        {path, "\xEF\xBB\xBF\xEF\xBB\xBF[service]\r\norbit_service = " + base + "\r\n",
         "Line 1 starts with the byte-order mark (U+FEFF) again"},
        {path, "[service]\r\norbit_service = " + base + " ; the stand-in\r\n",
         "Line 2 sets orbit_service to a value that holds a blank: an address holds none. A comment after a "
         "value is part of the value"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.named);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        _putenv(("QUARNIS_INI=" + c.named).c_str());
        Get(false, "1 Ceres", "Get Orbital Elements");
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Settings File");
        EXPECT_EQ(boxes[0].text.rfind("The settings file cannot be used:\r\n" + c.named + "\r\n\r\n" + c.why, 0), 0u)
            << boxes[0].text;
        EXPECT_NE(boxes[0].text.find("Nothing was run."), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(TakeStandInLog().empty());
        EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hTextEditor));
    }
    std::remove(path.c_str());
}

// Starts a program; its process (the caller closes both handles), or no process when it failed.
PROCESS_INFORMATION Start(std::string command)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        process = PROCESS_INFORMATION();
    return process;
}

// The main window of another running copy of Quarnis, waited for until it shows; null when none
// came (the hang guard).
HWND MainWindowOfProcess(DWORD id)
{
    HWND found = nullptr;
    WaitUntil([id, &found] {
        HWND window = nullptr;
        while ((window = FindWindowExA(nullptr, window, "WindowClass", "Quarnis")) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == id)
                found = window;
        }
        return found != nullptr;
    });
    return found;
}

// Removes a file or folder with Unix's rm, which removes a link itself (Wine cannot), waited for
// until it is gone.
void RemoveWithRm(const std::string& path)
{
    PROCESS_INFORMATION process = Start("Z:\\bin\\rm -rf " + UnixName(path));
    if (process.hProcess) {
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    WaitUntil([&path] { return !Exists(path); });
}

// Removes what earlier runs of this test program left in the work folders, but this copy's folder.
void ClearOtherWorkFolders()
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((WorkFolders() + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    std::vector<std::string> left;
    do {
        const std::string path = WorkFolders() + "\\" + found.cFileName;
        if (std::string(found.cFileName) != "." && std::string(found.cFileName) != ".." &&
            Lower(path) != Lower(QueryFolder()))
            left.push_back(path);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    for (const std::string& path : left)
        RemoveWithRm(path);
}

void WriteFileText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool IsFolderPath(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(QuarnisProcess, TwoCopiesHaveFoldersOfTheirOwnAndNeverRunEachOthersScripts)
{
    ASSERT_TRUE(PrepareWorkFolder(MainWindow()));
    const std::string folders = WorkFolders();
    ClearOtherWorkFolders();
    // A second copy of Quarnis in the same environment: the same place for work folders.
    PROCESS_INFORMATION other = Start("\"" + WindowsPath(QUARNIS_PROGRAM) + "\"");
    ASSERT_NE(other.hProcess, nullptr);
    HWND otherWindow = MainWindowOfProcess(other.dwProcessId);
    const std::string otherFolder = folders + "\\" + std::to_string(other.dwProcessId);
    EXPECT_NE(otherWindow, nullptr);
    EXPECT_TRUE(IsFolderPath(otherFolder)) << otherFolder;
    EXPECT_NE(Lower(QueryFolder()), Lower(otherFolder));
    EXPECT_EQ(Lower(QueryFolder()).rfind(Lower(folders) + "\\", 0), 0u) << QueryFolder();

    // What a query of the other copy holds in its folder while it runs: its script (which marks
    // where it ran) and its answer. A query of this copy runs its own script on its own answer.
    const std::string otherScript = "open('other-copy-ran.txt', 'w').write('ran')\n";
    WriteFileText(otherFolder + "\\mpc-fetch.py", otherScript);
    WriteFileText(otherFolder + "\\MPC_data.txt", "the other copy's answer");
    Get(false, "1 Ceres", "Get Orbital Elements");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
              std::string::npos);
    EXPECT_FALSE(Exists(otherFolder + "\\other-copy-ran.txt"));
    EXPECT_FALSE(Exists(QueryFolder() + "\\other-copy-ran.txt"));
    std::string script, answer;
    EXPECT_TRUE(ReadFile(otherFolder + "\\mpc-fetch.py", script));
    EXPECT_EQ(script, otherScript);
    EXPECT_TRUE(ReadFile(otherFolder + "\\MPC_data.txt", answer));
    EXPECT_EQ(answer, "the other copy's answer");

    // Removing the folders of ended copies leaves a running copy's, this copy's too.
    RemoveStaleWorkFolders();
    EXPECT_TRUE(Exists(otherFolder + "\\mpc-fetch.py"));
    EXPECT_TRUE(IsFolderPath(QueryFolder()));

    // Closed, the other copy removes its own folder, files and all.
    if (otherWindow)
        PostMessageA(otherWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(other.hProcess, kHangGuardMilliseconds), WAIT_OBJECT_0);
    EXPECT_FALSE(Exists(otherFolder)) << otherFolder << " this copy's: " << QueryFolder();
    TerminateProcess(other.hProcess, 1);
    CloseHandle(other.hThread);
    CloseHandle(other.hProcess);
}

TEST_F(QuarnisProcess, TheFoldersOfEndedCopiesAreRemovedWithoutFollowingALink)
{
    ASSERT_TRUE(PrepareWorkFolder(MainWindow()));
    const std::string folders = WorkFolders();
    // The id of a process that has ended.
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    PROCESS_INFORMATION ended = Start(std::string(system) + "\\cmd.exe /c exit 0");
    ASSERT_NE(ended.hProcess, nullptr);
    ASSERT_EQ(WaitForSingleObject(ended.hProcess, kHangGuardMilliseconds), WAIT_OBJECT_0);
    CloseHandle(ended.hThread);
    CloseHandle(ended.hProcess);
    const std::string id = std::to_string(ended.dwProcessId);

    // An ended copy's folder, with a hidden file, a folder in it and a link to a folder of the
    // user's; a link named as an ended copy's folder; a folder of another name; an ended copy's
    // folder with nothing but files.
    const std::string plain = folders + "\\" + id + "-3";
    CreateDirectoryA(plain.c_str(), nullptr);
    WriteFileText(plain + "\\MPC_data.txt", "left");
    const std::string kept = WorkDirectory() + "\\users-folder";
    CreateDirectoryA(kept.c_str(), nullptr);
    WriteFileText(kept + "\\keep.txt", "the user's file");
    const std::string stale = folders + "\\" + id;
    CreateDirectoryA(stale.c_str(), nullptr);
    CreateDirectoryA((stale + "\\inner").c_str(), nullptr);
    WriteFileText(stale + "\\inner\\left.txt", "left");
    WriteFileText(stale + "\\mpc-fetch.py", "left");
    SetFileAttributesA((stale + "\\mpc-fetch.py").c_str(), FILE_ATTRIBUTE_HIDDEN);
    MakeLink(kept, stale + "\\link");
    MakeLink(kept, folders + "\\" + id + "-2");
    const std::string otherName = folders + "\\notes";
    CreateDirectoryA(otherName.c_str(), nullptr);
    ASSERT_TRUE(Exists(stale + "\\link\\keep.txt"));

    RemoveStaleWorkFolders();
    // Everything of the ended copy goes but the link, which stays with its folder (Wine removes a
    // link to a folder only by removing that folder): nothing behind it is touched.
    EXPECT_FALSE(Exists(stale + "\\mpc-fetch.py"));
    EXPECT_FALSE(Exists(stale + "\\inner"));
    EXPECT_TRUE(Exists(stale + "\\link\\keep.txt"));
    EXPECT_TRUE(Exists(folders + "\\" + id + "-2\\keep.txt"));
    EXPECT_FALSE(Exists(plain));
    std::string text;
    EXPECT_TRUE(ReadFile(kept + "\\keep.txt", text));
    EXPECT_EQ(text, "the user's file");
    EXPECT_TRUE(IsFolderPath(otherName));
    EXPECT_TRUE(IsFolderPath(QueryFolder()));
    ClearOtherWorkFolders();
    DeleteFileA((kept + "\\keep.txt").c_str());
    RemoveDirectoryA(kept.c_str());
}


// Makes `link` a Unix symbolic link to the file `target` (Wine shows it as that file, with no
// reparse point), waited for until it leads to the file.
void MakeFileLink(const std::string& target, const std::string& link)
{
    ASSERT_FALSE(Exists(link)) << link;
    // Wine starts a Unix program without a process handle to wait for: the link is waited for.
    PROCESS_INFORMATION process = Start("Z:\\bin\\ln -s " + UnixName(target) + " " + UnixName(link));
    if (process.hProcess) {
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    WaitUntil([&link] { return Exists(link); });
}

// Starts another copy of Quarnis in this environment and closes it once its main window is up:
// what a user's start does to the work folders.
void StartAndCloseAnotherCopy()
{
    PROCESS_INFORMATION other = Start("\"" + WindowsPath(QUARNIS_PROGRAM) + "\"");
    ASSERT_NE(other.hProcess, nullptr);
    HWND window = MainWindowOfProcess(other.dwProcessId);
    EXPECT_NE(window, nullptr);
    if (window)
        PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(other.hProcess, kHangGuardMilliseconds), WAIT_OBJECT_0);
    TerminateProcess(other.hProcess, 1);
    CloseHandle(other.hThread);
    CloseHandle(other.hProcess);
}

TEST_F(QuarnisProcess, AStartRemovesNoFileThatALinkInAnEndedCopysFolderNames)
{
    ASSERT_TRUE(PrepareWorkFolder(MainWindow()));
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    PROCESS_INFORMATION ended = Start(std::string(system) + "\\cmd.exe /c exit 0");
    ASSERT_NE(ended.hProcess, nullptr);
    ASSERT_EQ(WaitForSingleObject(ended.hProcess, kHangGuardMilliseconds), WAIT_OBJECT_0);
    CloseHandle(ended.hThread);
    CloseHandle(ended.hProcess);
    const std::string stale = WorkFolders() + "\\" + std::to_string(ended.dwProcessId);
    if (Exists(stale))
        RemoveWithRm(stale); // what an earlier run left
    ASSERT_TRUE(CreateDirectoryA(stale.c_str(), nullptr));
    CreateDirectoryA((stale + "\\inner").c_str(), nullptr);

    // The user's files outside: one marked read-only (the old removal took the mark off through
    // the link, then deleted the file), one plain, one that also has a second name (a hard link)
    // in the ended copy's folder.
    const std::string marked = WorkDirectory() + "\\outside-marked.txt";
    const std::string plain = WorkDirectory() + "\\outside-plain.txt";
    const std::string shared = WorkDirectory() + "\\outside-shared.txt";
    for (const std::string& path : {marked, plain, shared}) {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        WriteFileText(path, "the user's file");
    }
    ASSERT_TRUE(SetFileAttributesA(marked.c_str(), FILE_ATTRIBUTE_READONLY));
    MakeFileLink(marked, stale + "\\linkfile");
    MakeFileLink(plain, stale + "\\inner\\MPC_data.txt");
    ASSERT_TRUE(CreateHardLinkA((stale + "\\hardlink").c_str(), shared.c_str(), nullptr));
    WriteFileText(stale + "\\mpc-fetch.py", "left");
    SetFileAttributesA((stale + "\\mpc-fetch.py").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    std::string through;
    ASSERT_TRUE(ReadFile(stale + "\\linkfile", through)) << "no link made";
    ASSERT_EQ(through, "the user's file");

    StartAndCloseAnotherCopy();
    RemoveStaleWorkFolders(); // and again from here: the same removal

    // The ended copy's own file is gone; every file of the user's is there as it was, its mark too.
    EXPECT_FALSE(Exists(stale + "\\mpc-fetch.py"));
    for (const std::string& path : {marked, plain, shared}) {
        std::string text;
        EXPECT_TRUE(ReadFile(path, text)) << path;
        EXPECT_EQ(text, "the user's file") << path;
    }
    EXPECT_NE(GetFileAttributesA(marked.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // What cannot be told from the file it names is left, with the folders that hold it.
    EXPECT_TRUE(Exists(stale + "\\linkfile"));
    EXPECT_TRUE(Exists(stale + "\\inner\\MPC_data.txt"));
    EXPECT_TRUE(Exists(stale + "\\hardlink"));
    RemoveWithRm(stale);
    for (const std::string& path : {marked, plain, shared}) {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
    }
}

TEST_F(QuarnisProcess, NoSpellingOfAnotherCopysFolderLetsAPlantedPythonIn)
{
    ASSERT_TRUE(PrepareWorkFolder(MainWindow()));
    const std::string folders = WorkFolders();
    PROCESS_INFORMATION other = Start("\"" + WindowsPath(QUARNIS_PROGRAM) + "\"");
    ASSERT_NE(other.hProcess, nullptr);
    HWND otherWindow = MainWindowOfProcess(other.dwProcessId);
    EXPECT_NE(otherWindow, nullptr);
    const std::string id = std::to_string(other.dwProcessId);
    const std::string copy = folders + "\\" + id;
    ASSERT_TRUE(IsFolderPath(copy)) << copy;
    // A python.exe planted in the other copy's folder, in a folder of a long name in it, and in
    // this copy's own folder.
    const std::string inner = copy + "\\planted in a copy's folder";
    CreateDirectoryA(inner.c_str(), nullptr);
    const std::vector<std::string> planted = {copy, inner, QueryFolder()};
    for (const std::string& folder : planted) {
        ASSERT_TRUE(CopyFileA(WindowsPath(PLANTED_PYTHON).c_str(), (folder + "\\python.exe").c_str(), FALSE)) << folder;
        DeleteFileA((folder + "\\planted-ran.txt").c_str());
    }
    char shortName[MAX_PATH] = {};
    const DWORD shortLength = GetShortPathNameA(inner.c_str(), shortName, MAX_PATH);
    ASSERT_TRUE(shortLength > 0 && shortLength < MAX_PATH && Lower(shortName) != Lower(inner)) << "no short name";
    const std::string copyLink = WorkDirectory() + "\\link-to-a-copy";
    const std::string foldersLink = WorkDirectory() + "\\link-to-the-work-folders";
    MakeLink(copy, copyLink);
    MakeLink(folders, foldersLink);
    ASSERT_TRUE(Exists(copyLink + "\\python.exe")) << "no link made";
    ASSERT_TRUE(Exists(foldersLink + "\\" + id + "\\python.exe")) << "no link made";
    // Other names that reach the copy's folder through a link: a link with a long name by its
    // short 8.3 name and a link made inside drive C.
    const std::string longLink = WorkDirectory() + "\\link-to-a-running-copys-folder";
    const std::string driveCLink = "C:\\quarnis-link-to-a-copy";
    MakeLink(copy, longLink);
    MakeLink(copy, driveCLink);
    char shortLink[MAX_PATH] = {};
    const DWORD shortLinkLength = GetShortPathNameA(longLink.c_str(), shortLink, MAX_PATH);
    ASSERT_TRUE(shortLinkLength > 0 && shortLinkLength < MAX_PATH && Lower(shortLink) != Lower(longLink))
        << "no short name of the link";
    ASSERT_TRUE(Exists(driveCLink + "\\python.exe")) << "no link made";
    const std::string innerLeaf = inner.substr(inner.find_last_of('\\') + 1);
    std::string upper = copy;
    CharUpperA(&upper[0]);
    std::string slashes = copy;
    std::replace(slashes.begin(), slashes.end(), '\\', '/');

    std::vector<std::string> entries = {
        copy,
        copy + "\\.",
        copy + "\\..\\" + id,
        copy + "\\\\",
        upper,
        slashes,
        WindowsPath(UnixName(copy).c_str()),
        inner,
        shortName,
        WindowsPath(UnixName(inner).c_str()),
        copyLink,
        copyLink + "\\.",
        foldersLink + "\\" + id,
        QueryFolder(),
        QueryFolder() + "\\.",
        copyLink + "\\" + innerLeaf,
        shortLink,
        std::string(shortLink) + "\\" + innerLeaf,
        driveCLink,
        driveCLink + "\\" + innerLeaf,
    };
    const std::string windows = RealPython().substr(0, RealPython().size() - 11);
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(Lower(PythonOnPath(entry + ";" + windows)), Lower(RealPython()));
    }
    // Then with a drive letter that names the copy's folder: under Wine the final path of the
    // folder by every name (links included) is then on that drive, where no folder of the work
    // folders lies above it by name.
    MappedDrive drive(copy);
    ASSERT_FALSE(drive.Root().empty()) << "no drive letter free";
    ASSERT_TRUE(Exists(drive.Root() + "python.exe")) << "no drive made";
    entries.insert(entries.end(), {drive.Root(), drive.Root() + innerLeaf, drive.Root() + "."});
    for (const std::string& entry : entries) {
        SCOPED_TRACE("with drive " + drive.Root() + " naming the copy's folder: " + entry);
        EXPECT_EQ(Lower(PythonOnPath(entry + ";" + windows)), Lower(RealPython()));
    }

    // A whole query with every spelling on the PATH before the real Python: the real one answers
    // with the credential, the planted ones never run.
    {
        VariableKept path("PATH");
        std::string hostile;
        for (const std::string& entry : entries)
            hostile += entry + ";";
        _putenv(("PATH=" + hostile + EnvironmentValue("PATH")).c_str());
        Get(false, "1 Ceres", "Get Orbital Elements");
    }
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
              std::string::npos);
    for (const std::string& folder : planted)
        EXPECT_FALSE(Exists(folder + "\\planted-ran.txt")) << "a planted python ran in " << folder;
    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(LogField(log[0], "auth"), "\"ok\"");

    DeleteFileA((QueryFolder() + "\\python.exe").c_str());
    RemoveWithRm(longLink);
    RemoveWithRm(driveCLink);
    // Before the other copy ends: it removes its folder only when the folder's final path is its name.
    drive.Remove();
    if (otherWindow)
        PostMessageA(otherWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(other.hProcess, kHangGuardMilliseconds), WAIT_OBJECT_0);
    TerminateProcess(other.hProcess, 1);
    CloseHandle(other.hThread);
    CloseHandle(other.hProcess);
}

// One python.exe of a crowd started at once: waits for the start signal, starts the shim with a
// script that ends with the status `expected`, and keeps the status the shim returned.
struct CrowdShim {
    HANDLE go = nullptr;
    DWORD expected = 0;
    DWORD returned = 0xffffffff;
};

DWORD WINAPI RunCrowdShim(void* argument)
{
    CrowdShim& shim = *static_cast<CrowdShim*>(argument);
    WaitForSingleObject(shim.go, INFINITE);
    const PROCESS_INFORMATION process =
        Start("\"" + RealPython() + "\" -c \"import sys; sys.exit(" + std::to_string(shim.expected) + ")\"");
    if (!process.hProcess)
        return 0;
    if (WaitForSingleObject(process.hProcess, kHangGuardMilliseconds) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &shim.returned);
    TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

// Python shims started at once each return the status of their own script and leave no file
// behind. Two started in the same millisecond once shared the name of their temporary files: one
// returned the other's status, or its watcher took the other shim for its own and ended its script
// when that one ended ("python shim: python3 ended without a status"). Each round starts a crowd
// from threads released together (about two collisions a round of 24 were seen).
TEST_F(QuarnisProcess, PythonShimsStartedAtOnceEachReturnTheirOwnStatus)
{
    OwnTemporaryFolder temporary(WorkDirectory() + "\\shim-crowd-temporary");
    const std::vector<std::string> before = ShimTemporaryFiles();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        std::vector<CrowdShim> shims(24);
        std::vector<HANDLE> threads;
        for (std::size_t k = 0; k < shims.size(); ++k) {
            shims[k].go = go;
            shims[k].expected = static_cast<DWORD>(k + 1);
            threads.push_back(CreateThread(nullptr, 0, RunCrowdShim, &shims[k], 0, nullptr));
        }
        SetEvent(go);
        for (HANDLE thread : threads) {
            WaitForSingleObject(thread, INFINITE);
            CloseHandle(thread);
        }
        CloseHandle(go);
        for (const CrowdShim& shim : shims)
            EXPECT_EQ(shim.returned, shim.expected) << "shim " << shim.expected;
    }
    // The held files go when the Wine server has closed an ended shim's handles.
    WaitUntil([&before] { return ShimTemporaryFiles() == before; });
    EXPECT_EQ(ShimTemporaryFiles(), before);
}

} // namespace
