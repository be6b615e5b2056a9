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
#include "Surroundings.h"
#include "WorkFolder.h"
#include "resource.h"
#include "ScreenScale.h"
#include "TableCopyWin.h"

#include "DecimalNumber.h"
#include "QueryScripts.h"
#include "VisibleText.h"
#include "WideText.h"

#include <algorithm>
#include <vector>

namespace {

// Saves the list the window shows, as its file holds it: the observation list with its degree
// signs as the byte B0, as its files have always held them (ObservationFileText). The list's text
// is what the user sees, edited or not; a list not yet whole is not saved (SaveResultAs).
void SaveListOf(HWND listDialog, int edit, SavedResult kind)
{
    const std::string shown = DialogItemText(listDialog, edit);
    SaveResultAs(listDialog, kind, kind == SavedResult::Observations ? ObservationFileText(shown) : shown);
}

} // namespace

namespace {

// The left edge of a character of an edit's text where the edit draws it (client coordinates).
int CharacterLeft(HWND edit, int character)
{
    return static_cast<short>(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(character), 0)));
}

// The average character width of the edit's font as edits count tab stops (a quarter of it is
// one unit): the width of the 52 letters over 52, rounded.
int AverageCharacterWidth(HWND edit)
{
    HDC context = GetDC(edit);
    if (!context)
        return 0;
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    const wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    SIZE size = {};
    GetTextExtentPoint32W(context, letters, 52, &size);
    SelectObject(context, old);
    ReleaseDC(edit, context);
    return (size.cx + 26) / 52;
}

// The width in pixels of the line of `text` that holds the character `end`, from the line's start
// to that character, its tabs expanded to `stops` (in quarters of the average width `average`),
// in the font selected into `context`.
int LinePrefixWidth(HDC context, const std::wstring& text, int end, const std::vector<int>& stops, int average)
{
    const std::size_t at = std::min(static_cast<std::size_t>(end), text.size());
    const std::size_t lineEnd = at == 0 ? std::wstring::npos : text.rfind(L'\n', at - 1);
    const std::size_t start = lineEnd == std::wstring::npos ? 0 : lineEnd + 1;
    std::vector<int> pixels;
    for (int stop : stops)
        pixels.push_back(stop * average / 4);
    return LOWORD(GetTabbedTextExtentW(context, text.c_str() + start, static_cast<int>(at - start),
                                       static_cast<int>(pixels.size()), pixels.data()));
}

// The places of a list's columns counted in the UTF-16 units the edit counts its characters in,
// from those counted in the bytes of its UTF-8 text (a degree sign is two bytes, one unit): each
// byte that starts a character counts one unit, one that starts a four-byte character two.
ListColumnPlaces WidePlaces(const std::string& text, const ListColumnPlaces& places)
{
    std::vector<int> unitsBefore(text.size() + 1, 0);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char byte = static_cast<unsigned char>(text[k]);
        unitsBefore[k + 1] = unitsBefore[k] + ((byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1);
    }
    const auto wide = [&unitsBefore](int& place) {
        place = unitsBefore[std::min(static_cast<std::size_t>(std::max(place, 0)), unitsBefore.size() - 1)];
    };
    ListColumnPlaces converted = places;
    std::for_each(converted.names.begin(), converted.names.end(), wide);
    std::for_each(converted.values.begin(), converted.values.end(), wide);
    for (std::vector<int>& ends : converted.endsBeforeTab)
        std::for_each(ends.begin(), ends.end(), wide);
    return converted;
}

