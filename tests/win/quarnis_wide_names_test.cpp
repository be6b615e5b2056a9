// Names beyond the system's ANSI code page: a settings file, a work folder, a saved result and a
// user's script in folders named in Cyrillic, Greek, Chinese and with an emoji, as a user whose
// own name is so written meets them (the ANSI functions made each such letter "?", and the path
// named no file). Real windows under Wine, the real scripts, Python and the stand-in service.
#include "quarnis_support.h"

#include "QuarnisWindows.h"
#include "Settings.h"
#include "Surroundings.h"
#include "UserScript.h"
#include "WideText.h"
#include "WindowsText.h"
#include "WorkFolder.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

using namespace quarnis_test;

namespace {

// "Ольга Ωμέγα 小惑星 🪐": Cyrillic, Greek, Chinese and an emoji (a pair of UTF-16 surrogates),
// written as UTF-8.
const std::string kWideName = "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 "
                              "\xE5\xB0\x8F\xE6\x83\x91\xE6\x98\x9F \xF0\x9F\xAA\x90";
// "Церера.dat".
const std::string kCeresName = "\xD0\xA6\xD0\xB5\xD1\x80\xD0\xB5\xD1\x80\xD0\xB0.dat";

bool MakeFolder(const std::string& path) { return CreateDirectoryW(WideOfUtf8(path).c_str(), nullptr) != 0; }

void RemoveWide(const std::string& path) { DeleteFileW(WideOfUtf8(path).c_str()); }

// Sets an environment variable for the test's length in wide characters (an empty value removes
// it), and gives it back its value afterwards.
class WideVariable {
public:
    WideVariable(const char* name, const std::string& value) : name_(name), old_(EnvironmentValueUtf8(name))
    {
        SetEnvironmentVariableW(WideOfUtf8(name_).c_str(), value.empty() ? nullptr : WideOfUtf8(value).c_str());
    }
    ~WideVariable()
    {
        SetEnvironmentVariableW(WideOfUtf8(name_).c_str(), old_ ? WideOfUtf8(*old_).c_str() : nullptr);
    }
    WideVariable(const WideVariable&) = delete;
    WideVariable& operator=(const WideVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

std::string g_userScript;

BOOL ChooseUserScript(OPENFILENAMEW* dialog, bool)
{
    return AnswerWith(dialog, g_userScript);
}

class QuarnisWideNames : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MainWindow();
        StartStandIn();
    }
    static void TearDownTestSuite() { StopStandIn(); }
    void SetUp() override
    {
        ASSERT_NE(MainWindow(), nullptr);
        ASSERT_TRUE(PythonShimInstalled()) << "run: WINEPREFIX=<prefix> bash tools/install-python-shim.sh";
        ASSERT_NE(StandInPort(), 0) << "the stand-in service did not start";
        SetStandInMode("ok");
        TakeBoxes();
        TakeStandInLog();
        ChooseSavePath("");
        folder_ = WorkDirectory() + "\\" + kWideName;
        // Made anew: what an earlier run of the test left there is removed first.
        RemoveFolderTree(folder_);
        ASSERT_TRUE(MakeFolder(folder_)) << folder_;
    }
    void TearDown() override
    {
        ChooseSavePath("");
        for (HWND dialog : {QuarnisWindows().hTextEditor, QuarnisWindows().hSelectAsteroid, QuarnisWindows().hNameEditor})
            ShowWindow(dialog, SW_HIDE);
        // The work folder is made again in the test's own place at the next query.
        PrepareWorkFolder(nullptr);
        RemoveFolderTree(folder_);  // the test leaves nothing behind
    }

    static void GetCeresElements()
    {
        SendMessageW(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
        SetDialogItemTextUtf8(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO, "1 Ceres");
        ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectAsteroid, "Get Orbital Elements"));
    }

    std::string folder_;
};

