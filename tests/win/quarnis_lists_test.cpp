// Quarnis end to end: observations of (433) Eros and an ephemeris of 1P/Halley through the real
// scripts and Python from the stand-in, listed, saved; long lists saved whole; the service's
// error, empty and malformed answers ending in a clear message with nothing listed or saved.
#include "quarnis_support.h"

#include "DialogKeys.h"
#include "EphemerisList.h"

#include "ObservationList.h"
#include "QueryCommands.h"
#include "Saving.h"
#include "Settings.h"
#include "QuarnisWindows.h"
#include "Surroundings.h"
#include "resource.h"
#include "event_waits.h"
#include "table_copy_support.h"
#include "test_files.h"
#include "TableCopyWin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace quarnis_test;

namespace {

CalendarDate FixedToday()
{
    return {2025, 1, 5};
}

int CountLines(const std::string& text)
{
    int lines = 0;
    for (std::size_t k = 0; (k = text.find("\r\n", k)) != std::string::npos; k += 2)
        ++lines;
    return lines;
}

class QuarnisLists : public testing::Test {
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

    // Selects a row of the minor-planet list and clicks one of its Get buttons.
    void SelectMinorPlanet(int row)
    {
        SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
        SendMessageA(QuarnisWindows().hWndComboBox1, CB_SETCURSEL, row, 0);
        SendMessageA(QuarnisWindows().hSelectAsteroid, WM_COMMAND, MAKEWPARAM(IDC_ASTEROID_COMBO, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(QuarnisWindows().hWndComboBox1));
    }
    void GetForMinorPlanet(int row, const char* button)
    {
        SelectMinorPlanet(row);
        ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectAsteroid, button));
    }
    void GetForComet(const char* button)
    {
        SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_COMET, 0);
        ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectComet, button));
    }
    void ExpectNothingLeft()
    {
        for (const std::string& name : FilesLeft())
            ADD_FAILURE() << "left behind: " << name;
    }
};

const int kErosRow = 53;

// The edits of long texts lay out their lines asking Wine nothing for each (bench/README.md: the
// 16 MB answer made 214,083 system calls, 71,819 file opens of ~/.Xdefaults among them): each
// keeps a device context of its own with its font selected, that font's smoothing named (a font of
// default or proof quality makes Wine ask the X server's resources at every selection).
TEST_F(QuarnisLists, TheLongTextsEditsKeepTheirOwnDeviceContextAndAFontOfNamedSmoothing)
{
    const std::pair<HWND, int> edits[] = {{QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT},
                                          {QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT},
                                          {QuarnisWindows().hNameEditor, IDC_SCRIPT_EDIT},
                                          {QuarnisWindows().hCometNameEditor, IDC_COMET_SCRIPT_EDIT}};
    for (const auto& edit : edits) {
        HWND control = GetDlgItem(edit.first, edit.second);
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(edit.second);
        EXPECT_TRUE(GetClassLongPtrW(control, GCL_STYLE) & CS_OWNDC);
        LOGFONTW font = {};
        ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font));
        EXPECT_TRUE(font.lfQuality == NONANTIALIASED_QUALITY || font.lfQuality == ANTIALIASED_QUALITY ||
                    font.lfQuality == CLEARTYPE_QUALITY)
            << static_cast<int>(font.lfQuality);
        // The font the edit lays its lines out in is the one its own device context holds.
        HDC own = GetDC(control);
        EXPECT_EQ(GetCurrentObject(own, OBJ_FONT), reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
        ReleaseDC(control, own);
    }
}

TEST_F(QuarnisLists, ObservationsOfErosAreListedAndSaved)
{
    GetForMinorPlanet(kErosRow, "Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hObsEditor));
    const std::string text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    const std::string columns = "433 Eros     Observations Since the Year 2000\r\n\r\n"
                                "Date and Time (UT)\t\t      Right Ascension\t      Declination\r\n";
    ASSERT_EQ(text.substr(0, columns.size()), columns);
    // The rule under the column names: hyphens as wide as the list (its width: the scale test).
    const std::size_t ruleEnd = text.find("\r\n", columns.size());
    ASSERT_NE(ruleEnd, std::string::npos);
    const std::string heading = text.substr(0, ruleEnd + 2);
    EXPECT_GT(ruleEnd, columns.size() + 40);
    EXPECT_EQ(heading.find_first_not_of('-', columns.size()), ruleEnd);
    EXPECT_EQ(text.substr(heading.size(), text.find("\r\n", heading.size()) + 2 - heading.size()),
              "2015-03-07 T 21:04:00               10 h  2 m  30.22 s       - [7 °  30 '  15.12 \" ]\r\n");
    EXPECT_EQ(CountLines(text), 4 + 5 + 1);
    EXPECT_EQ(text.substr(text.size() - 11), "         \r\n");

    ChooseSavePath(WorkDirectory() + "\\eros-obs.dat");
    ASSERT_TRUE(ClickButton(QuarnisWindows().hObsEditor, "Save Observation Data As..."));
    std::string saved;
    ASSERT_TRUE(ReadFile("eros-obs.dat", saved));
    // The list as shown, its degree signs written as the byte B0 (Windows-1252), as these files
    // have always held them.
    EXPECT_EQ(saved, ObservationFileText(text));
    EXPECT_NE(saved.find("s       - [7 \xB0  30 '  15.12 \" ]\r\n"), std::string::npos) << saved;
    DeleteFileA("eros-obs.dat");

    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"path\": \"/api/get-obs\""), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\\\"desigs\\\": [\\\"433\\\"]"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\\\"output_format\\\": [\\\"XML\\\"]"), std::string::npos) << log[0];
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hObsEditor));
}

// The comet dialog's Get Observations asks for the comet of its own list.
TEST_F(QuarnisLists, CometObservationsAreOfTheCometPicked)
{
    GetForComet("Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hObsEditor));
    EXPECT_EQ(ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT).substr(0, 48),
              "1P Halley     Observations Since the Year 2000\r\n");
    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\\\"desigs\\\": [\\\"1P\\\"]"), std::string::npos) << log[0];
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
}

