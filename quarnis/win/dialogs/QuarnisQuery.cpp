// Selection dialogs, Get commands, the Search commands with their three query branches, and
// the command that runs a Python file of the user's choice.
#include "Designation.h"
#include "DiskFile.h"
#include "ObjectLists.h"
#include "QueryScripts.h"
#include "QuarnisCommands.h"
#include "DialogTexts.h"
#include "QuarnisWindows.h"
#include "Diagnostics.h"
#include "ScriptRunner.h"
#include "Settings.h"
#include "Surroundings.h"
#include "WorkFolder.h"
#include "ResultTexts.h"
#include "resource.h"
#include "TextLines.h"

#include <cctype>
#include <cstdio>

namespace {

// The list's row into the record's picked row; a row longer than its buffer is left out (rows are at
// most 34 characters).
void PickRow(HWND combo, LRESULT row)
{
    char text[sizeof QuarnisWindows().ListItem] = {};
    if (SendMessageA(combo, CB_GETLBTEXTLEN, row, 0) < static_cast<LRESULT>(sizeof text) &&
        SendMessageA(combo, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text)) != CB_ERR)
        SetPickedRow(text);
}

void FillCombo(HWND combo, const char* rows, int rowCount, int rowWidth)
{
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int row = 0; row < rowCount; ++row)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rows + row * rowWidth));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    PickRow(combo, 0);
}

struct GetCommand {
    int id;
    HWND QuarnisWindowState::*selection;
    int combo;
    HWND QuarnisWindowState::*search;
    int edit;
    const char* defaultText;
    int button;
    void (*runSearch)();
    GetCommandMode mode;
};

// Each Get button: its selection dialog and list, the search dialog that holds the object text in
// its edit (with the default text) and whose Open button it disables, the search it runs and the
// mode it sets.
using W = QuarnisWindowState;
const GetCommand kGetCommands[] = {
    {IDC_GET_ELEMENTS, &W::hSelectAsteroid, IDC_ASTEROID_COMBO, &W::hNameEditor, IDC_SEARCH_EDIT, "1 Ceres",
     IDC_OPEN_ELEMENTS, OnMinorPlanetSearch, {0, 1, 0, 0, 0}},
    {IDC_GET_OBSERVATIONS, &W::hSelectAsteroid, IDC_ASTEROID_COMBO, &W::hNameEditor, IDC_SEARCH_EDIT, "1 Ceres",
     IDC_OPEN_ELEMENTS, OnMinorPlanetSearch, {1, 0, 0, 0, 0}},
    {IDC_GET_EPHEMERIS, &W::hSelectAsteroid, IDC_ASTEROID_COMBO, &W::hNameEditor, IDC_SEARCH_EDIT, "1 Ceres",
     IDC_OPEN_ELEMENTS, OnMinorPlanetSearch, {0, 0, 0, 1, 0}},
    {IDC_GET_COMET_ELEMENTS, &W::hSelectComet, IDC_COMET_COMBO, &W::hCometNameEditor, IDC_COMET_SEARCH_EDIT,
     "1P Halley", IDC_OPEN_COMET_ELEMENTS, OnCometSearch, {0, 0, 1, 0, 0}},
    {IDC_GET_COMET_OBSERVATIONS, &W::hSelectComet, IDC_COMET_COMBO, &W::hNameEditor, IDC_SEARCH_EDIT, "1P Halley",
     IDC_OPEN_ELEMENTS, OnCometSearch, {1, 0, 0, 0, 0}},
    {IDC_GET_COMET_EPHEMERIS, &W::hSelectComet, IDC_COMET_COMBO, &W::hCometNameEditor, IDC_COMET_SEARCH_EDIT,
     "1P Halley", IDC_OPEN_COMET_ELEMENTS, OnCometSearch, {0, 0, 0, 0, 1}},
};

// Takes an edit's whole text as the queried object, and its designation.
void ExtractDesignation(HWND dialog, int editId)
{
    SetQueriedObject(DialogItemText(dialog, editId));
}

