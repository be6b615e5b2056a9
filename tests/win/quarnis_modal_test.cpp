// A message box of Quarnis is modal to the whole program as a file dialog is: while a real box is
// up, a Get sent or posted to a selection dialog (as another process's clicks come: the box's own
// message loop hands them on) runs no query, and no command closes or opens a window.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "QuarnisWindows.h"
#include "Surroundings.h"
#include "WideText.h"
#include "quarnis_support.h"
#include "resource.h"
#include "test_files.h"

using namespace quarnis_test;

namespace {

// The shown top-level windows of the program's thread, the box aside.
std::set<HWND> ShownWindows() { return ShownThreadWindows(kModalTestBoxCaption); }

// A command as another process sends or posts it: a message to a window of the program.
struct Command {
    HWND target;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What the test's action saw in the box's loop, after the posted commands (posted before it) and
// after sending them.
struct UnderTheBox {
    std::vector<Command> sent;
    bool actionRan = false;
    bool boxFound = false;
    std::vector<HWND> aboveTheBox; // after the commands
    std::set<HWND> shownAfterPosted, shownAfterSent;
    std::size_t requestsAfterPosted = 0, requestsAfterSent = 0;
};
UnderTheBox g_under;

void SendCommandsAndCloseTheBox()
{
    g_under.actionRan = true;
    g_under.shownAfterPosted = ShownWindows();
    g_under.requestsAfterPosted = TakeStandInLog().size();
    for (const Command& c : g_under.sent)
        SendMessageA(c.target, c.message, c.wParam, c.lParam);
    g_under.shownAfterSent = ShownWindows();
    g_under.requestsAfterSent = TakeStandInLog().size();
    HWND box = FindWindowA("#32770", kModalTestBoxCaption);
    g_under.boxFound = box != nullptr;
    if (box)
        g_under.aboveTheBox = ShownThreadWindowsAbove(box);
    if (box)
        PostMessageA(box, WM_COMMAND, IDOK, 0);
}

Command GetClicked(HWND dialog, int button)
{
    return {dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button))};
}

class QuarnisModalBox : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MainWindow();
        StartStandIn();
    }
    static void TearDownTestSuite() { StopStandIn(); }
    void SetUp() override
    {
        ASSERT_TRUE(PythonShimInstalled()) << "run: WINEPREFIX=<prefix> bash tools/install-python-shim.sh";
        ASSERT_NE(StandInPort(), 0) << "the stand-in service did not start";
        SetStandInMode("ok");
        TakeBoxes();
        TakeStandInLog();
    }
    void TearDown() override
    {
        RecordBoxes();
        const QuarnisWindowState& w = QuarnisWindows();
        for (HWND dialog : {w.hTextEditor, w.hCometTextEditor, w.hObsEditor, w.hEphEditor, w.hSelectAsteroid,
                            w.hSelectComet, w.hNameEditor, w.hCometNameEditor, w.hAbout})
            ShowWindow(dialog, SW_HIDE);
    }
};

} // namespace

