// Caelvex run by the Windows user "Ольга" (tools/user-prefix; registered once for each system code
// page it is checked under): the real File > Open dialog starts in her Documents and opens
// "Церера.dat" there and in a folder "小惑星" in it. Through the ANSI functions it started at the
// desktop, and the file picked gave "The orbital elements file C:\users\?????\Documents\... cannot
// be used: it could not be opened (Invalid name)". The texts are read back in wide characters and
// compared with the same literals under every code page.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "FileDialogs.h"
#include "LoadedMinorPlanet.h"
#include "MainViewPainter.h"
#include "ResourceIds.h"
#include "TextEditorFiles.h"
#include "TextEditorState.h"
#include "ViewTexts.h"
#include "WideText.h"
#include "WindowHandles.h"
#include "caelvex_harness.h"
#include "test_files.h"
#include "../common/Utf16Bytes.h"

using namespace harness;

namespace {

// Her Documents, where Windows (since Vista) keeps it for a user "Ольга".
const std::u16string kDocuments = u"C:\\users\\Ольга\\Documents";

// The Ceres fixture (tests/common) with its object named "1 Церера".
std::string CeresNamedInCyrillic()
{
    std::string text = kCeres;
    text.replace(text.find("1 Ceres"), 7, "1 Церера");
    return text;
}

std::u16string CeresNamedInCyrillicWide()
{
    std::u16string text = Widened(kCeres);
    text.replace(text.find(u"1 Ceres"), 7, u"1 Церера");
    return text;
}

std::string Utf8(const std::u16string& text) { return Utf8OfWide(std::wstring(text.begin(), text.end())); }

} // namespace

// File > Open, a name typed into the real dialog whole (the dialog found by its file name field: Wine
// captions it in the user's language, "Открыть" under ru_RU): the file in Documents, then one in the
// folder "小惑星" there (the dialog starts in Documents again, the folder of the file opened
// last). Each opens: the object "1 Церера" is drawn and listed, the Orbital Data window's title
// names the file whole and its text is the file's; Save writes it back byte for byte.
TEST(CaelvexAsOlga, FileOpenStartsInHerDocumentsAndOpensCeresThereAndInAFolderOfIt)
{
    ASSERT_NE(AnsiCodePageAsked(), 0u) << "registered with CODE_PAGE";
    EXPECT_EQ(GetACP(), AnsiCodePageAsked());
    MainWindow();
    TakeMessageBoxes();
    ASSERT_EQ(DocumentsFolder(), Utf8(kDocuments));
    const std::u16string folder = kDocuments + u"\\小惑星";
    ASSERT_TRUE(CreateDirectoryW(WideOfUtf8(Utf8(folder)).c_str(), nullptr));
    const std::string bytes = CeresNamedInCyrillic();

    const struct {
        std::u16string typed;
        std::u16string path;
    } cases[] = {
        {u"Церера.dat", kDocuments + u"\\Церера.dat"},
        {u"小惑星\\Церера.dat", folder + u"\\Церера.dat"},
    };
    for (const auto& c : cases) {
        const std::string path = Utf8(c.path);
        SCOPED_TRACE(path);
        ASSERT_TRUE(WriteBytesNamed(path, bytes));
        SetSystemFileDialog(nullptr);
        FileDialogAnswer seen;
        HANDLE answerer = StartAnsweringFileDialog(nullptr, std::wstring(c.typed.begin(), c.typed.end()), seen);
        SendMessageW(MainWindow(), WM_COMMAND, IDM_FILE_OPEN, 0);
        FinishTyping(answerer);
        ASSERT_TRUE(seen.sawDialog);
        EXPECT_TRUE(seen.closed);
        EXPECT_EQ(std::u16string(seen.folder.begin(), seen.folder.end()), kDocuments);
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_TRUE(boxes.empty()) << boxes[0].text;
        EXPECT_EQ(MinorPlanetState().ObjectName, " 1 Церера");
        EXPECT_DOUBLE_EQ(MinorPlanetState().file.e, 0.0789126); // the fixture's eccentricity
        EXPECT_EQ(TextEditorSettings().filePath, path);

        HWND editor = Windows().hTextEditor;
        EXPECT_EQ(WideText(editor), u"Orbital Data: " + c.path);
        EXPECT_EQ(WideText(GetDlgItem(editor, IDC_EDITOR_TEXT)), CeresNamedInCyrillicWide());
        ASSERT_TRUE(DrawFrameOffScreen(MainWindow()));
        bool drawn = false;
        for (const ViewText& text : LastFrameTexts())
            drawn = drawn || text.text.find("1 Церера") != std::string::npos;
        EXPECT_TRUE(drawn);
        SendMessageW(editor, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_EPHEMERIS, BN_CLICKED), 0);
        EXPECT_TRUE(TakeMessageBoxes().empty());
        const std::vector<std::string> lines = ListLines(Windows().hAsteroidEphem, IDC_MINOR_EPHEM_LIST);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Name :   1 Церера    (J2000 astrometric coordinates for 0 hours TT)");

        ASSERT_TRUE(WriteBytesNamed(path, "something else"));
        DoFileSave(MainWindow());
        EXPECT_TRUE(TakeMessageBoxes().empty());
        std::string back;
        EXPECT_TRUE(ReadBytesNamed(path, back));
        EXPECT_EQ(back, bytes);
        SendMessageW(MainWindow(), WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
        DeleteFileW(WideOfUtf8(path).c_str());
    }
    RemoveDirectoryW(WideOfUtf8(Utf8(folder)).c_str());
}