// A query runs only for a text that names an object as the service reads it; otherwise a
// message naming what was typed, and nothing runs.
bool DesignationUsable()
{
    const AskedObject& object = QueriedObject();
    if (!object.designation.empty())
        return true;
    const std::string message = object.typed.find_first_not_of(" \t\r\n") == std::string::npos
        ? std::string("There is no object to search for.\r\nSelect a minor planet or comet in the list.")
        : NoObjectMessage(object);
    QuarnisMessageBox(QuarnisWindows().hMainWindow, message.c_str(), "Error", MB_OK | MB_ICONINFORMATION);
    return false;
}

// The script echo shows the last scripts run, up to kEchoLimit characters, scrolled to the end.
void EchoScript(HWND dialog, int editId, const std::string& script)
{
    const std::string kept = KeptEchoText(DialogItemText(dialog, editId), script, kEchoLimit);
    SetEditTextInSlices(dialog, editId, kept);
    const WPARAM end = static_cast<WPARAM>(kept.size());
    SendDlgItemMessageA(dialog, editId, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendDlgItemMessageA(dialog, editId, EM_SCROLLCARET, 0, 0);
    AnswerSentMessagesAndPaint();
}

void ReportUnwritable(const std::string& fileName)
{
    const std::string message = "Quarnis could not write its query file \"" + fileName + "\" in its work folder:\r\n" +
        WorkFolder() + "\r\n\r\nNothing was searched.";
    QuarnisMessageBox(QuarnisWindows().hMainWindow, message.c_str(), "Error", MB_OK | MB_ICONERROR);
}

void ReportScriptFailure(int status, ScriptService service)
{
    const std::string message = ScriptFailureMessage(status, service, QueriedObjectText());
    QuarnisMessageBox(QuarnisWindows().hMainWindow, message.c_str(), "Minor Planet Center Search",
                      MB_OK | MB_ICONERROR);
}

// Writes the query files in the work folder; on a failure the files already written are
// removed and one message names the folder.
bool WriteQueryFiles(const std::vector<std::pair<std::string, std::string>>& parameters, const std::string& scriptName,
                     const std::string& script)
{
    const auto removeAll = [&]() {
        for (const auto& parameter : parameters)
            RemoveIfPresent(parameter.first);
        RemoveIfPresent(scriptName);
    };
    for (const auto& parameter : parameters) {
        if (!WriteHiddenParameterFile(parameter.first, parameter.second)) {
            removeAll();
            ReportUnwritable(parameter.first);
            return false;
        }
    }
    if (!WriteHiddenFile(scriptName, script)) {
        removeAll();
        ReportUnwritable(scriptName);
        return false;
    }
    return true;
}

// The kind of the object asked for: a comet's designation is a comet's wherever it was typed; a
// text that names no object keeps the kind of the dialog it was typed in.
ObjectKind AskedKind(ObjectKind dialogKind)
{
    return QueriedDesignation().empty() ? dialogKind : QueriedObjectKind();
}

void OrbitBranch(ObjectKind dialogKind)
{
    const ObjectKind kind = AskedKind(dialogKind);
    const bool minorPlanet = kind == ObjectKind::MinorPlanet;
    HWND search = minorPlanet ? QuarnisWindows().hNameEditor : QuarnisWindows().hCometNameEditor;
    const int button = minorPlanet ? IDC_OPEN_ELEMENTS : IDC_OPEN_COMET_ELEMENTS;
    ClearAnswerTexts();
    // The result edit is emptied too, so a failed query leaves nothing of an earlier object to save.
    if (minorPlanet)
        SetDlgItemTextA(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT, "");
    else
        SetDlgItemTextA(QuarnisWindows().hCometTextEditor, IDC_COMET_ELEMENTS_EDIT, "");
    if (!DesignationUsable())
        return;
    const std::string script = minorPlanet ? MinorPlanetOrbitScript() : CometOrbitScript();
    EchoScript(search, minorPlanet ? IDC_SCRIPT_EDIT : IDC_COMET_SCRIPT_EDIT, script);
    // A missing work folder is made again; one that cannot be made is named in one message.
    if (!PrepareWorkFolder(QuarnisWindows().hMainWindow))
        return;
    RemoveIfPresent("MPC_data.txt");
    // The designation's parameter and its value; a value that is no plain designation ("2015 AB1")
    // goes to the script in its file, never on the command line.
    const std::string& value = QueriedDesignation();
    const bool onCommandLine = IsPlainDesignation(value);
    std::vector<std::string> arguments = {"mpc-fetch.py", OrbitSearchParameter(QueriedObject().form)};
    std::vector<std::pair<std::string, std::string>> parameterFiles;
    if (onCommandLine)
        arguments.push_back(value);
    else
        parameterFiles.push_back({kOrbitValueFile, value});
    if (!WriteQueryFiles(parameterFiles, "mpc-fetch.py", script))
        return;
    int status = 0;
    ElementsAnswer answer;
    const bool ran = RunPythonScript(QuarnisWindows().hMainWindow, ScriptService::Orbit, arguments, status, nullptr,
                                     nullptr,
                                     [&answer, kind](const volatile long*) { answer = ReadElementsAnswerFile(kind); });
    DeleteQueryFile("mpc-fetch.py");
    DeleteQueryFile(kOrbitValueFile);
    if (!ran || status != 0) {
        RemoveIfPresent("MPC_data.txt");
        if (ran)
            ReportScriptFailure(status, ScriptService::Orbit);
        return;
    }
    if (HWND open = GetDlgItem(search, button))
        EnableWindow(open, TRUE);
    ShowElementsAnswer(kind, answer);
}

// A list query starts from empty stores and an empty, hidden list dialog.
void EmptyList(HWND listDialog, int edit)
{
    ClearAnswerTexts();
    SetDlgItemTextA(listDialog, edit, "");
    ShowWindow(listDialog, SW_HIDE);
}

void ObservationBranch()
{
    HWND search = QuarnisWindows().hNameEditor;
    EmptyList(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    if (!DesignationUsable())
        return;
    // A missing work folder is made again; one that cannot be made is named in one message.
    if (!PrepareWorkFolder(QuarnisWindows().hMainWindow))
        return;
    RemoveIfPresent("MPC_obs_data.txt");
    const std::string script = ObservationScript();
    EchoScript(search, IDC_SCRIPT_EDIT, script);
    if (!WriteQueryFiles({{"obsName.dat", QueriedDesignation()}}, "mpc-fetch-obs.py", script))
        return;
    int status = 0;
    ObservationAnswer answer;
    const bool ran =
        RunPythonScript(QuarnisWindows().hMainWindow, ScriptService::Observation, {"mpc-fetch-obs.py"}, status,
                        nullptr, nullptr, [&answer, asked = QueriedDesignation()](const volatile long* stop) {
                            answer = ReadObservationAnswer(asked, stop);
                        });
    DeleteQueryFile("obsName.dat");
    DeleteQueryFile("mpc-fetch-obs.py");
    if (!ran || status != 0) {
        RemoveIfPresent("MPC_obs_data.txt");
        if (ran)
            ReportScriptFailure(status, ScriptService::Observation);
        return;
    }
    ShowObservationAnswer(answer);
}

// The days an ephemeris asks for: kEphemerisDays from today (UTC) on.
AskedDays EphemerisDays()
{
    AskedDays days;
    TodayUtc(days.year, days.month, days.day);
    days.count = kEphemerisDays;
    return days;
}

std::string EphemerisDateText(const AskedDays& days)
{
    return std::to_string(days.year) + "-" + std::to_string(days.month) + "-" + std::to_string(days.day);
}

void EphemerisBranch(ObjectKind dialogKind)
{
    if (dialogKind == ObjectKind::MinorPlanet)
        ExtractDesignation(QuarnisWindows().hNameEditor, IDC_SEARCH_EDIT);
    const bool minorPlanet = AskedKind(dialogKind) == ObjectKind::MinorPlanet;
    HWND search = minorPlanet ? QuarnisWindows().hNameEditor : QuarnisWindows().hCometNameEditor;
    EmptyList(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
    if (!DesignationUsable())
        return;
    const std::string addressProblem = EphemerisAddressProblem(CurrentSettings().ephemerisService);
    if (!addressProblem.empty()) {
        QuarnisMessageBox(QuarnisWindows().hMainWindow, addressProblem.c_str(), "Minor Planet Center Search",
                          MB_OK | MB_ICONERROR);
        return;
    }
    // A missing work folder is made again; one that cannot be made is named in one message.
    if (!PrepareWorkFolder(QuarnisWindows().hMainWindow))
        return;
    RemoveIfPresent("MPC_data.csv");
    RemoveIfPresent(kRowsLeftOutFile);
    const std::string script = minorPlanet ? MinorPlanetEphemerisScript() : CometEphemerisScript();
    EchoScript(search, minorPlanet ? IDC_SCRIPT_EDIT : IDC_COMET_SCRIPT_EDIT, script);
    const AskedDays days = EphemerisDays();
    if (!WriteQueryFiles({{"EphNumber.dat", QueriedDesignation()}, {"EphDate.dat", EphemerisDateText(days)}},
                         "mpc-fetch.py", script))
        return;
    int status = 0;
    EphemerisAnswer answer;
    const bool ran = RunPythonScript(QuarnisWindows().hMainWindow, ScriptService::Ephemeris, {"mpc-fetch.py"}, status,
                                     nullptr, nullptr, [&answer, days](const volatile long* stop) {
                                         answer = ReadEphemerisAnswerFile(days, stop);
                                     });
    DeleteQueryFile("mpc-fetch.py");
    if (!ran || status != 0) {
        for (const char* name : {"MPC_data.csv", kRowsLeftOutFile, "EphNumber.dat", "EphDate.dat"})
            RemoveIfPresent(name);
        if (ran)
            ReportScriptFailure(status, ScriptService::Ephemeris);
        return;
    }
    if (HWND open = GetDlgItem(QuarnisWindows().hCometNameEditor, IDC_OPEN_COMET_ELEMENTS))
        EnableWindow(open, TRUE);
    ShowEphemerisAnswer(answer);
}

bool ObservationMode()
{
    const GetCommandMode& m = QuarnisWindows().mode;
    return m.getObservations == 1 && m.selectAsteroid == 0 && m.selectComet == 0 && m.selectAsteroidEph == 0 &&
        m.selectCometEph == 0;
}

} // namespace

void FillAsteroidCombo()
{
    SetSelectionCombos(GetDlgItem(QuarnisWindows().hSelectAsteroid, IDC_ASTEROID_COMBO),
                       QuarnisWindows().hWndComboBoxComet);
    FillCombo(QuarnisWindows().hWndComboBox1, &AsteroidList[0][0], kAsteroidRows, kAsteroidRowWidth);
}

void FillCometCombo()
{
    SetSelectionCombos(QuarnisWindows().hWndComboBox1,
                       GetDlgItem(QuarnisWindows().hSelectComet, IDC_COMET_COMBO));
    FillCombo(QuarnisWindows().hWndComboBoxComet, &CometList[0][0], kCometRows, kCometRowWidth);
}

namespace {

// The focus on the selection's object text, its text selected: what the user types replaces it
// (the focus went back to the last button pressed, and a blank typed pressed it).
void FocusObjectText(HWND dialog, HWND combo)
{
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(combo), TRUE);
    SendMessageA(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

} // namespace

void ShowMinorPlanetSelection()
{
    const QuarnisWindowState& w = QuarnisWindows();
    ShowWindow(w.hNameEditor, SW_HIDE);
    ShowWindow(w.hTextEditor, SW_HIDE);
    ShowWindow(w.hObsEditor, SW_HIDE);
    FillAsteroidCombo();
    ShowWindow(w.hSelectAsteroid, SW_SHOW);
    FocusObjectText(w.hSelectAsteroid, w.hWndComboBox1);
    // After the focus, whose notification starts a new choice.
    GetCommandMode mode = QuarnisWindows().mode;
    mode.getObservations = 0;
    mode.selectAsteroid = 1;
    SetGetCommandMode(mode);
}

void ShowCometSelection()
{
    const QuarnisWindowState& w = QuarnisWindows();
    ShowWindow(w.hNameEditor, SW_HIDE);
    ShowWindow(w.hTextEditor, SW_HIDE);
    ShowWindow(w.hCometNameEditor, SW_HIDE);
    ShowWindow(w.hCometTextEditor, SW_HIDE);
    ShowWindow(w.hObsEditor, SW_HIDE);
    FillCometCombo();
    ShowWindow(w.hSelectComet, SW_SHOW);
    FocusObjectText(w.hSelectComet, w.hWndComboBoxComet);
}

void OnSelectionNotification(HWND combo, int notification)
{
    // The focus leaves the list of a hidden selection dialog while a query runs: the Get command
    // in progress keeps its mode, or its result would be shown as of the other kind of object.
    if (QueryRunning())
        return;
    SetGetCommandMode(GetCommandMode{});
    if (notification != CBN_SELCHANGE)
        return;
    const LRESULT row = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (row == CB_ERR)
        return;
    PickRow(combo, row);
}

void OnGetCommand(int id)
{
    // One query at a time: nothing of the running one is touched.
    if (RefuseWhileQueryRuns(QuarnisWindows().hMainWindow))
        return;
    for (const GetCommand& command : kGetCommands) {
        if (command.id != id)
            continue;
        // The object is what this dialog's own list shows now (a row picked or a text typed),
        // never a row picked in the other selection dialog.
        HWND selection = QuarnisWindows().*command.selection;
        char row[sizeof QuarnisWindows().ListItem] = {};
        GetDlgItemTextA(selection, command.combo, row, sizeof row);
        SetPickedRow(row);
        ShowWindow(selection, SW_HIDE);
        AnswerSentMessagesAndPaint();
        SetGetCommandMode(command.mode);
        // The search dialog holds the object text and the script echo for the query; the user
        // never works in it, so it stays hidden.
        HWND search = QuarnisWindows().*command.search;
        SendDlgItemMessageA(search, command.edit, WM_SETFONT, reinterpret_cast<WPARAM>(ResultFont()), TRUE);
        if (IsHeadingRow(QuarnisWindows().ListItem)) {
            QuarnisMessageBox(QuarnisWindows().hMainWindow, "Invalid Object\r\nTry Again", "Error",
                              MB_OK | MB_ICONINFORMATION);
            return;
        }
        SetDlgItemTextA(search, command.edit,
                        QuarnisWindows().ListItem[0] ? QuarnisWindows().ListItem : command.defaultText);
        if (HWND button = GetDlgItem(search, command.button))
            EnableWindow(button, FALSE);
        command.runSearch();
        return;
    }
}

void OnSelectionHelp(HWND dialog, int id)
{
    if (id == IDC_ASTEROID_HELP)
        QuarnisMessageBox(dialog,
                          "Select a minor planet in the combo box, then click the button to 'Get Orbital Elements', "
                          "'Get Observations' or 'Get Ephemeris'.\r\n\r\nOnly a few of the NAMED minor planets are "
                          "listed here.\n\r\n\r",
                          "Minor Planet Select Help", MB_OK | MB_ICONINFORMATION);
    else
        QuarnisMessageBox(dialog,
                          "Select a comet in the combo box, then click the button to 'Get Orbital Elements', 'Get "
                          "Observations' or 'Get Ephemeris'.\r\n\r\nOnly a few of the NAMED comets are listed "
                          "here.\n\r\n\r",
                          "Comet Select Help", MB_OK | MB_ICONINFORMATION);
}

void OnMinorPlanetSearch()
{
    if (RefuseWhileQueryRuns(QuarnisWindows().hMainWindow))
        return;
    if (HWND load = GetDlgItem(QuarnisWindows().hTextEditor, IDC_LOAD_INTO_CAELVEX))
        EnableWindow(load, FALSE);
    ExtractDesignation(QuarnisWindows().hNameEditor, IDC_SEARCH_EDIT);
    const GetCommandMode& m = QuarnisWindows().mode;
    if (m.selectAsteroid == 1 && m.getObservations == 0 && m.selectComet == 0 && m.selectAsteroidEph == 0 &&
        m.selectCometEph == 0)
        OrbitBranch(ObjectKind::MinorPlanet);
    else if (ObservationMode())
        ObservationBranch();
    else if (m.selectAsteroidEph == 1 && m.selectAsteroid == 0 && m.getObservations == 0 && m.selectComet == 0 &&
             m.selectCometEph == 0)
        EphemerisBranch(ObjectKind::MinorPlanet);
}

void OnCometSearch()
{
    if (RefuseWhileQueryRuns(QuarnisWindows().hMainWindow))
        return;
    const GetCommandMode& m = QuarnisWindows().mode;
    if (m.selectComet == 1 && m.getObservations == 0) {
        ExtractDesignation(QuarnisWindows().hCometNameEditor, IDC_COMET_SEARCH_EDIT);
        OrbitBranch(ObjectKind::Comet);
    } else if (ObservationMode()) {
        ExtractDesignation(QuarnisWindows().hNameEditor, IDC_SEARCH_EDIT);
        ObservationBranch();
    } else if (m.selectCometEph == 1 && m.selectAsteroid == 0 && m.selectComet == 0 && m.getObservations == 0 &&
               m.selectAsteroidEph == 0) {
        ExtractDesignation(QuarnisWindows().hCometNameEditor, IDC_COMET_SEARCH_EDIT);
        EphemerisBranch(ObjectKind::Comet);
    }
}

int OpenPythonFile(HWND window)
{
    if (RefuseWhileQueryRuns(window))
        return 1;
    std::vector<char> buffer(kFileNameChars, '\0');
    const char* fileName = buffer.data();
    if (!ChooseOpenFile(window, buffer.data())) {
        QuarnisMessageBox(window, "No file selected.", "Open File", MB_OK);
        return 1;
    }
    if (PathTooLong(fileName)) {
        QuarnisMessageBox(window, PathTooLongMessage(fileName).c_str(), "Open File", MB_OK | MB_ICONERROR);
        return 1;
    }
    // Read only when it is a disk file: a device name ("com1") would wait for ever for a byte.
    std::string reason;
    std::FILE* input = OpenDiskFileForReading(fileName, reason);
    if (!input) {
        const std::string message = std::string("The file could not be opened:\r\n") + fileName + "\r\n\r\n" +
            static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0]))) + reason.substr(1);
        DiagnosticError("Error: Could not open the file " + std::string(fileName));
        QuarnisMessageBox(window, message.c_str(), "Error", MB_OK);
        return 1;
    }
    std::string text;
    char block[4096];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, input)) > 0)
        text.append(block, count);
    std::fclose(input);
    // The script with LF line ends, each line ended by one.
    std::string script;
    for (const std::string& line : TextLines(text))
        script += line + "\n";
    if (!PrepareWorkFolder(window) || !WriteHiddenUserScript("mpc-fetch.py", script))
        return 1;
    // A script of the user's own receives none of the service settings.
    // Its own exit status says nothing to Quarnis: only a script that had to be ended, at the
    // deadline or by Cancel, is told.
    int status = 0;
    bool ended = false;
    bool cancelled = false;
    const bool ran = RunPythonScript(window, ScriptService::None, {"mpc-fetch.py"}, status, &ended, &cancelled);
    DeleteQueryFile("mpc-fetch.py");
    if (ran && ended)
        QuarnisMessageBox(window, UserScriptTimedOutMessage().c_str(), "Open File", MB_OK | MB_ICONERROR);
    else if (ran && cancelled)
        QuarnisMessageBox(window, UserScriptCancelledMessage().c_str(), "Open File", MB_OK | MB_ICONINFORMATION);
    return 0;
}
