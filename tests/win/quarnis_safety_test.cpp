// What Quarnis must never do with its surroundings, as real windows under Wine with the real
// scripts, Python and the stand-in service: run a python planted in the current folder or in a
// dialog's folder, show the credential to a script that does not use it or on any command line,
// start a query while a message box is up, query another dialog's object, lose its work folder,
// or save over a file it did not create.
#include "quarnis_support.h"

#include "QuarnisWindows.h"
#include "Saving.h"
#include "Settings.h"
#include "Surroundings.h"
#include "WorkFolder.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace quarnis_test;

namespace {

// The entries of the stand-in's list of running scripts, one text per script.
std::vector<std::string> ScriptEntries(const std::string& list)
{
    std::vector<std::string> entries;
    std::size_t start = list.find('{');
    while (start != std::string::npos) {
        const std::size_t end = list.find('}', start);
        if (end == std::string::npos)
            break;
        entries.push_back(list.substr(start, end - start + 1));
        start = list.find('{', end);
    }
    return entries;
}

CalendarDate FixedToday()
{
    return {2025, 1, 5};
}

std::string EnvironmentValue(const char* name)
{
    char value[32767];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length < sizeof value ? std::string(value, length) : std::string();
}

std::wstring Wide(const std::string& utf8)
{
    std::wstring wide(utf8.size() + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &wide[0], static_cast<int>(wide.size())) - 1));
    return wide;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class QuarnisSafety : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MainWindow();
        StartStandIn();
        SetTodayProvider(FixedToday);
    }
    static void TearDownTestSuite()
    {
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
        for (HWND dialog :
             {QuarnisWindows().hTextEditor, QuarnisWindows().hCometTextEditor, QuarnisWindows().hObsEditor,
              QuarnisWindows().hEphEditor, QuarnisWindows().hSelectAsteroid, QuarnisWindows().hSelectComet,
              QuarnisWindows().hNameEditor, QuarnisWindows().hCometNameEditor})
            ShowWindow(dialog, SW_HIDE);
    }

    static void SelectRow(HWND dialog, int combo, int row)
    {
        HWND list = GetDlgItem(dialog, combo);
        SendMessageA(list, CB_SETCURSEL, row, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    }
    // Opens a selection dialog from the menu, picks a row and clicks one of its Get buttons.
    static void Get(bool comet, int row, const char* button)
    {
        SendMessageA(MainWindow(), WM_COMMAND, comet ? IDM_SELECT_COMET : IDM_SELECT_MINOR_PLANET, 0);
        HWND dialog = comet ? QuarnisWindows().hSelectComet : QuarnisWindows().hSelectAsteroid;
        SelectRow(dialog, comet ? IDC_COMET_COMBO : IDC_ASTEROID_COMBO, row);
        ASSERT_TRUE(ClickButton(dialog, button));
    }
    // Orbital elements of 1 Ceres, observations of 433 Eros, the ephemeris of 1P/Halley.
    static void ThreeQueries()
    {
        Get(false, 0, "Get Orbital Elements");
        EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
                  std::string::npos);
        Get(false, 53, "Get Observations");
        EXPECT_NE(ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT).find("433 Eros     Observations"),
                  std::string::npos);
        Get(true, 0, "Get Ephemeris");
        EXPECT_NE(ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT).find("Comet: 1P Halley"),
                  std::string::npos);
    }
};

