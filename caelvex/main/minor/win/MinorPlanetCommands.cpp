// Commands of the minor planet: the Text Editor (dialog 376) and the "Minor Planet Ephemeris"
// dialog (344).
#include "MinorPages.h"
#include "MinorPlanetCommands.h"

#include <string>
#include <vector>

#include "DialogFields.h"
#include "DialogIdioms.h"
#include "LoadedMinorPlanet.h"
#include "Scene.h"
#include "WindowHandles.h"
#include "MinorPlanetEphemeris.h"
#include "MinorPlanetFileMenu.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "TableList.h"
#include "UtcClock.h"

namespace {

// Shown both when an ephemeris has no elements to start from and when the orbit cannot be shown.
const char kNothingLoaded[] = "No minor planet is loaded. Open an orbital elements file with File, "
                             "\"Open Minor Planet Orbital Elements File...\" first.";

const char kEphemerisHelpText[] =
    "Select the year, month and day; then click the 'Go' button to see an ephemeris of the minor planet.\n\n"
    "This ephemeris is computed here by integrating the orbit under the attraction of the Sun and the "
    "planets, so it may differ slightly from the one listed at the Minor Planet Center. An accurate "
    "ephemeris can be obtained from the Minor Planet Center with Quarnis.";

const char kOrbitalElementsHelpText[] =
    "This Orbital Elements text box is provided to list orbital elements of minor planets and comets "
    "obtained from the Minor Planet Center (MPC).\n\n"
    "The six standard orbital elements are: Eccentricity (e), Semi-major axis (a), Inclination (i), "
    "Longitude of Ascending Node (node), Argument of Perihelion (peri) and Mean Anomaly (M).\n\n"
    "The elements show the minor planet's orbit in the opening screen and its position in the Sky View "
    "and \"Ecliptic View\" menu items.";

const char kMpcHelpText[] =
    "The Minor Planet Center (MPC) is the official body for observing and reporting on minor planets "
    "under the auspices of the International Astronomical Union (IAU).\n\n"
    "Search the Minor Planet Center's database for the object by its name. The answer shows a table of "
    "the object's orbital elements and, below it, an astrometric listing of its observations (date, RA, "
    "Dec).\n\n"
    "The element tables can be used in this program to plot the orbit and the ephemeris, or the "
    "astrometry to calculate the elements.";

void Help(HWND owner, const char* text, const char* caption)
{
    CaelvexMessageBox(owner, text, caption, MB_OK | MB_ICONINFORMATION);
}

// The days an ephemeris lists after its first date.
const FieldRange kEphemerisDays = {"Number of Days", 1, 365, true};

// The steps that "Ephemeris" and "Go" share: title rows, the start-date check, the dated rows.
void ComputeEphemeris(HWND dialog, int month)
{
    TableStart start{};
    // When the entry is refused, this call leaves the list as it was and does not reach the
    // ShowWindow at the end.
    if (!ReadTableEntry(dialog, month, IDC_MINOR_EPHEM_DAY, IDC_MINOR_EPHEM_YEAR, IDC_MINOR_EPHEM_DAYS,
                        kEphemerisDays, &start))
        return;
    SetFocus(GetDlgItem(dialog, IDC_MINOR_EPHEM_GO));

    // The list is filled once: the title rows with the dated rows, or the title rows alone before
    // the message that says why there are none.
    HWND list = GetDlgItem(dialog, IDC_MINOR_EPHEM_LIST);
    std::vector<std::string> lines = MinorPlanetEphemerisTitleRows(MinorPlanetState().HeaderName);
    apc::NumIntElements elements;
    // False only for the built-in default record, whose elements are then left unset and unused.
    if (!IntegrationInputOf(MinorPlanetState(), &elements)) {
        FillTableList(list, lines);
        Notice(dialog, kNothingLoaded);
    } else {
        // The dated rows gather in their own vector, so a failed integration leaves just the title
        // rows in lines. A count of 32 gives 33 dates, each followed by an empty row: with the
        // four title rows that is 70 lines, unless the tables end sooner.
        std::vector<std::string> rows;
        const apc::NumIntStatus status = AppendMinorPlanetEphemerisRows(elements, start.date, start.count, rows);
        if (status == apc::NumInt_OK)
            lines.insert(lines.end(), rows.begin(), rows.end());
        FillTableList(list, lines);
        if (status != apc::NumInt_OK)
            CaelvexMessageBox(dialog, apc::NumIntStatusText(status), "Error", MB_OK | MB_ICONWARNING);
    }
    ShowWindow(dialog, SW_SHOW);
}

// "Ephemeris": the loaded object's ephemeris from the simulated date for 32 days.
INT_PTR OnEphemeris()
{
    // One reading of the simulated date serves the month, year and day, so the fields agree with
    // each other even if the simulated time moves on meanwhile.
    const Instant today = SimulatedDateNow();
    // The stored index counts from 0, while ComputeEphemeris takes months from 1: March is stored
    // and selected as 2 but passed as 3. It has to be stored here as well as selected below,
    // because CB_SETCURSEL sends no CBN_SELCHANGE and a later "Go" takes the month from the stored
    // index.
    SetMinorEphemerisMonthIndex(today.date().month - 1);
    HWND dialog = MakeDialog(&ProgramWindows::hAsteroidEphem);
    SendDlgItemMessageW(dialog, IDC_MINOR_EPHEM_MONTH_LIST, CB_SETCURSEL, today.date().month - 1, 0);
    // The year, day and number of days must be in their fields before ComputeEphemeris runs, since
    // it reads them back from the dialog just as it does for "Go".
    SetFieldInt(dialog, IDC_MINOR_EPHEM_YEAR, today.date().year);
    SetFieldInt(dialog, IDC_MINOR_EPHEM_DAY, today.date().day);
    SetDlgItemTextW(dialog, IDC_MINOR_EPHEM_DAYS, L"32");
    ComputeEphemeris(dialog, today.date().month);
    return FALSE;
}

// Takes the month from the stored index rather than from the combo box, adding 1 to make it a
// calendar month; the day, year and count come from the fields.
INT_PTR OnGo(HWND dialog)
{
    ComputeEphemeris(dialog, MinorPages().minorEphemerisMonthIndex + 1);
    return FALSE;
}

INT_PTR OnCloseFile(HWND dialog)
{
    HideDialog(dialog);
    SetFocus(Windows().hTextEditor);
    return TRUE;
}

} // namespace