TEST_F(QuarnisLists, TwoThousandObservationsAreListedAndSavedWhole)
{
    SetStandInMode("many-obs 2000");
    GetForMinorPlanet(kErosRow, "Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    const std::string text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(CountLines(text), 4 + 2000 + 1);
    EXPECT_GT(text.size(), 100000u);
    ChooseSavePath(WorkDirectory() + "\\eros-many.dat");
    ASSERT_TRUE(ClickButton(QuarnisWindows().hObsEditor, "Save Observation Data As..."));
    std::string saved;
    ASSERT_TRUE(ReadFile("eros-many.dat", saved));
    EXPECT_EQ(saved, ObservationFileText(text));
    DeleteFileA("eros-many.dat");
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
}

namespace {

// A Save that reaches a result window while a Get runs: posted from another thread once the
// service has the Get's request, so the Get's run takes it in its loop. The service holds its
// answer back until the Save has been taken (a message posted after it lets the answer go).
struct SaveDuringGet {
    HWND window = nullptr;
    int command = 0;
    HWND letGo = nullptr; // the window whose WM_APP lets the answer go
};
SaveDuringGet g_saveDuringGet;
std::string g_lateSavePath;

void LetTheAnswerGo() { SetStandInMode("ok"); }

// The Save As of such a Save: the user takes so long to choose that the Get's script ends
// meanwhile, its answer let go and written, and then saves under g_lateSavePath.
BOOL ChooseOnceTheGetsScriptEnded(OPENFILENAMEW* dialog, bool)
{
    LetTheAnswerGo();
    TakeScriptPeaks(1);
    return AnswerWith(dialog, g_lateSavePath);
}

DWORD WINAPI PostSaveOnceAsked(void*)
{
    WaitUntil([] {
        std::string log;
        return ReadFile("standin.log", log) && !log.empty();
    });
    PostMessageA(g_saveDuringGet.window, WM_COMMAND, MAKEWPARAM(g_saveDuringGet.command, BN_CLICKED), 0);
    PostMessageA(g_saveDuringGet.letGo, WM_APP, 0, 0);
    return 0;
}

// The first slice of the observation list being given to its edit (a hook on the messages the
// window's thread sends: the slice's EM_REPLACESEL as it begins, its lines still to be laid out).
HANDLE g_sliceGiven = nullptr;

LRESULT CALLBACK NoteFirstSlice(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == EM_REPLACESEL &&
        sent->hwnd == GetDlgItem(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT))
        SetEvent(g_sliceGiven);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Sends Save Observation Data As... to the observation list as another process sends it, once the
// list's first slice is being given: the window's thread answers it between two slices.
DWORD WINAPI SendSaveWhileSliced(void*)
{
    if (WaitForSingleObject(g_sliceGiven, kHangGuardMilliseconds) != WAIT_OBJECT_0)
        return 0;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(QuarnisWindows().hObsEditor, WM_COMMAND, MAKEWPARAM(IDC_OBSERVATIONS_SAVE, BN_CLICKED), 0,
                        SMTO_NORMAL, kHangGuardMilliseconds, &result);
    return 1;
}

} // namespace

// A Save that reaches a list while a Get runs: a Save of the very list that Get fills leaves the
// Get's answer to it (the Save removed the answer file after its dialog, and the Get ended with
// "left no answer to read") and saves nothing, as that list is not there yet; a Save of another
// list saves that list, whole.
TEST_F(QuarnisLists, ASaveDuringAGetLeavesItsAnswerAndSavesOnlyAWholeList)
{
    struct Case {
        const char* name;
        bool getEphemeris;  // the Get: 1P/Halley's ephemeris, or 433 Eros's observations
        bool saveEphemeris; // the list saved meanwhile
    } cases[] = {
        {"the observations saved during their Get", false, false},
        {"the ephemeris saved during its Get", true, true},
        {"the ephemeris saved during a Get of observations", false, true},
    };
    const std::string path = WorkDirectory() + "\\saved-during-get.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list saved, shown whole before the Get (a list of its own, or the one the Get empties).
        if (c.saveEphemeris)
            GetForComet("Get Ephemeris");
        else
            GetForMinorPlanet(kErosRow, "Get Observations");
        const HWND saved = c.saveEphemeris ? QuarnisWindows().hEphEditor : QuarnisWindows().hObsEditor;
        const std::string before = ItemText(saved, c.saveEphemeris ? IDC_EPHEMERIS_EDIT : IDC_OBSERVATIONS_EDIT);
        TakeBoxes();
        SetStandInMode("held");
        TakeStandInLog();
        ForgetEarlierScripts();
        g_saveDuringGet.window = saved;
        g_saveDuringGet.command = c.saveEphemeris ? IDC_EPHEMERIS_SAVE : IDC_OBSERVATIONS_SAVE;
        g_saveDuringGet.letGo = MakeActionWindow(LetTheAnswerGo);
        g_lateSavePath = path;
        AnswerSaveDialogsWith(ChooseOnceTheGetsScriptEnded);
        HANDLE thread = CreateThread(nullptr, 0, PostSaveOnceAsked, nullptr, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        if (c.getEphemeris)
            GetForComet("Get Ephemeris");
        else
            GetForMinorPlanet(kErosRow, "Get Observations");
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        DestroyWindow(g_saveDuringGet.letGo);
        AnswerSaveDialogsWith(nullptr);
        const std::vector<RecordedBox> boxes = TakeBoxes();

        // The Get's own list is shown, whole.
        const HWND got = c.getEphemeris ? QuarnisWindows().hEphEditor : QuarnisWindows().hObsEditor;
        EXPECT_TRUE(IsWindowVisible(got));
        EXPECT_EQ(CountLines(ItemText(got, c.getEphemeris ? IDC_EPHEMERIS_EDIT : IDC_OBSERVATIONS_EDIT)),
                  c.getEphemeris ? 23 : 4 + 5 + 1);
        std::string bytes;
        const bool written = ReadFile("saved-during-get.dat", bytes);
        std::string told;
        for (const RecordedBox& box : boxes)
            told += box.text + "\n";
        EXPECT_EQ(boxes.size(), 1u) << told;
        if (c.getEphemeris == c.saveEphemeris) {
            EXPECT_FALSE(written) << "a list that was not there was saved";
            const SavedResult kind = c.saveEphemeris ? SavedResult::Ephemeris : SavedResult::Observations;
            EXPECT_EQ(told, NothingToSaveMessage(kind, true) + "\n");
        } else {
            EXPECT_TRUE(written && bytes == before) << "the list was not saved whole";
            EXPECT_EQ(told, "Saved as:\r\n" + path + "\n");
        }
        DeleteFileA("saved-during-get.dat");
        ExpectNothingLeft();
    }
    ClickButton(QuarnisWindows().hObsEditor, "Close");
    ClickButton(QuarnisWindows().hEphEditor, "Close");
}

// A Save As sent while a long list is still being given to its window in slices saves the whole
// list, or says the list is not ready and saves nothing (it saved the half given so far and said
// "Saved as").
TEST_F(QuarnisLists, ASaveWhileAListIsGivenInSlicesSavesItWholeOrNothing)
{
    // Given in three slices (ListSlices.h: 256 KB each).
    SetStandInMode("many-obs 9000");
    ChooseSavePath(WorkDirectory() + "\\eros-sliced.dat");
    g_sliceGiven = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, NoteFirstSlice, nullptr, GetCurrentThreadId());
    HANDLE thread = CreateThread(nullptr, 0, SendSaveWhileSliced, nullptr, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    GetForMinorPlanet(kErosRow, "Get Observations");
    WaitForSingleObject(thread, INFINITE);
    DWORD sent = 0;
    GetExitCodeThread(thread, &sent);
    CloseHandle(thread);
    UnhookWindowsHookEx(hook);
    CloseHandle(g_sliceGiven);
    EXPECT_EQ(sent, 1u) << "the list was never given in slices";
    const std::string text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(CountLines(text), 4 + 9000 + 1);
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    std::string saved;
    if (!ReadFile("eros-sliced.dat", saved)) {
        EXPECT_EQ(boxes[0].text, NothingToSaveMessage(SavedResult::Observations, true));
    } else {
        EXPECT_EQ(boxes[0].text, "Saved as:\r\n" + WorkDirectory() + "\\eros-sliced.dat");
        EXPECT_TRUE(saved == ObservationFileText(text))
            << "a list was saved before it was whole: " << CountLines(saved) << " of its " << CountLines(text) << " lines";
    }
    DeleteFileA("eros-sliced.dat");
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
}

TEST_F(QuarnisLists, EphemerisOfHalleyIsListedAndSaved)
{
    GetForComet("Get Ephemeris");
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hEphEditor));
    const std::string text = ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
    EXPECT_EQ(CountLines(text), 23);
    const std::string start = "Ephemeris\r\nComet: 1P Halley\r\nDate\t\t    RA\t   Dec\r\n"
                              "2025-01-05 00:00:00.000    8:00:00.0    5:00:00\r\n"
                              "2025-01-06 00:00:00.000    8:03:00.0    5:15:00\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_NE(text.find("2025-01-24 00:00:00.000    8:57:00.0    9:45:00\r\n"), std::string::npos);

    ChooseSavePath(WorkDirectory() + "\\halley-eph.dat");
    ASSERT_TRUE(ClickButton(QuarnisWindows().hEphEditor, "Save Ephemeris Data As..."));
    std::string saved;
    ASSERT_TRUE(ReadFile("halley-eph.dat", saved));
    EXPECT_EQ(saved, text);
    DeleteFileA("halley-eph.dat");

    const std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("TextArea=1P&"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("d=2025-01-05+000000"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("l=20&"), std::string::npos) << log[0];
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hEphEditor, "Close");
    EXPECT_FALSE(IsWindowVisible(QuarnisWindows().hEphEditor));
}

