// Selection dialogs, Get commands and the three query branches.
#include "Designation.h"
#include "WideText.h"
#include "WindowsText.h"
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
#include "resource.h"

#include <string>
#include <vector>

namespace {

void FillCombo(HWND combo, const char* rows, int rowCount, int rowWidth)
{
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (int row = 0; row < rowCount; ++row)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOfUtf8(rows + row * rowWidth).c_str()));
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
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
    const WPARAM end = static_cast<WPARAM>(SendDlgItemMessageW(dialog, editId, WM_GETTEXTLENGTH, 0, 0));
    SendDlgItemMessageW(dialog, editId, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendDlgItemMessageW(dialog, editId, EM_SCROLLCARET, 0, 0);
    AnswerSentMessagesAndPaint();
}

void ReportUnwritable(const std::string& fileName)
{
    const std::string message = "Quarnis could not write its query file \"" + fileName + "\" in its work folder:\r\n" +
        WorkFolder() + "\r\n\r\nNothing was searched.";
    QuarnisMessageBox(QuarnisWindows().hMainWindow, message.c_str(), "Error", MB_OK | MB_ICONERROR);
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

// The days an ephemeris asks for: kEphemerisDays from today (UTC) on.
AskedDays EphemerisDays()
{
    return {TodayUtc(), kEphemerisDays};
}

std::string EphemerisDateText(const CalendarDate& date)
{
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

// How a query's script is called: its arguments after its own name, the parameter files
// written beside it (name and value), which go with it after its run, and the days an ephemeris
// asks for (its reader takes the same days).
struct ScriptCall {
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> parameterFiles;
    AskedDays days;
};

// The orbit search: the designation's parameter and its value; a value that is no plain
// designation ("2015 AB1") goes to the script in its file, never on the command line.
ScriptCall OrbitCall(const Query& query)
{
    const std::string& value = query.object.designation;
    ScriptCall call;
    call.arguments.push_back(OrbitSearchParameter(query.object.form));
    if (IsPlainDesignation(value))
        call.arguments.push_back(value);
    else
        call.parameterFiles.push_back({kOrbitValueFile, value});
    return call;
}

ScriptCall ObservationCall(const Query& query)
{
    ScriptCall call;
    call.parameterFiles.push_back({"obsName.dat", query.object.designation});
    return call;
}

ScriptCall EphemerisCall(const Query& query)
{
    ScriptCall call;
    call.days = EphemerisDays();
    call.parameterFiles.push_back({"EphNumber.dat", query.object.designation});
    call.parameterFiles.push_back({"EphDate.dat", EphemerisDateText(call.days.first)});
    return call;
}

// What stops an ephemeris before anything runs: an address without its path.
std::string EphemerisRefusal(const Query& query) { return EphemerisAddressProblem(query.services.ephemerisService); }

std::string OrbitScriptOf(ObjectKind kind)
{
    return kind == ObjectKind::MinorPlanet ? MinorPlanetOrbitScript() : CometOrbitScript();
}
std::string ObservationScriptOf(ObjectKind) { return ObservationScript(); }
std::string EphemerisScriptOf(ObjectKind kind)
{
    return kind == ObjectKind::MinorPlanet ? MinorPlanetEphemerisScript() : CometEphemerisScript();
}

// The answer a query's reader reads, in the part of its kind.
struct QueryAnswer {
    ElementsAnswer elements;
    ObservationAnswer observations;
    EphemerisAnswer ephemeris;
};

// A result window emptied when its query starts: the elements edit (so a failed query leaves
// nothing of an earlier object to save) or a list, emptied and hidden.
void EmptyElements(const Query& query)
{
    HWND window = query.kind == ObjectKind::MinorPlanet ? QuarnisWindows().hTextEditor : QuarnisWindows().hCometTextEditor;
    SetDialogItemTextUtf8(window, query.kind == ObjectKind::MinorPlanet ? IDC_ELEMENTS_EDIT : IDC_COMET_ELEMENTS_EDIT, "");
    ForgetResultObject(window);
}
void EmptyList(HWND listDialog, int edit)
{
    SetDialogItemTextUtf8(listDialog, edit, "");
    ForgetResultObject(listDialog);
    ShowWindow(listDialog, SW_HIDE);
}
void EmptyObservations(const Query&) { EmptyList(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT); }
void EmptyEphemeris(const Query&) { EmptyList(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT); }

// Each kind of query: what it asks, the service its script calls, the words that name it in its
// messages (what it asks for, the service's name; its address setting is the service's row of
// kSettingRows), the script (its name in the work folder and its text), how it is called, what
// stops it before anything runs, the answer files it leaves, the result window it empties when it
// starts, its reader (off the window's thread, touching no window) and its result window.
// RunQuery runs every kind alike and ends every run.
struct QueryKind {
    QueryAsked asked;
    ScriptService service;
    QueryWords words;
    const char* scriptName;
    std::string (*script)(ObjectKind kind);
    ScriptCall (*call)(const Query& query);
    std::string (*refusal)(const Query& query); // "" when nothing stops it; null: nothing can
    std::vector<const char*> answerFiles;
    void (*empty)(const Query& query);
    void (*read)(const Query& query, const ScriptCall& call, QueryAnswer& answer, const volatile long* stop);
    ShownResult (*show)(const Query& query, const QueryAnswer& answer);
};

const QueryKind kQueryKinds[] = {
    {QueryAsked::Elements, ScriptService::Orbit,
     {"orbital elements", "orbit search"}, "mpc-fetch.py", OrbitScriptOf, OrbitCall, nullptr,
     {"MPC_data.txt"}, EmptyElements,
     [](const Query& query, const ScriptCall&, QueryAnswer& answer, const volatile long*) {
         answer.elements = ReadElementsAnswerFile(query.kind);
     },
     [](const Query& query, const QueryAnswer& answer) { return ShowElementsAnswer(query, answer.elements); }},
    {QueryAsked::Observations, ScriptService::Observation,
     {"observations", "observation service"}, "mpc-fetch-obs.py", ObservationScriptOf,
     ObservationCall, nullptr, {"MPC_obs_data.txt"}, EmptyObservations,
     [](const Query& query, const ScriptCall&, QueryAnswer& answer, const volatile long* stop) {
         answer.observations = ReadObservationAnswer(query.object.designation, stop);
     },
     [](const Query& query, const QueryAnswer& answer) { return ShowObservationAnswer(query, answer.observations); }},
    {QueryAsked::Ephemeris, ScriptService::Ephemeris,
     {"ephemeris", "ephemeris service"}, "mpc-fetch.py", EphemerisScriptOf, EphemerisCall,
     EphemerisRefusal, {"MPC_data.csv", kRowsLeftOutFile}, EmptyEphemeris,
     [](const Query& query, const ScriptCall& call, QueryAnswer& answer, const volatile long* stop) {
         answer.ephemeris = ReadEphemerisAnswerFile(query, call.days, stop);
     },
     [](const Query& query, const QueryAnswer& answer) { return ShowEphemerisAnswer(query, answer.ephemeris); }},
};

const QueryKind* KindOf(QueryAsked asked)
{
    for (const QueryKind& kind : kQueryKinds)
        if (kind.asked == asked)
            return &kind;
    return nullptr;
}

// Runs a query of its kind up to its result: the result window emptied, the object checked,
// what stops it said, the script written with its files and run, its answer read and shown, or
// why there is none given. The caller ends the run: `answeredWindow` is the running window, kept
// up while the answer is shown.
ShownResult RunQueryOfKind(const Query& query, const QueryKind& kind, HWND& answeredWindow)
{
    kind.empty(query);
    if (!DesignationUsable(query))
        return ShownResult();
    const std::string refusal = kind.refusal ? kind.refusal(query) : std::string();
    if (!refusal.empty()) {
        QuarnisMessageBox(QuarnisWindows().hMainWindow, refusal.c_str(), "Minor Planet Center Search",
                          MB_OK | MB_ICONERROR);
        return ShownResult();
    }
    // A missing work folder is made again; one that cannot be made is named in one message.
    if (!PrepareWorkFolder(QuarnisWindows().hMainWindow))
        return ShownResult();
    for (const char* name : kind.answerFiles)
        RemoveIfPresent(name);
    const std::string script = kind.script(query.kind);
    EchoScript(query, script);
    const ScriptCall call = kind.call(query);
    if (!WriteQueryFiles(call.parameterFiles, kind.scriptName, script))
        return ShownResult();
    std::vector<std::string> arguments = {kind.scriptName};
    arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
    const ScriptRun run = {kind.service, query.services, QueryObjectText(query), &kind.words};
    int status = 0;
    QueryAnswer answer;
    const bool ran = RunPythonScript(QuarnisWindows().hMainWindow, run, arguments, status, nullptr, nullptr,
                                     [&](const volatile long* stop) { kind.read(query, call, answer, stop); },
                                     &answeredWindow);
    DeleteQueryFile(kind.scriptName);
    for (const auto& parameter : call.parameterFiles)
        DeleteQueryFile(parameter.first);
    if (!(ran && status == 0)) {
        // No answer to show: what the script may have left goes, and a script that ran and failed
        // is reported.
        for (const char* name : kind.answerFiles)
            RemoveIfPresent(name);
        if (!ran)
            return ShownResult();
        return ResultMessage(ScriptFailureMessage(status, kind.words, kind.service, QueryObjectText(query),
                                                  QueryDeadline()),
                             "Minor Planet Center Search", MB_OK | MB_ICONERROR);
    }
    return kind.show(query, answer);
}

// Runs a query of its kind within its run (ScriptRunScope, made by the caller) and ends the run:
// its result window or its message, and the window of the running query closes before the message
// shows and the list settles. When Quarnis was asked to close meanwhile (a close still waiting
// too), nothing is told: the run only ends, and its scope then closes Quarnis.
void RunQueryInProgress(const Query& query, const QueryKind& kind)
{
    HWND answeredWindow = nullptr;
    const ShownResult shown = RunQueryOfKind(query, kind, answeredWindow);
    if (answeredWindow && IsWindow(answeredWindow))
        DestroyWindow(answeredWindow);
    if (!CloseAskedBeforeTheEnd())
        FinishResult(shown);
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
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(combo), TRUE);
    SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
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
    // No query starts behind a file dialog or box: its message loop still dispatches a Get posted
    // to a selection dialog (hidden or disabled), and the query's windows would open over it and
    // take its input. Nothing is touched, nothing is said.
    if (ModalIsUp())
        return;
    // One query at a time: nothing of the running one is touched.
    if (RefuseWhileQueryRuns(QuarnisWindows().hMainWindow))
        return;
    for (const GetCommand& command : kGetCommands) {
        if (command.id != id)
            continue;
        const QueryKind* kind = KindOf(command.asked);
        if (!kind)
            return;
        // The object is what this dialog's own list shows now (a row picked or a text typed),
        // never a row picked in the other selection dialog.
        HWND selection = QuarnisWindows().*command.selection;
        const std::string listed = DialogItemText(selection, command.combo);
        // The run is in progress from here to its end: its steps answer messages sent meanwhile (a
        // Get, an Exit), which must find it running.
        const ScriptRunScope run(&kind->words, listed);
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
        ServiceSettings settings;
        if (!SettingsForQuery(QuarnisWindows().hMainWindow, settings))
            return;
        RunQueryInProgress(MakeQuery(command.asked, command.dialogKind, listed, settings), *kind);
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
    const QueryKind* kind = KindOf(query.asked);
    if (!kind)
        return;
    const ScriptRunScope run(&kind->words, QueryObjectText(query));
    RunQueryInProgress(query, *kind);
}

QueryWords QueryKindWords(QueryAsked asked)
{
    const QueryKind* kind = KindOf(asked);
    return kind ? kind->words : QueryWords{"", ""};
}

std::vector<QueryAsked> QueryKindsAsked()
{
    std::vector<QueryAsked> asked;
    for (const QueryKind& kind : kQueryKinds)
        asked.push_back(kind.asked);
    return asked;
}
