// The minor planet end to end: File, Open with an orbital-elements file (the file dialog answered
// by the test), the Text Editor, the ephemeris list, a refused file, Save As and Clear All; the
// same file operations on the Orbital Data and Observation Log dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DialogProcedure.h"
#include "FileDialogs.h"
#include "LoadedMinorPlanet.h"
#include "TextEditorState.h"
#include "OrreryView.h"
#include "MainWindow.h"
#include "MenuCommands.h"
#include "MinorPlanetEphemeris.h"
#include "MinorPlanetFileMenu.h"
#include "OrbitalElementsFile.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "TextEditorFiles.h"
#include "ViewPainters.h"
#include "MinorPages.h"
#include "caelvex_harness.h"
#include "test_files.h"
#include "../common/Utf16Bytes.h"
#include "MainViewPainter.h"
#include "ViewTexts.h"
#include "WideText.h"
#include "TextDecoder.h"

using namespace harness;

namespace {

// The file dialog's answer: the path to give, or cancel; what the program asked for is kept.
std::string g_answer;
bool g_cancel = false;
int g_asked = 0;
int g_askedSave = -1;
std::string g_filter;
std::string g_extension;
DWORD g_flags = 0;

std::string g_proposed;

BOOL AnswerFileDialog(OPENFILENAMEW* dialog, bool save)
{
    g_asked++;
    g_askedSave = save ? 1 : 0;
    g_filter = FilterOf(*dialog);
    g_flags = dialog->Flags;
    g_extension = TextOf(dialog->lpstrDefExt);
    g_proposed = TextOf(dialog->lpstrFile);
    if (g_cancel)
        return FALSE;
    return AnswerWith(dialog, g_answer);
}

std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    return std::string(dir) + name;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WindowText(HWND window)
{
    char text[4096] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

void Command(HWND window, int id, int code = BN_CLICKED)
{
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, code), 0);
}

// File, Open answered with path.
void OpenFile(const std::string& path)
{
    SetSystemFileDialog(AnswerFileDialog);
    g_answer = path;
    g_cancel = false;
    Command(MainWindow(), IDM_FILE_OPEN);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

class MinorPlanet : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainWindow();
        TakeMessageBoxes();
        // The file dialog answers unless a test cancels it (a test that cancels one leaves it so).
        g_cancel = false;
        ceres = TempPath("caelvex_minor_ceres.dat");
        WriteBytes(ceres, kCeres);
    }
    void TearDown() override
    {
        SetSystemFileDialog(nullptr);
        std::remove(ceres.c_str());
    }
    std::string ceres;
};

} // namespace

TEST_F(MinorPlanet, OpenShowsTheFileAndTakesTheObjectOver)
{
    OpenFile(ceres);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(g_askedSave, 0);
    EXPECT_EQ(g_filter, "Orbital Elements Files (*.dat)|*.dat|All Files (*.*)|*.*|");
    EXPECT_TRUE(g_flags & OFN_FILEMUSTEXIST);

    EXPECT_TRUE(IsWindowVisible(Windows().hTextEditor));
    EXPECT_EQ(WindowText(Windows().hTextEditor), "Orbital Data: " + ceres);
    EXPECT_EQ(WindowText(GetDlgItem(Windows().hTextEditor, IDC_EDITOR_TEXT)), kCeres);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Windows().hTextEditor, IDC_EDITOR_EPHEMERIS)));

    EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
    EXPECT_STREQ(MinorPlanetState().HeaderName, " 1 Ceres");
    ASSERT_NE(LoadedOrbitalElements(), nullptr);
    EXPECT_STREQ(LoadedOrbitalElements()->values[ValuePeriod], "  4.6 years");
    EXPECT_EQ(TextEditorSettings().filePath, ceres);
    EXPECT_EQ(TextEditorSettings().filePath, ceres);
    // Round trip: the numbers of the Ceres fixture (tests/common/CeresElementsText.h); the drawn longitude
    // of perihelion is node + argument of perihelion.
    const LoadedMinorPlanet& state = MinorPlanetState();
    EXPECT_EQ(state.origin, MinorPlanetOrigin::File);
    const MinorPlanetOrbit drawn = DrawnOrbitOf(state);
    EXPECT_DOUBLE_EQ(state.file.e, 0.0789126);
    EXPECT_DOUBLE_EQ(drawn.a, 2.7660857);
    EXPECT_DOUBLE_EQ(drawn.p, 80.2502383 + 73.2917957);
    // The perihelion date 2460320.0693 is 2024-01-10 13:39:47.
    ASSERT_TRUE(state.perihelion.has_value());
    EXPECT_EQ(state.perihelion->year, 2024);
    EXPECT_EQ(state.perihelion->month, 1);
    // Worked by hand: JD 2460320.0693 is 2024 January 10.5693.
    EXPECT_NEAR(state.perihelion->day, 10.5693, 1e-4);
    // The orrery draws from the perihelion date.
    EXPECT_EQ(drawn.year, 2024.0);
    EXPECT_EQ(static_cast<int>(drawn.day), 10);
}

// The editor's commands that used to lie outside it: inside its client area, answering the mouse.
TEST_F(MinorPlanet, TheEditorsCommandsLieInsideItAndAnswerTheMouse)
{
    OpenFile(ceres);
    Pump(100);
    HWND editor = Windows().hTextEditor;
    ASSERT_TRUE(IsWindowVisible(editor));
    for (int id : {IDC_EDITOR_EPHEMERIS, IDC_EDITOR_SHOW_ORBIT, IDC_EDITOR_SAVE_AS, IDC_EDITOR_MPC_HELP,
                   IDC_EDITOR_CLOSE_FILE, IDC_EDITOR_HELP})
        EXPECT_TRUE(InsideItsDialog(GetDlgItem(editor, id))) << id;
    TakeMessageBoxes();

    ShowWindow(Windows().hAsteroidEphem, SW_HIDE);
    ClickWithMouse(GetDlgItem(editor, IDC_EDITOR_EPHEMERIS));
    EXPECT_TRUE(IsWindowVisible(Windows().hAsteroidEphem));
    ShowWindow(Windows().hAsteroidEphem, SW_HIDE);

    ClickWithMouse(GetDlgItem(editor, IDC_EDITOR_SHOW_ORBIT)); // "Show Orbit" of a file that opened: no message
    std::vector<RecordedBox> boxes = TakeMessageBoxes();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Orrery().ShowAstOrbit, 1);

    ClickWithMouse(GetDlgItem(editor, IDC_EDITOR_MPC_HELP));
    boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Searching the MPC for Data");

    // Save As is served by the main window's next tick; the file dialog is cancelled here.
    g_cancel = true;
    const int asked = g_asked;
    ClickWithMouse(GetDlgItem(editor, IDC_EDITOR_SAVE_AS));
    PumpUntil([asked] { return g_asked != asked; }, "the tick that opens Save As");
    Pump(100);
    EXPECT_EQ(g_asked, asked + 1);
    EXPECT_EQ(g_askedSave, 1);
    EXPECT_EQ(MinorPages().saveAsWaiting, 0);
    ShowWindow(editor, SW_HIDE);
    TakeMessageBoxes();
}

TEST_F(MinorPlanet, EphemerisFillsItsListFromToday)
{
    OpenFile(ceres);
    Command(Windows().hTextEditor, IDC_EDITOR_EPHEMERIS);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_TRUE(IsWindowVisible(Windows().hAsteroidEphem));
    EXPECT_EQ(ControlText(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_YEAR), "2026");
    EXPECT_EQ(ControlText(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_DAY), "4");
    EXPECT_EQ(MinorPages().minorEphemerisMonthIndex, 6);
    EXPECT_EQ(ControlText(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_DAYS), "32");
    apc::NumIntElements input = {};
    ASSERT_TRUE(IntegrationInputOf(MinorPlanetState(), &input));
    EXPECT_EQ(input.equinox, 2000.0);
    EXPECT_EQ(ComboSelection(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_MONTH_LIST), 6);
    EXPECT_EQ(SimulatedTime().shown.date().year, 2026);
    EXPECT_EQ(SimulatedTime().shown.date().month, 7);
    EXPECT_EQ(SimulatedTime().shown.date().day, 4);

    const std::vector<std::string> lines = ListLines(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST);
    ASSERT_EQ(lines.size(), 4u + 2u * 33u);
    EXPECT_EQ(lines[0], "Name :   1 Ceres    (J2000 astrometric coordinates for 0 hours TT)");
    EXPECT_EQ(lines[3], std::string(99, '='));
    // The rows are those of the portable ephemeris, integrated from the file's epoch.
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ParseOrbitalElementsText(kCeres, file, message));
    std::vector<std::string> expected;
    ASSERT_EQ(AppendMinorPlanetEphemerisRows(IntegrationElements(file), {2026, 7, 4}, 32, expected), apc::NumInt_OK);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), expected);
    EXPECT_EQ(lines[4].substr(0, 16), "2026/07/04 00.0\t");
    EXPECT_EQ(lines[68].substr(0, 16), "2026/08/05 00.0\t");
}

