// Quarnis's main window, selection lists and help dialogs, as real windows under Wine.
#include "quarnis_support.h"
#include "test_files.h"

#include "DialogKeys.h"
#include "HelpMenu.h"
#include "ModalToProgram.h"
#include "QuarnisWindows.h"
#include "ResultWindow.h"
#include "ScriptRunner.h"
#include "Surroundings.h"
#include "resource.h"
#include "ScreenScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace quarnis_test;

TEST(QuarnisWindow, TwelveHiddenDialogsAndTheMenu)
{
    HWND window = MainWindow();
    ASSERT_NE(window, nullptr);
    for (HWND dialog :
         {QuarnisWindows().hRequirements, QuarnisWindows().hRADec, QuarnisWindows().hOrbEle,
          QuarnisWindows().hCometTextEditor, QuarnisWindows().hEphEditor, QuarnisWindows().hSelectComet,
          QuarnisWindows().hCometNameEditor, QuarnisWindows().hTextEditor, QuarnisWindows().hObsEditor,
          QuarnisWindows().hSelectAsteroid, QuarnisWindows().hNameEditor, QuarnisWindows().hAbout})
        ASSERT_NE(dialog, nullptr);
    char caption[128];
    GetWindowTextA(QuarnisWindows().hSelectAsteroid, caption, sizeof caption);
    EXPECT_STREQ(caption, "Select Minor Planet");
    GetWindowTextA(QuarnisWindows().hCometNameEditor, caption, sizeof caption);
    EXPECT_STREQ(caption, "Minor Planet Center Search");
    HMENU menu = GetMenu(window);
    ASSERT_NE(menu, nullptr);
    GetMenuStringA(menu, IDM_REQUIREMENTS, caption, sizeof caption, MF_BYCOMMAND);
    EXPECT_STREQ(caption, "Requirements to Get Data from the Minor Planet Center");
    for (const RecordedBox& box : TakeBoxes())
        ADD_FAILURE() << "message box at start: " << box.caption << ": " << box.text;
}

TEST(QuarnisWindow, SelectionListsFillOnceWithRowZeroSelected)
{
    HWND window = MainWindow();
    for (int twice = 0; twice < 2; ++twice)
        SendMessageA(window, WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    EXPECT_EQ(SendMessageA(QuarnisWindows().hWndComboBox1, CB_GETCOUNT, 0, 0), 175);
    EXPECT_EQ(ItemText(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO), "1 Ceres");
    EXPECT_TRUE(IsWindowVisible(QuarnisWindows().hSelectAsteroid));
    char row[64];
    SendMessageA(QuarnisWindows().hWndComboBox1, CB_GETLBTEXT, 174, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, "174567 Varda");

    SendMessageA(window, WM_COMMAND, IDM_SELECT_COMET, 0);
    EXPECT_EQ(SendMessageA(QuarnisWindows().hWndComboBoxComet, CB_GETCOUNT, 0, 0), 43);
    EXPECT_EQ(ItemText(QuarnisWindows().hSelectComet, IDC_COMET_COMBO), "1P Halley");
    SendMessageA(QuarnisWindows().hWndComboBoxComet, CB_SETCURSEL, 8, 0);
    SendMessageA(QuarnisWindows().hSelectComet, WM_COMMAND, MAKEWPARAM(IDC_COMET_COMBO, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(QuarnisWindows().hWndComboBoxComet));
    EXPECT_EQ(ItemText(QuarnisWindows().hSelectComet, IDC_COMET_COMBO), "12P Pons-Brooks ");

    ClickButton(QuarnisWindows().hSelectAsteroid, "Close");
    ClickButton(QuarnisWindows().hSelectComet, "Close");
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hSelectAsteroid));
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hSelectComet));
}