// The tab stops of a list of the text `text`, whose first lines up to its first row the edit holds,
// that put the names of its column line that follow tabs over the first row's values, as the
// edit draws them in its own font (EM_POSFROMCHAR): each column's
// last stop is moved by the distance its name still lies off its value, until none moves (a stop
// counts in quarters of the font's average width, so a name ends within an eighth of that of its
// value); a column's earlier tabs stand evenly between the stop before them and its own ("Date"
// and its two tabs reach the second column's stop); and each stop stands past the widest cell of
// any line from which a tab leads to it, so that no line's tab passes it. A column whose name
// follows blanks only is not moved by a stop.
std::vector<int> AlignedTabStops(HWND edit, const std::wstring& text, const ListColumnPlaces& places)
{
    const int average = AverageCharacterWidth(edit);
    const int count = static_cast<int>(places.names.size());
    std::vector<int> stops;
    if (count == 0 || average <= 0)
        return stops;
    // The stop of each tab of the column line, and for each column placed by tabs the stop of its
    // last tab (-1 for a column placed by blanks only).
    std::vector<int> ownStop(static_cast<std::size_t>(count), -1);
    for (int column = 0; column < count; ++column) {
        for (int tab = 0; tab < places.tabs[static_cast<std::size_t>(column)]; ++tab)
            stops.push_back(16 * static_cast<int>(stops.size() + 1));
        if (places.tabs[static_cast<std::size_t>(column)] > 0)
            ownStop[static_cast<std::size_t>(column)] = static_cast<int>(stops.size()) - 1;
    }
    if (stops.empty())
        return stops;
    const auto toUnits = [average](int pixels) { return (pixels * 8 + (pixels < 0 ? -average : average)) / (2 * average); };
    HDC context = GetDC(edit);
    if (!context)
        return std::vector<int>();
    HGDIOBJ font = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    for (int round = 0; round < 8; ++round) {
        SendMessageW(edit, EM_SETTABSTOPS, static_cast<WPARAM>(stops.size()), reinterpret_cast<LPARAM>(stops.data()));
        // Its lines laid out again with them: an edit keeps the line breaks it made with the stops
        // before (a line wider with those is wrapped), and its font set again makes them anew.
        SendMessageW(edit, WM_SETFONT, static_cast<WPARAM>(SendMessageW(edit, WM_GETFONT, 0, 0)), FALSE);
        bool moved = false;
        int previous = -1; // the stop before the column's tabs
        for (int column = 0; column < count; ++column) {
            const int own = ownStop[static_cast<std::size_t>(column)];
            if (own < 0)
                continue;
            const int off = toUnits(CharacterLeft(edit, places.values[static_cast<std::size_t>(column)]) -
                                    CharacterLeft(edit, places.names[static_cast<std::size_t>(column)]));
            // Its tabs stand past the stop before them and past the widest cell a tab leads from to
            // this column, by half an average width, measured with the stops before them (however
            // the edit wraps its lines meanwhile); its own stop leaves room for its earlier tabs.
            int start = previous < 0 ? 0 : stops[static_cast<std::size_t>(previous)];
            for (int end : places.endsBeforeTab[static_cast<std::size_t>(column)])
                start = std::max(start, toUnits(LinePrefixWidth(context, text, end, stops, average) + average / 2));
            const int stop = std::max(stops[static_cast<std::size_t>(own)] + off, start + own - previous);
            moved = moved || stop != stops[static_cast<std::size_t>(own)];
            stops[static_cast<std::size_t>(own)] = stop;
            // The column's earlier tabs stand evenly between that start and its own stop.
            for (int tab = previous + 1; tab < own; ++tab)
                stops[static_cast<std::size_t>(tab)] = start + (stop - start) * (tab - previous) / (own - previous);
            previous = own;
        }
        if (!moved)
            break;
    }
    SelectObject(context, font);
    ReleaseDC(edit, context);
    return stops;
}

// Gives a list's edit its text laid out once. Its tab stops are found on the lines down to its
// first row alone (AlignedTabStops: a few lines laid out a few times), then the text is given (in
// slices) with them set, so its lines are laid out with their stops from the first; setting the
// stops or the font again with the whole text in the edit would lay out every line again.
void SetListText(HWND dialog, int editId, const std::string& text, const ListColumnPlaces& places)
{
    HWND edit = GetDlgItem(dialog, editId);
    if (!places.values.empty()) {
        const std::size_t firstRowEnd = text.find("\r\n", static_cast<std::size_t>(places.values.front()));
        SetWindowTextW(edit, WideOfUtf8(text.substr(0, firstRowEnd)).c_str());
        const std::vector<int> stops = AlignedTabStops(edit, WideOfUtf8(text), WidePlaces(text, places));
        SetWindowTextW(edit, L"");
        if (!stops.empty())
            SendMessageW(edit, EM_SETTABSTOPS, static_cast<WPARAM>(stops.size()), reinterpret_cast<LPARAM>(stops.data()));
    }
    SetEditTextInSlices(dialog, editId, text);
}

} // namespace