// The ephemeris list is titled with a name beyond ASCII as its characters (read back in wide
// characters: U+00E9, U+00E8); the list took its lines in the ANSI code page, which showed the
// name's UTF-8 bytes as "CÃ©rÃ¨s".
TEST_F(MinorPlanet, TheEphemerisTitlesANameBeyondAsciiWithItsCharacters)
{
    WriteBytes(ceres, Replaced(kCeres, "1 Ceres", "1 C\xC3\xA9r\xC3\xA8s"));
    OpenFile(ceres);
    Command(Windows().hTextEditor, IDC_EDITOR_EPHEMERIS);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    HWND list = GetDlgItem(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST);
    wchar_t title[256] = L"";
    ASSERT_LT(SendMessageW(list, LB_GETTEXTLEN, 0, 0), 256);
    SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(title));
    EXPECT_EQ(std::wstring(title), L"Name :   1 C\u00E9r\u00E8s    (J2000 astrometric coordinates for 0 hours TT)");
}

// A file opened while the ephemeris is shown is what its Go lists, under its own name, also when
// the file gives no perihelion date (the orrery then leaves it out): Go used to title the rows
// with the name of the object opened before.
TEST_F(MinorPlanet, GoAfterAnotherFileListsItUnderItsName)
{
    OpenFile(ceres);
    Command(Windows().hTextEditor, IDC_EDITOR_EPHEMERIS);
    ASSERT_TRUE(IsWindowVisible(Windows().hAsteroidEphem));
    const std::string pallasText =
        Replaced(Replaced(Replaced(kCeres, "1 Ceres", "2 Pallas"), "=  2460320.0693", "=  0"), "=  60.0789149", "=  0");
    const std::string pallas = TempPath("caelvex_minor_pallas.dat");
    WriteBytes(pallas, pallasText);
    OpenFile(pallas);
    std::remove(pallas.c_str());
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(MinorPlanetState().ObjectName, " 2 Pallas");
    EXPECT_FALSE(MinorPlanetDrawn(MinorPlanetState())); // no perihelion date to draw it from

    Command(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_GO);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    const std::vector<std::string> lines = ListLines(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST);
    ASSERT_EQ(lines.size(), 4u + 2u * 33u);
    EXPECT_EQ(lines[0], "Name :   2 Pallas    (J2000 astrometric coordinates for 0 hours TT)");
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ParseOrbitalElementsText(pallasText, file, message)) << message;
    std::vector<std::string> expected;
    ASSERT_EQ(AppendMinorPlanetEphemerisRows(IntegrationElements(file), {2026, 7, 4}, 32, expected), apc::NumInt_OK);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), expected);
}

TEST_F(MinorPlanet, GoRefusesAnInvalidStartDate)
{
    OpenFile(ceres);
    Command(Windows().hTextEditor, IDC_EDITOR_EPHEMERIS);
    SendDlgItemMessageA(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_MONTH_LIST, CB_SETCURSEL, 1, 0);
    SendMessageA(Windows().hAsteroidEphem, WM_COMMAND, MAKEWPARAM(IDC_MINOR_EPHEM_MONTH_LIST, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_MONTH_LIST)));
    SetDlgItemTextA(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_YEAR, "2023");
    SetDlgItemTextA(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_DAY, "31");
    const std::vector<std::string> before = ListLines(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST);
    TakeMessageBoxes();
    Command(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_GO);
    std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid Day: a whole number from 1 to 28");
    EXPECT_EQ(boxes[0].caption, "Notice");
    EXPECT_EQ(ControlText(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_DAY), "31");
    EXPECT_EQ(ListLines(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST), before); // nothing computed

    // Year 999999999 used to integrate for 21 s: refused at once, nothing computed.
    SetDlgItemTextA(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_YEAR, "999999999");
    SetDlgItemTextA(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_DAY, "1");
    Command(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_GO);
    boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid Year: a whole number from 1900 to 2100");
    EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_YEAR));
    EXPECT_EQ(ListLines(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST), before);
    SetDlgItemTextA(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_YEAR, "2023");

    Command(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_GO); // again: from 1 February 2023
    EXPECT_TRUE(TakeMessageBoxes().empty());
    const std::vector<std::string> lines = ListLines(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST);
    ASSERT_EQ(lines.size(), 4u + 2u * 33u);
    EXPECT_EQ(lines[4].substr(0, 16), "2023/02/01 00.0\t");
}

TEST_F(MinorPlanet, ALongTypedNameInTheRealOpenDialogIsRefusedByNameAndCaelvexRuns)
{
    // "D:\\" and 290 characters typed into File > Open and Enter: Wine's dialog overran its own
    // stack on it and Caelvex ended. Now the dialog's OK refuses it with a message naming it.
    OpenFile(ceres);
    TakeMessageBoxes();
    const std::string name = "D:\\" + std::string(290, 'q');
    LongNameTyping seen;
    SetSystemFileDialog(nullptr);
    HANDLE typist = StartTypingLongName("Open", name, seen);
    Command(MainWindow(), IDM_FILE_OPEN);
    FinishTyping(typist);
    ASSERT_TRUE(seen.sawDialog);
    EXPECT_EQ(seen.boxCaption, "File Name");
    EXPECT_NE(seen.boxText.find(name.substr(0, 64) + "\r\n" + name.substr(64, 64) + "\r\n"), std::string::npos)
        << seen.boxText;
    EXPECT_NE(seen.boxText.find("Its full path has 293 characters; a file's full path may have at most 259."),
              std::string::npos) << seen.boxText;
    EXPECT_TRUE(seen.dialogStayed);
    // Cancelled afterwards: the loaded object is kept.
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
    EXPECT_EQ(TextEditorSettings().filePath, ceres);
}