// A Get sent to a selection dialog under a box ran its query, whose result window covered the box
// (with a silent service, three such Gets stacked three boxes), and a WM_CLOSE sent to the box's
// owner hid it under the box. With a real box owned by the minor planets' selection, each Get
// (the command, a button's click, the other selection's Get), Help > About, WM_CLOSE and the window
// menu's Close to the owner are posted (before the box's loop runs) and sent (from within it): no
// request reaches the service, no window opens, closes or comes over the box, no box is asked for.
// Then a Get runs.
TEST_F(QuarnisModalBox, AGetUnderABoxRunsNoQueryAndNoCommandOpensOrClosesAWindow)
{
    HWND main = MainWindow();
    const QuarnisWindowState& w = QuarnisWindows();
    SendMessageA(main, WM_COMMAND, IDM_SELECT_COMET, 0);
    SendMessageA(main, WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    HWND owner = w.hSelectAsteroid;
    ASSERT_TRUE(IsWindowVisible(owner));
    ASSERT_TRUE(IsWindowVisible(w.hSelectComet));
    const std::vector<Command> commands = {
        GetClicked(owner, IDC_GET_ELEMENTS),
        {GetDlgItem(owner, IDC_GET_EPHEMERIS), BM_CLICK, 0, 0},
        GetClicked(w.hSelectComet, IDC_GET_COMET_OBSERVATIONS),
        {main, WM_COMMAND, IDM_ABOUT_QUARNIS, 0},
        {owner, WM_CLOSE, 0, 0},
        {owner, WM_SYSCOMMAND, SC_CLOSE, 0},
    };
    const std::set<HWND> shownBefore = ShownWindows();
    g_under = UnderTheBox();
    g_under.sent = commands;
    HWND action = MakeActionWindow(SendCommandsAndCloseTheBox);
    for (const Command& c : commands)
        PostMessageA(c.target, c.message, c.wParam, c.lParam);
    PostMessageA(action, WM_APP, 0, 0);
    TakeBoxesAskedUnderTheTestBox();
    SetMessageBoxSink(RealTestBoxOnly);
    QuarnisMessageBox(owner, "A notice.", kModalTestBoxCaption, MB_OK);
    RecordBoxes();
    DestroyWindow(action);

    ASSERT_TRUE(g_under.actionRan);
    EXPECT_TRUE(g_under.boxFound);
    EXPECT_TRUE(g_under.aboveTheBox.empty()) << "a window of the program came over the box";
    EXPECT_EQ(g_under.requestsAfterPosted, 0u) << "a posted Get ran a query under the box";
    EXPECT_EQ(g_under.requestsAfterSent, 0u) << "a sent Get ran a query under the box";
    EXPECT_EQ(g_under.shownAfterPosted, shownBefore) << "a posted command opened or closed a window under the box";
    EXPECT_EQ(g_under.shownAfterSent, shownBefore) << "a sent command opened or closed a window under the box";
    EXPECT_EQ(ShownWindows(), shownBefore);
    EXPECT_TRUE(TakeStandInLog().empty()) << "a Get under the box ran a query";
    EXPECT_EQ(TakeBoxesAskedUnderTheTestBox(), 0);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_TRUE(IsWindowEnabled(owner));

    // Once the box has closed, a Get runs its query.
    SendMessageA(owner, WM_COMMAND, commands[0].wParam, commands[0].lParam);
    EXPECT_EQ(TakeStandInLog().size(), 1u);
    EXPECT_TRUE(IsWindowVisible(w.hTextEditor));
    TakeBoxes();
}


// The file dialog's own box ("File Name", shown from inside the dialog when its OK refuses a name)
// holds the dialog: nothing that reaches the dialog or the program under it ends or reopens the
// dialog, posted or sent. Cancel posted to the dialog under its box ended it there (the main
// window enabled behind the box), and a second Cancel, or the box's OK, then cleaned the dialog up
// again inside Wine's comdlg32 and Quarnis crashed (4 of 4 directed tries, and the random input
// it was found by). Each row: the dialog and its box stay up, no window of Quarnis is enabled
// under the box, nothing opens, the dialog cancelled says "No file selected." once, and File >
// Open Python+Astroquery File reads a chosen file again.
TEST(QuarnisFileDialogBox, NothingEndsOrReopensAFileDialogUnderItsOwnBox)
{
    HWND main = MainWindow();
    AnswerOpenDialogsWith(nullptr);
    TakeBoxes();
    // A script the reader refuses (a NUL in it): read once the dialog gave its name, run never.
    const std::string script = WorkDirectory() + "\\modal-box-nul.py";
    ASSERT_TRUE(WriteBytesNamed(script, std::string("print(1)\0\n", 10)));
    for (const RefusedFileName& refused : RefusedFileNames(L".py")) {
        for (const UnderTheBoxCase& c : UnderTheBoxCases(IDM_OPEN_PYTHON_FILE, IDM_SELECT_MINOR_PLANET)) {
            SCOPED_TRACE(std::string(refused.what) + ", " + c.what);
            UnderTheFileDialogsBox seen;
            seen.mainWindow = main;
            seen.name = refused.name;
            seen.messages = c.messages;
            HANDLE cutter = StartCuttingUnderTheFileDialogsBox("Open", seen);
            SendMessageA(main, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
            FinishTyping(cutter);
            ASSERT_TRUE(seen.sawBox);
            EXPECT_EQ(seen.boxCaption, "File Name");
            EXPECT_NE(seen.boxText.find(refused.said), std::string::npos) << seen.boxText;
            EXPECT_TRUE(seen.dialogAndBoxStayed);
            EXPECT_TRUE(seen.enabledUnderTheBox.empty()) << seen.enabledUnderTheBox.front();
            EXPECT_TRUE(seen.dialogStayedAfterTheBox);
            EXPECT_TRUE(IsWindowEnabled(main));
            EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hSelectAsteroid));
            const std::vector<RecordedBox> boxes = TakeBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "No file selected.");
        }
        // The real dialog gives a chosen file afterwards.
        FileDialogAnswer answer;
        HANDLE answerer = StartAnsweringFileDialog("Open", WideOfUtf8(script), answer);
        SendMessageA(main, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
        FinishTyping(answerer);
        EXPECT_TRUE(answer.closed);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("The script cannot be run:\r\n" + script), std::string::npos) << boxes[0].text;
    }
    DeleteFileW(WideOfUtf8(script).c_str());
}
