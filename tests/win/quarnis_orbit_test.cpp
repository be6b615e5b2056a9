// Quarnis end to end: orbital elements of a minor planet and a comet fetched by the real
// generated scripts and the real Python from the stand-in service, shown and saved; and every
// failure path ending in a clear message with nothing saved and nothing left behind.
#include "quarnis_support.h"

#include "ResultCommands.h"
#include "QuarnisWindows.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include "../common/CeresElementsText.h"
#include "../common/HalleyElementsText.h"

using namespace quarnis_test;

namespace {

constexpr const auto& kCeresFile = kCeresElementsText;

constexpr const auto& kHalleyFile = kHalleyElementsText;

class QuarnisOrbit : public testing::Test {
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
    }

    // Opens the selection dialog from the menu and clicks "Get Orbital Elements" for row 0.
    void GetElements(bool comet)
    {
        SendMessageA(MainWindow(), WM_COMMAND, comet ? IDM_SELECT_COMET : IDM_SELECT_MINOR_PLANET, 0);
        ASSERT_TRUE(ClickButton(comet ? QuarnisWindows().hSelectComet : QuarnisWindows().hSelectAsteroid,
                                "Get Orbital Elements"));
    }
};

TEST_F(QuarnisOrbit, MinorPlanetElementsAreFetchedShownAndSaved)
{
    GetElements(false);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(IsWindowVisible(QuarnisWindows().hTextEditor));
    // The search dialog only holds the query's texts, in a client area of no size: it is never
    // shown (shown, it was a stray frame of one pixel with an edit's caret).
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hNameEditor));
    EXPECT_EQ(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT), kCeresFile);

    ChooseSavePath(WorkDirectory() + "\\ceres.dat");
    ASSERT_TRUE(ClickButton(QuarnisWindows().hTextEditor, "Save Orbital Elements As..."));
    std::string saved;
    ASSERT_TRUE(ReadFile("ceres.dat", saved));
    EXPECT_EQ(saved, kCeresFile);

    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"path\": \"/web_service/search_orbits\""), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\"query\": {\"number\": [\"1\"]}"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\"auth\": \"ok\", \"user\": \"rvt_qe\""), std::string::npos) << log[0];
    for (const std::string& name : FilesLeft())
        ADD_FAILURE() << "left behind: " << name;
    DeleteFileA("ceres.dat");
    ClickButton(QuarnisWindows().hTextEditor, "Close");
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hTextEditor));
}

// An orbit answer's lines are read alike whatever their ends: with bare CRs it read as empty
// (every element "missing"), as the ephemeris and observation answers never did.
TEST_F(QuarnisOrbit, AnAnswerWithBareCrOrCrLfLineEndsGivesTheSameElements)
{
    for (const char* mode : {"cr-orbit", "crlf-orbit"}) {
        SCOPED_TRACE(mode);
        SetStandInMode(mode);
        GetElements(false);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
        EXPECT_EQ(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT), kCeresFile);
        ClickButton(QuarnisWindows().hTextEditor, "Close");
    }
}

TEST_F(QuarnisOrbit, ALongTypedNameInTheRealSaveDialogIsRefusedByNameAndQuarnisRuns)
{
    // "D:\" and 290 characters typed and Enter: Wine's dialog overran its own stack on it and the
    // program ended. Now the dialog's OK refuses it with a message naming it, the dialog stays.
    GetElements(false);
    ASSERT_TRUE(TakeBoxes().empty());
    const std::string name = "D:\\" + std::string(290, 'q');
    LongNameTyping seen;
    UseRealSaveDialog(true);
    HANDLE typist = StartTypingLongName("Save As", name, seen);
    ASSERT_TRUE(ClickButton(QuarnisWindows().hTextEditor, "Save Orbital Elements As..."));
    FinishTyping(typist);
    UseRealSaveDialog(false);
    ASSERT_TRUE(seen.sawDialog);
    EXPECT_EQ(seen.boxCaption, "File Name");
    EXPECT_NE(seen.boxText.find("The name is too long for the file system:"), std::string::npos) << seen.boxText;
    EXPECT_NE(seen.boxText.find(name.substr(0, 64) + "\r\n" + name.substr(64, 64) + "\r\n"), std::string::npos)
        << seen.boxText;
    EXPECT_NE(seen.boxText.find("Its full path has 293 characters"), std::string::npos) << seen.boxText;
    EXPECT_TRUE(seen.dialogStayed);
    // Cancelled afterwards: nothing saved, nothing told, and the elements still shown.
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(IsWindowVisible(QuarnisWindows().hTextEditor));
    EXPECT_EQ(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT), kCeresFile);
    ClickButton(QuarnisWindows().hTextEditor, "Close");
}