// A device name typed into the real File > Open dialog is refused there with a message naming it,
// and Caelvex answers: "com1" and Enter used to leave its window reading the serial device for
// good. A device name that the dialog gives all the same is refused too, and never read.
TEST_F(MinorPlanet, ADeviceNameTypedInTheRealOpenDialogIsRefusedAndCaelvexAnswers)
{
    OpenFile(ceres);
    TakeMessageBoxes();
    // "COM\xB9" is COM with a superscript one in the ANSI code page 1252: Windows opens COM1 for it.
    for (const char* typed : {"com1", "Com1.txt", "aux", "COM\xB9"}) {
        SCOPED_TRACE(typed);
        LongNameTyping seen;
        SetSystemFileDialog(nullptr);
        HANDLE typist = StartTypingLongName("Open", typed, seen);
        Command(MainWindow(), IDM_FILE_OPEN);
        FinishTyping(typist);
        ASSERT_TRUE(seen.sawDialog);
        EXPECT_EQ(seen.boxCaption, "File Name");
        EXPECT_NE(seen.boxText.find("The name \"" + std::string(typed) + "\" is a device name"), std::string::npos)
            << seen.boxText;
        EXPECT_TRUE(seen.dialogStayed);
        DWORD_PTR answer = 0;
        EXPECT_NE(SendMessageTimeoutA(MainWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0);
        EXPECT_TRUE(TakeMessageBoxes().empty());
        EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
    }
    // One the dialog gives all the same (a dialog past its guard) is refused by name, never read:
    // "LPT\xC2\xB3" is LPT with a superscript three, which Windows opens as LPT3.
    SetSystemFileDialog(AnswerFileDialog);
    for (const char* name : {"com1.dat", "LPT\xC2\xB3.dat"}) {
        SCOPED_TRACE(name);
        OpenFile(TempPath(name));
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "File Name");
        EXPECT_NE(boxes[0].text.find("is a device name"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
    }
}

// The real File > Open dialog is modal to the whole program: owned by the main window, every other
// window of Caelvex disabled while it is up, and no menu command taken behind it. Before, a
// conversion dialog shown beside it still took the mouse and keys, closing it enabled the main
// window again, and the menu keys opened Planet Tables and Orbital Speed behind the dialog (then
// Wine's folder browsing faulted).
TEST_F(MinorPlanet, TheRealOpenDialogKeepsEveryOtherWindowAndTheMenuFromActing)
{
    HWND sidereal = ShowDialog(&ProgramWindows::hConTransSiderealDateTime);
    ASSERT_TRUE(IsWindowVisible(sidereal));
    ASSERT_FALSE(IsWindowVisible(Windows().hPlanetTab));
    SetSystemFileDialog(nullptr);
    FileDialogProbe probe;
    probe.mainWindow = MainWindow();
    probe.menuCommands = {IDM_TABLES_PLANET, IDM_TOOLS_ORBITAL_SPEED};
    probe.timerTicks = 2;
    HANDLE prober = StartProbingFileDialog("Open", probe);
    Command(MainWindow(), IDM_FILE_OPEN);
    FinishTyping(prober);
    ASSERT_TRUE(probe.sawDialog);
    EXPECT_EQ(probe.owner, MainWindow());
    EXPECT_FALSE(probe.mainEnabled);
    EXPECT_TRUE(probe.enabledWindows.empty()) << probe.enabledWindows.front();
    // Nor after the animation's timer ticked behind it (it shows no window, so none shown is enabled).
    EXPECT_TRUE(probe.enabledLater.empty()) << probe.enabledLater.front();
    // The commands sent while it was up were not taken; everything is enabled again.
    Pump(100);
    EXPECT_FALSE(IsWindowVisible(Windows().hPlanetTab));
    EXPECT_FALSE(Windows().hOrbitalMotion && IsWindowVisible(Windows().hOrbitalMotion));
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_TRUE(IsWindowEnabled(sidereal));
    EXPECT_TRUE(TakeMessageBoxes().empty());
    // The menu acts again once it is closed.
    Command(MainWindow(), IDM_TABLES_PLANET);
    EXPECT_TRUE(IsWindowVisible(Windows().hPlanetTab));
}

namespace {

bool g_tablesEnabledWhenShown = true;
bool g_tablesActiveWhenShown = true;

// Tables > Planet Tables' work, done by a message that the file dialog's loop dispatches (as the
// menu keys did before the main window refused commands behind the dialog).
void OpenPlanetTablesBehindTheDialog()
{
    OnMenuCommand(MainWindow(), IDM_TABLES_PLANET);
    g_tablesEnabledWhenShown = IsWindowEnabled(Windows().hPlanetTab);
    g_tablesActiveWhenShown = GetActiveWindow() == Windows().hPlanetTab;
}

} // namespace

// A window of Caelvex that opens while the real File > Open dialog is up, whatever opens it, is
// disabled like the other windows and left inactive: the dialog keeps the activation and the keys.
// Once the dialog has closed the window is enabled and takes input.
TEST_F(MinorPlanet, AWindowOpenedBehindTheRealOpenDialogIsDisabledUntilItCloses)
{
    ASSERT_FALSE(IsWindowVisible(Windows().hPlanetTab));
    HWND action = MakeActionWindow(OpenPlanetTablesBehindTheDialog);
    SetSystemFileDialog(nullptr);
    FileDialogProbe probe;
    probe.mainWindow = MainWindow();
    probe.posted = {{action, WM_APP, 0, 0}};
    HANDLE prober = StartProbingFileDialog("Open", probe);
    Command(MainWindow(), IDM_FILE_OPEN);
    FinishTyping(prober);
    DestroyWindow(action);
    ASSERT_TRUE(probe.sawDialog);
    EXPECT_TRUE(IsWindowVisible(Windows().hPlanetTab));
    EXPECT_FALSE(g_tablesEnabledWhenShown);
    EXPECT_FALSE(g_tablesActiveWhenShown);
    EXPECT_TRUE(probe.dialogActiveLater);
    EXPECT_TRUE(probe.enabledLater.empty()) << probe.enabledLater.front();
    Pump(100);
    EXPECT_TRUE(IsWindowEnabled(Windows().hPlanetTab));
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_TRUE(TakeMessageBoxes().empty());
    ShowWindow(Windows().hPlanetTab, SW_HIDE);
}

namespace {

std::size_t g_caelvexBoxesWhenAskedBehind = 99;

// Two notices asked for behind the dialog (the clock's tick may ask one).
void AskNoticesBehindTheDialog()
{
    CaelvexMessageBox(MainWindow(), "Behind the dialog.", "Notice", MB_OK);
    CaelvexMessageBox(MainWindow(), "Behind the dialog.", "Notice", MB_OK);
    g_caelvexBoxesWhenAskedBehind = TakeMessageBoxes().size();
}

} // namespace

// No command of any window of Caelvex acts behind the real File > Open dialog, however it arrives
// (posted from outside, as random input did): the Orbital Data window's "Close File" ended that
// modeless window with EndDialog, which enabled the main window behind the dialog; its Save As,
// Help and Close, and commands posted to hidden windows, showed windows and stacked boxes over it.
// Two notices asked for behind it show once, after it has closed.
TEST_F(MinorPlanet, NoCommandOfAnyWindowActsBehindTheRealOpenDialog)
{
    OpenFile(ceres);
    TakeMessageBoxes();
    HWND editor = Windows().hTextEditor;
    ASSERT_TRUE(IsWindowVisible(editor));
    HWND action = MakeActionWindow(AskNoticesBehindTheDialog);
    g_caelvexBoxesWhenAskedBehind = 99;
    SetSystemFileDialog(nullptr);
    FileDialogProbe probe;
    probe.mainWindow = MainWindow();
    probe.posted = {
        {editor, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_CLOSE_FILE, BN_CLICKED), 0},
        {GetDlgItem(editor, IDC_EDITOR_CLOSE_FILE), BM_CLICK, 0, 0},
        {editor, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_SAVE_AS, BN_CLICKED), 0},
        {editor, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_HELP, BN_CLICKED), 0},
        {editor, WM_SYSCOMMAND, SC_CLOSE, 0},
        {editor, WM_CLOSE, 0, 0},
        {Windows().hAbout, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0},
        {Windows().hSelectDate, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0},
        {MainWindow(), WM_COMMAND, IDM_TABLES_PLANET, 0},
        {action, WM_APP, 0, 0},
    };
    HANDLE prober = StartProbingFileDialog("Open", probe);
    Command(MainWindow(), IDM_FILE_OPEN);
    FinishTyping(prober);
    DestroyWindow(action);
    ASSERT_TRUE(probe.sawDialog);
    EXPECT_FALSE(probe.mainEnabled);
    EXPECT_TRUE(probe.enabledLater.empty()) << probe.enabledLater.front();
    EXPECT_EQ(g_caelvexBoxesWhenAskedBehind, 0u);
    // The commands did nothing: the window is up with its file, no Save As is waiting.
    Pump(100);
    EXPECT_TRUE(IsWindowVisible(editor));
    EXPECT_TRUE(IsWindowEnabled(editor));
    EXPECT_EQ(WindowText(editor), "Orbital Data: " + ceres);
    EXPECT_FALSE(TakeSaveAsRequest());
    EXPECT_FALSE(IsWindowVisible(Windows().hPlanetTab));
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << boxes.front().caption << ": " << boxes.front().text;
    EXPECT_EQ(boxes[0].text, "Behind the dialog.");
}

// Closing a dialog leaves its owner as it was: every dialog of Caelvex is modeless, and EndDialog
// (which "Close File", OK and Cancel called) enabled the main window that a box or a file dialog
// had disabled.
TEST_F(MinorPlanet, ClosingADialogLeavesTheMainWindowAsItWas)
{
    OpenFile(ceres);
    TakeMessageBoxes();
    struct Case {
        const char* what;
        HWND ProgramWindows::*dialog;
        int command;
    };
    const Case cases[] = {
        {"Orbital Data's Close File", &ProgramWindows::hTextEditor, IDC_EDITOR_CLOSE_FILE},
        {"a conversion dialog's Cancel", &ProgramWindows::hConTransSiderealDateTime, IDCANCEL},
        {"About's OK", &ProgramWindows::hAbout, IDOK},
    };
    for (const Case& c : cases) {
        HWND dialog = ShowDialog(c.dialog);
        EnableWindow(MainWindow(), FALSE);
        Command(dialog, c.command);
        EXPECT_FALSE(IsWindowVisible(dialog)) << c.what;
        EXPECT_FALSE(IsWindowEnabled(MainWindow())) << c.what;
        EnableWindow(MainWindow(), TRUE);
    }
    TakeMessageBoxes();
}

namespace {

// What a file dialog asked for saw of the program: its owner, and the shown windows enabled.
HWND g_dialogOwner = nullptr;
std::vector<HWND> g_enabledBesideOwner;

BOOL CALLBACK NoteEnabled(HWND window, LPARAM)
{
    if (window != g_dialogOwner && IsWindowVisible(window) && IsWindowEnabled(window))
        g_enabledBesideOwner.push_back(window);
    return TRUE;
}

BOOL NoteOwnerAndCancel(OPENFILENAMEW* dialog, bool)
{
    g_dialogOwner = dialog->hwndOwner;
    g_enabledBesideOwner.clear();
    EnumThreadWindows(GetCurrentThreadId(), NoteEnabled, 0);
    return FALSE;
}

} // namespace

// Each file dialog of Caelvex is owned by a shown window, the main window (File > Open, the Orbital
// Data window's Save As, which the frame asks for, and a dialog asked for from a hidden window,
// which owned it before), and nothing else of the program is enabled while it is up.
TEST_F(MinorPlanet, EveryFileDialogIsOwnedByAShownWindowAndAloneEnabled)
{
    OpenFile(ceres);
    TakeMessageBoxes();
    HWND editor = Windows().hTextEditor;
    ASSERT_TRUE(IsWindowVisible(editor));
    ShowDialog(&ProgramWindows::hConTransJDCalendar);
    SetSystemFileDialog(NoteOwnerAndCancel);
    struct Case {
        const char* what;
        std::function<void()> ask;
        HWND owner;
    };
    HWND hidden = Windows().hAbout;
    ASSERT_FALSE(IsWindowVisible(hidden));
    const Case cases[] = {
        {"File > Open", [] { Command(MainWindow(), IDM_FILE_OPEN); }, MainWindow()},
        {"the Orbital Data window's Save As",
         [&] {
             Command(editor, IDC_EDITOR_SAVE_AS);
             SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0); // the frame takes the request
         },
         MainWindow()},
        {"a Save As asked for from a hidden window", [&] { TextFileSaveAs(kTextEditorFiles, hidden); }, MainWindow()},
    };
    for (const Case& c : cases) {
        g_dialogOwner = nullptr;
        c.ask();
        EXPECT_EQ(g_dialogOwner, c.owner) << c.what;
        EXPECT_TRUE(g_enabledBesideOwner.empty()) << c.what;
        EXPECT_TRUE(IsWindowEnabled(MainWindow())) << c.what;
        EXPECT_TRUE(IsWindowEnabled(editor)) << c.what;
        EXPECT_TRUE(IsWindowEnabled(Windows().hConTransJDCalendar)) << c.what;
    }
    TakeMessageBoxes();
}

