// The observation and ephemeris list dialogs: building the lists from the scripts' result
// files, saving them, help.
#include "AnswerName.h"
#include "EphemerisList.h"
#include "ObservationList.h"
#include "ResultCommands.h"
#include "ResultWindow.h"
#include "DialogTexts.h"
#include "QuarnisWindows.h"
#include "Diagnostics.h"
#include "Saving.h"
#include "ScriptRunner.h"
#include "Surroundings.h"
#include "WorkFolder.h"
#include "ResultTexts.h"
#include "resource.h"
#include "ScreenScale.h"

#include "DecimalNumber.h"
#include "QueryScripts.h"
#include "VisibleText.h"

#include <algorithm>
#include <vector>

namespace {

void SaveListOf(HWND listDialog, int edit, SavedResult kind, const char* resultFile)
{
    SaveResultAs(listDialog, kind, DialogItemText(listDialog, edit));
    RemoveIfPresent(resultFile);
}

} // namespace

ObservationAnswer ReadObservationAnswer(const std::string& asked, const volatile long* stop)
{
    ObservationAnswer answer;
    std::string text;
    answer.read = ReadQueryFile("MPC_obs_data.txt", text, &answer.notText);
    if (answer.read != AnswerRead::Read)
        return answer;
    const ObservationLines read =
        ObservationLinesOfAnswer(text, "<obsTime>", "</dec>", kMostObservationLines, asked, stop);
    text.clear();
    text.shrink_to_fit();
    answer.listed = read.lines.size();
    answer.leftOut = read.leftOut;
    answer.firstProblem = read.firstProblem;
    answer.notes = ObservationNotesText(read);
    answer.body = ObservationBody(read.lines, answer.notes);
    return answer;
}

ShownResult ShowObservationAnswer(const Query& query, const ObservationAnswer& answer)
{
    RemoveIfPresent("MPC_obs_data.txt");
    const std::string object = QueryObjectText(query);
    const std::string of = object.empty() ? std::string() : " of " + VisibleText(object);
    if (answer.read == AnswerRead::TooLarge)
        return ResultMessage(OversizedAnswerMessage("observation"), "Observation Data", MB_OK | MB_ICONERROR);
    if (answer.read == AnswerRead::NotText)
        return ResultMessage(NotTextAnswerMessage("observation", answer.notText), "Observation Data",
                             MB_OK | MB_ICONERROR);
    if (answer.listed == 0) {
        // Nothing to list: a message instead of an empty list that could be saved as data.
        std::string message = answer.read == AnswerRead::Read
            ? "The answer of the Minor Planet Center holds no observations since the year 2000" +
                (of.empty() ? std::string(" for this object") : " for" + of.substr(3)) + "."
            : "The observation query" + of + " left no answer to read.";
        if (!answer.notes.empty())
            message += "\r\n\r\n" + answer.notes.substr(0, answer.notes.size() - 2);
        message += "\r\n\r\nNothing was listed or saved.";
        return ResultMessage(message, "Observation Data", MB_OK | MB_ICONINFORMATION);
    }
    HWND dialog = QuarnisWindows().hObsEditor;
    // The rule under the column names as wide as the list shows a line, in the list's font.
    const std::size_t ruleWidth = CharactersFittingLine(GetDlgItem(dialog, IDC_OBSERVATIONS_EDIT), '-');
    const std::string list = ObservationHeading(object) + ObservationRule(ruleWidth) + answer.body;
    SetEditTextInSlices(dialog, IDC_OBSERVATIONS_EDIT, list);
    ShownResult shown = ShowResultWindow(dialog, IDC_OBSERVATIONS_EDIT, "Observation Data", object);
    SayWhenTypedTextNotAllUsed(shown, query, object, "", "observations", "Observation Data");
    return shown;
}

void OnSaveObservations()
{
    SaveListOf(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT, SavedResult::Observations, "MPC_obs_data.txt");
}