TEST_F(QuarnisSafety, NoPlantedPythonRunsAndTheCredentialReachesOnlyTheOrbitScript)
{
    // A python.exe, python.bat and python.cmd in the folder Quarnis started in, in the folder a
    // file dialog last showed (made the current folder, as a dialog may leave it; on the PATH
    // before the real python, also as ".") and in the work folder.
    const std::string dialogFolder = WorkDirectory() + "\\dialog-folder";
    CreateDirectoryA(dialogFolder.c_str(), nullptr);
    ASSERT_TRUE(PrepareWorkFolder(MainWindow()));
    std::string planted = std::string("Z:") + PLANTED_PYTHON;
    for (char& c : planted)
        if (c == '/')
            c = '\\';
    const std::string folders[] = {WorkDirectory(), dialogFolder, QueryFolder()};
    for (const std::string& folder : folders) {
        ASSERT_TRUE(CopyFileA(planted.c_str(), (folder + "\\python.exe").c_str(), FALSE)) << planted;
        for (const char* name : {"\\python.bat", "\\python.cmd"})
            WriteText(folder + name, "@echo off\r\necho ran> \"%~dp0planted-ran.txt\"\r\n");
    }
    const std::string path = EnvironmentValue("PATH");
    const std::string current = WorkDirectory();
    _putenv(("PATH=.;" + dialogFolder + ";" + path).c_str());
    SetCurrentDirectoryA(dialogFolder.c_str());
    // Even when Quarnis's own environment holds the password, only the script that uses it gets it.
    _putenv("QUARNIS_MPC_PASSWORD=tql##kz");

    ThreeQueries();
    ChooseSavePath(dialogFolder + "\\ceres.dat");
    SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    Get(false, 0, "Get Orbital Elements"); // after a save into the dialog's folder
    EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
              std::string::npos);

    SetCurrentDirectoryA(current.c_str());
    _putenv(("PATH=" + path).c_str());
    _putenv("QUARNIS_MPC_PASSWORD=");
    for (const std::string& folder : folders) {
        EXPECT_FALSE(Exists(folder + "\\planted-ran.txt")) << "a planted python ran in " << folder;
        for (const char* name : {"\\python.exe", "\\python.bat", "\\python.cmd", "\\planted-ran.txt"})
            DeleteFileA((folder + name).c_str());
    }
    DeleteFileA((dialogFolder + "\\ceres.dat").c_str());
    RemoveDirectoryA(dialogFolder.c_str());
    for (const RecordedBox& box : TakeBoxes())
        EXPECT_EQ(box.caption, "Save") << box.text;

    // The stand-in answered every real query. While it answered, no process on the machine
    // (Quarnis, the python shim and its shell, the script, the stand-in) held the password in
    // its argument list, and only the orbit script held it in its environment.
    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 4u);
    const char* const paths[] = {"\"/web_service/search_orbits\"", "\"/api/get-obs\"", "\"/cgi-bin/mpeph2.cgi\"",
                                 "\"/web_service/search_orbits\""};
    const char* const scripts[] = {
        "[{\"arguments\": [\"mpc-fetch.py\", \"number\", \"1\"], \"credential_in_environment\": true}]",
        "[{\"arguments\": [\"mpc-fetch-obs.py\"], \"credential_in_environment\": false}]",
        "[{\"arguments\": [\"mpc-fetch.py\"], \"credential_in_environment\": false}]",
        "[{\"arguments\": [\"mpc-fetch.py\", \"number\", \"1\"], \"credential_in_environment\": true}]",
    };
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(LogField(log[k], "path"), paths[k]);
        EXPECT_EQ(LogField(log[k], "password_in_arguments"), "0") << log[k];
        // Scripts of other programs on the machine may run at the same time: this query's script
        // must be among those listed, and no listed script but an orbit search holds the credential.
        const std::string listed = LogField(log[k], "scripts");
        const std::string own = std::string(scripts[k]).substr(1, std::string(scripts[k]).size() - 2);
        EXPECT_NE(listed.find(own), std::string::npos) << log[k];
        for (const std::string& entry : ScriptEntries(listed)) {
            if (entry.find("\"credential_in_environment\": true") != std::string::npos) {
                EXPECT_NE(entry.find("\"mpc-fetch.py\", \""), std::string::npos) << entry;
            }
        }
    }
    EXPECT_EQ(LogField(log[0], "auth"), "\"ok\"");
}

// A click on a screen point, as the user's mouse gives it.
void ClickAt(POINT point)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = static_cast<LONG>((point.x * 65535LL + width / 2) / (width - 1));
        input.mi.dy = static_cast<LONG>((point.y * 65535LL + height / 2) / (height - 1));
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