int g_dialogsUp = 0, g_mostDialogsUp = 0, g_dialogsAsked = 0;

// The first dialog asked for (File > Open) has the Orbital Data window's Save As clicked behind it
// and the frame's timer tick; every dialog is cancelled.
BOOL AskForSaveAsBehindTheFirstDialog(OPENFILENAMEW*, bool)
{
    ++g_dialogsAsked;
    g_mostDialogsUp = std::max(g_mostDialogsUp, ++g_dialogsUp);
    if (g_dialogsAsked == 1) {
        Command(Windows().hTextEditor, IDC_EDITOR_SAVE_AS);
        SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
    }
    --g_dialogsUp;
    return FALSE;
}

// A Save As clicked while File > Open is up is refused, as every command behind a file dialog is:
// no dialog opens over the first, and none after it closes.
TEST_F(MinorPlanet, ASaveAsAskedForBehindAFileDialogIsRefused)
{
    OpenFile(ceres);
    TakeMessageBoxes();
    g_dialogsUp = g_mostDialogsUp = g_dialogsAsked = 0;
    SetSystemFileDialog(AskForSaveAsBehindTheFirstDialog);
    Command(MainWindow(), IDM_FILE_OPEN);
    EXPECT_EQ(g_mostDialogsUp, 1);
    EXPECT_EQ(g_dialogsAsked, 1);
    EXPECT_EQ(MinorPages().saveAsWaiting, 0);
    SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0); // the next tick, the Open dialog closed
    EXPECT_EQ(g_dialogsAsked, 1);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    // Clicked now, it opens its dialog at the frame's next tick.
    Command(Windows().hTextEditor, IDC_EDITOR_SAVE_AS);
    SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
    EXPECT_EQ(g_dialogsAsked, 2);
    TakeMessageBoxes();
}

namespace {

int g_chooserCalls = 0, g_chosenBehindTheBox = 0;
bool g_inTheBox = false, g_editorEnabledInTheBox = true;

BOOL CountChoosing(OPENFILENAMEW*, bool)
{
    ++g_chooserCalls;
    if (g_inTheBox)
        ++g_chosenBehindTheBox;
    return FALSE;
}

// A box of the program, in whose place the Orbital Data window's Save As and File > Open are sent
// (as another process's clicks come while a box is up) and the frame's timer ticks: the box's own
// message loop dispatches all three.
int CommandsBehindTheBox(HWND, const char*, const char*, UINT)
{
    g_inTheBox = true;
    g_editorEnabledInTheBox = IsWindowEnabled(Windows().hTextEditor);
    Command(Windows().hTextEditor, IDC_EDITOR_SAVE_AS);
    SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
    Command(MainWindow(), IDM_FILE_OPEN);
    g_inTheBox = false;
    return IDOK;
}

} // namespace

// No file dialog opens over a message box: File > Open and the Orbital Data window's Save As, sent
// while a box was up, opened their dialogs over it (which, closing, enabled the box's owner under
// the box). The box is modal to the whole program, as a file dialog is: every other window is
// disabled while it is up (a click on the main window's menu reached File > Open behind a box owned
// by a dialog), and the Save As sent behind it is refused, as behind a file dialog: none opens at
// the frame's first tick after it. Clicked then, it opens at the next tick.
TEST_F(MinorPlanet, NoFileDialogOpensOverABox)
{
    OpenFile(ceres);
    TakeMessageBoxes();
    ASSERT_TRUE(IsWindowVisible(Windows().hTextEditor));
    g_chooserCalls = g_chosenBehindTheBox = 0;
    SetSystemFileDialog(CountChoosing);
    SetMessageBoxSink(CommandsBehindTheBox);
    CaelvexMessageBox(MainWindow(), "A notice.", "Notice", MB_OK);
    RecordMessageBoxes();
    EXPECT_EQ(g_chosenBehindTheBox, 0);
    // The box disables its owner, the main window; every other window is disabled with it.
    EXPECT_FALSE(g_editorEnabledInTheBox);
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_TRUE(IsWindowEnabled(Windows().hTextEditor));
    SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
    EXPECT_EQ(g_chooserCalls, 0);
    Command(Windows().hTextEditor, IDC_EDITOR_SAVE_AS);
    SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
    EXPECT_EQ(g_chooserCalls, 1);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(MinorPlanet, ABadFileIsRefusedAndTheCurrentObjectKept)
{
    OpenFile(ceres);
    const std::string bad = TempPath("caelvex_minor_bad.dat");
    WriteBytes(bad, Replaced(kCeres, "=  0.0789126", "=  1.5"));
    OpenFile(bad);
    std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text,
              "The orbital elements file " + bad +
                  " cannot be used: line 3: the eccentricity must be at least 0 and less than 1 (an elliptic orbit).");
    EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
    // The fixture's numbers, kept (round trip).
    EXPECT_DOUBLE_EQ(MinorPlanetState().file.e, 0.0789126);
    EXPECT_EQ(WindowText(GetDlgItem(Windows().hTextEditor, IDC_EDITOR_TEXT)), kCeres);
    EXPECT_EQ(TextEditorSettings().filePath, ceres);
    std::remove(bad.c_str());

    // A cancelled choice changes nothing either.
    SetSystemFileDialog(AnswerFileDialog);
    g_cancel = true;
    Command(MainWindow(), IDM_FILE_OPEN);
    g_cancel = false;
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
    // The fixture's a, kept (round trip).
    EXPECT_DOUBLE_EQ(MinorPlanetState().file.a, 2.7660857);
}

namespace {

// What the real message box showed: the longest text of its static controls, read in wide
// characters while the box was up; the box is then closed with OK.
std::wstring g_shownBoxText;

BOOL CALLBACK LongestStaticText(HWND child, LPARAM)
{
    wchar_t className[16] = L"";
    GetClassNameW(child, className, 16);
    wchar_t text[2048] = L"";
    GetWindowTextW(child, text, 2048);
    if (lstrcmpiW(className, L"Static") == 0 && std::wcslen(text) > g_shownBoxText.size())
        g_shownBoxText = text;
    return TRUE;
}

BOOL CALLBACK ReadBoxAndClose(HWND window, LPARAM)
{
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (!IsWindowVisible(window) || std::string(className) != "#32770" || WindowText(window) != "Error")
        return TRUE;
    EnumChildWindows(window, LongestStaticText, 0);
    SaveClientShot(CaptureClient(window), "refusal-box-accents");
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK WhenTheBoxIsUp(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), ReadBoxAndClose, 0);
}

} // namespace

// A refusal quoting a line beyond ASCII: the sink gets the line as UTF-8, and the real box shows
// its characters (it showed the UTF-8 bytes as ANSI: "ComÃ¨te"). Expected: U+00E8 for "è".
TEST_F(MinorPlanet, ARefusalQuotingALineBeyondAsciiShowsItsCharacters)
{
    const std::string bad = TempPath("caelvex_minor_accents.dat");
    // A fourteenth line, which no elements file has: the refusal quotes its label.
    WriteBytes(bad, Replaced(kCeres, "1 Ceres", "1 C\xC3\xA9r\xC3\xA8s") + "Com\xC3\xA8te =  1\r\n");
    OpenFile(bad);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("\"Com\xC3\xA8te\""), std::string::npos) << boxes[0].text;

    g_shownBoxText.clear();
    SetMessageBoxSink(nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 300, WhenTheBoxIsUp);
    OpenFile(bad);
    KillTimer(nullptr, timer);
    RecordMessageBoxes();
    EXPECT_NE(g_shownBoxText.find(L"\"Com\u00E8te\""), std::wstring::npos);
    EXPECT_EQ(g_shownBoxText.find(L"\u00C3"), std::wstring::npos);
    std::remove(bad.c_str());
}

TEST_F(MinorPlanet, SaveAsWritesTheTextSafely)
{
    OpenFile(ceres);
    const std::string target = TempPath("caelvex_minor_saved.dat");
    WriteBytes(target, "an older file");
    g_answer = target;
    Command(Windows().hTextEditor, IDC_EDITOR_SAVE_AS);
    EXPECT_EQ(MinorPages().saveAsWaiting, 1);
    SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
    EXPECT_EQ(MinorPages().saveAsWaiting, 0);
    EXPECT_EQ(g_askedSave, 1);
    EXPECT_EQ(g_filter, "Dat Files (*.dat)|*.dat|All Files (*.*)|*.*|");
    EXPECT_TRUE(g_flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(ReadBytes(target), kCeres); // byte for byte, CR LF kept

    // A target that cannot be written: reported, nothing left behind.
    const std::string unreachable = TempPath("caelvex_minor_no_such_dir\\x.dat");
    g_answer = unreachable;
    Command(Windows().hTextEditor, IDC_EDITOR_SAVE_AS);
    SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
    std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Save file failed.", 0), 0u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONWARNING));
    std::remove(target.c_str());
}

// What the menu bar does when the user opens a menu: the window sees WM_INITMENU first.
static void OpenMenu(HWND window)
{
    SendMessageA(window, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(window)), 0);
}

