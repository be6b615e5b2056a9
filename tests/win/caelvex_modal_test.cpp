// A message box of Caelvex is modal to the whole program as a file dialog is: while a real box is
// up, commands sent or posted to the program's windows (as another process's clicks come: the box's
// own message loop hands them on) open nothing, run nothing and close nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FileDialogs.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "WindowHandles.h"
#include "caelvex_harness.h"
#include "WideText.h"
#include "test_files.h"

using namespace harness;

namespace {

// The shown top-level windows of the program's thread, the box aside.
std::set<HWND> ShownWindows() { return ShownThreadWindows(kModalTestBoxCaption); }

int g_filesChosen = 0;

BOOL CountChoosing(OPENFILENAMEW*, bool)
{
    ++g_filesChosen;
    return FALSE;
}

// A command as another process sends or posts it: a message to a window of the program.
struct Command {
    const char* what;
    HWND target;
    UINT message;
    WPARAM wParam;
};

// What the box's loop had done by the time the test's action ran there (posted behind the
// commands, it comes after them), and what the action sees after sending them.
struct UnderTheBox {
    std::vector<Command> sent;
    bool actionRan = false;
    bool boxFound = false;
    std::vector<HWND> aboveTheBox; // after the commands
    std::set<HWND> shownAfterPosted, shownAfterSent;
    bool ownerShownAfterSent = false;
};
UnderTheBox g_under;

HWND TheBox() { return FindWindowA("#32770", kModalTestBoxCaption); }

// Runs in the real box's message loop: sends the commands, notes what is shown, and closes the box
// with its OK.
void SendCommandsAndCloseTheBox()
{
    g_under.actionRan = true;
    g_under.shownAfterPosted = ShownWindows();
    for (const Command& c : g_under.sent)
        SendMessageA(c.target, c.message, c.wParam, 0);
    g_under.shownAfterSent = ShownWindows();
    g_under.ownerShownAfterSent = IsWindowVisible(Windows().hOrbitalMotion);
    HWND box = TheBox();
    g_under.boxFound = box != nullptr;
    if (box)
        g_under.aboveTheBox = ShownThreadWindowsAbove(box);
    if (box)
        PostMessageA(box, WM_COMMAND, IDOK, 0);
}

} // namespace

// Moon Tables and Orbital Speed opened by commands sent under a box came up enabled over it; File >
// Open brought the Orbital Data window over it; a WM_CLOSE or the window menu's Close sent to the
// box's owner hid the owner with the box still up. With a real box owned by the Orbital Speed
// dialog, the Orbital Data window shown, each command of the table is posted (before the box's loop
// runs) and sent (from within it): no window opens or closes or comes over the box, no file dialog
// is asked for, the orrery's view stays, and the owner is shown once the box has closed. Then the
// same commands act again.
TEST(ModalBox, CommandsSentOrPostedUnderABoxOpenNothingRunNothingAndCloseNothing)
{
    HWND main = MainWindow();
    HWND orbitalData = ShowDialog(&ProgramWindows::hTextEditor);
    HWND owner = ShowDialog(&ProgramWindows::hOrbitalMotion);
    ASSERT_TRUE(IsWindowVisible(orbitalData));
    ASSERT_TRUE(IsWindowVisible(owner));
    ASSERT_FALSE(MenuChecked(main, IDM_ORBITS_EARTH_MOON_SUN));
    const std::vector<Command> commands = {
        {"Tables > Moon", main, WM_COMMAND, IDM_TABLES_MOON},
        {"Tools > Orbital Speed", main, WM_COMMAND, IDM_TOOLS_ORBITAL_SPEED},
        {"File > Open", main, WM_COMMAND, IDM_FILE_OPEN},
        {"Help > About", main, WM_COMMAND, IDM_HELP_ABOUT},
        {"Orbits > Earth Moon Sun", main, WM_COMMAND, IDM_ORBITS_EARTH_MOON_SUN},
        {"WM_CLOSE to the box's owner", owner, WM_CLOSE, 0},
        {"Close from the owner's window menu", owner, WM_SYSCOMMAND, SC_CLOSE},
    };
    const std::set<HWND> shownBefore = ShownWindows();
    g_filesChosen = 0;
    SetSystemFileDialog(CountChoosing);
    g_under = UnderTheBox();
    g_under.sent = commands;
    HWND action = MakeActionWindow(SendCommandsAndCloseTheBox);
    for (const Command& c : commands)
        PostMessageA(c.target, c.message, c.wParam, 0);
    PostMessageA(action, WM_APP, 0, 0);
    TakeBoxesAskedUnderTheTestBox();
    SetMessageBoxSink(RealTestBoxOnly);
    CaelvexMessageBox(owner, "A notice.", kModalTestBoxCaption, MB_OK);
    RecordMessageBoxes();
    DestroyWindow(action);

    ASSERT_TRUE(g_under.actionRan);
    EXPECT_TRUE(g_under.boxFound);
    EXPECT_TRUE(g_under.aboveTheBox.empty()) << "a window of the program came over the box";
    EXPECT_EQ(g_under.shownAfterPosted, shownBefore) << "a posted command opened or closed a window under the box";
    EXPECT_EQ(g_under.shownAfterSent, shownBefore) << "a sent command opened or closed a window under the box";
    EXPECT_TRUE(g_under.ownerShownAfterSent) << "the box's owner was closed under it";
    EXPECT_EQ(g_filesChosen, 0);
    EXPECT_FALSE(MenuChecked(main, IDM_ORBITS_EARTH_MOON_SUN));
    EXPECT_EQ(ShownWindows(), shownBefore);
    EXPECT_TRUE(IsWindowVisible(owner));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(TakeBoxesAskedUnderTheTestBox(), 0);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    // Once the box has closed, the commands act.
    SendMessageA(main, WM_COMMAND, IDM_TOOLS_ORBITAL_SPEED, 0);
    SendMessageA(main, WM_COMMAND, IDM_TABLES_MOON, 0);
    EXPECT_NE(ShownWindows(), shownBefore);
    SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
    EXPECT_EQ(g_filesChosen, 1);
    SendMessageA(owner, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindowVisible(owner));
    SetSystemFileDialog(nullptr);
    TakeMessageBoxes();
}