// Places at the edge of a carry are listed as the page gives them, and every day with them
// (astropy's formatting listed 01 21 59.9 as 1:22:00.0 and +25 24 59 as 25:25:00, and made
// 23 59 59.9 24:00:00.0, whose day was then left out with a note).
TEST_F(QuarnisLists, EphemerisPlacesAtACarryAreListedAsThePageGivesThem)
{
    SetStandInMode("carry-eph");
    GetForComet("Get Ephemeris");
    EXPECT_TRUE(TakeBoxes().empty());
    const std::string text = ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
    EXPECT_EQ(CountLines(text), 23) << text;
    const std::string start = "Ephemeris\r\nComet: 1P Halley\r\nDate\t\t    RA\t   Dec\r\n"
                              "2025-01-05 00:00:00.000    1:21:59.9    25:24:59\r\n"
                              "2025-01-06 00:00:00.000    23:59:59.9    -0:00:59\r\n"
                              "2025-01-07 00:00:00.000    12:59:59.9    -5:59:59\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_NE(text.find("\r\n2025-01-24 00:00:00.000    10:00:59.9    1:01:59\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("24:00:00"), std::string::npos) << text;
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hEphEditor, "Close");
}

TEST_F(QuarnisLists, MinorPlanetEphemerisHasItsHeading)
{
    GetForMinorPlanet(kErosRow, "Get Ephemeris");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT).substr(0, 35),
              "Ephemeris\r\nMinor Planet: 433 Eros\r\n");
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hEphEditor, "Close");
}

// Every kind of query of the table of kinds ends its run with the window of the running query
// closed, whether its answer shows in a result window or a message says why there is none, asks
// its own service, and its failure message names its own kind (a kind added to the table is run
// here too).
TEST_F(QuarnisLists, EveryKindOfQueryEndsWithItsRunningWindowClosed)
{
    struct Service {
        QueryAsked asked;
        const char* path;
        HWND result;
        const char* failed; // the start of its failure message
    };
    const Service services[] = {
        {QueryAsked::Elements, "/web_service/search_orbits", QuarnisWindows().hTextEditor,
         "The query for the orbital elements of 433 Eros failed: the Minor Planet Center's orbit search"},
        {QueryAsked::Observations, "/api/get-obs", QuarnisWindows().hObsEditor,
         "The query for the observations of 433 Eros failed: the Minor Planet Center's observation service"},
        {QueryAsked::Ephemeris, "/cgi-bin/mpeph2.cgi", QuarnisWindows().hEphEditor,
         "The query for the ephemeris of 433 Eros failed: the Minor Planet Center's ephemeris service"},
    };
    const std::vector<QueryAsked> kinds = QueryKindsAsked();
    ASSERT_FALSE(kinds.empty());
    for (QueryAsked asked : kinds) {
        const auto service = std::find_if(std::begin(services), std::end(services),
                                          [asked](const Service& s) { return s.asked == asked; });
        ASSERT_NE(service, std::end(services)) << "a kind of query this test does not know: " << int(asked);
        for (const char* mode : {"ok", "error-page"}) {
            SCOPED_TRACE(std::string("kind ") + std::to_string(int(asked)) + ", stand-in " + mode);
            SetStandInMode(mode);
            RunQuery(MakeQuery(asked, ObjectKind::MinorPlanet, "433 Eros", CurrentSettings()));
            EXPECT_EQ(OwnRunningWindow(), nullptr) << "the window of the running query is still up";
            const std::vector<RecordedBox> boxes = TakeBoxes();
            if (std::string(mode) == "ok") {
                EXPECT_TRUE(boxes.empty());
                EXPECT_TRUE(IsWindowVisible(service->result));
            } else {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_NE(boxes[0].text.find("server error (HTTP 5xx)"), std::string::npos) << boxes[0].text;
                EXPECT_EQ(boxes[0].text.rfind(service->failed, 0), 0u) << boxes[0].text;
                const QueryWords words = QueryKindWords(asked);
                EXPECT_EQ(boxes[0].text.rfind(std::string("The query for the ") + words.asked + " of 433 Eros", 0), 0u)
                    << boxes[0].text;
            }
            const std::vector<std::string> log = TakeStandInLog();
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find(std::string("\"path\": \"") + service->path + "\""), std::string::npos) << log[0];
            ExpectNothingLeft();
            ShowWindow(service->result, SW_HIDE);
        }
    }
    SetStandInMode("ok");
}

// A provisional designation typed into Select a Minor Planet is asked whole of each service and
// named whole in each result window (before, the orbit search asked for number 2015, the
// observations for "2015" and the ephemeris for 2015, and the windows said "2015 AB1"). The value
// with its blank never goes on a command line: the orbit script reads it from its file.
TEST_F(QuarnisLists, ATypedProvisionalDesignationIsAskedOfEachServiceAndNamedInEachWindow)
{
    TakeStandInLog();
    const auto typeAndGet = [](const char* typed, const char* button) {
        SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
        SetDlgItemTextA(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO, typed);
        return ClickButton(QuarnisWindows().hSelectAsteroid, button);
    };
    // Typed with odd blanks and in small letters: read as the service reads it.
    ASSERT_TRUE(typeAndGet("2015  ab1", "Get Orbital Elements"));
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hTextEditor));
    EXPECT_EQ(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).substr(0, 92),
              "Orbital Elements\r\nMinor Planet: 2015 AB1\r\nEccentricity (e) =  0.1234567\r\n"
              "Semi-major axis (a)");
    std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"path\": \"/web_service/search_orbits\""), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\"query\": {\"designation\": [\"2015 AB1\"]}"), std::string::npos) << log[0];
    EXPECT_NE(LogField(log[0], "scripts").find("\"arguments\": [\"mpc-fetch.py\", \"designation\"]"),
              std::string::npos)
        << log[0];
    ClickButton(QuarnisWindows().hTextEditor, "Close");

    ASSERT_TRUE(typeAndGet("2015 AB1", "Get Observations"));
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hObsEditor));
    const std::string observations = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(observations.substr(0, 45), "2015 AB1     Observations Since the Year 2000");
    EXPECT_NE(observations.find("2015-03-07 T 21:04:00"), std::string::npos) << observations;
    EXPECT_EQ(observations.find("left out"), std::string::npos) << observations;
    log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\\\"desigs\\\": [\\\"2015 AB1\\\"]"), std::string::npos) << log[0];
    ClickButton(QuarnisWindows().hObsEditor, "Close");

    ASSERT_TRUE(typeAndGet("K15A01B", "Get Ephemeris"));
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hEphEditor));
    EXPECT_EQ(ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT).substr(0, 35),
              "Ephemeris\r\nMinor Planet: 2015 AB1\r\n");
    log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("TextArea=2015+AB1"), std::string::npos) << log[0];
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hEphEditor, "Close");
}