TEST(QuarnisWindow, HelpBoxesAndElementDefinitions)
{
    HWND window = MainWindow();
    TakeBoxes();
    ClickButton(QuarnisWindows().hSelectAsteroid, "?");
    std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Minor Planet Select Help");

    SendMessageA(window, WM_COMMAND, IDM_ORBITAL_ELEMENTS, 0);
    EXPECT_TRUE(IsWindowVisible(QuarnisWindows().hOrbEle));
    EXPECT_NE(ItemText(QuarnisWindows().hOrbEle, IDC_ELEMENT_TEXT).find("Once an minor planet's"),
              std::string::npos);
    EXPECT_NE(SendDlgItemMessageA(QuarnisWindows().hOrbEle, IDC_ELEMENT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0),
              0);

    ClickButton(QuarnisWindows().hOrbEle, "Inclination (i)");
    EXPECT_EQ(IsDlgButtonChecked(QuarnisWindows().hOrbEle, IDC_ELEMENT_FIRST + 3), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(QuarnisWindows().hOrbEle, IDC_ELEMENT_FIRST), BST_UNCHECKED);
    EXPECT_NE(ItemText(QuarnisWindows().hOrbEle, IDC_ELEMENT_TEXT).find("Units are degrees (°)."),
              std::string::npos);
    HBITMAP picture = reinterpret_cast<HBITMAP>(
        SendDlgItemMessageA(QuarnisWindows().hOrbEle, IDC_ELEMENT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP info = {};
    ASSERT_TRUE(GetObjectA(picture, sizeof info, &info));
    // The pictures are laid out in 96-DPI pixels and shown at the screen's scale, no more than
    // their dialog grew by; each element's as the first.
    const UINT dpi = WindowDpi(window);
    const auto scaled = [dpi](HWND dialog, int pixels) {
        return static_cast<LONG>(pixels * std::min(PictureScale(dpi), DialogLayoutScale(dialog)) + 0.5);
    };
    EXPECT_EQ(info.bmWidth, scaled(QuarnisWindows().hOrbEle, 560));
    EXPECT_EQ(info.bmHeight, scaled(QuarnisWindows().hOrbEle, 500));

    ClickButton(QuarnisWindows().hOrbEle, "Long. ascending node (node)");
    picture = reinterpret_cast<HBITMAP>(
        SendDlgItemMessageA(QuarnisWindows().hOrbEle, IDC_ELEMENT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_TRUE(GetObjectA(picture, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, scaled(QuarnisWindows().hOrbEle, 561));

    ClickButton(QuarnisWindows().hOrbEle, "Name and Number");
    EXPECT_NE(ItemText(QuarnisWindows().hOrbEle, IDC_ELEMENT_TEXT).find("Once a minor planet's"),
              std::string::npos);
    ClickButton(QuarnisWindows().hOrbEle, "OK");
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hOrbEle));

    SendMessageA(window, WM_COMMAND, IDM_RA_DEC, 0);
    picture = reinterpret_cast<HBITMAP>(
        SendDlgItemMessageA(QuarnisWindows().hRADec, IDC_RA_DEC_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_TRUE(GetObjectA(picture, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, scaled(QuarnisWindows().hRADec, 575));
    ClickButton(QuarnisWindows().hRADec, "OK");

    SendMessageA(window, WM_COMMAND, IDM_ABOUT_QUARNIS, 0);
    // At (client width, client height - 50), or moved back onto the work area where it would leave
    // it (an earlier test may have left the main window larger).
    RECT client, about;
    GetClientRect(window, &client);
    GetWindowRect(QuarnisWindows().hAbout, &about);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    if (client.right + (about.right - about.left) <= monitor.rcWork.right)
        EXPECT_EQ(about.left, client.right);
    else
        EXPECT_EQ(about.right, monitor.rcWork.right);
    if (client.bottom - 50 + (about.bottom - about.top) <= monitor.rcWork.bottom)
        EXPECT_EQ(about.top, client.bottom - 50);
    else
        EXPECT_EQ(about.bottom, monitor.rcWork.bottom);
    ClickButton(QuarnisWindows().hAbout, "OK");
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hAbout));
    EXPECT_TRUE(TakeBoxes().empty());
}

namespace {

std::string g_openPath;

BOOL ChooseOpenRecorded(OPENFILENAMEW* dialog, bool)
{
    return !g_openPath.empty() && AnswerWith(dialog, g_openPath);
}

} // namespace

TEST(QuarnisWindow, OpenPythonFileRunsACopyAndDeletesIt)
{
    HWND window = MainWindow();
    TakeBoxes();
    AnswerOpenDialogsWith(ChooseOpenRecorded);

    // CR LF line ends and a last line without one: the copy has one LF after every line.
    const std::string source = WorkDirectory() + "\\user-script.py";
    {
        std::FILE* file = std::fopen(source.c_str(), "wb");
        std::fputs("import sys\r\nopen('ran.txt', 'wb').write(open(sys.argv[0], 'rb').read())", file);
        std::fclose(file);
    }
    g_openPath = source;
    EXPECT_EQ(SendMessageA(window, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0), 0);
    // It says that it ran.
    std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The script ran and ended well (exit status 0).");
    // The copy runs in Quarnis's work folder.
    const std::string ran = QueryFolder() + "\\ran.txt";
    std::string copy;
    ASSERT_TRUE(ReadFile(ran, copy));
    EXPECT_EQ(copy, "import sys\nopen('ran.txt', 'wb').write(open(sys.argv[0], 'rb').read())\n");
    EXPECT_EQ(GetFileAttributesA((QueryFolder() + "\\mpc-fetch.py").c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileA(ran.c_str());
    DeleteFileA(source.c_str());

    g_openPath.clear();
    EXPECT_EQ(SendMessageA(window, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0), 1);
    // A cancelled dialog is told once, and nothing is opened after it.
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No file selected.");
    AnswerOpenDialogsWith(nullptr);
}

namespace {

HWND g_chooserOwner = nullptr;
bool g_othersDisabled = false;

BOOL CALLBACK FindEnabledOther(HWND window, LPARAM found)
{
    if (window != g_chooserOwner && IsWindowVisible(window) && IsWindowEnabled(window))
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

BOOL NoteOwnerAndCancel(OPENFILENAMEW* dialog, bool)
{
    g_chooserOwner = dialog->hwndOwner;
    bool enabledOther = false;
    EnumThreadWindows(GetCurrentThreadId(), FindEnabledOther, reinterpret_cast<LPARAM>(&enabledOther));
    g_othersDisabled = !enabledOther;
    return FALSE;
}

} // namespace

// A file dialog is owned by a shown window: asked for from a hidden window (a dialog closed
// meanwhile), by the main window, which owned nothing before; every other window of Quarnis is
// disabled while it is up and enabled again after.
TEST(QuarnisWindow, AFileDialogAskedFromAHiddenWindowIsOwnedByTheMainWindow)
{
    HWND window = MainWindow();
    TakeBoxes();
    SendMessageA(window, WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    HWND shown = QuarnisWindows().hSelectAsteroid;
    ASSERT_TRUE(IsWindowVisible(shown));
    HWND hidden = QuarnisWindows().hAbout;
    ShowWindow(hidden, SW_HIDE);
    AnswerOpenDialogsWith(NoteOwnerAndCancel);
    const struct {
        HWND asker, owner;
    } cases[] = {{hidden, window}, {shown, shown}, {window, window}};
    for (const auto& c : cases) {
        g_chooserOwner = nullptr;
        EXPECT_FALSE(ChooseOpenFile(c.asker));
        EXPECT_EQ(g_chooserOwner, c.owner);
        EXPECT_TRUE(g_othersDisabled);
        EXPECT_TRUE(IsWindowEnabled(window));
        EXPECT_TRUE(IsWindowEnabled(shown));
    }
    AnswerOpenDialogsWith(nullptr);
    ShowWindow(shown, SW_HIDE);
    TakeBoxes();
}

namespace {

// A key pressed in the window with the focus, taken as Quarnis's message loop takes it.
void PressKey(WPARAM key)
{
    MSG msg = {};
    msg.hwnd = GetFocus();
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    if (!TakenByDialogKeys(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace

// Each window of the Help menu closes with Escape and with Enter (neither did anything: the
// message loop gave no dialog its keys).
TEST(QuarnisWindow, EveryHelpWindowClosesWithEscapeAndEnter)
{
    HWND window = MainWindow();
    TakeBoxes();
    const struct {
        const char* what;
        UINT command;
        HWND QuarnisWindowState::*dialog;
    } cases[] = {
        {"About Quarnis", IDM_ABOUT_QUARNIS, &QuarnisWindowState::hAbout},
        {"Requirements", IDM_REQUIREMENTS, &QuarnisWindowState::hRequirements},
        {"Orbital Elements", IDM_ORBITAL_ELEMENTS, &QuarnisWindowState::hOrbEle},
        {"RA and Declination", IDM_RA_DEC, &QuarnisWindowState::hRADec},
    };
    for (const auto& c : cases) {
        for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
            SCOPED_TRACE(std::string(c.what) + (key == VK_ESCAPE ? ", Escape" : ", Enter"));
            SendMessageA(window, WM_COMMAND, c.command, 0);
            HWND dialog = QuarnisWindows().*c.dialog;
            ASSERT_TRUE(IsWindowVisible(dialog));
            // Shown, it has the focus, as a user finds it.
            ASSERT_TRUE(GetFocus() && (GetFocus() == dialog || IsChild(dialog, GetFocus())));
            PressKey(key);
            EXPECT_FALSE(IsWindowVisible(dialog));
        }
    }
    EXPECT_TRUE(TakeBoxes().empty());
}

// A device name typed into the real Open Python+Astroquery File dialog is refused there, naming
// it: "com1" and Enter used to stop Quarnis for good, reading the serial device. A device name
// that the dialog gives all the same is refused too, and never read.
TEST(QuarnisWindow, ADeviceNameIsRefusedInTheRealOpenDialogAndNeverRead)
{
    HWND window = MainWindow();
    TakeBoxes();
    AnswerOpenDialogsWith(nullptr);
    LongNameTyping seen;
    HANDLE typist = StartTypingLongName("Open", "com1", seen);
    EXPECT_EQ(SendMessageA(window, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0), 1);
    FinishTyping(typist);
    ASSERT_TRUE(seen.sawDialog);
    EXPECT_EQ(seen.boxCaption, "File Name");
    EXPECT_NE(seen.boxText.find("The name \"com1\" is a device name: Windows opens the device COM1 for it, not a file."),
              std::string::npos) << seen.boxText;
    EXPECT_TRUE(seen.dialogStayed);
    std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No file selected.");

    // One the dialog gives all the same (past its guard) is refused by name, never read: COM with a
    // superscript two is COM2 to Windows.
    AnswerOpenDialogsWith(ChooseOpenRecorded);
    for (const char* name : {"\\Com1.py", "\\COM\xC2\xB2.py"}) {
        SCOPED_TRACE(name);
        g_openPath = WorkDirectory() + name;
        EXPECT_EQ(SendMessageA(window, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0), 1);
        boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "File Name");
        EXPECT_NE(boxes[0].text.find("is a device name"), std::string::npos) << boxes[0].text;
    }
    g_openPath.clear();
    AnswerOpenDialogsWith(nullptr);
}

namespace {

HWND g_keptWindow = nullptr;

BOOL CALLBACK NoteShownEnabled(HWND window, LPARAM found)
{
    if (window != g_keptWindow && IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// The shown and enabled top-level windows of this thread but g_keptWindow.
std::vector<HWND> ShownEnabledBesideKept()
{
    std::vector<HWND> found;
    EnumThreadWindows(GetCurrentThreadId(), NoteShownEnabled, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND Popup(bool shown)
{
    return CreateWindowExA(0, "STATIC", "popup", WS_POPUP | (shown ? WS_VISIBLE : 0), 0, 0, 40, 40, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

} // namespace

// What a box or file dialog modal to the whole program does to the other windows, on windows of
// the test's own beside Quarnis's: while it is up no shown window but the one kept takes a click
// or a key (all disabled); after it each window it disabled is enabled again, a window disabled
// before stays disabled, and a window destroyed meanwhile is skipped. A hidden window, which takes
// no input, is left as it is (disabling every hidden dialog cost two sent messages and a Wine
// server request each).
TEST(QuarnisWindow, AWholeProgramModalDisablesTheShownWindowsAndEnablesThemAfter)
{
    HWND keep = Popup(true), shown = Popup(true), disabledBefore = Popup(true), hidden = Popup(false),
         destroyed = Popup(true);
    ASSERT_TRUE(keep && shown && disabledBefore && hidden && destroyed);
    EnableWindow(disabledBefore, FALSE);
    g_keptWindow = keep;
    {
        const OtherWindowsDisabled others(keep);
        EXPECT_TRUE(IsWindowEnabled(keep));
        EXPECT_FALSE(IsWindowEnabled(shown));
        EXPECT_FALSE(IsWindowEnabled(destroyed));
        EXPECT_FALSE(IsWindowEnabled(MainWindow()));
        EXPECT_TRUE(ShownEnabledBesideKept().empty());
        EXPECT_TRUE(IsWindowEnabled(hidden));
        DestroyWindow(destroyed);
    }
    EXPECT_TRUE(IsWindowEnabled(shown));
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_FALSE(IsWindowEnabled(disabledBefore));
    EXPECT_TRUE(IsWindowEnabled(hidden));
    for (HWND window : {keep, shown, disabledBefore, hidden})
        DestroyWindow(window);
}

// Commands posted to the main window while the real Open dialog is up are not taken (the dialog's
// message loop dispatched them, and the About and selection windows opened behind it).
TEST(QuarnisWindow, TheMainWindowTakesNoCommandWhileAFileDialogIsUp)
{
    HWND window = MainWindow();
    TakeBoxes();
    ShowWindow(QuarnisWindows().hAbout, SW_HIDE);
    ShowWindow(QuarnisWindows().hSelectAsteroid, SW_HIDE);
    AnswerOpenDialogsWith(nullptr);
    FileDialogProbe probe;
    probe.mainWindow = window;
    probe.menuCommands = {IDM_ABOUT_QUARNIS, IDM_SELECT_MINOR_PLANET};
    HANDLE prober = StartProbingFileDialog("Open", probe);
    SendMessageA(window, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    FinishTyping(prober);
    ASSERT_TRUE(probe.sawDialog);
    EXPECT_FALSE(probe.mainEnabled);
    EXPECT_TRUE(probe.enabledWindows.empty()) << probe.enabledWindows.front();
    EXPECT_TRUE(probe.enabledLater.empty()) << probe.enabledLater.front();
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hAbout));
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hSelectAsteroid));
    TakeBoxes();
    // Once it is closed, the menu acts again.
    SendMessageA(window, WM_COMMAND, IDM_ABOUT_QUARNIS, 0);
    EXPECT_TRUE(IsWindowVisible(QuarnisWindows().hAbout));
    ShowWindow(QuarnisWindows().hAbout, SW_HIDE);
}

namespace {

bool g_aboutEnabledWhenShown = true;
bool g_aboutActiveWhenShown = true;

// Help > About's work, as a message that the file dialog's loop dispatches would do it.
void ShowAboutBehindTheDialog()
{
    OnHelpMenuCommand(MainWindow(), IDM_ABOUT_QUARNIS);
    g_aboutEnabledWhenShown = IsWindowEnabled(QuarnisWindows().hAbout);
    g_aboutActiveWhenShown = GetActiveWindow() == QuarnisWindows().hAbout;
}

} // namespace

// No query starts behind a file dialog, however its Get reaches the program (random input posted
// a click to the Get button of a selection dialog disabled behind the Open dialog: the query's
// windows opened over the dialog, took the typing meant for it, and Wine's folder browsing
// faulted): a click posted to a Get button of the shown selection, the Get command posted to it
// and to the hidden comet selection. Nothing runs, nothing opens, no box, the selection as it was.
// A window that opens behind the dialog all the same (About, by a message the dialog's loop
// dispatched) is disabled and inactive there, the dialog keeps the activation, and the window is
// enabled once the dialog has closed.
TEST(QuarnisWindow, AGetBehindAFileDialogStartsNoQueryAndAWindowOpenedThereIsDisabled)
{
    HWND window = MainWindow();
    TakeBoxes();
    const QuarnisWindowState& w = QuarnisWindows();
    for (HWND result : {w.hAbout, w.hTextEditor, w.hNameEditor, w.hObsEditor, w.hEphEditor, w.hSelectComet})
        ShowWindow(result, SW_HIDE);
    SendMessageA(window, WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    ASSERT_TRUE(IsWindowVisible(w.hSelectAsteroid));
    HWND action = MakeActionWindow(ShowAboutBehindTheDialog);
    AnswerOpenDialogsWith(nullptr);
    FileDialogProbe probe;
    probe.mainWindow = window;
    probe.posted = {
        {GetDlgItem(w.hSelectAsteroid, IDC_GET_EPHEMERIS), BM_CLICK, 0, 0},
        {w.hSelectAsteroid, WM_COMMAND, MAKEWPARAM(IDC_GET_ELEMENTS, BN_CLICKED),
         reinterpret_cast<LPARAM>(GetDlgItem(w.hSelectAsteroid, IDC_GET_ELEMENTS))},
        {w.hSelectComet, WM_COMMAND, MAKEWPARAM(IDC_GET_COMET_OBSERVATIONS, BN_CLICKED),
         reinterpret_cast<LPARAM>(GetDlgItem(w.hSelectComet, IDC_GET_COMET_OBSERVATIONS))},
        {action, WM_APP, 0, 0},
    };
    HANDLE prober = StartProbingFileDialog("Open", probe);
    SendMessageA(window, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    FinishTyping(prober);
    DestroyWindow(action);
    ASSERT_TRUE(probe.sawDialog);
    EXPECT_TRUE(probe.dialogActiveLater);
    EXPECT_TRUE(probe.enabledLater.empty()) << probe.enabledLater.front();
    EXPECT_FALSE(g_aboutEnabledWhenShown);
    EXPECT_FALSE(g_aboutActiveWhenShown);
    EXPECT_FALSE(QueryRunning());
    EXPECT_EQ(QueryRunningWindow(), nullptr);
    for (HWND result : {w.hTextEditor, w.hNameEditor, w.hObsEditor, w.hEphEditor, w.hSelectComet})
        EXPECT_FALSE(IsWindowVisible(result));
    EXPECT_TRUE(IsWindowVisible(w.hSelectAsteroid));
    // The one box says that the Open dialog was cancelled.
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << boxes.front().caption << ": " << boxes.front().text;
    EXPECT_EQ(boxes.front().text, "No file selected.");
    // The dialog closed: the window opened behind it takes input again.
    EXPECT_TRUE(IsWindowVisible(w.hAbout));
    EXPECT_TRUE(IsWindowEnabled(w.hAbout));
    EXPECT_TRUE(IsWindowEnabled(w.hSelectAsteroid));
    ShowWindow(w.hAbout, SW_HIDE);
    ShowWindow(w.hSelectAsteroid, SW_HIDE);
}

namespace {

int g_saveDialogsAsked = 0;

// The ephemeris window shown with a list of its own (the window says what it shows, as a query's
// answer leaves it), so that its Save As has a list to save; and emptied and hidden again.
void ShowEphemerisWindowWithAList()
{
    SetDlgItemTextA(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT, "Ephemeris\r\nComet: 1P Halley\r\n");
    ShowResultWindow(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT, "Ephemeris Data", "1P Halley");
}
void HideEphemerisWindow()
{
    SetDlgItemTextA(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT, "");
    ForgetResultObject(QuarnisWindows().hEphEditor);
    ShowWindow(QuarnisWindows().hEphEditor, SW_HIDE);
}

BOOL CountSaveDialog(OPENFILENAMEW*, bool)
{
    ++g_saveDialogsAsked;
    return FALSE;
}

std::size_t g_boxesWhenAskedBehind = 99;

// Two notices asked for behind the dialog (a timer's or a finished query's work would ask them).
void AskNoticesBehindTheDialog()
{
    QuarnisMessageBox(MainWindow(), "Behind the dialog.", "Notice", MB_OK);
    QuarnisMessageBox(MainWindow(), "Behind the dialog.", "Notice", MB_OK);
    g_boxesWhenAskedBehind = TakeBoxes().size();
}

} // namespace

// No command of a result window or any other acts behind the real Open dialog, however it arrives:
// Save As posted to a result window (shown, or hidden) asked for a second file dialog over the
// first, as a click posted to its button did; Save As and Help posted to hidden windows; the
// result window's Close by its window menu and by WM_CLOSE. No box shows over the dialog: the two
// notices asked behind it show as one as it closes, before the Open command's own.
TEST(QuarnisWindow, NoResultWindowCommandActsAndNoBoxShowsBehindAFileDialog)
{
    HWND window = MainWindow();
    TakeBoxes();
    const QuarnisWindowState& w = QuarnisWindows();
    ShowEphemerisWindowWithAList();
    for (HWND hidden : {w.hAbout, w.hObsEditor, w.hTextEditor, w.hOrbEle})
        ShowWindow(hidden, SW_HIDE);
    HWND action = MakeActionWindow(AskNoticesBehindTheDialog);
    g_saveDialogsAsked = 0;
    g_boxesWhenAskedBehind = 99;
    AnswerSaveDialogsWith(CountSaveDialog);
    AnswerOpenDialogsWith(nullptr);
    FileDialogProbe probe;
    probe.mainWindow = window;
    probe.posted = {
        {w.hEphEditor, WM_COMMAND, MAKEWPARAM(IDC_EPHEMERIS_SAVE, BN_CLICKED), 0},
        {GetDlgItem(w.hEphEditor, IDC_EPHEMERIS_SAVE), BM_CLICK, 0, 0},
        {w.hObsEditor, WM_COMMAND, MAKEWPARAM(IDC_OBSERVATIONS_SAVE, BN_CLICKED), 0},
        {w.hTextEditor, WM_COMMAND, MAKEWPARAM(IDC_ELEMENTS_SAVE, BN_CLICKED), 0},
        {w.hObsEditor, WM_COMMAND, MAKEWPARAM(IDC_OBSERVATIONS_HELP, BN_CLICKED), 0},
        {w.hEphEditor, WM_SYSCOMMAND, SC_CLOSE, 0},
        {w.hEphEditor, WM_CLOSE, 0, 0},
        {action, WM_APP, 0, 0},
    };
    HANDLE prober = StartProbingFileDialog("Open", probe);
    SendMessageA(window, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    FinishTyping(prober);
    DestroyWindow(action);
    ASSERT_TRUE(probe.sawDialog);
    EXPECT_FALSE(probe.mainEnabled);
    EXPECT_TRUE(probe.enabledLater.empty()) << probe.enabledLater.front();
    EXPECT_EQ(g_saveDialogsAsked, 0);
    EXPECT_EQ(g_boxesWhenAskedBehind, 0u);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(w.hEphEditor));
    for (HWND hidden : {w.hAbout, w.hObsEditor, w.hTextEditor, w.hOrbEle})
        EXPECT_FALSE(IsWindowVisible(hidden));
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Behind the dialog.");
    EXPECT_EQ(boxes[1].text, "No file selected.");
    // Once the dialog has closed, the result window's Save As asks for its dialog again.
    SendMessageA(w.hEphEditor, WM_COMMAND, MAKEWPARAM(IDC_EPHEMERIS_SAVE, BN_CLICKED), 0);
    EXPECT_EQ(g_saveDialogsAsked, 1);
    AnswerSaveDialogsWith(nullptr);
    TakeBoxes();
    HideEphemerisWindow();
}

namespace {

int g_openDialogsAsked = 0, g_boxesShown = 0;

BOOL CountOpenDialog(OPENFILENAMEW*, bool)
{
    ++g_openDialogsAsked;
    return FALSE;
}

// A message box, in whose place a result window's Save As and File > Open are sent to the program,
// as another process's clicks come while a box is up (its own message loop hands them on); a box
// asked for meanwhile is counted.
int CommandsBehindTheBox(HWND, const char*, const char*, UINT)
{
    if (++g_boxesShown > 1)
        return IDOK;
    SendMessageA(QuarnisWindows().hEphEditor, WM_COMMAND, MAKEWPARAM(IDC_EPHEMERIS_SAVE, BN_CLICKED), 0);
    SendMessageA(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    return IDOK;
}

} // namespace

// No file dialog opens over a message box: a Save As sent to a result window while a box was up
// opened its dialog over the box. Nor does File > Open, which says nothing then (its "No file
// selected." was a second box over the first). Once the box has closed, Save As asks for its dialog.
TEST(QuarnisWindow, NoFileDialogOpensOverABox)
{
    MainWindow();
    TakeBoxes();
    ShowEphemerisWindowWithAList();
    g_saveDialogsAsked = g_openDialogsAsked = g_boxesShown = 0;
    AnswerSaveDialogsWith(CountSaveDialog);
    AnswerOpenDialogsWith(CountOpenDialog);
    SetMessageBoxSink(CommandsBehindTheBox);
    QuarnisMessageBox(MainWindow(), "A notice.", "Notice", MB_OK);
    RecordBoxes();
    EXPECT_EQ(g_saveDialogsAsked, 0);
    EXPECT_EQ(g_openDialogsAsked, 0);
    EXPECT_EQ(g_boxesShown, 1);
    SendMessageA(QuarnisWindows().hEphEditor, WM_COMMAND, MAKEWPARAM(IDC_EPHEMERIS_SAVE, BN_CLICKED), 0);
    EXPECT_EQ(g_saveDialogsAsked, 1);
    AnswerSaveDialogsWith(nullptr);
    AnswerOpenDialogsWith(nullptr);
    TakeBoxes();
    HideEphemerisWindow();
}

// Each selection opens with the focus on its object text, the text selected, so that a name typed
// replaces it: the focus went back to the Get button pressed last, and a blank typed pressed it.
TEST(QuarnisWindow, TheSelectionsOpenWithTheObjectTextFocusedAndSelected)
{
    HWND window = MainWindow();
    TakeBoxes();
    const struct {
        UINT command;
        HWND QuarnisWindowState::*dialog;
        HWND QuarnisWindowState::*combo;
    } cases[] = {
        {IDM_SELECT_MINOR_PLANET, &QuarnisWindowState::hSelectAsteroid, &QuarnisWindowState::hWndComboBox1},
        {IDM_SELECT_COMET, &QuarnisWindowState::hSelectComet, &QuarnisWindowState::hWndComboBoxComet},
    };
    for (const auto& c : cases) {
        SendMessageA(window, WM_COMMAND, c.command, 0);
        HWND dialog = QuarnisWindows().*c.dialog;
        HWND combo = QuarnisWindows().*c.combo;
        // The focus left on a button, as a Get pressed leaves it; closed and chosen again.
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(FindWindowExA(dialog, nullptr, "Button", nullptr)), TRUE);
        ShowWindow(dialog, SW_HIDE);
        SendMessageA(window, WM_COMMAND, c.command, 0);
        ASSERT_TRUE(IsWindowVisible(dialog));
        ASSERT_TRUE(GetFocus() && IsChild(combo, GetFocus()));
        DWORD start = 1, end = 0;
        SendMessageA(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthA(GetFocus())));
        EXPECT_GT(end, 0u);
        ShowWindow(dialog, SW_HIDE);
    }
    EXPECT_TRUE(TakeBoxes().empty());
}