// Lets the input reach its window.
void Pump(int milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    while (GetTickCount() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

POINT CenterOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

struct BoxProbe {
    POINT target = {};
    int ticks = 0;
    int boxes = 0;
    bool quarnisDisabled = false; // every shown window of Quarnis but the box was disabled
    bool targetShownDisabled = false; // the dialog of the button clicked was shown and disabled
    std::string text;
    std::string caption;
};
BoxProbe g_probe;

// The message box on the screen: a visible dialog-class window of this thread with the caption.
HWND ShownBox(const std::string& caption)
{
    struct Search {
        const std::string* caption;
        HWND found;
    } search = {&caption, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM lParam) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lParam);
            char className[32] = {}, caption[256] = {};
            GetClassNameA(window, className, sizeof className);
            GetWindowTextA(window, caption, sizeof caption);
            if (IsWindowVisible(window) && std::string(className) == "#32770" && *s->caption == caption) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// While the real box is up: every shown window of Quarnis is checked (a hidden one takes no
// input), the mouse clicks the other dialog's Get button, and the box is then closed with its OK
// button.
void CALLBACK ProbeTick(HWND, UINT, UINT_PTR timer, DWORD)
{
    ++g_probe.ticks;
    if (g_probe.ticks == 1) {
        bool disabled = true;
        for (HWND window :
             {MainWindow(), QuarnisWindows().hSelectAsteroid, QuarnisWindows().hSelectComet,
              QuarnisWindows().hNameEditor, QuarnisWindows().hCometNameEditor, QuarnisWindows().hTextEditor,
              QuarnisWindows().hCometTextEditor, QuarnisWindows().hObsEditor, QuarnisWindows().hEphEditor,
              QuarnisWindows().hRequirements, QuarnisWindows().hAbout}) {
            if (!IsWindowVisible(window))
                continue;
            disabled = disabled && !IsWindowEnabled(window);
        }
        g_probe.quarnisDisabled = disabled;
        HWND target = QuarnisWindows().hSelectAsteroid;
        g_probe.targetShownDisabled = IsWindowVisible(target) && !IsWindowEnabled(target);
        ClickAt(g_probe.target);
    } else if (g_probe.ticks >= 4) {
        // The box answers its OK button; the timer ends with it.
        if (HWND box = ShownBox(g_probe.caption))
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        else if (g_probe.ticks > 40)
            KillTimer(nullptr, timer);
    }
}

int RealBoxWithProbe(HWND owner, const char* text, const char* caption, UINT type)
{
    ++g_probe.boxes;
    g_probe.text = text;
    g_probe.caption = caption;
    g_probe.ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 250, ProbeTick);
    const int answer = MessageBoxA(owner, text, caption, type | MB_APPLMODAL);
    KillTimer(nullptr, timer);
    return answer;
}

TEST_F(QuarnisSafety, NoQueryCanStartWhileAnErrorBoxIsUp)
{
    // Both selection dialogs side by side, in reach of the mouse.
    SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_COMET, 0);
    SetWindowPos(QuarnisWindows().hSelectAsteroid, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    RECT asteroid = {};
    GetWindowRect(QuarnisWindows().hSelectAsteroid, &asteroid);
    // Right of it, at any screen scale (the dialogs grow with it).
    SetWindowPos(QuarnisWindows().hSelectComet, HWND_TOP, asteroid.right, 0, 0, 0, SWP_NOSIZE);
    HWND getElements = FindWindowExA(QuarnisWindows().hSelectAsteroid, nullptr, "Button", "Get Orbital Elements");
    ASSERT_NE(getElements, nullptr);
    Pump(200);
    ASSERT_EQ(WindowFromPoint(CenterOf(getElements)), getElements);

    // The mouse does reach the button when no box is up: the click starts a query.
    ClickAt(CenterOf(getElements));
    Pump(300);
    ASSERT_EQ(TakeStandInLog().size(), 1u) << "a click on the Get button started no query";
    EXPECT_TRUE(IsWindowVisible(QuarnisWindows().hTextEditor));
    ShowWindow(QuarnisWindows().hTextEditor, SW_HIDE);
    SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    SetWindowPos(QuarnisWindows().hSelectAsteroid, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    Pump(200);

    // The comet's query fails with a real error box; the click on the minor planet's Get button
    // while it is up starts nothing.
    SetStandInMode("unauthorized");
    g_probe = BoxProbe();
    g_probe.target = CenterOf(getElements);
    SetMessageBoxSink(RealBoxWithProbe);
    ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectComet, "Get Orbital Elements"));
    RecordBoxes();
    Pump(300);
    EXPECT_EQ(g_probe.boxes, 1);
    EXPECT_NE(g_probe.text.find("refused the query's credential"), std::string::npos) << g_probe.text;
    EXPECT_TRUE(g_probe.quarnisDisabled) << "a window of Quarnis answered the user while the box was up";
    EXPECT_TRUE(g_probe.targetShownDisabled) << "the minor planet's selection, clicked, was not shown and disabled";
    EXPECT_EQ(TakeStandInLog().size(), 1u) << "a query started while the error box was up";
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hTextEditor));
    // Afterwards everything answers again.
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_TRUE(IsWindowEnabled(QuarnisWindows().hSelectAsteroid));
}

