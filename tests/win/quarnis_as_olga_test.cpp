// Quarnis run by the Windows user "Ольга" (tools/user-prefix; registered once for each system code
// page it is checked under): her settings file in its default place, her work folder and her
// Documents, each named by Windows in Cyrillic, beyond the code page 1252 of an English Windows.
// Through the ANSI functions each such letter was "?": "The settings file cannot be used:
// C:\users\?????\AppData\Roaming\Quarnis\quarnis.ini ... (Invalid name)". Real windows under Wine,
// the real scripts, Python and the stand-in service.
#include "quarnis_support.h"

#include "QuarnisWindows.h"
#include "Settings.h"
#include "WideText.h"
#include "WindowsText.h"
#include "WorkFolder.h"
#include "resource.h"
#include "test_files.h"
#include "../common/CeresElementsText.h"

#include <gtest/gtest.h>

using namespace quarnis_test;

namespace {

// Where Windows (since Vista) keeps a user's folders: C:\users\<name>\AppData\Roaming, ...\Local
// and ...\Documents, for the user "Ольга".
const std::string kProfile = "C:\\users\\Ольга";
const std::string kDefaultSettingsFile = kProfile + "\\AppData\\Roaming\\Quarnis\\quarnis.ini";
const std::wstring kDefaultSettingsFileWide = L"C:\\users\\\x041E\x043B\x044C\x0433\x0430\\AppData\\Roaming\\Quarnis\\quarnis.ini";

// LOCALAPPDATA as Wine gave it to the test, before the shared frame pointed it at the test's folder.
std::string g_usersLocalData;

class QuarnisAsOlga : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_usersLocalData = EnvironmentValueUtf8("LOCALAPPDATA").value_or("");
        MainWindow();
        StartStandIn();
    }
    static void TearDownTestSuite() { StopStandIn(); }
};

// The settings file in its default place (no QUARNIS_INI) points the services at the stand-in;
// the work folder is made under her LocalAppData; 1 Ceres's elements come back and are saved into
// her Documents under the name proposed, byte for byte the file of tests/common (the Minor Planet
// Center's values the stand-in serves). Help > Requirements names the settings file whole, read
// back in wide characters: the same under every code page.
TEST_F(QuarnisAsOlga, GetsCeresElementsWithTheDefaultSettingsFileAndSavesThemIntoDocuments)
{
    ASSERT_NE(AnsiCodePageAsked(), 0u) << "registered with CODE_PAGE";
    EXPECT_EQ(GetACP(), AnsiCodePageAsked());
    ASSERT_TRUE(PythonShimInstalled());
    ASSERT_NE(StandInPort(), 0) << "the stand-in service did not start";
    EXPECT_EQ(g_usersLocalData, kProfile + "\\AppData\\Local");
    SetEnvironmentVariableW(L"LOCALAPPDATA", WideOfUtf8(g_usersLocalData).c_str());
    SetEnvironmentVariableW(L"QUARNIS_INI", nullptr);
    std::string settings;
    ASSERT_TRUE(ReadFile("quarnis-test.ini", settings));
    CreateDirectoryW(WideOfUtf8(kProfile + "\\AppData\\Roaming\\Quarnis").c_str(), nullptr);
    ASSERT_TRUE(WriteBytesNamed(kDefaultSettingsFile, settings));
    EXPECT_EQ(SettingsFilePath(), kDefaultSettingsFile);
    TakeBoxes();
    TakeStandInLog();

    SendMessageW(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    SetDialogItemTextUtf8(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO, "1 Ceres");
    ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectAsteroid, "Get Orbital Elements"));
    std::vector<RecordedBox> boxes = TakeBoxes();
    EXPECT_TRUE(boxes.empty()) << boxes[0].caption << ": " << boxes[0].text;
    // Only the settings file points the query at the stand-in: its log shows that it was read.
    EXPECT_EQ(TakeStandInLog().size(), 1u);
    EXPECT_EQ(WorkFolder().rfind(kProfile + "\\AppData\\Local\\Quarnis\\work\\", 0), 0u) << WorkFolder();
    const std::string shown = ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT);
    EXPECT_EQ(shown, kCeresElementsText);

    ChooseProposedSavePath();
    SendMessageW(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
    ChooseSavePath("");
    const std::string saved = kProfile + "\\Documents\\1 Ceres elements.dat";
    EXPECT_EQ(LastProposedPath(), saved);
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Saved as:\r\n" + saved);
    std::string bytes;
    EXPECT_TRUE(ReadBytesNamed(saved, bytes)) << saved;
    EXPECT_EQ(bytes, kCeresElementsText);
    DeleteFileW(WideOfUtf8(saved).c_str());

    SendMessageW(MainWindow(), WM_COMMAND, IDM_REQUIREMENTS, 0);
    wchar_t named[MAX_PATH] = L"";
    GetDlgItemTextW(QuarnisWindows().hRequirements, IDC_REQUIREMENTS_SETTINGS_PATH, named, MAX_PATH);
    EXPECT_EQ(std::wstring(named), kDefaultSettingsFileWide) << Utf8OfWide(named);
    ShowWindow(QuarnisWindows().hRequirements, SW_HIDE);
    DeleteFileW(WideOfUtf8(kDefaultSettingsFile).c_str());
}

} // namespace