TEST_F(MinorPlanet, ShowMinorPlanetIsOfferedOnlyWithAFileLoaded)
{
    HWND window = MainWindow();
    OpenFile(ceres);
    OpenMenu(window);
    EXPECT_TRUE(MenuEnabled(window, IDM_VIEW_MINOR_PLANET));
    EXPECT_TRUE(MenuChecked(window, IDM_VIEW_MINOR_PLANET));
    Command(window, IDM_FILE_CLEAR_ALL);
    OpenMenu(window);
    EXPECT_FALSE(MenuEnabled(window, IDM_VIEW_MINOR_PLANET));
    EXPECT_FALSE(MenuChecked(window, IDM_VIEW_MINOR_PLANET));
    OpenFile(ceres);
    OpenMenu(window);
    EXPECT_TRUE(MenuChecked(window, IDM_VIEW_MINOR_PLANET));
    Command(window, IDM_FILE_CLEAR_ALL);
}

// A file marked read-only is kept by Save As and by Save, with a message naming it (Wine's
// MoveFileEx would replace it; Windows refuses).
TEST_F(MinorPlanet, SavesKeepAReadOnlyFile)
{
    const std::string target = TempPath("caelvex_minor_read_only.dat");
    WriteBytes(target, kCeres);
    OpenFile(target);
    TakeMessageBoxes();
    SetWindowTextA(GetDlgItem(Windows().hTextEditor, IDC_EDITOR_TEXT), "an edited text");
    ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));

    struct Save {
        const char* what;
        void (*run)();
    };
    const Save saves[] = {
        {"Save As", [] {
             Command(Windows().hTextEditor, IDC_EDITOR_SAVE_AS);
             SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
         }},
        {"Save", [] { DoFileSave(MainWindow()); }},
    };
    for (const Save& save : saves) {
        g_answer = target;
        save.run();
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << save.what;
        EXPECT_NE(boxes[0].text.find("read-only"), std::string::npos) << save.what << ": " << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(target), std::string::npos) << save.what << ": " << boxes[0].text;
        EXPECT_EQ(ReadBytes(target), kCeres) << save.what;
        EXPECT_TRUE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_READONLY) << save.what;
    }
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    std::remove(target.c_str());
}

TEST_F(MinorPlanet, ClearAllForgetsTheObjectAndAnEmptyEditorIsNotSaved)
{
    OpenFile(ceres);
    Command(Windows().hTextEditor, IDC_EDITOR_EPHEMERIS);
    ASSERT_TRUE(IsWindowVisible(Windows().hAsteroidEphem));
    Command(MainWindow(), IDM_FILE_CLEAR_ALL);
    EXPECT_FALSE(IsWindowVisible(Windows().hTextEditor));
    EXPECT_FALSE(IsWindowVisible(Windows().hAsteroidEphem));
    EXPECT_EQ(ControlText(Windows().hTextEditor, IDC_EDITOR_TEXT), "");
    EXPECT_EQ(WindowText(Windows().hTextEditor), "");
    EXPECT_EQ(MinorPlanetState().ObjectName, "");
    EXPECT_EQ(MinorPlanetState().origin, MinorPlanetOrigin::BuiltInDefault);
    EXPECT_EQ(MinorPlanetState().file.a, 0.0);
    EXPECT_EQ(DrawnOrbitOf(MinorPlanetState()).a, 0.0);
    EXPECT_EQ(TextEditorSettings().filePath, "");

    // Save As of the empty editor: refused before any file is chosen.
    const std::string target = TempPath("caelvex_minor_kept.dat");
    WriteBytes(target, "keep me");
    g_answer = target;
    const int asked = g_asked;
    TakeMessageBoxes();
    Command(Windows().hTextEditor, IDC_EDITOR_SAVE_AS);
    SendMessageA(MainWindow(), WM_TIMER, kAnimationTimer, 0);
    EXPECT_EQ(g_asked, asked);
    std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Save file failed.", 0), 0u);
    EXPECT_EQ(ReadBytes(target), "keep me");
    std::remove(target.c_str());
}

TEST_F(MinorPlanet, OpenModeLoadsTextWithTheEditorFont)
{
    SetSystemFileDialog(AnswerFileDialog);
    const std::string raw = TempPath("caelvex_minor_raw.dat");
    WriteBytes(raw, "ab\r\ncd");
    g_answer = raw;
    EXPECT_EQ(DoFileOpenSave(MainWindow(), 0), 1);
    EXPECT_EQ(g_askedSave, 0);
    EXPECT_EQ(g_filter, "Dat Files (*.dat)|*.dat|All Files (*.*)|*.*|");
    EXPECT_EQ(WindowText(GetDlgItem(Windows().hTextEditor, IDC_EDITOR_TEXT)), "ab\r\ncd");
    EXPECT_EQ(TextEditorSettings().filePath, raw);
    EXPECT_EQ(TextEditorSettings().filePath, raw);
    EXPECT_EQ(TextEditorSettings().fontFace, "Verdana");
    EXPECT_EQ(TextEditorSettings().fontSize, 12);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(TextEditorSettings().fontHeight, -MulDiv(120, GetDeviceCaps(screen, LOGPIXELSY), 720));
    ReleaseDC(nullptr, screen);

    WriteBytes(raw, ""); // an empty file is an empty text
    EXPECT_EQ(DoFileOpenSave(MainWindow(), 0), 1);
    EXPECT_EQ(WindowText(GetDlgItem(Windows().hTextEditor, IDC_EDITOR_TEXT)), "");
    std::remove(raw.c_str());

    TakeMessageBoxes();
    EXPECT_EQ(DoFileOpenSave(MainWindow(), 0), 0); // the file is gone
    std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Load of file failed.\n" + raw + "\n\nIt could not be opened (", 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[0].caption, "Error");

    g_cancel = true; // a cancelled dialog: nothing shown, result 1
    EXPECT_EQ(DoFileOpenSave(MainWindow(), 0), 1);
    g_cancel = false;
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

namespace {

// The file opened by another program that lets others read it but not replace or delete it.
HANDLE HoldOpen(const std::string& path)
{
    return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

// A folder of the test's own, emptied before and after.
class SaveFolder : public MinorPlanet {
protected:
    void SetUp() override
    {
        MinorPlanet::SetUp();
        folder = TempPath("caelvex_minor_saves");
        CreateDirectoryA(folder.c_str(), nullptr);
        Empty();
    }
    void TearDown() override
    {
        Empty();
        RemoveDirectoryA(folder.c_str());
        MinorPlanet::TearDown();
    }
    void Empty()
    {
        for (const std::string& name : FilesIn(folder)) {
            const std::string path = folder + "\\" + name;
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        }
    }
    std::string In(const char* name) const { return folder + "\\" + name; }
    std::string folder;
};

// One of the text dialogs that nothing shows, created for the test from its template.
struct TextDialogCase {
    int id;
    const TextFileDialog* files;
    int edit;
    int startFocus;
    const char* caption;
    const char* titleAfterSaveAs; // nullptr: the caption stays
    LONG fontHeightAfterOpen;     // 0: the editor font (Verdana 12 pt)
};

const TextDialogCase kTextDialogs[] = {
    {IDD_ORBITAL_DATA, &kOrbitalDataFiles, IDC_ORBITAL_DATA_TEXT, IDC_ORBITAL_DATA_HELP, "Orbital Data",
     "Orbital Data: ", -18},
    {IDD_OBSERVATION_LOG, &kObservationLogFiles, IDC_OBSERVATION_LOG_TEXT, IDC_OBSERVATION_LOG_HELP,
     "Observation Log", nullptr, 0},
};

HWND CreateTextDialog(const TextDialogCase& c)
{
    HWND dialog = CreateDialogParamA(Windows().hInst, MAKEINTRESOURCEA(c.id), MainWindow(), DlgProc, 0);
    SetWindowHandle(c.files->dialog, dialog);
    return dialog;
}

void DestroyTextDialog(const TextDialogCase& c)
{
    DestroyWindow(Windows().*c.files->dialog);
    SetWindowHandle(c.files->dialog, nullptr);
}

LONG EditFontHeight(HWND edit)
{
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0));
    LOGFONTA described = {};
    GetObjectA(font, sizeof described, &described);
    return described.lfHeight;
}

} // namespace

TEST_F(SaveFolder, OrbitalDataAndObservationLogSaveAsWithTheirOwnFilterTitleAndMessage)
{
    SetSystemFileDialog(AnswerFileDialog);
    for (const TextDialogCase& c : kTextDialogs) {
        SCOPED_TRACE(c.caption);
        HWND dialog = CreateTextDialog(c);
        ASSERT_NE(dialog, nullptr);
        HWND edit = GetDlgItem(dialog, c.edit);
        SetWindowTextA(edit, "line 1\r\nline 2\r\n");

        // Save As into a new file: the row's filter (no "All Files"), extension, buffer and title.
        const std::string target = In("orbit.dat");
        g_answer = target;
        EXPECT_EQ(TextFileSaveAs(*c.files, MainWindow()), 1);
        EXPECT_EQ(g_askedSave, 1);
        EXPECT_EQ(g_filter, "Data Files (*.dat)|*.dat|");
        EXPECT_EQ(g_extension, "dat");
        EXPECT_TRUE(g_flags & OFN_OVERWRITEPROMPT);
        EXPECT_TRUE(TakeMessageBoxes().empty());
        EXPECT_EQ(ReadBytes(target), "line 1\r\nline 2\r\n");
        EXPECT_EQ(TextEditorSettings().filePath, target);
        EXPECT_EQ(WindowText(dialog), c.titleAfterSaveAs ? c.titleAfterSaveAs + target : c.caption);
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"orbit.dat"});

        // A cancelled Save As writes nothing and still sets the title from the kept path.
        SetWindowTextA(dialog, c.caption);
        SetWindowTextA(edit, "other text");
        g_cancel = true;
        EXPECT_EQ(TextFileSaveAs(*c.files, MainWindow()), 1);
        g_cancel = false;
        EXPECT_TRUE(TakeMessageBoxes().empty());
        EXPECT_EQ(ReadBytes(target), "line 1\r\nline 2\r\n");
        EXPECT_EQ(WindowText(dialog), c.titleAfterSaveAs ? c.titleAfterSaveAs + target : c.caption);

        // A save that fails (the file is in use): "Save file failed.", the file as it was.
        HANDLE inUse = HoldOpen(target);
        g_answer = target;
        EXPECT_EQ(TextFileSaveAs(*c.files, MainWindow()), 0);
        std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Save file failed.\nThe file on disk was not changed.");
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(ReadBytes(target), "line 1\r\nline 2\r\n");
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"orbit.dat"});
        CloseHandle(inUse);

        // The Open or Save As operation in save mode: the same dialog and save, the title untouched.
        SetWindowTextA(dialog, c.caption);
        g_answer = In("second.dat");
        EXPECT_EQ(TextFileOpenSave(*c.files, MainWindow(), 1), 1);
        EXPECT_EQ(g_filter, "Data Files (*.dat)|*.dat|");
        EXPECT_EQ(ReadBytes(In("second.dat")), "other text");
        EXPECT_EQ(WindowText(dialog), c.caption);

        // An empty dialog is not saved: no file is chosen or touched.
        SetWindowTextA(edit, "");
        const int asked = g_asked;
        EXPECT_EQ(TextFileSaveAs(*c.files, MainWindow()), 0);
        EXPECT_EQ(g_asked, asked);
        boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Save file failed.\nThe " + std::string(c.caption) + " holds no text to save.");
        EXPECT_EQ(ReadBytes(In("second.dat")), "other text");

        DestroyTextDialog(c);
        Empty();
    }
}