// Chooses by the control id in the low word of wParam alone, so the notification code in the high
// word plays no part. An id without a case returns kCommandNotHandled.
INT_PTR TextEditorCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_EDITOR_EPHEMERIS:
        return OnEphemeris();
    case IDC_EDITOR_HELP:
        Help(dialog, kOrbitalElementsHelpText, "Orbital Elements Help");
        SetFocus(Windows().hTextEditor);
        return TRUE;
    case IDC_EDITOR_CLOSE_FILE:
        return OnCloseFile(dialog);
    case IDC_EDITOR_SAVE_AS:
        // Only leaves the request behind; the saving is up to the caller that gets true from
        // TakeSaveAsRequest.
        RequestSaveAs();
        return TRUE;
    case IDC_EDITOR_MPC_HELP:
        Help(dialog, kMpcHelpText, "Searching the MPC for Data");
        return TRUE;
    case IDC_EDITOR_SHOW_ORBIT:
        // The orbit is asked for on the dialog's owner window, while the notice about a false
        // result belongs to the dialog itself.
        if (!ShowMinorPlanetOrbit(GetWindow(dialog, GW_OWNER)))
            Notice(dialog, kNothingLoaded);
        return TRUE;
    default:
        return kCommandNotHandled;
    }
}

INT_PTR MinorPlanetEphemerisCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_MINOR_EPHEM_GO:
        return OnGo(dialog);
    // Notifications from the list end here with FALSE, so clicking or selecting a row starts no
    // computation.
    case IDC_MINOR_EPHEM_LIST:
        return FALSE;
    case IDC_MINOR_EPHEM_HELP:
        Help(dialog, kEphemerisHelpText, "Ephemeris Help");
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    default:
        return kCommandNotHandled;
    }
}
