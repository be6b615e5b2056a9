// Quarnis's main window, selection lists and help dialogs, as real windows under Wine.
#include "quarnis_support.h"

#include "QuarnisGlobals.h"
#include "QuarnisHost.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace quarnis_test;

TEST(QuarnisWindow, TwelveHiddenDialogsAndTheMenu)
{
    HWND window = MainWindow();
    ASSERT_NE(window, nullptr);
    for (HWND dialog : {g_hRequirements, g_hRADec, g_hOrbEle, g_hCometTextEditor, g_hEphEditor, g_hSelectComet,
                        g_hCometNameEditor, g_hTextEditor, g_hObsEditor, g_hSelectAsteroid, g_hNameEditor, g_hAbout})
        ASSERT_NE(dialog, nullptr);
    char caption[128];
    GetWindowTextA(g_hSelectAsteroid, caption, sizeof caption);
    EXPECT_STREQ(caption, "Select Minor Planet");
    GetWindowTextA(g_hCometNameEditor, caption, sizeof caption);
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
    EXPECT_EQ(SendMessageA(hWndComboBox1, CB_GETCOUNT, 0, 0), 175);
    EXPECT_STREQ(ListItem, "1 Ceres");
    EXPECT_EQ(getObservations, 0);
    EXPECT_TRUE(IsWindowVisible(g_hSelectAsteroid));
    char row[64];
    SendMessageA(hWndComboBox1, CB_GETLBTEXT, 174, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, "174567 Varda");

    SendMessageA(window, WM_COMMAND, IDM_SELECT_COMET, 0);
    EXPECT_EQ(SendMessageA(hWndComboBoxComet, CB_GETCOUNT, 0, 0), 43);
    EXPECT_STREQ(ListItem, "1P Halley");
    selectAsteroid = 1;
    SendMessageA(hWndComboBoxComet, CB_SETCURSEL, 8, 0);
    SendMessageA(g_hSelectComet, WM_COMMAND, MAKEWPARAM(IDC_COMET_COMBO, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(hWndComboBoxComet));
    EXPECT_STREQ(ListItem, "12P Pons-Brooks ");
    EXPECT_EQ(selectAsteroid, 0); // every notification clears the flags

    ClickButton(g_hSelectAsteroid, "Close");
    ClickButton(g_hSelectComet, "Close");
    EXPECT_FALSE(IsWindowVisible(g_hSelectAsteroid));
    EXPECT_FALSE(IsWindowVisible(g_hSelectComet));
}

TEST(QuarnisWindow, HelpBoxesAndElementDefinitions)
{
    HWND window = MainWindow();
    TakeBoxes();
    ClickButton(g_hSelectAsteroid, "?");
    std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Minor Planet Select Help");

    SendMessageA(window, WM_COMMAND, IDM_ORBITAL_ELEMENTS, 0);
    EXPECT_TRUE(IsWindowVisible(g_hOrbEle));
    EXPECT_NE(ItemText(g_hOrbEle, IDC_ELEMENT_TEXT).find("Once an minor planet's"), std::string::npos);
    EXPECT_NE(SendDlgItemMessageA(g_hOrbEle, IDC_ELEMENT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);

    ClickButton(g_hOrbEle, "Inclination (i)");
    EXPECT_EQ(IsDlgButtonChecked(g_hOrbEle, IDC_ELEMENT_FIRST + 3), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(g_hOrbEle, IDC_ELEMENT_FIRST), BST_UNCHECKED);
    EXPECT_NE(ItemText(g_hOrbEle, IDC_ELEMENT_TEXT).find("Units are degrees (\xB0)."), std::string::npos);
    HBITMAP picture = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(g_hOrbEle, IDC_ELEMENT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP info = {};
    ASSERT_TRUE(GetObjectA(picture, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, 560);
    EXPECT_EQ(info.bmHeight, 500);

    ClickButton(g_hOrbEle, "Long. ascending node (node)");
    picture = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(g_hOrbEle, IDC_ELEMENT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_TRUE(GetObjectA(picture, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, 561);

    ClickButton(g_hOrbEle, "Name and Number");
    EXPECT_NE(ItemText(g_hOrbEle, IDC_ELEMENT_TEXT).find("Once a minor planet's"), std::string::npos);
    ClickButton(g_hOrbEle, "OK");
    EXPECT_FALSE(IsWindowVisible(g_hOrbEle));

    SendMessageA(window, WM_COMMAND, IDM_RA_DEC, 0);
    picture = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(g_hRADec, IDC_RA_DEC_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_TRUE(GetObjectA(picture, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, 575);
    ClickButton(g_hRADec, "OK");

    SendMessageA(window, WM_COMMAND, IDM_ABOUT_QUARNIS, 0);
    RECT client, about;
    GetClientRect(window, &client);
    GetWindowRect(g_hAbout, &about);
    EXPECT_EQ(about.left, client.right);
    EXPECT_EQ(about.top, client.bottom - 50);
    ClickButton(g_hAbout, "OK");
    EXPECT_FALSE(IsWindowVisible(g_hAbout));
    EXPECT_TRUE(TakeBoxes().empty());
}

namespace {

std::string g_openPath;

bool ChooseOpenRecorded(HWND, char* path)
{
    if (g_openPath.empty())
        return false;
    lstrcpynA(path, g_openPath.c_str(), MAX_PATH);
    return true;
}

} // namespace

TEST(QuarnisWindow, OpenPythonFileRunsACopyAndDeletesIt)
{
    HWND window = MainWindow();
    TakeBoxes();
    SetOpenFileChooser(ChooseOpenRecorded);

    // CR LF line ends and a last line without one: the copy has one LF after every line.
    const std::string source = WorkDirectory() + "\\user-script.py";
    {
        std::FILE* file = std::fopen(source.c_str(), "wb");
        std::fputs("import sys\r\nopen('ran.txt', 'wb').write(open(sys.argv[0], 'rb').read())", file);
        std::fclose(file);
    }
    g_openPath = source;
    EXPECT_EQ(SendMessageA(window, WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0), 0);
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
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No file selected.");
    SetOpenFileChooser(nullptr);
}