// Odd designations as the service writes them are asked whole and their records found: the
// stand-in files them as the designations table says (tests/quarnis/data/designations.txt; "1I" was
// filed under its provisional designation, so every record of it was left out as another
// object's). What follows a comet's number after "/" is said to be unused.
TEST_F(QuarnisLists, InterstellarFragmentAndSurveyDesignationsFindTheirObservations)
{
    TakeStandInLog();
    const struct {
        const char* typed;
        const char* asked;
        bool told; // the text typed was not all used
    } cases[] = {
        {"1I", "1I", false},      {"1I/2017 U1", "1I", true}, {"2I/Borisov", "2I", true},
        {"73P-B", "73P-B", false}, {"2040 P-L", "2040 P-L", false}, {"C/1995 O1", "C/1995 O1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_COMET, 0);
        SetDlgItemTextA(QuarnisWindows().hSelectComet, IDC_COMET_COMBO, c.typed);
        ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectComet, "Get Observations"));
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_NE(boxes[0].text.find(std::string("You asked for \"") + c.typed + "\""), std::string::npos);
        }
        ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hObsEditor));
        const std::string text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
        EXPECT_EQ(text.substr(0, std::strlen(c.asked) + 5), std::string(c.asked) + "     ") << text;
        EXPECT_EQ(CountLines(text), 4 + 5 + 1) << text;
        EXPECT_EQ(text.find("left out"), std::string::npos) << text;
        const std::vector<std::string> log = TakeStandInLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(std::string("\\\"desigs\\\": [\\\"") + c.asked + "\\\"]"), std::string::npos) << log[0];
        ClickButton(QuarnisWindows().hObsEditor, "Close");
    }
    ExpectNothingLeft();
}

// Names of the lists in any case, packed numbers and comets typed into Select a Minor Planet are
// asked as the objects they are (before, each was sent as it stood and came back as holding no
// usable value); a name typed after a designation that is not the object's is said over the list.
TEST_F(QuarnisLists, TypedNamesPackedNumbersAndCometsAreAskedAsTheObjectsTheyAre)
{
    TakeStandInLog();
    const auto typeAndGet = [](const char* typed, const char* button) {
        SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_MINOR_PLANET, 0);
        SetDlgItemTextA(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO, typed);
        return ClickButton(QuarnisWindows().hSelectAsteroid, button);
    };
    ASSERT_TRUE(typeAndGet("eros", "Get Orbital Elements"));
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(ItemText(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT).substr(0, 42),
              "Orbital Elements\r\nMinor Planet: 433 Eros\r\n");
    std::vector<std::string> log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"query\": {\"number\": [\"433\"]}"), std::string::npos) << log[0];
    ClickButton(QuarnisWindows().hTextEditor, "Close");

    // A comet typed into the minor planets' dialog is asked of the comet orbit search and shown
    // as a comet's elements.
    ASSERT_TRUE(typeAndGet("0001p", "Get Orbital Elements"));
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hCometTextEditor));
    EXPECT_EQ(ItemText(QuarnisWindows().hCometTextEditor, IDC_COMET_ELEMENTS_EDIT).substr(0, 36),
              "Orbital Elements\r\nComet: 1P Halley\r\n");
    log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"path\": \"/web_service/search_comet_orbits\""), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\"query\": {\"number\": [\"1P\"]}"), std::string::npos) << log[0];
    ClickButton(QuarnisWindows().hCometTextEditor, "Close");

    ASSERT_TRUE(typeAndGet("00433 Ceres", "Get Observations"));
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hObsEditor));
    EXPECT_EQ(ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT).substr(0, 45),
              "433 Eros     Observations Since the Year 2000");
    const std::vector<RecordedBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You asked for \"00433 Ceres\"; Quarnis asked the Minor Planet Center for 433, which is "
                             "433 Eros.\r\n\r\nThe observations shown are those of 433 Eros.");
    log = TakeStandInLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\\\"desigs\\\": [\\\"433\\\"]"), std::string::npos) << log[0];
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
}

TEST_F(QuarnisLists, ErrorEmptyAndMalformedAnswersListAndSaveNothing)
{
    struct Case {
        const char* name;
        const char* mode;
        bool ephemeris;
        const char* message;
    } cases[] = {
        {"observations: 400", "obs-4xx", false, "bad request, HTTP 4xx"},
        {"observations: 401", "unauthorized", false, "refused the query (HTTP 401 or 403)"},
        {"observations: 500", "error-page", false, "server error (HTTP 5xx)"},
        {"observations: empty array", "empty", false, "holds no data for this object"},
        {"observations: malformed records", "malformed", false, "holds no observations since the year 2000"},
        {"ephemeris: no table in the page", "malformed", true, "holds no data for this object"},
        {"ephemeris: 401", "unauthorized", true, "refused the query (HTTP 401 or 403)"},
        {"ephemeris: 403", "forbidden", true, "refused the query (HTTP 401 or 403)"},
        {"ephemeris: 500", "error-page", true, "server error (HTTP 5xx)"},
        {"ephemeris: 400", "bad-request", true, "bad request, HTTP 4xx"},
        // A packed answer is taken only whole, with a good check at its end.
        {"observations: gzip cut at 50 %", "gzip-cut 50", false, "the answer was cut short or damaged"},
        {"observations: gzip cut at 95 %", "gzip-cut 95", false, "the answer was cut short or damaged"},
        {"observations: gzip without its trailer", "gzip-no-trailer", false, "the answer was cut short or damaged"},
        {"ephemeris: gzip with a wrong length", "gzip-bad-length", true, "the answer was cut short or damaged"},
        // A damaged deflate answer is told as deflate (it was told as gzip).
        {"observations: deflate cut at 50 %", "deflate-cut 50", false, "sent a packed (deflate) answer that does not "
                                                                       "unpack"},
        {"ephemeris: raw deflate cut at 95 %", "raw-deflate-cut 95", true, "sent a packed (deflate) answer that does "
                                                                           "not unpack"},
        {"observations: UTF-16 without its mark", "utf16-no-mark", false, "not in a text encoding Quarnis reads"},
        // The XML the answer carries is read by an XML parser: a document that does not parse is
        // one message naming where it stops, and one with a document type declaration is refused.
        {"observations: a record without its end tag", "odd-xml unclosed", false,
         "for 433 Eros cannot be read: its observations (XML) do not read at line 43, column 7: mismatched tag."},
        {"observations: a document type declaration", "odd-xml doctype", false,
         "it has a document type declaration (<!DOCTYPE>), which the service's format (ADES) does not have"},
        // Every answer the script cannot read is the one refusal saying why, never Python's
        // status 1 ("the query script ended with an error").
        {"observations: half a surrogate pair", "hostile-obs surrogate", false,
         "cannot be read: its observations (XML) do not read at line 16, column 12: U+D800 is half of a surrogate "
         "pair, no character."},
        {"observations: JSON nested 100,000 deep", "hostile-obs deep", false,
         "cannot be read: its JSON nests its arrays and objects too deeply to be read."},
        // An answer of 5 MB whose table is 20 MB is read: its records are said, not its size (it was
        // "larger than 16 MB").
        {"observations: 500,000 empty records", "empty-obs 500000", false,
         "holds no observations since the year 2000 for 433 Eros.\r\n\r\n500000 records were left out as of "
         "another object than the one asked for; the first: it names no object."},
        {"ephemeris: every row unreadable", "odd-eph every", true,
         "holds no days.\r\n\r\n20 rows were left out as unreadable; the first: the row \"2025 13 05 000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What an earlier list leaves in the edits: a failed run must neither show nor save it.
        SetDlgItemTextA(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT, "earlier list");
        SetDlgItemTextA(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT, "earlier list");
        SetStandInMode(c.mode);
        if (c.ephemeris)
            GetForComet("Get Ephemeris");
        else
            GetForMinorPlanet(kErosRow, "Get Observations");
        const std::vector<RecordedBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find(c.message), std::string::npos) << boxes[0].text;
        // These queries send no credential: no message of theirs speaks of a password.
        EXPECT_EQ(boxes[0].text.find("password"), std::string::npos) << boxes[0].text;
        HWND list = c.ephemeris ? QuarnisWindows().hEphEditor : QuarnisWindows().hObsEditor;
        const int edit = c.ephemeris ? IDC_EPHEMERIS_EDIT : IDC_OBSERVATIONS_EDIT;
        EXPECT_FALSE(IsWindowVisible(list));
        EXPECT_EQ(ItemText(list, edit), "");
        ChooseSavePath(WorkDirectory() + "\\failed.dat");
        SendMessageA(list, WM_COMMAND, c.ephemeris ? IDC_EPHEMERIS_SAVE : IDC_OBSERVATIONS_SAVE, 0);
        TakeBoxes();
        std::string bytes;
        EXPECT_FALSE(ReadFile("failed.dat", bytes));
        ExpectNothingLeft();
    }
}