void OnObservationsHelp(HWND dialog)
{
    QuarnisMessageBox(dialog,
                      "This is a list of observations of a minor planet or comet obtained from the Minor Planet "
                      "Center (MPC).\n\r\n\rThe list contains the observations since year 2000.\n\r\n\rThe "
                      "observations listed here state the date and time, the right ascension (RA) and the "
                      "Declination (Dec) of the selected minor planet or comet.\n\r\n\r",
                      "Observation Help", MB_OK | MB_ICONINFORMATION);
}

namespace {

// The left edge of a character of an edit's text where the edit draws it (client coordinates).
int CharacterLeft(HWND edit, int character)
{
    return static_cast<short>(LOWORD(SendMessageA(edit, EM_POSFROMCHAR, static_cast<WPARAM>(character), 0)));
}

// The average character width of the edit's font as edits count tab stops (a quarter of it is
// one unit): the width of the 52 letters over 52, rounded.
int AverageCharacterWidth(HWND edit)
{
    HDC context = GetDC(edit);
    if (!context)
        return 0;
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    SIZE size = {};
    GetTextExtentPoint32A(context, letters, 52, &size);
    SelectObject(context, old);
    ReleaseDC(edit, context);
    return (size.cx + 26) / 52;
}

// Sets the tab stops of the ephemeris list so that the names of its column line stand over the
// first day's values, as the edit draws them in its own font (EM_POSFROMCHAR): each stop is moved
// by the distance its name still lies off its value, until none moves (a stop counts in quarters
// of the font's average width, so a name ends within an eighth of that of its value). The name of
// each column after the first stands at the stop of its column's place; the first stop lies
// halfway to the second: "Date" and its two tabs reach the second.
void AlignEphemerisColumnNames(HWND edit, const EphemerisColumnPlaces& places)
{
    const int average = AverageCharacterWidth(edit);
    const int count = static_cast<int>(places.names.size());
    if (count == 0 || average <= 0)
        return;
    std::vector<int> stops = {16};
    for (int column = 1; column <= count; ++column)
        stops.push_back(column == 1 ? 32 : 64 + 32 * (column - 2));
    const auto toUnits = [average](int pixels) { return (pixels * 8 + (pixels < 0 ? -average : average)) / (2 * average); };
    for (int round = 0; round < 8; ++round) {
        SendMessageA(edit, EM_SETTABSTOPS, static_cast<WPARAM>(stops.size()), reinterpret_cast<LPARAM>(stops.data()));
        bool moved = false;
        for (int column = 1; column <= count; ++column) {
            const int off = toUnits(CharacterLeft(edit, places.values[column - 1]) -
                                    CharacterLeft(edit, places.names[column - 1]));
            moved = moved || off != 0;
            stops[column] = std::max(stops[column] + off, column == 1 ? 2 : stops[column - 1] + 1);
        }
        stops[0] = stops[1] / 2;
        if (!moved)
            break;
    }
    InvalidateRect(edit, nullptr, TRUE);
}

// Shows the kept ephemeris list of `object`, its column names over its columns.
ShownResult ShowEphemeris(bool comet, const std::string& object)
{
    HWND dialog = QuarnisWindows().hEphEditor;
    HWND edit = GetDlgItem(dialog, IDC_EPHEMERIS_EDIT);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(ResultFont(DialogLayoutScale(dialog))), TRUE);
    SetEditTextInSlices(dialog, IDC_EPHEMERIS_EDIT, EphemerisResultText(comet));
    AlignEphemerisColumnNames(edit, EphemerisResultColumnPlaces(comet));
    return ShowResultWindow(dialog, IDC_EPHEMERIS_EDIT, "Ephemeris Data", object);
}

} // namespace