TEST_F(QuarnisOrbit, CometElementsAreFetchedShownAndSaved)
{
    GetElements(true);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(IsWindowVisible(QuarnisWindows().hCometTextEditor));
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hCometNameEditor));
    EXPECT_EQ(ItemText(QuarnisWindows().hCometTextEditor, IDC_COMET_ELEMENTS_EDIT), kHalleyFile);

    ChooseSavePath(WorkDirectory() + "\\halley.dat");
    ASSERT_TRUE(ClickButton(QuarnisWindows().hCometTextEditor, "Save Orbital Elements As..."));
    std::string saved;
    ASSERT_TRUE(ReadFile("halley.dat", saved));
    EXPECT_EQ(saved, kHalleyFile);

    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"path\": \"/web_service/search_comet_orbits\""), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\"query\": {\"number\": [\"1P\"]}"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\"auth\": \"ok\""), std::string::npos) << log[0];
    DeleteFileA("halley.dat");
    ClickButton(QuarnisWindows().hCometTextEditor, "Close");
}

TEST_F(QuarnisOrbit, FailuresEndInAClearMessageWithNothingSavedOrLeft)
{
    static const std::string longHost = "http://" + std::string(300, 'a');
    const char* const kLongHost = longHost.c_str();
    struct Case {
        const char* name;
        const char* mode;
        const char* service; // the orbit service's address, when not the stand-in's
        bool noPython;
        const char* message;
        const char* password; // the credential setting, when not the default
    } cases[] = {
        {"stand-in down", "ok", "http://127.0.0.1:9", false, "could not be reached", nullptr},
        // A host that is no host name, and one that does not resolve, are as unreachable (the
        // first ended the script with Python's status 1).
        {"300-character host", "ok", kLongHost, false, "could not be reached", nullptr},
        {"host that does not resolve", "ok", "http://no-such-host.invalid", false, "could not be reached", nullptr},
        {"HTTP 401", "unauthorized", nullptr, false, "refused the query's credential (HTTP 401 or 403)", nullptr},
        {"HTTP 403", "forbidden", nullptr, false, "refused the query's credential (HTTP 401 or 403)", nullptr},
        {"HTTP 500 error page", "error-page", nullptr, false, "server error (HTTP 5xx)", nullptr},
        {"HTTP 400", "bad-request", nullptr, false, "bad request, HTTP 4xx", nullptr},
        {"HTML page with success status", "html-200", nullptr, false, "holds no usable value", nullptr},
        {"answer one line short", "short", nullptr, false, "Semi-major axis (a)", nullptr},
        {"Python missing", "ok", nullptr, true, "Quarnis found no Python", nullptr},
        {"credential setting the service does not know", "ok", nullptr, false, "refused the query's credential",
         "not-the-password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What a good earlier query leaves in the window: the failure must show or save none of it.
        SetDlgItemTextA(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT, kCeresFile);
        ASSERT_NE(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT)
                      .find("Semi-major axis (a) (units au) =  2.7660857\r\n"),
                  std::string::npos);

        SetStandInMode(c.mode);
        std::string path, service;
        if (c.service) {
            char buffer[512] = "";
            GetEnvironmentVariableA("QUARNIS_ORBIT_SERVICE", buffer, sizeof buffer);
            service = buffer;
            _putenv((std::string("QUARNIS_ORBIT_SERVICE=") + c.service).c_str());
        }
        if (c.password)
            _putenv((std::string("QUARNIS_MPC_PASSWORD=") + c.password).c_str());
        if (c.noPython) {
            char buffer[4096];
            GetEnvironmentVariableA("PATH", buffer, sizeof buffer);
            path = buffer;
            _putenv("PATH=C:\\no-python-here");
        }
        GetElements(false);
        // Back to what it was (unset: the settings file names this suite's stand-in), not to this
        // stand-in's port, which a later suite's stand-in no longer serves.
        if (c.service)
            _putenv(("QUARNIS_ORBIT_SERVICE=" + service).c_str());
        if (c.noPython)
            _putenv(("PATH=" + path).c_str());
        if (c.password)
            _putenv("QUARNIS_MPC_PASSWORD=");

        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find(c.message), std::string::npos) << boxes[0].text;
        EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hTextEditor));
        EXPECT_EQ(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT), ""); // the missing semi-major axis never comes from an earlier query

        // Save from the result dialog writes nothing: there are no values to write.
        ChooseSavePath(WorkDirectory() + "\\failed.dat");
        SendMessageA(QuarnisWindows().hTextEditor, WM_COMMAND, IDC_ELEMENTS_SAVE, 0);
        TakeBoxes();
        std::string bytes;
        EXPECT_FALSE(ReadFile("failed.dat", bytes));
        for (const std::string& name : FilesLeft())
            ADD_FAILURE() << "left behind: " << name;
    }
    ChooseSavePath("");
}