// Dispatches Quarnis's messages as its message loop does.
void PumpQuarnis(int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    } while (GetTickCount() < end);
}

// The start of each line of an edit's text (CR LF line ends).
std::vector<int> LineStarts(const std::string& text)
{
    std::vector<int> starts = {0};
    for (std::size_t k = 0; (k = text.find("\r\n", k)) != std::string::npos; k += 2)
        starts.push_back(static_cast<int>(k + 2));
    return starts;
}

namespace {

// Where "RA" and "Dec" stand in an ephemeris list's text, and their first day's values: the
// column line is the third line, the first day the fourth, whose values stand after runs of
// blanks (the date holds one blank).
EphemerisColumnPlaces EphemerisPlacesInText(const std::string& text)
{
    EphemerisColumnPlaces places;
    const std::size_t names = text.find("\r\n", text.find("\r\n") + 2) + 2;
    const std::size_t day = text.find("\r\n", names) + 2;
    const std::size_t dayEnd = text.find("\r\n", day);
    places.names = {static_cast<int>(text.find("RA", names)), static_cast<int>(text.find("Dec", names))};
    for (std::size_t at = text.find("  ", day); at < dayEnd && places.values.size() < 2; at = text.find("  ", at)) {
        at = text.find_first_not_of(' ', at);
        places.values.push_back(static_cast<int>(at));
    }
    return places;
}

} // namespace

// Ephemeris Data opens at its first line (it opened 12 lines down, at its last: the dialog's
// activation selected the whole list, in front as when the user clicks), and its column
// names stand over the first day's values as the edit draws them in its own font
// (EM_POSFROMCHAR): the name's left edge within 2 pixels of its value's (the tab stops count in
// quarters of the font's average width; with the edit's default stops "RA" stood 50 pixels and
// "Dec" 62 pixels left of their columns). Shown again after a longer list, it opens at its first
// line again.
TEST_F(QuarnisLists, EphemerisOpensAtItsFirstLineUnderColumnNamesOverItsColumns)
{
    HWND edit = GetDlgItem(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
    for (const char* mode : {"ok", "odd-eph all", "ok"}) {
        SCOPED_TRACE(mode);
        SetStandInMode(mode);
        // In front, as when the user clicks: showing the list then activates it.
        SetForegroundWindow(MainWindow());
        PumpQuarnis(100);
        GetForComet("Get Ephemeris");
        ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hEphEditor));
        PumpQuarnis(100);
        EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
        const std::string text = ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
        const EphemerisColumnPlaces places = EphemerisPlacesInText(text);
        ASSERT_EQ(places.names.size(), 2u);
        ASSERT_EQ(text.substr(places.names[0], 2), "RA");
        ASSERT_EQ(text.substr(places.names[1], 3), "Dec");
        const auto left = [edit](int character) {
            return static_cast<short>(LOWORD(SendMessageA(edit, EM_POSFROMCHAR, character, 0)));
        };
        EXPECT_NEAR(left(places.names[0]), left(places.values[0]), 2);
        EXPECT_NEAR(left(places.names[1]), left(places.values[1]), 2);
        // The names on the line above their values.
        const auto top = [edit](int character) {
            return static_cast<short>(HIWORD(SendMessageA(edit, EM_POSFROMCHAR, character, 0)));
        };
        EXPECT_LT(top(places.names[0]), top(places.values[0]));
        TakeBoxes();
        ClickButton(QuarnisWindows().hEphEditor, "Close");
    }
}

namespace {

// Runs what the program's message loop runs for a while: each key first offered to the dialog
// around the focus (TakenByDialogKeys, IsDialogMessage), the rest dispatched.
void PumpAsTheLoopDoes(int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (TakenByDialogKeys(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    } while (GetTickCount() < end);
}

// A key pressed in the window with the focus, taken as Quarnis's message loop takes it.
void PressKey(WPARAM key)
{
    PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
    PostMessageA(GetFocus(), WM_KEYUP, key, 0);
    PumpAsTheLoopDoes(200);
}

} // namespace

// Each result window closes with Escape and with Enter, as the user finds it (neither did
// anything: the list took Enter as a new line and Escape as nothing, and the elements' focus lay
// on Save). Escape and Enter save nothing and ask nothing: no message, no file.
TEST_F(QuarnisLists, EveryAnswerWindowClosesWithEscapeAndEnter)
{
    const struct {
        const char* what;
        bool comet;
        const char* button;
        HWND QuarnisWindowState::*dialog;
    } cases[] = {
        {"minor planet elements", false, "Get Orbital Elements", &QuarnisWindowState::hTextEditor},
        {"comet elements", true, "Get Orbital Elements", &QuarnisWindowState::hCometTextEditor},
        {"observations", false, "Get Observations", &QuarnisWindowState::hObsEditor},
        {"ephemeris", true, "Get Ephemeris", &QuarnisWindowState::hEphEditor},
    };
    for (const auto& c : cases) {
        for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
            SCOPED_TRACE(std::string(c.what) + (key == VK_ESCAPE ? ", Escape" : ", Enter"));
            if (c.comet)
                GetForComet(c.button);
            else
                GetForMinorPlanet(kErosRow, c.button);
            HWND dialog = QuarnisWindows().*c.dialog;
            ASSERT_TRUE(IsWindowVisible(dialog));
            PumpAsTheLoopDoes(100);
            // Shown, it has the focus, as a user finds it.
            ASSERT_TRUE(GetFocus() && IsChild(dialog, GetFocus()));
            // A Save As the key pressed would save here.
            ChooseSavePath(WorkDirectory() + "\\key.dat");
            PressKey(key);
            ChooseSavePath("");
            EXPECT_FALSE(IsWindowVisible(dialog));
            EXPECT_TRUE(TakeBoxes().empty());
            std::string saved;
            EXPECT_FALSE(ReadFile("key.dat", saved));
            DeleteFileA("key.dat");
            ExpectNothingLeft();
            ShowWindow(dialog, SW_HIDE);
        }
    }
}

// The two selection dialogs close with Escape as with their Close button (Escape did nothing):
// the dialog hides, nothing is asked and no query runs; shown again it keeps its row.
TEST_F(QuarnisLists, TheSelectionDialogsCloseWithEscape)
{
    const struct {
        UINT menuCommand;
        HWND QuarnisWindowState::*dialog;
    } cases[] = {
        {IDM_SELECT_MINOR_PLANET, &QuarnisWindowState::hSelectAsteroid},
        {IDM_SELECT_COMET, &QuarnisWindowState::hSelectComet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuCommand);
        SendMessageA(MainWindow(), WM_COMMAND, c.menuCommand, 0);
        HWND dialog = QuarnisWindows().*c.dialog;
        ASSERT_TRUE(IsWindowVisible(dialog));
        PumpAsTheLoopDoes(100);
        ASSERT_TRUE(GetFocus() && (GetFocus() == dialog || IsChild(dialog, GetFocus())));
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(IsWindowVisible(dialog));
        EXPECT_TRUE(TakeBoxes().empty());
        EXPECT_TRUE(TakeStandInLog().empty());
    }
}