TEST_F(SaveFolder, OrbitalDataAndObservationLogOpenIntoTheirOwnEdit)
{
    SetSystemFileDialog(AnswerFileDialog);
    const std::string source = In("log.dat");
    WriteBytes(source, "2024 01 10.5 observation\r\n");
    for (const TextDialogCase& c : kTextDialogs) {
        SCOPED_TRACE(c.caption);
        HWND dialog = CreateTextDialog(c);
        ASSERT_NE(dialog, nullptr);
        const std::string editorText = ControlText(Windows().hTextEditor, IDC_EDITOR_TEXT);

        g_answer = source;
        EXPECT_EQ(TextFileOpenSave(*c.files, MainWindow(), 0), 1);
        EXPECT_EQ(g_askedSave, 0);
        EXPECT_EQ(g_filter, "Data Files (*.dat)|*.dat|");
        EXPECT_EQ(g_extension, "dat");
        EXPECT_EQ(ControlText(dialog, c.edit), "2024 01 10.5 observation\r\n");
        EXPECT_EQ(ControlText(Windows().hTextEditor, IDC_EDITOR_TEXT), editorText); // the Text Editor is left alone
        EXPECT_EQ(TextEditorSettings().filePath, source);
        EXPECT_EQ(TextEditorSettings().filePath, source);
        HDC screen = GetDC(nullptr);
        const LONG verdana = -MulDiv(120, GetDeviceCaps(screen, LOGPIXELSY), 720);
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(EditFontHeight(GetDlgItem(dialog, c.edit)), c.fontHeightAfterOpen ? c.fontHeightAfterOpen : verdana);

        // Save to the current file, without a dialog.
        SetDlgItemTextA(dialog, c.edit, "changed");
        const int asked = g_asked;
        EXPECT_EQ(SaveTextFileToCurrent(*c.files), 0);
        EXPECT_EQ(g_asked, asked);
        EXPECT_EQ(ReadBytes(source), "changed");
        WriteBytes(source, "2024 01 10.5 observation\r\n");

        // The start-up: the edit cleared, with the editor font; the focus on the dialog's "?" button.
        ShowWindow(dialog, SW_SHOW);
        StartUpTextFileDialog(*c.files);
        EXPECT_EQ(ControlText(dialog, c.edit), "");
        EXPECT_EQ(EditFontHeight(GetDlgItem(dialog, c.edit)), verdana);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.startFocus));
        DestroyTextDialog(c);
    }
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

// Each window takes a file within its own bound, refused by its size unread: the Orbital Data
// window an orbital elements file (16 KB, as Caelvex reads one: 13 short lines), the Observation
// Log 64 MB.
TEST_F(SaveFolder, OrbitalDataAndObservationLogTakeAFileWithinTheirBound)
{
    SetSystemFileDialog(AnswerFileDialog);
    const struct {
        const TextDialogCase& dialog;
        std::size_t largest;
        const char* said;
    } bounds[] = {{kTextDialogs[0], 16 << 10, "16 KB (16,385 bytes)"}, {kTextDialogs[1], 64 << 20, "64 MB (67,108,865 bytes)"}};
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.dialog.caption);
        EXPECT_EQ(b.dialog.files->largestBytes, b.largest);
        HWND dialog = CreateTextDialog(b.dialog);
        ASSERT_NE(dialog, nullptr);
        SetDlgItemTextA(dialog, b.dialog.edit, "kept");
        // One byte past the bound (sparse: no disk taken).
        const std::string large = In("large.dat");
        HANDLE file = CreateFileA(large.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end = {};
        end.QuadPart = static_cast<LONGLONG>(b.largest) + 1;
        SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
        SetEndOfFile(file);
        CloseHandle(file);
        g_answer = large;
        TakeMessageBoxes();
        EXPECT_EQ(TextFileOpenSave(*b.dialog.files, MainWindow(), 0), 0);
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Load of file failed.\n" + large + "\n\nIt is larger than " + b.said + "; it was not read.");
        EXPECT_EQ(ControlText(dialog, b.dialog.edit), "kept");
        DeleteFileA(large.c_str());
        DestroyTextDialog(b.dialog);
    }
    // An elements file of the whole bound is taken.
    HWND dialog = CreateTextDialog(kTextDialogs[0]);
    const std::string largest = In("largest.dat");
    WriteBytes(largest, std::string((16 << 10) - 2, 'x') + "\r\n");
    g_answer = largest;
    EXPECT_EQ(TextFileOpenSave(kOrbitalDataFiles, MainWindow(), 0), 1);
    EXPECT_EQ(GetWindowTextLengthA(GetDlgItem(dialog, kTextDialogs[0].edit)), 16 << 10);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    DestroyTextDialog(kTextDialogs[0]);
}

TEST_F(SaveFolder, SaveNeitherOverwritesNorDeletesAFileOfAnotherName)
{
    // A user's files with the names a temporary file might have had.
    const std::string target = In("ceres.dat");
    WriteBytes(target, "the older text");
    WriteBytes(target + ".tmp~", "a user's file");
    WriteBytes(In("cvx1.tmp"), "another user's file");
    OpenFile(ceres);
    TakeMessageBoxes();
    HWND edit = GetDlgItem(Windows().hTextEditor, IDC_EDITOR_TEXT);
    ASSERT_EQ(SaveFile(edit, target.c_str()), 1);
    EXPECT_EQ(ReadBytes(target), kCeres);
    EXPECT_EQ(ReadBytes(target + ".tmp~"), "a user's file");
    EXPECT_EQ(ReadBytes(In("cvx1.tmp")), "another user's file");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"ceres.dat", "ceres.dat.tmp~", "cvx1.tmp"}));

    // A failed save (the target in use) removes only what it created itself.
    WriteBytes(target, "the older text");
    HANDLE inUse = HoldOpen(target);
    EXPECT_EQ(SaveFile(edit, target.c_str()), 0);
    CloseHandle(inUse);
    EXPECT_EQ(ReadBytes(target), "the older text");
    EXPECT_EQ(ReadBytes(target + ".tmp~"), "a user's file");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"ceres.dat", "ceres.dat.tmp~", "cvx1.tmp"}));
}

