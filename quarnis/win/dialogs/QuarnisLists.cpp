// The observation and ephemeris list dialogs: building the lists from the scripts' result
// files, saving them, help.
#include "EphemerisList.h"
#include "ObservationList.h"
#include "QuarnisCommands.h"
#include "QuarnisWindows.h"
#include "QuarnisHost.h"
#include "ResultTexts.h"
#include "resource.h"

namespace {

// Saves what the edit holds at this moment, not the answer file, then removes that file whatever
// became of the saving: the outcome of SaveResultAs is not looked at here.
void SaveListOf(HWND listDialog, int edit, SavedResult kind, const char* resultFile)
{
    SaveResultAs(listDialog, kind, DialogItemText(listDialog, edit));
    RemoveIfPresent(resultFile);
}

} // namespace

// Turns the answer file into the observation list. The file is read once, cut into lines and
// removed, and then one of three things happens: a message for an oversized answer, a message for
// no lines, or the list dialog filled and shown.
void OnOpenObservations()
{
    std::string answer;
    const AnswerRead read = ReadQueryFile("MPC_obs_data.txt", answer);
    const bool answered = read == AnswerRead::Read;
    // Empty for a missing or oversized answer as well as for one without observations, so `read`
    // and `answered` are what tell these cases apart below.
    const std::vector<std::string> lines =
        answered ? ObservationLinesOfAnswer(answer, "<obsTime>", "</dec>") : std::vector<std::string>();
    // The lines are strings of their own, so the raw answer can go before the list's text is
    // built; clear() alone would keep its capacity.
    answer.clear();
    answer.shrink_to_fit();
    // Done ahead of the checks below, so the returns after a message leave the file removed too.
    RemoveIfPresent("MPC_obs_data.txt");
    // Tested before the empty list: an oversized answer has no lines either and would otherwise be
    // told as a query that left no answer.
    if (read == AnswerRead::TooLarge) {
        QuarnisMessageBox(QuarnisWindows().hMainWindow, OversizedAnswerMessage("observation").c_str(),
                          "Observation Data", MB_OK | MB_ICONERROR);
        return;
    }
    if (lines.empty()) {
        // Nothing to list: a message instead of an empty list that could be saved as data.
        const char* message = answered ? "The answer of the Minor Planet Center holds no observations since the "
                                         "year 2000 for this object.\r\n\r\nNothing was listed or saved."
                                       : "The observation query left no answer to read.\r\n\r\nNothing was listed "
                                         "or saved.";
        QuarnisMessageBox(QuarnisWindows().hMainWindow, message, "Observation Data", MB_OK | MB_ICONINFORMATION);
        return;
    }
    SetDlgItemTextA(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT, ObservationResultText(lines).c_str());
    ShowWindow(QuarnisWindows().hObsEditor, SW_SHOW);
    // A start of -1 removes any selection in the edit, so the text just set does not stand
    // highlighted.
    SendDlgItemMessageA(QuarnisWindows().hObsEditor, IDC_OBSERVATIONS_EDIT, EM_SETSEL, static_cast<WPARAM>(-1), 0);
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

// Fills the dialog while it may still be hidden, font first and text second, and shows it last. It
// is handed only the comet flag, so OnOpenEphemeris must have called KeepEphemerisAnswer before.
void ShowEphemeris(bool comet)
{
    SendDlgItemMessageA(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT, WM_SETFONT,
                        reinterpret_cast<WPARAM>(ResultFont()), TRUE);
    SetDlgItemTextA(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_EDIT, EphemerisResultText(comet).c_str());
    ShowWindow(QuarnisWindows().hEphEditor, SW_SHOW);
    if (HWND save = GetDlgItem(QuarnisWindows().hEphEditor, IDC_EPHEMERIS_SAVE))
        SetFocus(save);
}

} // namespace

// Reads the ephemeris answer and either says why there is no list or keeps the pieces and shows
// them. No branch returns early, so the clean-up at the end runs for a missing, an oversized and a
// read answer alike.
void OnOpenEphemeris()
{
    std::string fileText;
    const AnswerRead read = ReadQueryFile("MPC_data.csv", fileText);
    if (read == AnswerRead::Missing) {
        const std::string failure = "Unable to Open MPC Text File";
        DrawFailureText(failure);
        QuarnisMessageBox(QuarnisWindows().hMainWindow, failure.c_str(), "Error", MB_OK | MB_ICONERROR);
    } else if (read == AnswerRead::TooLarge) {
        RemoveIfPresent("MPC_data.csv");
        QuarnisMessageBox(QuarnisWindows().hMainWindow, OversizedAnswerMessage("ephemeris").c_str(),
                          "Ephemeris Data", MB_OK | MB_ICONERROR);
    } else {
        // True only for the pair comet 1, asteroid 0; with both flags at 1, or both at 0, the list
        // is made as for a minor planet.
        const bool comet =
            QuarnisWindows().mode.selectCometEph == 1 && QuarnisWindows().mode.selectAsteroidEph == 0;
        const EphemerisPieces pieces = ReadEphemerisAnswer(fileText);
        KeepEphemerisAnswer(pieces);
        DeleteQueryFile("MPC_data.csv");
        // Fields left out do not stop the list: the count goes to the terminal and the days that
        // were read are still shown.
        if (pieces.ignoredFields > 0)
            DiagnosticError("Ephemeris: " + std::to_string(pieces.ignoredFields) + " fields beyond the 20th day left out");
        if (pieces.days == 0)
            QuarnisMessageBox(QuarnisWindows().hMainWindow,
                              "The ephemeris of the Minor Planet Center holds no days.\r\n\r\nNothing was "
                              "listed or saved.",
                              "Ephemeris Data", MB_OK | MB_ICONINFORMATION);
        else
            ShowEphemeris(comet);
    }
    // Removed after success and failure alike, so neither file is left for a later query.
    RemoveIfPresent("EphNumber.dat");
    RemoveIfPresent("EphDate.dat");
    // The button goes grey even when no ephemeris could be shown; a dialog without that control is
    // passed over.
    if (HWND open = GetDlgItem(QuarnisWindows().hNameEditor, IDC_OPEN_ELEMENTS))
        EnableWindow(open, FALSE);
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