// A save over a file marked read-only keeps it and names it (under Wine MoveFileEx would replace
// it); the elements stay on screen to be saved elsewhere.
TEST_F(QuarnisOrbit, SaveKeepsAReadOnlyFile)
{
    GetElements(false);
    ASSERT_TRUE(TakeBoxes().empty());
    const std::string target = WorkDirectory() + "\\read-only.dat";
    HANDLE file = CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_READONLY, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "kept", 4, &written, nullptr);
    CloseHandle(file);

    ChooseSavePath(target);
    ASSERT_TRUE(ClickButton(QuarnisWindows().hTextEditor, "Save Orbital Elements As..."));
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("read-only"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(target), std::string::npos) << boxes[0].text;
    std::string kept;
    ASSERT_TRUE(ReadFile("read-only.dat", kept));
    EXPECT_EQ(kept, "kept");
    EXPECT_TRUE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT), kCeresFile);

    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(target.c_str());
    ChooseSavePath("");
    ClickButton(QuarnisWindows().hTextEditor, "Close");
}

// An answer larger than 16 MiB (a valid answer followed by megabytes of anything) is refused
// unread with a message naming the query; nothing is shown and the answer is not left behind.
// The observations script's table has a limit of its own (64 MiB, which no answer within 16 MiB
// reaches), and its message names the table.
TEST_F(QuarnisOrbit, OversizedAnswersAreRefusedWithAMessage)
{
    struct Case {
        const char* query;
        const char* answerFile;
        void (*open)();
        int megabytes = 17;
        const char* message = nullptr; // null: "answer of the <query> query is larger than 16 MB"
    };
    // Each result read and shown as its query's branch does once the script has ended.
    const Case cases[] = {
        {"orbit", "MPC_data.txt",
         [] {
             const Query query = MakeQuery(QueryAsked::Elements, ObjectKind::MinorPlanet, "1 Ceres", ServiceSettings());
             FinishResult(ShowElementsAnswer(query, ReadElementsAnswerFile(query.kind)));
         }},
        {"observation", "MPC_obs_data.txt",
         [] {
             const Query query =
                 MakeQuery(QueryAsked::Observations, ObjectKind::MinorPlanet, "1 Ceres", ServiceSettings());
             FinishResult(ShowObservationAnswer(query, ReadObservationAnswer(query.object.designation, nullptr)));
         },
         65, "The observations script's table of the answer (MPC_obs_data.txt) is larger than 64 MB"},
        {"ephemeris", "MPC_data.csv",
         [] {
             const Query query = MakeQuery(QueryAsked::Ephemeris, ObjectKind::MinorPlanet, "1 Ceres", ServiceSettings());
             FinishResult(ShowEphemerisAnswer(query, ReadEphemerisAnswerFile(query, AskedDays(), nullptr)));
         }},
    };
    CreateDirectoryA(QueryFolder().c_str(), nullptr);
    for (const Case& c : cases) {
        const std::string path = QueryFolder() + "\\" + c.answerFile;
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        const std::string chunk(1 << 20, 'x');
        DWORD written = 0;
        for (int megabyte = 0; megabyte < c.megabytes; ++megabyte)
            WriteFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &written, nullptr);
        CloseHandle(file);

        c.open();
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.query;
        EXPECT_NE(boxes[0].text.find(c.message ? c.message
                                               : std::string("answer of the ") + c.query + " query is larger than 16 MB"),
                  std::string::npos) << boxes[0].text;
        EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hTextEditor)) << c.query;
        EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hObsEditor)) << c.query;
        EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hEphEditor)) << c.query;
        EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << c.query << " answer left behind";
    }
}