TEST_F(QuarnisSafety, EachSelectionDialogQueriesWhatItShows)
{
    // Both dialogs open: 433 Eros picked in the minor-planet list, the comet list at 1P Halley.
    SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_COMET, 0);
    SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    SelectRow(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO, 53);
    // The focus in the minor-planet list, where picking a row leaves it: it leaves the list while
    // the comet's query runs, which must not change what the query shows.
    SetFocus(GetDlgItem(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO));
    ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectComet, "Get Ephemeris"));
    EXPECT_EQ(ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT).substr(0, 29),
              "Ephemeris\r\nComet: 1P Halley\r\n");
    std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("TextArea=1P&"), std::string::npos) << log[0];

    // And the other way round: 12P picked in the comet list, the minor-planet list at 433 Eros.
    SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_COMET, 0);
    SelectRow(QuarnisWindows().hSelectComet, IDC_COMET_COMBO, 8);
    ShowWindow(QuarnisWindows().hSelectAsteroid, SW_SHOW);
    ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectAsteroid, "Get Orbital Elements"));
    log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(LogField(log[0], "query"), "{\"number\": [\"433\"]}");
    EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 433 Eros"),
              std::string::npos);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(QuarnisSafety, AMissingWorkFolderIsMadeAgainAnUnwritableOneIsNamedOnce)
{
    // Removed between two queries: made again.
    for (const std::string& name : FilesLeft())
        DeleteFileA((QueryFolder() + "\\" + name).c_str());
    ASSERT_TRUE(RemoveDirectoryA(QueryFolder().c_str()));
    Get(false, 0, "Get Orbital Elements");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
              std::string::npos);
    TakeStandInLog();

    // A file stands where the folder would be made: one message naming the folder, no query.
    const std::string local = EnvironmentValue("LOCALAPPDATA");
    const std::string blocked = WorkDirectory() + "\\blocked";
    WriteText(blocked, "a file, not a folder");
    _putenv(("LOCALAPPDATA=" + blocked).c_str());
    Get(false, 53, "Get Observations");
    _putenv(("LOCALAPPDATA=" + local).c_str());
    DeleteFileA(blocked.c_str());
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("could not create its work folder:\r\n" + blocked + "\\Quarnis\\work"),
              std::string::npos)
        << boxes[0].text;
    EXPECT_TRUE(TakeStandInLog().empty());
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hObsEditor));
}