namespace {

// A file of this name in the system's folder for temporary files (UTF-8).
std::string TempFilePath(const char* name)
{
    wchar_t folder[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, folder);
    return Utf8OfWide(folder) + name;
}

} // namespace

// The file dialog's own box ("File Name", shown from inside the dialog when its OK refuses a name)
// holds the dialog: nothing that reaches the dialog or the program under it ends or reopens the
// dialog, posted or sent. Cancel posted to the dialog under its box ended it there (its owner
// enabled behind the box), and a second Cancel, or the box's OK, then cleaned the dialog up again
// inside Wine's comdlg32 and Caelvex crashed (2 of 3 directed tries; Quarnis 4 of 4). Each row:
// the dialog and its box stay up, no window of Caelvex is enabled under the box, nothing opens, and
// once the dialog is cancelled File > Open opens a file again.
TEST(ModalBox, NothingEndsOrReopensAFileDialogUnderItsOwnBox)
{
    HWND main = MainWindow();
    SetSystemFileDialog(nullptr);
    const std::string ceres = TempFilePath("caelvex_modal_ceres.dat");
    ASSERT_TRUE(WriteBytesNamed(ceres, kCeres));
    for (const RefusedFileName& refused : RefusedFileNames(L".dat")) {
        for (const UnderTheBoxCase& c : UnderTheBoxCases(IDM_FILE_OPEN, IDM_TABLES_PLANET)) {
            SCOPED_TRACE(std::string(refused.what) + ", " + c.what);
            UnderTheFileDialogsBox seen;
            seen.mainWindow = main;
            seen.name = refused.name;
            seen.messages = c.messages;
            HANDLE cutter = StartCuttingUnderTheFileDialogsBox("Open", seen);
            SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
            FinishTyping(cutter);
            ASSERT_TRUE(seen.sawBox);
            EXPECT_EQ(seen.boxCaption, "File Name");
            EXPECT_NE(seen.boxText.find(refused.said), std::string::npos) << seen.boxText;
            EXPECT_TRUE(seen.dialogAndBoxStayed);
            EXPECT_TRUE(seen.enabledUnderTheBox.empty()) << seen.enabledUnderTheBox.front();
            EXPECT_TRUE(seen.dialogStayedAfterTheBox);
            EXPECT_TRUE(IsWindowEnabled(main));
            EXPECT_FALSE(IsWindowVisible(Windows().hPlanetTab));
            EXPECT_TRUE(TakeMessageBoxes().empty());
        }
        // The real dialog opens a file afterwards.
        FileDialogAnswer answer;
        HANDLE answerer = StartAnsweringFileDialog("Open", WideOfUtf8(ceres), answer);
        SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
        FinishTyping(answerer);
        EXPECT_TRUE(answer.closed);
        EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Ceres");
        EXPECT_TRUE(TakeMessageBoxes().empty());
        SendMessageA(main, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    }
    DeleteFileW(WideOfUtf8(ceres).c_str());
}