// Observation Data opens at its first line, which names the object, and its title names it too
// (it opened at its end, the caret after the last line, the object's name scrolled out of sight
// under a title of "Observation Data" alone); so do the other result windows' titles.
TEST_F(QuarnisLists, ResultWindowsOpenAtTheirFirstLineAndTheirTitlesNameTheObject)
{
    SetStandInMode("many-obs 200");
    GetForMinorPlanet(kErosRow, "Get Observations");
    HWND observations = QuarnisWindows().hObsEditor;
    ASSERT_TRUE(IsWindowVisible(observations));
    PumpAsTheLoopDoes(100);
    HWND list = GetDlgItem(observations, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(SendMessageA(list, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // The list is longer than the window shows: it could have opened elsewhere.
    EXPECT_GT(SendMessageA(list, EM_GETLINECOUNT, 0, 0), 100);
    EXPECT_EQ(ItemText(observations, IDC_OBSERVATIONS_EDIT).substr(0, 9), "433 Eros ");
    DWORD start = 1, end = 1;
    SendMessageA(list, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 0u);
    const auto title = [](HWND window) {
        char text[256] = "";
        GetWindowTextA(window, text, sizeof text);
        return std::string(text);
    };
    EXPECT_EQ(title(observations), "Observation Data - 433 Eros");
    ClickButton(observations, "Close");

    SetStandInMode("ok");
    GetForComet("Get Ephemeris");
    EXPECT_EQ(title(QuarnisWindows().hEphEditor), "Ephemeris Data - 1P Halley");
    ClickButton(QuarnisWindows().hEphEditor, "Close");
    GetForMinorPlanet(kErosRow, "Get Orbital Elements");
    EXPECT_EQ(title(QuarnisWindows().hTextEditor), "Minor Planet Orbital Elements - 433 Eros");
    ClickButton(QuarnisWindows().hTextEditor, "Close");
    TakeBoxes();
}

// The observation and ephemeris lists copy as tables: Ctrl+C typed in the list puts its heading
// and the rows the selection touches (every row when nothing is selected) on the clipboard as
// Unicode text, the columns the list lays out with blanks separated by tabs.
TEST_F(QuarnisLists, ObservationsCopyTheirHeadingAndTheSelectedRows)
{
    using namespace table_copy;
    GetForMinorPlanet(kErosRow, "Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hObsEditor));
    HWND edit = GetDlgItem(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    const std::vector<int> starts = LineStarts(ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT));
    ASSERT_GE(starts.size(), 10u);
    // The rule as the list has it, as wide as the list.
    const std::wstring heading = L"433 Eros\tObservations Since the Year 2000\r\n\r\n"
                                 L"Date and Time (UT)\tRight Ascension\tDeclination\r\n" +
        std::wstring(starts[4] - 2 - starts[3], L'-') + L"\r\n";
    const std::wstring firstRow = L"2015-03-07 T 21:04:00\t10 h  2 m  30.22 s\t- [7 \u00B0  30 '  15.12 \" ]\r\n";

    // A selection inside the first row, then one from the rule into the first row.
    for (const std::pair<int, int>& selection : {std::make_pair(starts[4] + 3, starts[4] + 8),
                                                 std::make_pair(starts[3] + 2, starts[4] + 1)}) {
        EmptyTheClipboard();
        SendMessageA(edit, EM_SETSEL, selection.first, selection.second);
        PressCtrlC(edit, PumpQuarnis);
        EXPECT_EQ(ClipboardText(), heading + firstRow);
    }
    // Nothing selected: every row; the blank line closing the list is a spacer and is left out.
    EmptyTheClipboard();
    SendMessageA(edit, EM_SETSEL, starts[5], starts[5]);
    PressCtrlC(edit, PumpQuarnis);
    const std::wstring all = ClipboardText();
    EXPECT_EQ(all.substr(0, heading.size() + firstRow.size()), heading + firstRow);
    int lines = 0;
    for (wchar_t c : all)
        lines += c == L'\n';
    EXPECT_EQ(lines, 4 + 5);
    // The text in the list is unchanged.
    EXPECT_EQ(LineStarts(ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT)), starts);
    ClickButton(QuarnisWindows().hObsEditor, "Close");
    ExpectNothingLeft();
}

void PutOnClipboard(const std::wstring& text)
{
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

TEST_F(QuarnisLists, TheEphemerisCopiesFromCtrlCAndItsContextMenuIsAnEditsOwn)
{
    using namespace table_copy;
    GetForComet("Get Ephemeris");
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_TRUE(IsWindowVisible(QuarnisWindows().hEphEditor));
    HWND edit = GetDlgItem(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
    const std::vector<int> starts = LineStarts(ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT));
    const std::wstring heading = L"Ephemeris\r\nComet: 1P Halley\r\nDate\tRA\tDec\r\n";

    EmptyTheClipboard();
    SendMessageA(edit, EM_SETSEL, 0, 0);
    PressCtrlC(edit, PumpQuarnis);
    const std::wstring all = ClipboardText();
    const std::wstring start = heading + L"2025-01-05 00:00:00.000\t8:00:00.0\t5:00:00\r\n"
                                         L"2025-01-06 00:00:00.000\t8:03:00.0\t5:15:00\r\n";
    EXPECT_EQ(all.substr(0, start.size()), start);
    EXPECT_NE(all.find(L"\r\n2025-01-24 00:00:00.000\t8:57:00.0\t9:45:00\r\n"), std::wstring::npos);

    // The context menu (from the mouse and from the keyboard) is the edit's own with "Copy as
    // Table" beside its Copy, its items enabled as any edit enables them: with two days selected,
    // nothing to undo and text on the clipboard, everything but Undo; with everything selected
    // not Select All; with nothing selected and an empty clipboard not Cut, Copy, Paste and Delete.
    const auto itemsNow = [edit]() {
        HMENU menu = CopyMenuOf(edit);
        const std::vector<std::wstring> items = MenuItems(menu);
        DestroyMenu(menu);
        return items;
    };
    PutOnClipboard(L"before");
    SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageA(edit, EM_SETSEL, starts[4], starts[6] - 2);
    EXPECT_EQ(itemsNow(), (std::vector<std::wstring>{L"&Undo (grayed)", L"-", L"Cu&t", L"&Copy",
                                                    L"Copy as Ta&ble\tCtrl+C", L"&Paste", L"&Delete", L"-",
                                                    L"Select &All"}));
    for (MenuFrom from : {MenuFrom::Mouse, MenuFrom::Keyboard}) {
        EXPECT_TRUE(CopyFromContextMenu(edit, from, PumpQuarnis, -1, VK_ESCAPE));
        EXPECT_EQ(ClipboardText(), L"before"); // Escape chose nothing
    }
    SendMessageA(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(itemsNow().back(), L"Select &All (grayed)");
    EmptyTheClipboard();
    SendMessageA(edit, EM_SETSEL, starts[4], starts[4]);
    EXPECT_EQ(itemsNow(), (std::vector<std::wstring>{L"&Undo (grayed)", L"-", L"Cu&t (grayed)", L"&Copy (grayed)",
                                                    L"Copy as Ta&ble\tCtrl+C", L"&Paste (grayed)",
                                                    L"&Delete (grayed)", L"-", L"Select &All"}));
    // The list unchanged by all this.
    EXPECT_EQ(LineStarts(ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT)), starts);
    ClickButton(QuarnisWindows().hEphEditor, "Close");
    ExpectNothingLeft();
}

} // namespace

TEST_F(QuarnisLists, HexadecimalValuesOfObservationsAreRefusedByNameNotListed)
{
    // The stand-in's first right ascension is 0x1.8p7 and its second declination -0x1.4p3xyz:
    // read by strtod they gave 12 h 48 m and -10 degrees.
    SetStandInMode("hex-obs");
    GetForMinorPlanet(kErosRow, "Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    const std::string text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(CountLines(text), 4 + 3 + 1 + 1) << text; // heading and rule, 3 sound records, the note, the end
    EXPECT_EQ(text.find("12 h  48 m"), std::string::npos) << text;
    EXPECT_EQ(text.find("- [10 °  0 '"), std::string::npos) << text;
    EXPECT_NE(text.find("2 records were left out as unreadable; the first: the observation of 2015-03-07T21:04:00 "
                        "gives the right ascension \"0x1.8p7\", which is not a decimal number.\r\n"),
              std::string::npos) << text;
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
}

TEST_F(QuarnisLists, AnEphemerisPageOfMoreRowsThanAskedShowsTheDaysAskedAndSaysSo)
{
    SetStandInMode("many-eph 500");
    ForgetEarlierScripts();
    GetForComet("Get Ephemeris");
    // Once seen failing in a loaded full run (a box, no script peak): the box says why.
    const std::vector<RecordedBox> boxes = TakeBoxes();
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::string() : boxes[0].caption + ": " + boxes[0].text);
    const std::string text = ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
    EXPECT_EQ(CountLines(text), 23 + 1) << text;
    EXPECT_NE(text.find("2025-01-24 00:00:00.000    8:57:00.0    9:45:00\r\nThe service sent 480 rows beyond the 20 "
                        "days asked for (2025-01-05 to 2025-01-24); they are not listed.\r\n"),
              std::string::npos) << text;
    EXPECT_EQ(text.find("2025-01-25"), std::string::npos);
    EXPECT_EQ(TakeScriptPeaks().size(), 1u);
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hEphEditor, "Close");
}

// Observations of 1 Ceres among 10,000 of other objects (numbered, and a provisional designation
// packed and unpacked): only Ceres's are listed, the others counted under the list.
TEST_F(QuarnisLists, ObservationsOfOtherObjectsAreLeftOutAndCounted)
{
    SetStandInMode("mixed-obs 10000");
    GetForMinorPlanet(0, "Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    const std::string text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(text.substr(0, 8), "1 Ceres ");
    EXPECT_EQ(CountLines(text), 4 + 5 + 1 + 1) << text; // heading and rule, Ceres's 5, the note, the end
    EXPECT_NE(text.find("10000 records were left out as of another object than the one asked for; the first: it "
                        "names \"1000000\".\r\n"),
              std::string::npos) << text;
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
}

// A time outside the calendar is left out and named; an answer in UTF-16 with its byte-order mark
// is read as the same answer in UTF-8.
TEST_F(QuarnisLists, ObservationTimesAreCheckedAndUtf16AnswersRead)
{
    SetStandInMode("bad-date-obs");
    GetForMinorPlanet(kErosRow, "Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    std::string text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(CountLines(text), 4 + 4 + 1 + 1) << text;
    EXPECT_EQ(text.find("2015-13-45 T"), std::string::npos) << text;
    EXPECT_NE(text.find("1 record was left out as unreadable; the first: the observation of \"2015-13-45T25:61:61"),
              std::string::npos) << text;
    EXPECT_NE(text.find("\" has no date and time of the calendar"),
              std::string::npos) << text;
    ClickButton(QuarnisWindows().hObsEditor, "Close");
    SetStandInMode("utf16");
    GetForMinorPlanet(kErosRow, "Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(CountLines(text), 4 + 5 + 1) << text;
    EXPECT_NE(text.find("2015-03-07 T 21:04:00               10 h  2 m  30.22 s       - [7 °  30 '  15.12 \" ]"),
              std::string::npos) << text;
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
}

// A 20-day page with one odd row (its 8th, 2025-01-12): the row is left out and quoted, the 19
// others listed, the missing day named; a short page, a page that starts a day early and a
// repeated day are said under the list. Nothing is carried: "08 60 00.0" is not 9:00:00.0.
TEST_F(QuarnisLists, OddEphemerisRowsAndDaysAreSaidUnderTheList)
{
    const std::string missing12 = "1 day asked for has no row in the answer: 2025-01-12.\r\n";
    const std::string missing24 = "1 day asked for has no row in the answer: 2025-01-24.\r\n";
    struct Case {
        const char* mode;
        int days;
        std::string note;
        std::string missing;
    } cases[] = {
        {"odd-eph month13", 19, "the row \"2025 13 12 000000 08 21 00.0 +06 45 00 ", missing12},
        {"odd-eph year-4000", 19, "the row \"-4000 01 12 000000 08 21 00.0 +06 45 00", missing12},
        {"odd-eph hex-ra", 19, "the row \"2025 01 12 000000 0x08 02 24 +06 45 00 ", missing12},
        {"odd-eph shifted", 19, "the row \" 2025 01 12 000000 08 21 00.0 +06 45 00", missing12},
        {"odd-eph ra-min60", 19, "the row \"2025 01 12 000000 08 60 00.0 +06 45 00 ", missing12},
        {"odd-eph dec-min60", 19, "the row \"2025 01 12 000000 08 21 00.0 +05 60 00 ", missing12},
        {"short-eph", 19, "", missing24},
        {"early-eph", 19, "The service sent 1 row for days before the days asked for (2025-01-05 to 2025-01-24), the "
                          "first for 2025-01-04; it is not listed.\r\n", missing24},
        {"repeat-eph", 20, "The service sent 1 row for a day listed already, the first for 2025-01-10; only the first "
                           "row of a day is listed.\r\n", ""},
        // One row odd after its declination is one row left out (these sank the whole page).
        {"odd-eph wide-mag", 19, "the row \"2025 01 12 000000 08 21 00.0 +06 45 00   1.234   2.345  100.0  10.0  18.55"
                                 "   0.12    100.0\" has a value wider than its column, running from the column of the "
                                 "magnitude (V) into that of the motion on the sky.\r\n", missing12},
        {"odd-eph cut-after-dec", 19, "the row \"2025 01 12 000000 08 21 00.0 +06 45 00\" has no distance from the "
                                      "Earth (Delta, au above 0): it ends before that column.\r\n", missing12},
        // Another object's row before each of the object's own: the object's rows listed.
        {"other-eph", 20, "The service sent 20 rows of another object, the first of 2015 AB1 (K15A01B); they are not "
                          "listed.\r\n", ""},
        {"reverse-eph", 20, "The service sent the rows out of date order; they are listed in date order.\r\n", ""},
        {"two-tables-eph", 20, "The service sent 20 rows of another object, the first of 2015 AB1 (K15A01B); they are "
                               "not listed.\r\nThe service's page holds 2 tables; each row was taken for the object its "
                               "table names.\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetStandInMode(c.mode);
        GetForComet("Get Ephemeris");
        EXPECT_TRUE(TakeBoxes().empty());
        const std::string text = ItemText(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
        const int notes = (c.note.empty() ? 0 : std::max(1, CountLines(c.note))) + (c.missing.empty() ? 0 : 1);
        EXPECT_EQ(CountLines(text), 3 + c.days + notes) << text;
        // The object's own days (none 10 hours of right ascension away), in date order, from the
        // day asked for.
        const std::size_t firstDay = text.find("Dec\r\n") + 5;
        EXPECT_EQ(text.substr(firstDay, 10), "2025-01-05") << text;
        EXPECT_EQ(text.substr(text.find("\r\n", firstDay) + 2, 10), "2025-01-06") << text;
        EXPECT_EQ(text.find("    18:0"), std::string::npos) << text;
        EXPECT_NE(text.find(c.note), std::string::npos) << text;
        EXPECT_NE(text.find(c.missing), std::string::npos) << text;
        EXPECT_EQ(text.find("9:00:00.0"), std::string::npos) << text;
        if (c.missing == missing12) {
            EXPECT_EQ(text.find("2025-01-12 00:00"), std::string::npos) << text;
        }
        ExpectNothingLeft();
        ClickButton(QuarnisWindows().hEphEditor, "Close");
    }
}

TEST_F(QuarnisLists, ObservationsBeyondTheListsEndAreCountedNotListed)
{
    SetStandInMode("many-obs " + std::to_string(kMostObservationLines + 25));
    GetForMinorPlanet(kErosRow, "Get Observations");
    EXPECT_TRUE(TakeBoxes().empty());
    const std::string text = ItemText(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    EXPECT_EQ(CountLines(text), 4 + static_cast<int>(kMostObservationLines) + 1 + 1);
    EXPECT_NE(text.find("The list stops here: it shows the first " + std::to_string(kMostObservationLines) +
                        " observations of the answer; 25 more were not listed.\r\n"),
              std::string::npos);
    ExpectNothingLeft();
    ClickButton(QuarnisWindows().hObsEditor, "Close");
}

namespace {

// Pings the main window from another thread every 20 ms until told to stop, counting the pings
// it never answered (a window whose thread is held does not answer until the hang guard) and
// keeping the longest wait for an answer (a figure README.md cites; no test of it).
struct WindowPing {
    volatile LONG stop = 0;
    int pings = 0;
    int unanswered = 0;
    DWORD longest = 0;
};

DWORD WINAPI PingWindow(void* parameter)
{
    auto* ping = static_cast<WindowPing*>(parameter);
    while (!ping->stop) {
        const ULONGLONG sent = GetTickCount64();
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutA(MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, kHangGuardMilliseconds, &result))
            ++ping->unanswered;
        ping->longest = std::max(ping->longest, static_cast<DWORD>(GetTickCount64() - sent));
        ++ping->pings;
        Sleep(20);
    }
    return 0;
}

// Dispatches the window thread's messages until `handle` is signalled or `milliseconds` pass (the
// test's thread is the window's: a plain wait would leave the pings unanswered); INFINITE: until
// the handle is signalled.
void PumpUntil(HANDLE handle, DWORD milliseconds)
{
    const ULONGLONG end = milliseconds == INFINITE ? ~0ull : GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        const DWORD result = MsgWaitForMultipleObjects(handle ? 1 : 0, handle ? &handle : nullptr, FALSE,
                                                       milliseconds == INFINITE ? INFINITE
                                                                                : static_cast<DWORD>(end - now),
                                                       QS_ALLINPUT);
        if (handle && result == WAIT_OBJECT_0)
            return;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

} // namespace

// The service's largest answers up to the 16 MB limit: 85,000 observations (15.6 MB), an
// ephemeris page of 140,000 rows (13.4 MB), an orbit answer followed by 15 MB of blank lines, and
// observations and an ephemeris page of exactly 16,777,216 bytes, plain and packed.
// The interpreter's peak memory stays within its bound, and the main window answers every ping
// while the query runs and while its result is shown (figures: the peak, and the longest wait of
// the window for an answer, which nothing checks).
// Long: run only when QUARNIS_HOSTILE_SIZES is set (see quarnis/README.md).
TEST_F(QuarnisLists, TheLargestAnswersKeepTheInterpreterSmallAndTheWindowAnswering)
{
    if (!GetEnvironmentVariableA("QUARNIS_HOSTILE_SIZES", nullptr, 0))
        GTEST_SKIP() << "set QUARNIS_HOSTILE_SIZES=1 to run the largest answers";
    enum class Query { Elements, Observations, Ephemeris };
    struct Case {
        const char* mode;
        Query query;
        const char* note;
    } cases[] = {
        {"ok", Query::Observations, "Observations Since"}, // an ordinary answer, for comparison
        {"many-obs 85000", Query::Observations, "75000 more were not listed"},
        {"many-eph 140000", Query::Ephemeris, "The service sent 139980 rows beyond the 20 days asked for"},
        {"padded 15", Query::Elements, "Eccentricity (e) = "},
        // The largest answers taken, 16,777,216 bytes exactly, plain and packed.
        {"sized 16777216", Query::Observations, "more were not listed"},
        {"gzip-sized 16777216", Query::Observations, "more were not listed"},
        {"sized 16777216", Query::Ephemeris, "rows beyond the 20 days asked for"},
        {"gzip-sized 16777216", Query::Ephemeris, "rows beyond the 20 days asked for"},
        // The same size, half its rows and then one line of blanks inside the table (104 MB while a
        // line was held whole).
        {"blank-sized 16777216", Query::Ephemeris, "rows beyond the 20 days asked for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetStandInMode(c.mode);
        ForgetEarlierScripts();
        // The selection first: the pings time the query, from the click of its Get button.
        if (c.query == Query::Ephemeris)
            SendMessageA(MainWindow(), WM_COMMAND, IDM_SELECT_COMET, 0);
        else
            SelectMinorPlanet(c.query == Query::Elements ? 0 : kErosRow);
        PumpUntil(nullptr, 500);
        WindowPing ping;
        HANDLE thread = CreateThread(nullptr, 0, PingWindow, &ping, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        PumpUntil(nullptr, 200);
        if (c.query == Query::Ephemeris)
            ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectComet, "Get Ephemeris"));
        else
            ASSERT_TRUE(ClickButton(QuarnisWindows().hSelectAsteroid,
                                    c.query == Query::Elements ? "Get Orbital Elements" : "Get Observations"));
        // The pings after the result was shown: the window has nothing left to catch up.
        PumpUntil(nullptr, 1000);
        InterlockedExchange(&ping.stop, 1);
        PumpUntil(thread, INFINITE);
        CloseHandle(thread);
        const std::vector<long> peaks = TakeScriptPeaks();
        ASSERT_EQ(peaks.size(), 1u);
        std::printf("figure: %s: interpreter peak %ld kB, longest wait of the window %lu ms (%d pings)\n", c.mode,
                    peaks[0], static_cast<unsigned long>(ping.longest), ping.pings);
        EXPECT_EQ(ping.unanswered, 0) << "the main window did not answer while the query ran";
        EXPECT_LE(peaks[0], 100L * 1024) << "the interpreter passed its bound of 100 MB";
        EXPECT_TRUE(TakeBoxes().empty());
        HWND result = c.query == Query::Ephemeris ? QuarnisWindows().hEphEditor
            : c.query == Query::Elements          ? QuarnisWindows().hTextEditor
                                                  : QuarnisWindows().hObsEditor;
        const int edit = c.query == Query::Ephemeris ? IDC_EPHEMERIS_EDIT
            : c.query == Query::Elements             ? IDC_ELEMENTS_EDIT
                                                     : IDC_OBSERVATIONS_EDIT;
        EXPECT_NE(ItemText(result, edit).find(c.note), std::string::npos);
        ExpectNothingLeft();
        ClickButton(result, "Close");
    }
}