ObservationAnswer ReadObservationAnswer(const std::string& asked, const volatile long* stop)
{
    ObservationAnswer answer;
    std::string text;
    // The script's table, not the answer: it may be larger than the answer was (ObservationTable.h).
    answer.read = ReadQueryFile("MPC_obs_data.txt", text, &answer.notText, kLargestObservationTableBytes);
    if (answer.read != AnswerRead::Read)
        return answer;
    ObservationRows read = ObservationRowsOfAnswer(text, kMostObservationLines, asked, stop);
    text.clear();
    text.shrink_to_fit();
    answer.refused = read.refused;
    answer.listed = read.rows.size();
    answer.leftOut = read.leftOut;
    answer.firstProblem = read.firstProblem;
    answer.notes = ObservationNotesText(read);
    answer.rows = std::move(read.rows);
    return answer;
}

ShownResult ShowObservationAnswer(const Query& query, const ObservationAnswer& answer)
{
    RemoveIfPresent("MPC_obs_data.txt");
    const std::string object = QueryObjectText(query);
    const std::string of = object.empty() ? std::string() : " of " + VisibleText(object);
    if (answer.read == AnswerRead::TooLarge)
        return ResultMessage(OversizedObservationTableMessage(), "Observation Data", MB_OK | MB_ICONERROR);
    if (answer.read == AnswerRead::NotText)
        return ResultMessage(NotTextAnswerMessage("observation", answer.notText), "Observation Data",
                             MB_OK | MB_ICONERROR);
    if (!answer.refused.empty())
        return ResultMessage(ObservationRefusedMessage(object, answer.refused), "Observation Data",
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
    HWND edit = GetDlgItem(dialog, IDC_OBSERVATIONS_EDIT);
    // The rule under the column names as wide as the list shows a line, in the list's font.
    const std::size_t ruleWidth = CharactersFittingLine(edit, '-');
    // Each row's values formatted once, for the text, the tab stops and Copy as Table alike; the
    // declinations lined up in the list's font.
    ListCells cells = ObservationCellsOf(answer.rows);
    AlignDeclinations(cells, AsciiWidthsOf(edit));
    SetListText(dialog, IDC_OBSERVATIONS_EDIT, ObservationListText(object, cells, answer.notes, ruleWidth),
                ObservationColumnPlacesOf(object, cells, ruleWidth));
    SetTableCopyLines(edit, ObservationCopyLines(object, cells, answer.notes, ruleWidth));
    ShownResult shown = ShowResultWindow(dialog, IDC_OBSERVATIONS_EDIT, "Observation Data", object);
    SayWhenTypedTextNotAllUsed(shown, query, object, "", "observations", "Observation Data");
    return shown;
}

void OnSaveObservations()
{
    SaveListOf(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT, SavedResult::Observations);
}

void OnObservationsHelp(HWND dialog)
{
    QuarnisMessageBox(dialog, ObservationHelpText().c_str(), "Observation Help", MB_OK | MB_ICONINFORMATION);
}

namespace {

// Shows the ephemeris list of `pieces` for `object`, its column names over its columns.
ShownResult ShowEphemeris(bool comet, const std::string& object, const EphemerisPieces& pieces)
{
    HWND dialog = QuarnisWindows().hEphEditor;
    HWND edit = GetDlgItem(dialog, IDC_EPHEMERIS_EDIT);
    // Emptied first, so the font does not lay out the list before again.
    SetWindowTextW(edit, L"");
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(ResultFont(DialogLayoutScale(dialog))), FALSE);
    const std::string heading = EphemerisHeading(comet, object);
    const ListCells cells = EphemerisCellsOf(pieces);
    const std::string notes = EphemerisNotesText(pieces);
    SetListText(dialog, IDC_EPHEMERIS_EDIT, EphemerisListText(heading, cells, notes),
                EphemerisColumnPlacesOf(heading, cells));
    SetTableCopyLines(edit, EphemerisCopyLines(heading, cells, notes));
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
            shown = ShowEphemeris(comet, object, pieces);
            SayWhenTypedTextNotAllUsed(shown, query, object, "", "ephemeris days", "Ephemeris Data");
        }
    }
    RemoveIfPresent("EphNumber.dat");
    RemoveIfPresent("EphDate.dat");
    return shown;
}

void OnSaveEphemeris()
{
    SaveListOf(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT, SavedResult::Ephemeris);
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