TEST_F(QuarnisSafety, SavesProposeTheirOwnKindSayWhereAndTouchNoOtherFile)
{
    const std::string folder = WorkDirectory() + "\\saves";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string target = folder + "\\ceres.dat";
    // Files a user may have whose names an earlier save used as its temporary files.
    WriteText(target + ".saving", "the user's own file");
    WriteText(target + ".tmp~", "another file of the user's");

    Get(false, 0, "Get Orbital Elements");
    ChooseSavePath(target);
    SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    EXPECT_EQ(LastProposedPath().substr(LastProposedPath().find_last_of('\\') + 1), "1 Ceres elements.dat");
    std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Saved as:\r\n" + target);
    std::string bytes;
    ASSERT_TRUE(ReadFile(target, bytes));
    EXPECT_EQ(bytes, ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT));

    // The next list proposes a name of its own kind in the folder saved to.
    Get(false, 53, "Get Observations");
    ChooseSavePath("");
    SendMessageA(QuarnisWindows().hObsEditor, WM_COMMAND, IDC_OBSERVATIONS_SAVE, 0);
    EXPECT_EQ(LastProposedPath(), folder + "\\433 Eros observations.dat");
    Get(true, 0, "Get Ephemeris");
    SendMessageA(QuarnisWindows().hEphEditor, WM_COMMAND, IDC_EPHEMERIS_SAVE, 0);
    EXPECT_EQ(LastProposedPath(), folder + "\\1P Halley ephemeris.dat");
    TakeBoxes();

    // A save that cannot replace its target (here a folder of that name) leaves it as it was and
    // removes only the temporary file it made.
    const std::string taken = folder + "\\taken.dat";
    ASSERT_TRUE(CreateDirectoryA(taken.c_str(), nullptr));
    ChooseSavePath(taken);
    SendMessageA(QuarnisWindows().hEphEditor, WM_COMMAND, IDC_EPHEMERIS_SAVE, 0);
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("it was left as it was:\r\n" + taken), std::string::npos) << boxes[0].text;
    EXPECT_EQ(GetFileAttributesA(taken.c_str()) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    RemoveDirectoryA(taken.c_str());
    std::string after;
    ASSERT_TRUE(ReadFile(target, after));
    EXPECT_EQ(after, bytes);

    std::string saving, tilde;
    ASSERT_TRUE(ReadFile(target + ".saving", saving));
    ASSERT_TRUE(ReadFile(target + ".tmp~", tilde));
    EXPECT_EQ(saving, "the user's own file");
    EXPECT_EQ(tilde, "another file of the user's");
    std::vector<std::string> names = FilesLeft(folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ceres.dat", "ceres.dat.saving", "ceres.dat.tmp~"}));
    for (const std::string& name : names)
        DeleteFileA((folder + "\\" + name).c_str());
    RemoveDirectoryA(folder.c_str());
    ChooseSavePath("");
}

// A new folder under the test's folder whose full path has exactly `length` characters (made of
// nested folders of the letter `fill`, none of them longer than the file system allows).
std::string FolderOfLength(std::size_t length, char fill = 'f')
{
    std::string folder = WorkDirectory();
    int part = 0;
    while (folder.size() < length) {
        const std::size_t room = length - folder.size() - 1;
        const std::size_t size = room > 120 && room < 140 ? 60 : std::min<std::size_t>(room, 120);
        std::string name = std::to_string(part++) + std::string(size, fill);
        folder += "\\" + name.substr(0, size);
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    return folder;
}

// Removes the nested folders FolderOfLength made, from `folder` up to the test's folder.
void RemoveFolderChain(std::string folder)
{
    while (folder.size() > WorkDirectory().size()) {
        RemoveDirectoryA(folder.c_str());
        folder.erase(folder.find_last_of('\\'));
    }
}

TEST_F(QuarnisSafety, ANameTheSystemWouldChangeIsRefusedByNameAndNothingIsSaved)
{
    const std::string folder = WorkDirectory() + "\\names";
    CreateDirectoryA(folder.c_str(), nullptr);
    Get(false, 0, "Get Orbital Elements");
    TakeBoxes();
    // Chosen names (a dialog may return them): each refused with one message quoting the name.
    struct Case {
        const char* name;
        const char* quoted;
    } cases[] = {
        {"trail.dat.", "The name \"trail.dat.\" ends in a dot"},
        {"trail2.dat ", "The name \"trail2.dat \" ends in a blank"},
        {"a\"b.dat", "The name \"a\"b.dat\" holds the character \""},
        {"a<b.dat", "holds the character <"},
        {"a>b.dat", "holds the character >"},
        {"a|b.dat", "holds the character |"},
        {"a?b.dat", "holds the character ?"},
        {"a*b.dat", "holds the character *"},
        {"a:b.dat", "The name \"a:b.dat\" holds the character :"}, // a stream of the file "a"
        {"tab\tname.dat", "holds the control character 0x09"},
        {"dir. \\x.dat", "The name \"dir. \" ends in a blank"},
        // Device names: "con.dat" and "lpt9.dat" were told as files left as they were.
        {"con.dat", "The name \"con.dat\" is a device name: Windows opens the device CON for it, not a file."},
        {"AUX", "The name \"AUX\" is a device name"},
        {"lpt9.dat", "The name \"lpt9.dat\" is a device name"},
        {"CONIN$", "The name \"CONIN$\" is a device name"},
        // COM and LPT with a superscript 1, 2 or 3: "COM\xB9.dat" (ANSI code page 1252) was saved.
        {"COM\xC2\xB9.dat", "The name \"COM\xC2\xB9.dat\" is a device name: Windows opens the device COM1 for it"},
        {"lpt\xC2\xB3", "The name \"lpt\xC2\xB3\" is a device name: Windows opens the device LPT3 for it"},
        // A name that looks like another: "\xEF\xBB\xBFx.dat" shows as "x.dat".
        {"\xEF\xBB\xBFx.dat", "holds a zero-width no-break space (U+FEFF, the byte-order mark) at its start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseSavePath(folder + "\\" + c.name);
        SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find(c.quoted), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].text.find("Saved as"), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(FilesIn(folder).empty());
    }
    // A sound name, with blanks and dots inside it, is saved under that very name and told so.
    const std::string sound = folder + "\\1 Ceres. elements .dat";
    ChooseSavePath(sound);
    SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Saved as:\r\n" + sound);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"1 Ceres. elements .dat"});
    DeleteFileA(sound.c_str());

    // A short 8.3 name chosen for a file of a long name: that file is replaced, and told by its
    // long name (it was told as "ABCD~45T.DAT").
    const std::string longName = folder + "\\abcdefgh long name.dat";
    WriteText(longName, "the user's file");
    char shortName[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameA(longName.c_str(), shortName, sizeof shortName), 0u);
    ASSERT_NE(std::string(shortName), longName);
    ChooseSavePath(shortName);
    SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Saved as:\r\n" + longName) << shortName;
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"abcdefgh long name.dat"});
    std::string replaced;
    EXPECT_TRUE(ReadFile(longName, replaced));
    EXPECT_EQ(replaced.rfind("Orbital Elements\r\n", 0), 0u) << replaced;
    DeleteFileA(longName.c_str());

    // Typed into the real Save As dialog, where the dialog itself would cut or extend the name
    // ("b.dat", "trail2.dat .dat"): refused on its OK, quoted, and the dialog stays up.
    for (const char* typed : {"a\"b.dat", "trail2.dat ", "trail.dat.", "com1", "AUX"}) {
        SCOPED_TRACE(typed);
        ChooseSavePath(folder + "\\proposed.dat");
        SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0); // the folder proposed next
        TakeBoxes();
        DeleteFileA((folder + "\\proposed.dat").c_str());
        LongNameTyping seen;
        UseRealSaveDialog(true);
        HANDLE typist = StartTypingLongName("Save As", typed, seen);
        SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
        FinishTyping(typist);
        UseRealSaveDialog(false);
        ASSERT_TRUE(seen.sawDialog);
        EXPECT_EQ(seen.boxCaption, "File Name");
        EXPECT_NE(seen.boxText.find("The name \"" + std::string(typed) + "\""), std::string::npos) << seen.boxText;
        EXPECT_TRUE(seen.dialogStayed);
        EXPECT_TRUE(TakeBoxes().empty());
        EXPECT_TRUE(FilesIn(folder).empty());
    }
    RemoveDirectoryA(folder.c_str());
    ChooseSavePath("");
}