// The settings file in its default place under an application-data folder so named, the work
// folder made under such a local-data folder, the elements fetched through both and saved under
// "Церера.dat" in such a folder: the file holds what the window shows, and the box names it
// whole. Before, each path reached Windows with "?" for every such letter.
TEST_F(QuarnisWideNames, SettingsWorkFolderAndSaveLiveInFoldersNamedBeyondTheCodePage)
{
    std::string settings;
    ASSERT_TRUE(ReadFile("quarnis-test.ini", settings));
    const std::string roaming = folder_ + "\\Roaming", local = folder_ + "\\Local";
    ASSERT_TRUE(MakeFolder(roaming));
    ASSERT_TRUE(MakeFolder(roaming + "\\Quarnis"));
    ASSERT_TRUE(MakeFolder(local));
    const std::string ini = roaming + "\\Quarnis\\quarnis.ini";
    ASSERT_TRUE(WriteBytesNamed(ini, settings));
    {
        const WideVariable named("QUARNIS_INI", "");
        const WideVariable applicationData("APPDATA", roaming);
        const WideVariable localData("LOCALAPPDATA", local);
        EXPECT_EQ(SettingsFilePath(), ini);
        GetCeresElements();
        // Only the settings file points the query at the stand-in: its log shows it was read.
        EXPECT_TRUE(TakeBoxes().empty());
        EXPECT_EQ(TakeStandInLog().size(), 1u);
        EXPECT_EQ(WorkFolder().rfind(local + "\\Quarnis\\work\\", 0), 0u) << WorkFolder();
        const std::string shown = ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT);
        EXPECT_NE(shown.find("Minor Planet: 1 Ceres"), std::string::npos) << shown;

        const std::string target = folder_ + "\\" + kCeresName;
        ChooseSavePath(target);
        SendMessageW(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Saved as:\r\n" + target);
        std::string saved;
        ASSERT_TRUE(ReadBytesNamed(target, saved));
        EXPECT_EQ(saved, shown);
        RemoveWide(target);

        // Help > Requirements names the file this run reads, whole.
        SendMessageW(MainWindow(), WM_COMMAND, IDM_REQUIREMENTS, 0);
        EXPECT_EQ(ItemText(QuarnisWindows().hRequirements, IDC_REQUIREMENTS_SETTINGS_PATH), ini);
        ShowWindow(QuarnisWindows().hRequirements, SW_HIDE);
    }
    RemoveWide(ini);

    // Named by QUARNIS_INI, a settings file there that cannot be used is named whole in its box.
    const std::string broken = folder_ + "\\" + kCeresName + ".ini";
    ASSERT_TRUE(WriteBytesNamed(broken, "orbit_service = http://127.0.0.1:1\n"));
    {
        const WideVariable named("QUARNIS_INI", broken);
        GetCeresElements();
    }
    RemoveWide(broken);
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Settings File");
    EXPECT_EQ(boxes[0].text.rfind("The settings file cannot be used:\r\n" + broken + "\r\n", 0), 0u) << boxes[0].text;
    EXPECT_TRUE(TakeStandInLog().empty());
}

// A user's script kept in such a folder runs from a work folder under such a folder, and the box
// of its failure names the user's file whole (Python's traceback names the copy that ran).
TEST_F(QuarnisWideNames, AUsersScriptInSuchAFolderRunsAndItsErrorNamesItWhole)
{
    const std::string local = folder_ + "\\Local";
    MakeFolder(local);
    const WideVariable localData("LOCALAPPDATA", local);
    g_userScript = folder_ + "\\" + "\xD1\x81\xD0\xBA\xD1\x80\xD0\xB8\xD0\xBF\xD1\x82.py"; // скрипт.py
    ASSERT_TRUE(WriteBytesNamed(g_userScript, "print('never')\ndef (:\n"));
    AnswerOpenDialogsWith(ChooseUserScript);
    SendMessageW(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    AnswerOpenDialogsWith(nullptr);
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("The script ended with an error (exit status 1).", 0), 0u) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("  File \"" + g_userScript + "\", line 2\r\n"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[0].text.find("mpc-fetch"), std::string::npos) << boxes[0].text;

    // A script that ends well there says so.
    ASSERT_TRUE(WriteBytesNamed(g_userScript, "print('hello')\n"));
    AnswerOpenDialogsWith(ChooseUserScript);
    SendMessageW(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
    AnswerOpenDialogsWith(nullptr);
    const std::vector<RecordedBox> ended = TakeBoxes();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].text.rfind("The script ran and ended well (exit status 0).", 0), 0u) << ended[0].text;
    RemoveWide(g_userScript);
}

