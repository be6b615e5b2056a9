// Selection dialogs, Get commands and the three query branches.
#include "Designation.h"
#include "ObjectLists.h"
#include "Query.h"
#include "QueryScripts.h"
#include "QueryCommands.h"
#include "ResultCommands.h"
#include "DialogTexts.h"
#include "ModalToProgram.h"
#include "QuarnisWindows.h"
#include "ScriptRunner.h"
#include "Settings.h"
#include "Surroundings.h"
#include "WorkFolder.h"
#include "ResultTexts.h"
#include "resource.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

void FillCombo(HWND combo, const char* rows, int rowCount, int rowWidth)
{
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int row = 0; row < rowCount; ++row)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rows + row * rowWidth));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

// Each Get button: its selection dialog and list, and what its query asks of which kind of object.
struct GetCommand {
    int id;
    HWND QuarnisWindowState::*selection;
    int combo;
    QueryAsked asked;
    ObjectKind dialogKind;
};

using W = QuarnisWindowState;
const GetCommand kGetCommands[] = {
    {IDC_GET_ELEMENTS, &W::hSelectAsteroid, IDC_ASTEROID_COMBO, QueryAsked::Elements, ObjectKind::MinorPlanet},
    {IDC_GET_OBSERVATIONS, &W::hSelectAsteroid, IDC_ASTEROID_COMBO, QueryAsked::Observations, ObjectKind::MinorPlanet},
    {IDC_GET_EPHEMERIS, &W::hSelectAsteroid, IDC_ASTEROID_COMBO, QueryAsked::Ephemeris, ObjectKind::MinorPlanet},
    {IDC_GET_COMET_ELEMENTS, &W::hSelectComet, IDC_COMET_COMBO, QueryAsked::Elements, ObjectKind::Comet},
    {IDC_GET_COMET_OBSERVATIONS, &W::hSelectComet, IDC_COMET_COMBO, QueryAsked::Observations, ObjectKind::Comet},
    {IDC_GET_COMET_EPHEMERIS, &W::hSelectComet, IDC_COMET_COMBO, QueryAsked::Ephemeris, ObjectKind::Comet},
};

// A query runs only for a text that names an object as the service reads it; otherwise a
// message naming what was typed, and nothing runs.
bool DesignationUsable(const Query& query)
{
    if (!query.object.designation.empty())
        return true;
    const AskedObject& object = query.object;
    const std::string message = object.typed.find_first_not_of(" \t\r\n") == std::string::npos
        ? std::string("There is no object to search for.\r\nSelect a minor planet or comet in the list.")
        : NoObjectMessage(object);
    QuarnisMessageBox(QuarnisWindows().hMainWindow, message.c_str(), "Error", MB_OK | MB_ICONINFORMATION);
    return false;
}

