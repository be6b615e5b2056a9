// The observation and ephemeris list dialogs: building the lists from the scripts' result
// files, saving them, help.
#include "AnswerName.h"
#include "EphemerisList.h"
#include "ObservationList.h"
#include "ResultCommands.h"
#include "DialogTexts.h"
#include "QuarnisWindows.h"
#include "Diagnostics.h"
#include "Saving.h"
#include "ScriptRunner.h"
#include "Surroundings.h"
#include "WorkFolder.h"
#include "ResultTexts.h"
#include "resource.h"

#include "DecimalNumber.h"
#include "QueryScripts.h"
#include "VisibleText.h"

#include <algorithm>
#include <vector>

namespace {

// Shows a list dialog without taking the activation at once (the dialog's own focus handling would
// select the whole list first, a layout of every line), then gives the focus to `focus`; the
// caret of its edit `edit` is placed once the window of the query that answered has closed
// (FinishResult).
ShownResult ShowListDialog(HWND dialog, int edit, HWND focus, bool caretAtEnd)
{
    AnswerSentMessagesAndPaint();
    ShowWindow(dialog, SW_SHOWNA);
    AnswerSentMessagesAndPaint();
    if (focus)
        SetFocus(focus);
    AnswerSentMessagesAndPaint();
    ShownResult shown;
    shown.window = dialog;
    shown.edit = edit;
    shown.caretAtEnd = caretAtEnd;
    return shown;
}

// A message of the main window.
ShownResult ListMessage(const std::string& message, const char* caption, UINT icon)
{
    ShownResult shown;
    shown.message = message;
    shown.caption = caption;
    shown.icon = icon;
    shown.messageOwner = QuarnisWindows().hMainWindow;
    return shown;
}

void SaveListOf(HWND listDialog, int edit, SavedResult kind, const char* resultFile)
{
    SaveResultAs(listDialog, kind, DialogItemText(listDialog, edit));
    RemoveIfPresent(resultFile);
}

// Over a list just shown: when the name typed after the designation is not that of the object
// asked for (the lists' name, or none known), a message says what the list is of, as the
// elements do for the answer's name.
void SayWhenTypedNameDiffers(const Query& query, const char* what, const char* caption, ShownResult& shown)
{
    const AskedObject& object = query.object;
    if (object.designation.empty() || !TypedNameDiffers(object, object.listedName))
        return;
    shown.message = ListNameDiffersMessage(object.typed, object, what);
    shown.caption = caption;
    shown.icon = MB_OK | MB_ICONINFORMATION;
    shown.messageOwner = shown.window;
}

} // namespace

ObservationAnswer ReadObservationAnswer(const std::string& asked, const volatile long* stop)
{
    ObservationAnswer answer;
    std::string text;
    answer.read = ReadQueryFile("MPC_obs_data.txt", text);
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
        return ListMessage(OversizedAnswerMessage("observation"), "Observation Data", MB_OK | MB_ICONERROR);
    if (answer.listed == 0) {
        // Nothing to list: a message instead of an empty list that could be saved as data.
        std::string message = answer.read == AnswerRead::Read
            ? "The answer of the Minor Planet Center holds no observations since the year 2000" +
                (of.empty() ? std::string(" for this object") : " for" + of.substr(3)) + "."
            : "The observation query" + of + " left no answer to read.";
        if (!answer.notes.empty())
            message += "\r\n\r\n" + answer.notes.substr(0, answer.notes.size() - 2);
        message += "\r\n\r\nNothing was listed or saved.";
        return ListMessage(message, "Observation Data", MB_OK | MB_ICONINFORMATION);
    }
    const std::string list = ObservationHeading(object) + ObservationRule() + answer.body;
    HWND dialog = QuarnisWindows().hObsEditor;
    SetEditTextInSlices(dialog, IDC_OBSERVATIONS_EDIT, list);
    // The caret after the list's last line, nothing selected.
    ShownResult shown = ShowListDialog(dialog, IDC_OBSERVATIONS_EDIT, GetDlgItem(dialog, IDC_OBSERVATIONS_EDIT), true);
    SayWhenTypedNameDiffers(query, "observations", "Observation Data", shown);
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
// each column after the first stands at the stop of its column's index; the first stop lies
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

// Shows the kept ephemeris list, its column names over its columns; it goes to its first line
// once the window of the query that answered has closed (the dialog's activation selects the
// whole list on the way, which scrolls it to its end).
ShownResult ShowEphemeris(bool comet)
{
    HWND dialog = QuarnisWindows().hEphEditor;
    HWND edit = GetDlgItem(dialog, IDC_EPHEMERIS_EDIT);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(ResultFont()), TRUE);
    SetEditTextInSlices(dialog, IDC_EPHEMERIS_EDIT, EphemerisResultText(comet));
    AlignEphemerisColumnNames(edit, EphemerisResultColumnPlaces(comet));
    return ShowListDialog(dialog, IDC_EPHEMERIS_EDIT, GetDlgItem(dialog, IDC_EPHEMERIS_SAVE), false);
}

} // namespace

EphemerisAnswer ReadEphemerisAnswerFile(const Query& query, const AskedDays& asked, const volatile long*)
{
    EphemerisAnswer answer;
    std::string fileText;
    answer.read = ReadQueryFile("MPC_data.csv", fileText);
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
        shown = ListMessage(failure, "Error", MB_OK | MB_ICONERROR);
        shown.failureText = failure;
    } else if (read == AnswerRead::TooLarge) {
        RemoveIfPresent("MPC_data.csv");
        shown = ListMessage(OversizedAnswerMessage("ephemeris"), "Ephemeris Data", MB_OK | MB_ICONERROR);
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
            shown = ListMessage(message, "Ephemeris Data", MB_OK | MB_ICONINFORMATION);
        } else {
            shown = ShowEphemeris(comet);
            SayWhenTypedNameDiffers(query, "ephemeris days", "Ephemeris Data", shown);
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