TEST_F(QuarnisSafety, AFileASaveCouldNotReplaceIsToldAsKept)
{
    // An existing file in a folder where no temporary file can be made beside it (its name would
    // pass the longest path): the save fails, the file is kept, and the message says so.
    const std::string folder = FolderOfLength(252);
    const std::string target = folder + "\\k.dat";
    ASSERT_EQ(target.size(), 258u);
    WriteText(target, "the user's file");
    Get(false, 0, "Get Orbital Elements");
    TakeBoxes();
    ChooseSavePath(target);
    SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The file could not be written; it was left as it was:\r\n" + target);
    std::string kept;
    EXPECT_TRUE(ReadFile(target, kept));
    EXPECT_EQ(kept, "the user's file");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"k.dat"});
    // With no file of that name there, nothing was kept: it could not be created.
    DeleteFileA(target.c_str());
    SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    const std::vector<RecordedBox> second = TakeBoxes();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, "The file could not be created:\r\n" + target);
    EXPECT_TRUE(FilesIn(folder).empty());
    RemoveFolderChain(folder);
    ChooseSavePath("");
}

// The real message box of a save, measured while it is up and then closed.
struct MeasuredBox {
    RECT box = {};
    RECT workArea = {};
    std::string text;
    bool seen = false;
};
MeasuredBox g_measured;

void CALLBACK MeasureBoxTick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = ShownBox("Save");
    if (!box || g_measured.seen)
        return;
    g_measured.seen = true;
    GetWindowRect(box, &g_measured.box);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    g_measured.workArea = monitor.rcWork;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {}, part[2048] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, "Static") == 0 && GetWindowTextA(child, part, sizeof part) > 0)
            g_measured.text += part;
    }
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(QuarnisSafety, TheSavedAsBoxOfALongPathKeepsToTheScreen)
{
    // A 258-character path of wide letters: its "Saved as" box was wider than a screen of 1,280
    // pixels (Wine's box does not break a line within a word).
    const std::string folder = FolderOfLength(239, 'W');
    const std::string target = folder + "\\ceres-elements.dat";
    ASSERT_EQ(target.size(), 258u);
    Get(false, 0, "Get Orbital Elements");
    TakeBoxes();
    ChooseSavePath(target);
    g_measured = MeasuredBox();
    SetMessageBoxSink(nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, MeasureBoxTick);
    SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    KillTimer(nullptr, timer);
    RecordBoxes();
    ASSERT_TRUE(g_measured.seen);
    EXPECT_GE(g_measured.box.left, g_measured.workArea.left);
    EXPECT_LE(g_measured.box.right, g_measured.workArea.right);
    EXPECT_LE(g_measured.box.right - g_measured.box.left, g_measured.workArea.right - g_measured.workArea.left);
    // The path is all there, its lines cut at its folders or its blank.
    const auto without = [](const std::string& text) {
        std::string kept;
        for (char c : text)
            if (c != '\r' && c != '\n' && c != ' ')
                kept += c;
        return kept;
    };
    EXPECT_EQ(without(g_measured.text), without("Saved as:" + target)) << g_measured.text;
    std::string saved;
    EXPECT_TRUE(ReadFile(target, saved));
    DeleteFileA(target.c_str());
    RemoveFolderChain(folder);
    ChooseSavePath("");
}