// The script echo shows the last scripts run, up to kEchoLimit characters, scrolled to the end; it
// is kept in the comets' search dialog for a comet's elements and ephemeris, in the minor planets'
// otherwise.
void EchoScript(const Query& query, const std::string& script)
{
    const bool comet = query.kind == ObjectKind::Comet && query.asked != QueryAsked::Observations;
    HWND dialog = comet ? QuarnisWindows().hCometNameEditor : QuarnisWindows().hNameEditor;
    const int editId = comet ? IDC_COMET_SCRIPT_EDIT : IDC_SCRIPT_EDIT;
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

void ReportScriptFailure(const Query& query, int status)
{
    const std::string message = ScriptFailureMessage(status, QueryService(query.asked), QueryObjectText(query));
    QuarnisMessageBox(QuarnisWindows().hMainWindow, message.c_str(), "Minor Planet Center Search",
                      MB_OK | MB_ICONERROR);
}

// Whether a script's run gave an answer to show: when not, the answer files it may have left go,
// and a script that ran and failed is reported.
bool RunGaveAnswer(const Query& query, bool ran, int status, std::initializer_list<const char*> answerFiles)
{
    if (ran && status == 0)
        return true;
    for (const char* name : answerFiles)
        RemoveIfPresent(name);
    if (ran)
        ReportScriptFailure(query, status);
    return false;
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

// What the script run of a query is: its service, the settings and the object it names.
ScriptRun ScriptRunOf(const Query& query)
{
    return {QueryService(query.asked), query.services, QueryObjectText(query)};
}

void OrbitBranch(const Query& query)
{
    const ObjectKind kind = query.kind;
    const bool minorPlanet = kind == ObjectKind::MinorPlanet;
    ClearAnswerTexts();
    // The result edit is emptied too, so a failed query leaves nothing of an earlier object to save.
    if (minorPlanet)
        SetDlgItemTextA(QuarnisWindows().hTextEditor, IDC_ELEMENTS_EDIT, "");
    else
        SetDlgItemTextA(QuarnisWindows().hCometTextEditor, IDC_COMET_ELEMENTS_EDIT, "");
    if (!DesignationUsable(query))
        return;
    const std::string script = minorPlanet ? MinorPlanetOrbitScript() : CometOrbitScript();
    EchoScript(query, script);
    // A missing work folder is made again; one that cannot be made is named in one message.
    if (!PrepareWorkFolder(QuarnisWindows().hMainWindow))
        return;
    RemoveIfPresent("MPC_data.txt");
    // The designation's parameter and its value; a value that is no plain designation ("2015 AB1")
    // goes to the script in its file, never on the command line.
    const std::string& value = query.object.designation;
    const bool onCommandLine = IsPlainDesignation(value);
    std::vector<std::string> arguments = {"mpc-fetch.py", OrbitSearchParameter(query.object.form)};
    std::vector<std::pair<std::string, std::string>> parameterFiles;
    if (onCommandLine)
        arguments.push_back(value);
    else
        parameterFiles.push_back({kOrbitValueFile, value});
    if (!WriteQueryFiles(parameterFiles, "mpc-fetch.py", script))
        return;
    int status = 0;
    ElementsAnswer answer;
    const bool ran = RunPythonScript(QuarnisWindows().hMainWindow, ScriptRunOf(query), arguments, status, nullptr,
                                     nullptr,
                                     [&answer, kind](const volatile long*) { answer = ReadElementsAnswerFile(kind); });
    DeleteQueryFile("mpc-fetch.py");
    DeleteQueryFile(kOrbitValueFile);
    if (!RunGaveAnswer(query, ran, status, {"MPC_data.txt"}))
        return;
    ShowElementsAnswer(query, answer);
}

// A list query starts from empty stores and an empty, hidden list dialog.
void EmptyList(HWND listDialog, int edit)
{
    ClearAnswerTexts();
    SetDlgItemTextA(listDialog, edit, "");
    ShowWindow(listDialog, SW_HIDE);
}

void ObservationBranch(const Query& query)
{
    EmptyList(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT);
    if (!DesignationUsable(query))
        return;
    // A missing work folder is made again; one that cannot be made is named in one message.
    if (!PrepareWorkFolder(QuarnisWindows().hMainWindow))
        return;
    RemoveIfPresent("MPC_obs_data.txt");
    const std::string script = ObservationScript();
    EchoScript(query, script);
    const std::string& asked = query.object.designation;
    if (!WriteQueryFiles({{"obsName.dat", asked}}, "mpc-fetch-obs.py", script))
        return;
    int status = 0;
    ObservationAnswer answer;
    const bool ran =
        RunPythonScript(QuarnisWindows().hMainWindow, ScriptRunOf(query), {"mpc-fetch-obs.py"}, status,
                        nullptr, nullptr, [&answer, asked](const volatile long* stop) {
                            answer = ReadObservationAnswer(asked, stop);
                        });
    DeleteQueryFile("obsName.dat");
    DeleteQueryFile("mpc-fetch-obs.py");
    if (!RunGaveAnswer(query, ran, status, {"MPC_obs_data.txt"}))
        return;
    ShowObservationAnswer(query, answer);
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

void EphemerisBranch(const Query& query)
{
    const bool minorPlanet = query.kind == ObjectKind::MinorPlanet;
    EmptyList(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT);
    if (!DesignationUsable(query))
        return;
    const std::string addressProblem = EphemerisAddressProblem(query.services.ephemerisService);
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
    EchoScript(query, script);
    const AskedDays days = EphemerisDays();
    if (!WriteQueryFiles({{"EphNumber.dat", query.object.designation}, {"EphDate.dat", EphemerisDateText(days)}},
                         "mpc-fetch.py", script))
        return;
    int status = 0;
    EphemerisAnswer answer;
    const bool ran = RunPythonScript(QuarnisWindows().hMainWindow, ScriptRunOf(query), {"mpc-fetch.py"}, status,
                                     nullptr, nullptr, [&answer, &query, days](const volatile long* stop) {
                                         answer = ReadEphemerisAnswerFile(query, days, stop);
                                     });
    DeleteQueryFile("mpc-fetch.py");
    if (!RunGaveAnswer(query, ran, status, {"MPC_data.csv", kRowsLeftOutFile, "EphNumber.dat", "EphDate.dat"}))
        return;
    ShowEphemerisAnswer(query, answer);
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

void OnGetCommand(int id)
{
    // No query starts behind a file dialog: the dialog's message loop still dispatches a Get
    // posted to a selection dialog (hidden or disabled), and the query's windows would open over
    // the dialog and take its input. Nothing is touched, nothing is said.
    if (FileDialogIsUp())
        return;
    // One query at a time: nothing of the running one is touched.
    if (RefuseWhileQueryRuns(QuarnisWindows().hMainWindow))
        return;
    for (const GetCommand& command : kGetCommands) {
        if (command.id != id)
            continue;
        // The object is what this dialog's own list shows now (a row picked or a text typed),
        // never a row picked in the other selection dialog.
        HWND selection = QuarnisWindows().*command.selection;
        const std::string listed = DialogItemText(selection, command.combo);
        ShowWindow(selection, SW_HIDE);
        AnswerSentMessagesAndPaint();
        if (IsHeadingRow(listed.c_str())) {
            QuarnisMessageBox(QuarnisWindows().hMainWindow, "Invalid Object\r\nTry Again", "Error",
                              MB_OK | MB_ICONINFORMATION);
            return;
        }
        // The elements dialog's button beyond its edge (a tab stop that no command handles) is
        // disabled by a Get of the minor planets' dialog.
        if (command.dialogKind == ObjectKind::MinorPlanet)
            if (HWND load = GetDlgItem(QuarnisWindows().hTextEditor, IDC_LOAD_INTO_CAELVEX))
                EnableWindow(load, FALSE);
        RunQuery(MakeQuery(command.asked, command.dialogKind, listed, CurrentSettings()));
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

void RunQuery(const Query& query)
{
    if (RefuseWhileQueryRuns(QuarnisWindows().hMainWindow))
        return;
    // The results shown from here on are of this query's object.
    KeepResultObjectText(QueryObjectText(query));
    switch (query.asked) {
    case QueryAsked::Elements:
        OrbitBranch(query);
        break;
    case QueryAsked::Observations:
        ObservationBranch(query);
        break;
    case QueryAsked::Ephemeris:
        EphemerisBranch(query);
        break;
    }
}