// A work folder that cannot be made is told with the true reason: the folder Windows could not
// make and why. A file standing in the way says so; a drive that is not there is no file in the
// way (it said "A file of that name, or a folder that cannot be written, stands in the way").
TEST_F(QuarnisWideNames, AWorkFolderThatCannotBeMadeIsToldWithItsTrueReason)
{
    const std::string blocked = folder_ + "\\blocked";
    ASSERT_TRUE(WriteBytesNamed(blocked, "a file, not a folder"));
    struct Case {
        std::string local;
        std::string says;
        bool inTheWay;
    } cases[] = {
        {blocked, "A file or link of that name stands in the way of the folder " + blocked + ".", true},
        // No drive letter is mapped to Q: in the tests' prefixes (only C:).
        {"Q:\\nowhere", "Windows could not make the folder Q:\\nowhere: ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        {
            const WideVariable localData("LOCALAPPDATA", c.local);
            GetCeresElements();
        }
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.rfind("Quarnis could not create its work folder:\r\n" + c.local + "\\Quarnis\\work\\", 0),
                  0u)
            << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(c.says), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].text.find("stands in the way") != std::string::npos, c.inTheWay) << boxes[0].text;
        EXPECT_TRUE(TakeStandInLog().empty());
    }
    RemoveWide(blocked);
}

} // namespace

// Quarnis's file dialogs take a path of 250 characters written in Cyrillic or in CJK (500 and 750
// bytes of UTF-8; each folder's name within the 255 bytes of a host's file system), as the dialog
// gives it back: the elements are saved there and say so (the lists' Save As is the same call),
// and a user's script there is read and run. A path of 260 characters, one Windows cannot take,
// is named in a box that says why, never taken for a Cancel ("No file selected."), and nothing is
// saved or run.
TEST_F(QuarnisWideNames, EveryFileDialogTakesAPathOf250CharactersInAnyScript)
{
    GetCeresElements();
    ASSERT_TRUE(TakeBoxes().empty());
    const std::string shown = ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT);
    for (const char* letter : {"\xD0\x96", "\xE6\x98\x9F"}) { // Ж (U+0416), 星 (U+661F)
        SCOPED_TRACE(letter);
        const std::string saved = LongPathIn(folder_, letter, 250, ".dat");
        ASSERT_EQ(WideOfUtf8(saved).size(), 250u) << saved;
        ChooseSavePath(saved);
        SendMessageW(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
        std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Saved as:\r\n" + saved);
        std::string bytes;
        EXPECT_TRUE(ReadBytesNamed(saved, bytes));
        EXPECT_EQ(bytes, shown);

        g_userScript = LongPathIn(folder_, letter, 250, ".py");
        ASSERT_TRUE(WriteBytesNamed(g_userScript, "print('hello')\n"));
        AnswerOpenDialogsWith(ChooseUserScript);
        SendMessageW(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
        boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.rfind("The script ran and ended well (exit status 0).", 0), 0u) << boxes[0].text;

        // 260 characters: a box each, naming the path and why.
        const std::string tooLong = LongPathIn(folder_, letter, 260, ".dat");
        ASSERT_FALSE(tooLong.empty());
        ChooseSavePath(tooLong);
        SendMessageW(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
        g_userScript = tooLong;
        SendMessageW(MainWindow(), WM_COMMAND, IDM_OPEN_PYTHON_FILE, 0);
        AnswerOpenDialogsWith(nullptr);
        boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        for (const RecordedBox& box : boxes) {
            EXPECT_EQ(box.caption, "File Name");
            EXPECT_NE(box.text.find("The name is too long for the file system:"), std::string::npos) << box.text;
            EXPECT_NE(box.text.find("Its full path has 260 characters; a file's full path may have at most 259."),
                      std::string::npos) << box.text;
        }
        EXPECT_EQ(GetFileAttributesW(WideOfUtf8(tooLong).c_str()), INVALID_FILE_ATTRIBUTES);
    }
    ChooseSavePath("");
}