TEST_F(QuarnisSafety, RequirementsTextIsWholeAndTheElementsOpenAtTheirTop)
{
    SendMessageA(MainWindow(), WM_COMMAND, IDM_REQUIREMENTS, 0);
    for (int id : {8110, 8112, 8113, 8114}) {
        HWND text = GetDlgItem(QuarnisWindows().hRequirements, id);
        ASSERT_NE(text, nullptr);
        const std::string line = ItemText(QuarnisWindows().hRequirements, id);
        HDC context = GetDC(text);
        HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0)));
        SIZE extent = {};
        GetTextExtentPoint32A(context, line.c_str(), static_cast<int>(line.size()), &extent);
        SelectObject(context, old);
        ReleaseDC(text, context);
        RECT client;
        GetClientRect(text, &client);
        EXPECT_LE(extent.cx, client.right) << line;
        EXPECT_LE(extent.cy, client.bottom) << line;
    }
    EXPECT_EQ(ItemText(QuarnisWindows().hRequirements, 8114), "requires Astropy v5.0 or later and Astroquery.");
    ClickButton(QuarnisWindows().hRequirements, "OK");

    // The 13 lines of the orbital elements are all in view, from the first.
    for (bool comet : {false, true}) {
        Get(comet, 0, "Get Orbital Elements");
        HWND dialog = comet ? QuarnisWindows().hCometTextEditor : QuarnisWindows().hTextEditor;
        HWND edit = GetDlgItem(dialog, comet ? IDC_COMET_ELEMENTS_EDIT : IDC_ELEMENTS_EDIT);
        ASSERT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
        HDC context = GetDC(edit);
        HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics = {};
        GetTextMetricsA(context, &metrics);
        SelectObject(context, old);
        ReleaseDC(edit, context);
        RECT area = {};
        SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
        EXPECT_GE((area.bottom - area.top) / metrics.tmHeight, 13) << "lines in view of the elements";
        ShowWindow(dialog, SW_HIDE);
    }
}

// Each result window saves under its own object's name, whatever another window shows or a later
// query asked: with Halley's elements, Ceres's ephemeris and Eros's observations up together, each
// Save proposes its own object, and closing the elements leaves the others' names. Before, every
// Save proposed the object of the last query ("433 Eros ephemeris.dat" for Ceres's ephemeris),
// and closing the elements emptied the name for every window.
TEST_F(QuarnisSafety, EachResultWindowSavesUnderItsOwnObject)
{
    const std::string folder = WorkDirectory() + "\\own-names";
    CreateDirectoryA(folder.c_str(), nullptr);
    // A save whose folder is then proposed again; the file itself is not needed.
    SetLastSavedFileName((folder + "\\last.dat").c_str());
    Get(true, 0, "Get Orbital Elements");
    Get(false, 0, "Get Ephemeris");
    Get(false, 53, "Get Observations");
    const struct {
        HWND window;
        int save;
        const char* proposed;
    } windows[] = {
        {QuarnisWindows().hCometTextEditor, IDC_COMET_ELEMENTS_SAVE, "1P Halley elements.dat"},
        {QuarnisWindows().hEphEditor, IDC_EPHEMERIS_SAVE, "1 Ceres ephemeris.dat"},
        {QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_SAVE, "433 Eros observations.dat"},
    };
    ChooseSavePath("");
    for (const auto& w : windows) {
        SCOPED_TRACE(w.proposed);
        ASSERT_TRUE(IsWindowVisible(w.window));
        SendMessageA(w.window, WM_COMMAND, w.save, 0);
        EXPECT_EQ(LastProposedPath(), folder + "\\" + w.proposed);
    }
    // The elements closed: the lists keep their own names.
    SendMessageA(QuarnisWindows().hCometTextEditor, WM_COMMAND, IDC_COMET_ELEMENTS_CLOSE, 0);
    ASSERT_FALSE(IsWindowVisible(QuarnisWindows().hCometTextEditor));
    for (const auto& w : {windows[1], windows[2]}) {
        SCOPED_TRACE(w.proposed);
        SendMessageA(w.window, WM_COMMAND, w.save, 0);
        EXPECT_EQ(LastProposedPath(), folder + "\\" + w.proposed);
    }
    EXPECT_TRUE(TakeBoxes().empty());
    RemoveDirectoryA(folder.c_str());
}