// A text that names no object is refused, naming what was typed (its control characters as
// marks), before any script runs: each Get button of both dialogs.
TEST_F(QuarnisOrbit, InvalidDesignationIsRefusedBeforeAnythingRuns)
{
    struct Case {
        int dialogCommand;
        HWND QuarnisWindowState::*dialog;
        int combo;
        const char* button;
        const char* typed;
        const char* shown;
    } cases[] = {
        {IDM_SELECT_MINOR_PLANET, &QuarnisWindowState::hSelectAsteroid, IDC_ASTEROID_COMBO, "Get Orbital Elements",
         "1&calc Ceres", "\"1&calc Ceres\" names no object"},
        {IDM_SELECT_MINOR_PLANET, &QuarnisWindowState::hSelectAsteroid, IDC_ASTEROID_COMBO, "Get Observations",
         "Vulcan", "\"Vulcan\" names no object"},
        {IDM_SELECT_MINOR_PLANET, &QuarnisWindowState::hSelectAsteroid, IDC_ASTEROID_COMBO, "Get Ephemeris",
         "Ceres\x01", "\"Ceres[0x01]\" names no object"},
        {IDM_SELECT_COMET, &QuarnisWindowState::hSelectComet, IDC_COMET_COMBO, "Get Orbital Elements", "Tempel",
         "\"Tempel\" names no object the Minor Planet Center reads: more than one object of the lists has this name "
         "(9P Tempel, 10P Tempel)"},
    };
    for (const Case& c : cases) {
        SendMessageA(MainWindow(), WM_COMMAND, c.dialogCommand, 0);
        // Typed into the list's edit: the Get command queries what the list shows.
        SetDlgItemTextA(QuarnisWindows().*c.dialog, c.combo, c.typed);
        ClickButton(QuarnisWindows().*c.dialog, c.button);
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.typed;
        EXPECT_EQ(boxes[0].text.find(c.shown), 0u) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find("Nothing was searched."), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(TakeStandInLog().empty()) << c.typed;
        for (const std::string& name : FilesLeft())
            ADD_FAILURE() << "left behind: " << name;
    }
}

TEST_F(QuarnisOrbit, HiddenLeftoverOfAnEarlierQueryDoesNotBlockTheNext)
{
    {
        const std::string leftover = QueryFolder() + "\\mpc-fetch.py";
        CreateDirectoryA(QueryFolder().c_str(), nullptr);
        HANDLE file = CreateFileA(leftover.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
        SetFileAttributesA(leftover.c_str(), FILE_ATTRIBUTE_HIDDEN);
    }
    GetElements(false);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT), kCeresFile);
    ClickButton(QuarnisWindows().hTextEditor, "Close");
}

TEST_F(QuarnisOrbit, HeadingRowIsRejected)
{
    SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
    SendMessageA(QuarnisWindows().hWndComboBox1, CB_SETCURSEL, 51, 0);
    SendMessageA(QuarnisWindows().hSelectAsteroid, WM_COMMAND, MAKEWPARAM(IDC_ASTEROID_COMBO, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(QuarnisWindows().hWndComboBox1));
    EXPECT_EQ(ItemText(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO), "NEO's");
    ClickButton(QuarnisWindows().hSelectAsteroid, "Get Orbital Elements");
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid Object\r\nTry Again");
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hSelectAsteroid));
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hNameEditor));
    EXPECT_TRUE(TakeStandInLog().empty());
}

// Everything the runs of the program left is searched for the password: the runs of the tests
// before this one, whichever ran, and the runs of each kind this test makes itself (a minor
// planet's and a comet's elements, and a query the service refuses), so it holds in any order.
TEST_F(QuarnisOrbit, NoPasswordInAnythingTheRunsLeft)
{
    GetElements(false);
    // While the service answered, no process on the machine (Quarnis, the python shim, the
    // script, the stand-in) held the password in its argument list.
    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(LogField(log[0], "password_in_arguments"), "0") << log[0];
    ClickButton(QuarnisWindows().hTextEditor, "Close");
    GetElements(true);
    ClickButton(QuarnisWindows().hCometTextEditor, "Close");
    SetStandInMode("unauthorized");
    GetElements(false);
    SetStandInMode("ok");
    TakeBoxes();
    const std::string all = EverythingLeft();
    // What the program prints on the terminal is captured with the rest: its failures only, no
    // line for each file written, hidden or deleted (it printed "Successfully wrote 9910 bytes to
    // mpc-fetch.py", "File ... successfully set as hidden." and "File deleted successfully.").
    for (const char* housekeeping : {"Successfully wrote", "set as hidden", "deleted successfully"})
        EXPECT_EQ(all.find(housekeeping), std::string::npos) << housekeeping;
    EXPECT_EQ(all.find("tql##kz"), std::string::npos);
    EXPECT_NE(all.find("Contacting Minor Planet Center"), std::string::npos); // the script echo is there
    ClickButton(QuarnisWindows().hTextEditor, "Close");
}

} // namespace