EphemerisAnswer ReadEphemerisAnswerFile(const Query& query, const AskedDays& asked, const volatile long*)
{
    EphemerisAnswer answer;
    std::string fileText;
    answer.read = ReadQueryFile("MPC_data.csv", fileText, &answer.notText);
    if (answer.read != AnswerRead::Read)
        return answer;
    // The script's report of the page: what it left out, and the object of each row it kept
    // (nothing when its report is missing or does not read).
    std::string report;
    EphemerisPageReport page;
    const bool reported = ReadQueryFile(kRowsLeftOutFile, report) == AnswerRead::Read;
    if (reported && !ReadEphemerisPageReport(report, page))
        DiagnosticError("Ephemeris: the script's report of the page does not read");
    EphemerisRowObjects objects;
    objects.asked = query.object.designation;
    objects.runs = page.objects;
    answer.pieces = ReadEphemerisAnswer(fileText, asked, objects);
    if (reported)
        TakeRowsLeftOutReport(report, answer.pieces);
    return answer;
}

ShownResult ShowEphemerisAnswer(const Query& query, const EphemerisAnswer& answer)
{
    const AnswerRead read = answer.read;
    const std::string object = QueryObjectText(query);
    RemoveIfPresent(kRowsLeftOutFile);
    ShownResult shown;
    if (read == AnswerRead::Missing) {
        const std::string failure = "Unable to open the ephemeris answer file MPC_data.csv" +
            (object.empty() ? std::string() : " of " + VisibleText(object)) +
            ": the query's script left none in the work folder.";
        shown = ResultMessage(failure, "Error", MB_OK | MB_ICONERROR);
        shown.failureText = failure;
    } else if (read == AnswerRead::TooLarge || read == AnswerRead::NotText) {
        RemoveIfPresent("MPC_data.csv");
        shown = ResultMessage(read == AnswerRead::TooLarge ? OversizedAnswerMessage("ephemeris")
                                                           : NotTextAnswerMessage("ephemeris", answer.notText),
                              "Ephemeris Data", MB_OK | MB_ICONERROR);
    } else {
        const bool comet = query.kind == ObjectKind::Comet;
        const EphemerisPieces& pieces = answer.pieces;
        KeepEphemerisAnswer(pieces);
        DeleteQueryFile("MPC_data.csv");
        if (pieces.rowsNotKept > 0 || pieces.rowsBeyond > 0)
            DiagnosticError("Ephemeris: " + std::to_string(pieces.rowsNotKept + pieces.rowsBeyond) +
                            " rows beyond the 20th day left out");
        if (pieces.days == 0) {
            std::string message = "The ephemeris of the Minor Planet Center" +
                (object.empty() ? std::string() : " for " + VisibleText(object)) + " holds no days.";
            const std::string notes = EphemerisNotesText(pieces);
            if (!notes.empty())
                message += "\r\n\r\n" + notes.substr(0, notes.size() - 2);
            message += "\r\n\r\nNothing was listed or saved.";
            shown = ResultMessage(message, "Ephemeris Data", MB_OK | MB_ICONINFORMATION);
        } else {
            shown = ShowEphemeris(comet, object);
            SayWhenTypedTextNotAllUsed(shown, query, object, "", "ephemeris days", "Ephemeris Data");
        }
    }
    RemoveIfPresent("EphNumber.dat");
    RemoveIfPresent("EphDate.dat");
    return shown;
}

void OnSaveEphemeris()
{
    SaveListOf(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT, SavedResult::Ephemeris, "MPC_data.csv");
}

void OnEphemerisHelp(HWND dialog)
{
    QuarnisMessageBox(dialog,
                      "This is an ephemeris of a minor planet or comet obtained from the Minor Planet Center "
                      "(MPC).\n\r\n\rThe ephemeris states the date and time, the right ascension (RA) and the "
                      "Declination (Dec) of the selected minor planet or comet.\n\r\n\rThe list is for for 20 days "
                      "starting at the present date.",
                      "Ephemeris Help", MB_OK | MB_ICONINFORMATION);
}