// A user and password beyond ASCII, set in the settings file or in the environment, reach the
// service as the UTF-8 bytes of "user:password", the only bytes the stand-in takes: the elements
// come. Before, the environment's were read in the ANSI code page ("?" for a letter beyond it)
// and the script sent its credential as Latin-1, so the service refused it (or the script ended
// with "status 1"). A user with a colon is refused when the settings are read, naming the setting
// and not the value; an address with a user part likewise, in the file and the environment alike,
// no box quoting it; nothing is asked of the service.
TEST_F(QuarnisSafety, TheCredentialIsSentAsUtf8AndAnAddressCarriesNone)
{
    const std::string user = "J\xC3\xBCrgen_\xC3\x85s\xC3\xA9";
    const std::string password = "pw_\xC3\xA9\xC3\x9F\xE4\xB8\xAD";
    const std::string base = "http://127.0.0.1:" + std::to_string(StandInPort());
    const std::string ownIni = EnvironmentValue("QUARNIS_INI");
    const std::string credentialIni = WorkDirectory() + "\\credential.ini";
    const auto useIni = [&](const std::string& text) {
        WriteText(credentialIni, "[service]\r\norbit_service = " + base + "\r\n" + text);
        _putenv(("QUARNIS_INI=" + credentialIni).c_str());
    };
    // Set as a user's environment sets them: the C runtime's copies and the system's alike.
    const auto setWide = [](const char* name, const std::string& utf8) {
        _wputenv((Wide(name) + L"=" + Wide(utf8)).c_str());
    };
    // As Quarnis starts without a password in its environment (an earlier test may have started
    // it with one, which would win over the file's).
    _putenv("QUARNIS_MPC_PASSWORD=");
    TakePasswordFromEnvironment();
    SetStandInCredential(user, password);
    const struct {
        const char* name;
        std::string ini;
        std::string environmentUser, environmentPassword;
    } sent[] = {
        {"the settings file", "user = " + user + "\r\npassword = " + password + "\r\n", "", ""},
        {"the environment", "", user, password},
    };
    for (const auto& c : sent) {
        SCOPED_TRACE(c.name);
        useIni(c.ini);
        setWide("QUARNIS_MPC_USER", c.environmentUser);
        setWide("QUARNIS_MPC_PASSWORD", c.environmentPassword);
        Get(false, 0, "Get Orbital Elements");
        setWide("QUARNIS_MPC_USER", "");
        setWide("QUARNIS_MPC_PASSWORD", "");
        const std::vector<RecordedBox> boxes = TakeBoxes();
        for (const RecordedBox& box : boxes)
            ADD_FAILURE() << box.caption << ": " << box.text;
        const std::vector<std::string> log = TakeStandInLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(LogField(log[0], "auth"), "\"ok\"") << log[0];
        EXPECT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).find("Minor Planet: 1 Ceres"),
                  std::string::npos);
    }
    SetStandInCredential("", "");

    const struct {
        const char* name;
        std::string ini;
        const char* variable;
        std::string value;
        const char* caption;
        const char* says;
    } refused[] = {
        {"a colon in the file's user", "user = alice:s3cr3t\r\n", nullptr, "", "Settings File",
         "sets user to a value that holds a colon (:)"},
        {"a colon in the environment's user", "", "QUARNIS_MPC_USER", "alice:s3cr3t", "Settings",
         "QUARNIS_MPC_USER holds a value that holds a colon (:)"},
        {"a user part in the file's address", "observation_service = http://alice:s3cr3t@127.0.0.1:1\r\n", nullptr, "",
         "Settings File", "sets observation_service to a value that holds a user part"},
        {"a user part in the environment's address", "", "QUARNIS_ORBIT_SERVICE", "http://alice:s3cr3t@", "Settings",
         "QUARNIS_ORBIT_SERVICE holds a value that holds a user part"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        useIni(c.ini);
        if (c.variable)
            setWide(c.variable, c.value);
        Get(false, 0, "Get Orbital Elements");
        if (c.variable)
            setWide(c.variable, "");
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_NE(boxes[0].text.find(c.says), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].text.find("s3cr3t"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].text.find("alice"), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(TakeStandInLog().empty());
    }
    _putenv(("QUARNIS_INI=" + ownIni).c_str());
    DeleteFileA(credentialIni.c_str());
}

} // namespace