// "Show Orbit" shows the opened object's orbit in the orrery, from any view and after it was
// switched off; with nothing loaded it says so instead.
TEST_F(MinorPlanet, ShowOrbitShowsTheLoadedOrbitOrSaysNothingIsLoaded)
{
    HWND window = MainWindow();
    OpenFile(ceres);
    Pump(100);
    TakeMessageBoxes();
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_EARTH_MOON_SUN, 0);
    SetMinorPlanetShown(0);
    Command(Windows().hTextEditor, IDC_EDITOR_SHOW_ORBIT);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(Orrery().ShowAstOrbit, 1);
    EXPECT_EQ(Orrery().mode, OrreryMode::OrbitingPlanets);
    EXPECT_DOUBLE_EQ(DrawnOrbitOf(MinorPlanetState()).a, 2.7660857); // the file's semi-major axis, drawn
    Pump(400);
    EXPECT_TRUE(MenuChecked(window, IDM_VIEW_MINOR_PLANET));

    Command(window, IDM_FILE_CLEAR_ALL);
    Command(Windows().hTextEditor, IDC_EDITOR_SHOW_ORBIT);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No minor planet is loaded. Open an orbital elements file with File, "
                             "\"Open Minor Planet Orbital Elements File...\" first.");
    EXPECT_EQ(boxes[0].owner, Windows().hTextEditor);
}

// An elements file that Notepad saved as "Unicode" (UTF-16 LE with its mark) opens: the object
// is Ceres, the Orbital Data window shows the text, and Save writes it back as it was. Before,
// it was refused: "line 1 holds a NUL byte (a character of code 0), which no orbital elements
// file holds".
TEST_F(MinorPlanet, OpenReadsANotepadUnicodeElementsFileAndSaveKeepsItsForm)
{
    const std::string unicode = Utf16(Widened(kCeres), false);
    WriteBytes(ceres, unicode);
    OpenFile(ceres);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(MinorPlanetState().origin, MinorPlanetOrigin::File);
    EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
    // The fixture's numbers (tests/common/CeresElementsText.h), read back.
    EXPECT_DOUBLE_EQ(MinorPlanetState().file.e, 0.0789126);
    EXPECT_DOUBLE_EQ(MinorPlanetState().file.a, 2.7660857);
    EXPECT_DOUBLE_EQ(MinorPlanetState().file.M, 60.0789149);
    HWND edit = GetDlgItem(Windows().hTextEditor, IDC_EDITOR_TEXT);
    EXPECT_EQ(WideText(edit), Widened(kCeres));
    EXPECT_EQ(TextEditorSettings().openFileForm, TextForm::Utf16Little);

    // Save writes the same bytes back: the mark and UTF-16 kept, nothing turned into ANSI.
    WriteBytes(ceres, "something else");
    DoFileSave(MainWindow());
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(ReadBytes(ceres), unicode);
}

// Every form an editor saves a text in opens in each text dialog (the Text Editor, the Orbital
// Data window, the Observation Log), shown as its characters with CR LF line ends, and its save
// writes the form it was read in. Before, the bytes went into the edit as they were: a mark and
// UTF-8 showed as ANSI ("Ã©"), UTF-16 up to its first zero byte, bare CRs and LFs as no line end.
TEST_F(SaveFolder, TheTextDialogsReadEveryFormAnEditorSavesAndSaveKeepsIt)
{
    SetSystemFileDialog(AnswerFileDialog);
    const std::u16string shown = u"2024 01 10.5 \u00E9toile \u03A9\r\nnext line\r\n";
    const std::string utf8 = "2024 01 10.5 \xC3\xA9toile \xCE\xA9\r\nnext line\r\n";
    const struct {
        const char* form;
        std::string bytes;
        std::string saved; // what Save writes back
    } forms[] = {
        {"UTF-8, CR LF", utf8, utf8},
        {"UTF-8, LF", "2024 01 10.5 \xC3\xA9toile \xCE\xA9\nnext line\n", utf8},
        {"UTF-8, bare CR", "2024 01 10.5 \xC3\xA9toile \xCE\xA9\rnext line\r", utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, "\xEF\xBB\xBF" + utf8},
        {"UTF-16 LE with its mark", Utf16(shown, false), Utf16(shown, false)},
        {"UTF-16 BE with its mark", Utf16(shown, true), Utf16(shown, true)},
    };
    const TextDialogCase editor = {IDD_TEXT_EDITOR, &kTextEditorFiles, IDC_EDITOR_TEXT, IDC_EDITOR_TEXT,
                                   "Text Editor", nullptr, 0};
    for (const TextDialogCase& c : {editor, kTextDialogs[0], kTextDialogs[1]}) {
        SCOPED_TRACE(c.caption);
        HWND dialog = c.id == IDD_TEXT_EDITOR ? MakeDialog(&ProgramWindows::hTextEditor) : CreateTextDialog(c);
        ASSERT_NE(dialog, nullptr);
        for (const auto& form : forms) {
            SCOPED_TRACE(form.form);
            const std::string path = In("form.dat");
            WriteBytes(path, form.bytes);
            g_answer = path;
            EXPECT_EQ(TextFileOpenSave(*c.files, MainWindow(), 0), 1);
            EXPECT_TRUE(TakeMessageBoxes().empty());
            EXPECT_EQ(WideText(GetDlgItem(dialog, c.edit)), shown);
            EXPECT_EQ(SaveTextFileToCurrent(*c.files), 0);
            EXPECT_TRUE(TakeMessageBoxes().empty());
            EXPECT_EQ(ReadBytes(path), form.saved);
            DeleteFileA(path.c_str());
        }
        if (c.id != IDD_TEXT_EDITOR)
            DestroyTextDialog(c);
    }
}

// Any other encoding, and a NUL, is refused naming the line, the encoding and what to save
// instead; the edit keeps its text, and the refused file is not the one "Save" writes over (a
// Save then left it as it was). Before, a Windows-1252 text was taken as ANSI, a UTF-16 text
// without its mark showed its first character alone, and Save wrote the old text over it.
TEST_F(SaveFolder, TheTextDialogsRefuseOtherEncodingsAndKeepTheFile)
{
    SetSystemFileDialog(AnswerFileDialog);
    const std::string kept = In("kept.dat");
    WriteBytes(kept, "kept text\r\n");
    const struct {
        const char* form;
        std::string bytes;
        const char* why;
    } refused[] = {
        {"Windows-1252", "2024 01 10.5\r\n\xE9toile\r\n",
         "Line 2 holds bytes that are not UTF-8 (E9 74 6F, from byte 14 of the file): the file is in another "
         "encoding, such as Windows-1252 (Notepad's \"ANSI\"); save it as UTF-8, or as UTF-16 with its byte-order "
         "mark."},
        {"UTF-16 LE without its mark", Utf16(u"log\r\n", false, false),
         "Line 1 holds a NUL character (byte 1 of the file), which no text holds: the file may be UTF-16 without "
         "its byte-order mark; save it as UTF-8, or as UTF-16 with its byte-order mark."},
        {"UTF-16 BE without its mark", Utf16(u"log\r\n", true, false), "Line 1 holds a NUL character (byte 0 of"},
        {"a NUL", std::string("ab\r\ncd\0ef", 10), "Line 2 holds a NUL character (byte 6 of the file)"},
    };
    for (const TextDialogCase& c : kTextDialogs) {
        SCOPED_TRACE(c.caption);
        HWND dialog = CreateTextDialog(c);
        ASSERT_NE(dialog, nullptr);
        g_answer = kept;
        ASSERT_EQ(TextFileOpenSave(*c.files, MainWindow(), 0), 1);
        for (const auto& form : refused) {
            SCOPED_TRACE(form.form);
            const std::string path = In("refused.dat");
            WriteBytes(path, form.bytes);
            g_answer = path;
            EXPECT_EQ(TextFileOpenSave(*c.files, MainWindow(), 0), 0);
            const std::vector<RecordedBox> boxes = TakeMessageBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text.rfind("Load of file failed.\n" + path + "\n\n" + form.why, 0), 0u) << boxes[0].text;
            EXPECT_EQ(ControlText(dialog, c.edit), "kept text\r\n");
            EXPECT_EQ(TextEditorSettings().filePath, kept);
            SaveTextFileToCurrent(*c.files);
            EXPECT_EQ(ReadBytes(path), form.bytes);
            DeleteFileA(path.c_str());
        }
        DestroyTextDialog(c);
    }
}

// A control character in a refused elements file is shown as a mark in the message: a Ctrl-Z an
// editor left at the end, or after the last date. Before: `line 14 is labelled ""` and
// `"2024-09-25", is not a date`, the character invisible.
TEST_F(MinorPlanet, AControlCharacterOfARefusedFileIsShownAsAMark)
{
    const struct {
        std::string bytes;
        const char* shown;
    } files[] = {
        {kCeres + std::string("\x1A"), "line 14 is labelled \"[0x1A]\"; an orbital elements file ends with line 13"},
        {Replaced(kCeres, "2024-09-25", "2024-09-25\x1A"),
         "the last observation date on line 13, \"2024-09-25[0x1A]\", is not a date of the calendar"},
    };
    for (const auto& file : files) {
        const std::string path = TempPath("caelvex_minor_ctrlz.dat");
        WriteBytes(path, file.bytes);
        OpenFile(path);
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.rfind("The orbital elements file " + path + " cannot be used: " + file.shown, 0), 0u)
            << boxes[0].text;
        EXPECT_EQ(boxes[0].text.find('\x1A'), std::string::npos);
        std::remove(path.c_str());
    }
}

