// Commands of the minor planet: the Text Editor (dialog 376) and the "Minor Planet Ephemeris"
// dialog (344).
#include "MinorPlanetCommands.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "BuiltInLists.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "FormatNumber.h"
#include "FrameCalls.h"
#include "LoadedMinorPlanet.h"
#include "MainState.h"
#include "WindowHandles.h"
#include "MinorPlanetEphemeris.h"
#include "MinorPlanetFileMenu.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "TableList.h"
#include "UtcClock.h"

namespace {

// Text Editor
constexpr int kShowOrbit = 841;
constexpr int kEphemeris = 842;
constexpr int kEditorHelp = 5002;
constexpr int kCloseFile = 6014;
constexpr int kSaveAs = 6018;
constexpr int kMpcHelp = 7432;
// Minor Planet Ephemeris
constexpr int kGo = 4004;
constexpr int kDayEdit = 4006;
constexpr int kYearEdit = 4010;
constexpr int kList = 4018;
constexpr int kMonthCombo = 4020;
constexpr int kMonthNumberEdit = 4024;
constexpr int kDaysEdit = 4046;
constexpr int kEphemerisHelp = 4048;
constexpr int kEquinoxEdit = 4001;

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

// A field read as a leading signed decimal integer (at most 9 characters; 0 when none).
int ReadInteger(HWND dialog, int id)
{
    return static_cast<int>(std::strtol(FieldText(dialog, id).substr(0, 9).c_str(), nullptr, 10));
}

// The days an ephemeris lists after its first date.
const FieldRange kEphemerisDays = {"Number of Days", 1, 365, true};

// The steps that "Ephemeris" and "Go" share: title rows, the start-date check, the dated rows.
void ComputeEphemeris(HWND dialog, int month)
{
    TableStart start{};
    if (!ReadTableEntry(dialog, month, kDayEdit, kYearEdit, kDaysEdit, kEphemerisDays, &start))
        return;
    // At most 15 characters: the equinox is a year.
    SetDlgItemTextA(dialog, kEquinoxEdit, FormatNumber(MinorPlanetState().input.EquinoxX, FixedNotation, 1).substr(0, 15).c_str());
    SetFocus(GetDlgItem(dialog, kGo));

    // The list is filled once: the title rows with the dated rows, or the title rows alone before
    // the message that says why there are none.
    HWND list = GetDlgItem(dialog, kList);
    std::vector<std::string> lines = MinorPlanetEphemerisTitleRows(MinorPlanetState().HeaderName);
    const OrbitalElementsFile* file = LoadedOrbitalElements();
    if (!file) {
        FillTableList(list, lines);
        Notice(dialog, kNothingLoaded);
    } else {
        std::vector<std::string> rows;
        const apc::NumIntStatus status = AppendMinorPlanetEphemerisRows(
            IntegrationElements(*file), start.year, start.month, start.day, start.count, rows);
        if (status == apc::NumInt_OK)
            lines.insert(lines.end(), rows.begin(), rows.end());
        FillTableList(list, lines);
        if (status != apc::NumInt_OK)
            CaelvexMessageBox(dialog, apc::NumIntStatusText(status), "Error", MB_OK | MB_ICONWARNING);
    }
    ShowWindow(dialog, SW_SHOW);
}

// "Ephemeris": the loaded elements become the working set, today's date and 32 days the request.
INT_PTR OnEphemeris()
{
    SetHeaderName(MinorPlanetState().ObjectName);
    const OrbitalElementsFile* file = LoadedOrbitalElements();
    MinorPlanetEphemerisInput input = MinorPlanetState().input;
    if (file) {
        const apc::NumIntElements start = IntegrationElements(*file);
        input.yearQ = start.year;
        input.monthQ = start.month;
        input.dayQ = static_cast<int>(start.day);
        input.MoX = start.M;
    }
    const MinorPlanetOrbit& loaded = MinorPlanetState().loaded;
    input.aX = loaded.a;
    input.eccX = loaded.e;
    input.incX = loaded.i;
    input.OX = loaded.O;
    input.wX = loaded.w;
    input.EquinoxX = 2000.0;
    SetEphemerisInput(input);

    const UtcTime today = TodayUtc();
    SetSimulatedDate(today.day, today.month, today.year);
    varephemeris = kMonthNames[today.month - 1];
    ComboBox9XXIndex = today.month - 1;
    HWND dialog = g_hAsteroidEphem;
    SendDlgItemMessageA(dialog, kMonthCombo, CB_SETCURSEL, ComboBox9XXIndex, 0);
    SetFieldInt(dialog, kYearEdit, today.year);
    SetFieldInt(dialog, kDayEdit, today.day);
    SetFieldInt(dialog, kMonthNumberEdit, today.month);
    SetDlgItemTextA(dialog, kDaysEdit, "32");
    ComputeEphemeris(dialog, ReadInteger(dialog, kMonthNumberEdit));
    return FALSE;
}

INT_PTR OnGo(HWND dialog)
{
    ComputeEphemeris(dialog, ComboBox9XXIndex + 1);
    return FALSE;
}

INT_PTR OnCloseFile(HWND dialog)
{
    ShowWindow(dialog, SW_HIDE);
    EndDialog(dialog, IDOK);
    RefreshOpenViews();
    SetFocus(g_hTextEditor);
    return TRUE;
}

} // namespace

INT_PTR TextEditorCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case kEphemeris:
        return OnEphemeris();
    case kEditorHelp:
        Help(dialog, kOrbitalElementsHelpText, "Orbital Elements Help");
        RefreshOpenViews();
        SetFocus(g_hTextEditor);
        return TRUE;
    case kCloseFile:
        return OnCloseFile(dialog);
    case kSaveAs:
        SaveAsFlag = 1;
        return TRUE;
    case kMpcHelp:
        Help(dialog, kMpcHelpText, "Searching the MPC for Data");
        return TRUE;
    case kShowOrbit:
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
    case kGo:
        return OnGo(dialog);
    case kList:
        startIndex = static_cast<int>(SendDlgItemMessageA(dialog, kList, LB_GETANCHORINDEX, 0, 0));
        stopIndex = static_cast<int>(SendDlgItemMessageA(dialog, kList, LB_GETCARETINDEX, 0, 0));
        return FALSE;
    case kEphemerisHelp:
        Help(dialog, kEphemerisHelpText, "Ephemeris Help");
        ShowWindow(dialog, SW_SHOW);
        RefreshOpenViews();
        return TRUE;
    default:
        return kCommandNotHandled;
    }
}