namespace {

// The folder "小惑星" in the test's temporary folder, with "Церера.dat" in it holding the Ceres
// fixture named "1 Церера"; removed afterwards.
class NamedBeyondAnsi : public MinorPlanet {
protected:
    void SetUp() override
    {
        MinorPlanet::SetUp();
        folder = TempPath("小惑星");
        CreateDirectoryW(WideOfUtf8(folder).c_str(), nullptr);
        path = folder + "\\Церера.dat";
        bytes = Replaced(kCeres, "1 Ceres", "1 Церера");
        ASSERT_TRUE(WriteBytesNamed(path, bytes)) << path;
    }
    void TearDown() override
    {
        SendMessageW(MainWindow(), WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
        DeleteFileW(WideOfUtf8(path).c_str());
        RemoveDirectoryW(WideOfUtf8(folder).c_str());
        MinorPlanet::TearDown();
    }
    std::string folder, path, bytes;
};

} // namespace

// A file named "Церера.dat" in a folder "小惑星" (the name the file dialog gives back whole, in
// UTF-8) opens: its object is "1 Церера", drawn and listed with its name whole; the Orbital Data
// window's title and text hold every character (read back in wide characters); Save writes the
// elements back byte for byte. Through the ANSI functions each letter beyond the code page was
// "?", and the file "could not be opened (Invalid name)".
TEST_F(NamedBeyondAnsi, FileOpenReadsItShowsTheObjectWholeAndSaveWritesItBack)
{
    OpenMinorPlanetFileNamed(MainWindow(), path);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Церера");
    EXPECT_DOUBLE_EQ(MinorPlanetState().file.e, 0.0789126);  // the Ceres fixture's eccentricity
    EXPECT_EQ(TextEditorSettings().filePath, path);

    HWND editor = Windows().hTextEditor;
    EXPECT_EQ(WideText(editor), u"Orbital Data: " + Utf16Units(path));
    EXPECT_EQ(WideText(GetDlgItem(editor, IDC_EDITOR_TEXT)), Utf16Units(bytes));

    // Drawn: the orrery's frame writes the name as its characters.
    ASSERT_TRUE(DrawFrameOffScreen(MainWindow()));
    bool drawn = false;
    for (const ViewText& text : LastFrameTexts())
        drawn = drawn || text.text.find("1 Церера") != std::string::npos;
    EXPECT_TRUE(drawn);

    // Listed: the ephemeris list's title, read back in wide characters.
    Command(editor, IDC_EDITOR_EPHEMERIS);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    const std::vector<std::string> lines = ListLines(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Name :   1 Церера    (J2000 astrometric coordinates for 0 hours TT)");

    // Save writes the text over the file: the same bytes as it was read from.
    ASSERT_TRUE(WriteBytesNamed(path, "something else"));
    DoFileSave(MainWindow());
    EXPECT_TRUE(TakeMessageBoxes().empty());
    std::string back;
    EXPECT_TRUE(ReadBytesNamed(path, back));
    EXPECT_EQ(back, bytes);
}

// The Text Editor reads and saves such a file by its name: shown whole, written back byte for byte.
TEST_F(NamedBeyondAnsi, TheTextEditorReadsAndSavesItByItsName)
{
    MakeDialog(&ProgramWindows::hTextEditor);
    std::string reason;
    ASSERT_EQ(LoadTextFile(kTextEditorFiles, path.c_str(), &reason), 1) << reason;
    HWND edit = GetDlgItem(Windows().hTextEditor, IDC_EDITOR_TEXT);
    EXPECT_EQ(WideText(edit), Utf16Units(bytes));
    ASSERT_TRUE(WriteBytesNamed(path, "something else"));
    EXPECT_EQ(SaveFile(edit, path.c_str()), 1);
    std::string back;
    EXPECT_TRUE(ReadBytesNamed(path, back));
    EXPECT_EQ(back, bytes);
}

// Every file dialog of Caelvex takes a path of 250 characters written in Cyrillic or in CJK (500
// and 750 bytes of UTF-8, past the 260 bytes a buffer held before; each folder's name within the
// 255 bytes of a host's file system), as the dialog gives it back: File > Open opens the elements
// file there, the Text Editor's Save Orbital Elements As and Open save and read it, and the Orbital
// Data and Observation Log windows' Save As and Open. The Save As of a 141-character Cyrillic path
// closed its dialog and wrote nothing, without a word. A path of 260 characters, one Windows
// cannot take, is named in a box that says why, and nothing is read or written.
TEST_F(SaveFolder, EveryFileDialogTakesAPathOf250CharactersInAnyScript)
{
    const std::string top = folder + "\\long";
    ASSERT_TRUE(CreateDirectoryW(WideOfUtf8(top).c_str(), nullptr));
    for (const char* letter : {"\xD0\x96", "\xE6\x98\x9F"}) { // Ж (U+0416), 星 (U+661F)
        SCOPED_TRACE(letter);
        const std::string path = LongPathIn(top, letter, 250, ".dat");
        const std::string saved = LongPathIn(top, letter, 250, ".txt");
        ASSERT_EQ(WideOfUtf8(path).size(), 250u) << path;
        ASSERT_TRUE(WriteBytesNamed(path, kCeres)) << path;

        OpenFile(path); // File > Open
        std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_TRUE(boxes.empty()) << boxes[0].text;
        EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
        EXPECT_EQ(TextEditorSettings().filePath, path);

        g_answer = saved; // the Text Editor's Save Orbital Elements As, then its Open
        EXPECT_EQ(DoFileOpenSave(MainWindow(), 1), 1);
        std::string bytes;
        EXPECT_TRUE(ReadBytesNamed(saved, bytes));
        EXPECT_EQ(bytes, kCeres);
        EXPECT_EQ(DoFileOpenSave(MainWindow(), 0), 1);
        EXPECT_EQ(TextEditorSettings().filePath, saved);
        DeleteFileW(WideOfUtf8(saved).c_str());

        for (const TextDialogCase& c : kTextDialogs) {
            SCOPED_TRACE(c.caption);
            HWND dialog = CreateTextDialog(c);
            SetWindowTextW(GetDlgItem(dialog, c.edit), L"line 1\r\n");
            g_answer = saved;
            EXPECT_EQ(TextFileSaveAs(*c.files, MainWindow()), 1);
            EXPECT_TRUE(ReadBytesNamed(saved, bytes));
            EXPECT_EQ(bytes, "line 1\r\n");
            g_answer = path;
            EXPECT_EQ(TextFileOpenSave(*c.files, MainWindow(), 0), 1);
            EXPECT_EQ(ControlText(dialog, c.edit), kCeres);
            DeleteFileW(WideOfUtf8(saved).c_str());
            DestroyTextDialog(c);
        }
        boxes = TakeMessageBoxes();
        EXPECT_TRUE(boxes.empty()) << boxes[0].text;

        // 260 characters: a box names the path and says why; nothing is opened or written.
        const std::string tooLong = LongPathIn(top, letter, 260, ".dat");
        ASSERT_FALSE(tooLong.empty());
        g_answer = tooLong;
        EXPECT_EQ(DoFileOpenSave(MainWindow(), 1), 1);
        Command(MainWindow(), IDM_FILE_CLEAR_ALL);
        OpenFile(tooLong);
        boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        for (const RecordedBox& box : boxes) {
            EXPECT_EQ(box.caption, "File Name");
            EXPECT_NE(box.text.find("The name is too long for the file system:"), std::string::npos) << box.text;
            EXPECT_NE(box.text.find("Its full path has 260 characters; a file's full path may have at most 259."),
                      std::string::npos) << box.text;
        }
        EXPECT_NE(MinorPlanetState().origin, MinorPlanetOrigin::File);
        EXPECT_EQ(GetFileAttributesW(WideOfUtf8(tooLong).c_str()), INVALID_FILE_ATTRIBUTES);
        DeleteFileW(WideOfUtf8(path).c_str());
    }
    EXPECT_TRUE(RemoveFolderTree(top));
}

// Save Orbital Elements As proposes the loaded object's name, as Quarnis does ("1 Ceres
// elements.dat"), in the folder of the file shown, else in Documents. It proposed no name.
TEST_F(SaveFolder, SaveOrbitalElementsAsProposesTheObjectsName)
{
    WriteBytes(In("ceres.dat"), kCeres);
    OpenFile(In("ceres.dat"));
    ASSERT_TRUE(TakeMessageBoxes().empty());
    g_cancel = true;
    g_askedSave = -1;
    ClickWithMouse(GetDlgItem(Windows().hTextEditor, IDC_EDITOR_SAVE_AS));
    PumpUntil([] { return g_askedSave == 1; }, "the tick that opens Save As");
    EXPECT_EQ(g_proposed, In("1 Ceres elements.dat"));
    // No file shown: in Documents.
    ForgetEditorFile();
    EXPECT_EQ(DoFileOpenSave(MainWindow(), 1), 1);
    EXPECT_EQ(g_proposed, DocumentsFolder() + "\\1 Ceres elements.dat");
    g_cancel = false;
    EXPECT_TRUE(TakeMessageBoxes().empty());
    ShowWindow(Windows().hTextEditor, SW_HIDE);
}
