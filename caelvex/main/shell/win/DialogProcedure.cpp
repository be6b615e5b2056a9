// DlgProc: the frame around every message of every dialog, the shared "OK" and "Cancel", the
// combo boxes that only remember their selection, and the idioms the commands use.
#include "DialogProcedure.h"

#include <commctrl.h>

#include <cstdio>

#include "DateRules.h"
#include "DialogCommands.h"
#include "FormatNumber.h"
#include "MainState.h"
#include "ResourceIds.h"
#include "OrreryControls.h"
#include "ShellServices.h"
#include "TabWindows.h"
#include "UtcClock.h"
#include "ViewPainters.h"
#include "WaitCursor.h"

namespace {

// Controls the frame looks at in every dialog.

// The sender's check state of the last WM_COMMAND (only the Select Planets boxes read it).
int g_senderCheckState = 0;

struct ListHandle {
    HWND* variable;
    HWND* dialog; // nullptr: the receiving dialog
    int listId;
};

const ListHandle kListHandles[] = {
    {&ListTextNotes, &g_hNotes, IDC_NOTES_LIST},
    {&ListTextPlanets, nullptr, IDC_PLANET_EPHEM_LIST},
    {&ListTextSunRTS, &g_hSunRiseTransitSet, IDC_SUN_RTS_LIST},
    {&ListTextMoonRTS, &g_hMoonRiseTransitSet, IDC_MOON_RTS_LIST},
    {&ListTextMoonPhase, &g_hMoonPhase, IDC_MOON_PHASE_LIST},
    {&ListTextMoonPhaseX, &g_hMoonPhaseX, IDC_QUARTERLY_LIST},
    {&ListTextPlanetRTS, &g_hPlanetRiseTransitSet, IDC_PLANET_RTS_LIST},
    {&ListTextSunEphem, &g_hSunEphem, IDC_SUN_EPHEM_LIST},
    {&ListTextMoonEphem, &g_hMoonEphem, IDC_MOON_EPHEM_LIST},
    {&ListTextSunEclipse, &g_hSunEclipseTable, IDC_SOLAR_ECLIPSE_LIST},
    {&ListTextMoonEclipse, &g_hLunarEclipse, IDC_LUNAR_ECLIPSE_LIST},
    {&ListTextEquinSolst, &g_hEarthEquinoxSolstice, IDC_EQUINOX_LIST},
    {&ListTextPlanetPhenomena, &g_hPlanetPhenomena, IDC_PHENOMENA_LIST},
    {&ListTextMoonData, &g_hMoonData, IDC_MOON_DATA_REPORT},
    {&ListTextSunData, &g_hSunData, IDC_SUN_DATA_REPORT},
    {&ListTextPlanetData, &g_hPlanetData, IDC_PLANET_DATA_REPORT},
    {&ListTextAstEphem, &g_hAsteroidEphem, IDC_MINOR_EPHEM_LIST},
};

HWND ChildOf(HWND dialog, int id)
{
    return dialog ? GetDlgItem(dialog, id) : nullptr;
}

void RunPrologue(HWND dialog, UINT message, LPARAM lParam)
{
    for (const ListHandle& entry : kListHandles)
        *entry.variable = ChildOf(entry.dialog ? *entry.dialog : dialog, entry.listId);
    if (OrbSpeed == 0.005)
        SendDlgItemMessageA(dialog, IDC_SPEED_DEFAULT, BM_SETCHECK, BST_CHECKED, 0);
    // Only WM_COMMAND carries a control handle in lParam.
    g_senderCheckState = 0;
    if (message == WM_COMMAND && lParam != 0)
        g_senderCheckState = static_cast<int>(SendMessageA(reinterpret_cast<HWND>(lParam), BM_GETCHECK, 0, 0));
}

// Commits a date typed into a date dialog to the simulation date.
void CommitPendingDate()
{
    if (UTC_MonthZ == 0)
        return;
    UTC_DayX = UTC_DayZ;
    UTC_MonthX = UTC_MonthZ;
    UTC_YearX = UTC_YearZ;
    UTC_DayZ = UTC_MonthZ = UTC_YearZ = 0;
}

// The part that "OK" and "Cancel" share: tables-window request, tab flags, hiding, default speed.
void CloseDialogCommon(HWND dialog, INT_PTR result)
{
    if (TabSelectedFlag == 1) {
        EndDialogFlag = 1;
        SetActiveWindow(dialog);
    }
    SunTabFlag = MoonTabFlag = PlanetTabFlag = 0;
    EndDialog(dialog, result);
}

INT_PTR SharedOk(HWND dialog)
{
    CloseDialogCommon(dialog, IDOK);
    if (g_hPlanetEphem)
        EndDialog(g_hPlanetEphem, IDOK);
    ClickButtonByCaption(g_hOrbitalMotion, "Default");
    if (g_hOrbitalMotion)
        EndDialog(g_hOrbitalMotion, IDOK);
    CommitPendingDate();
    RefreshOpenViews();
    SetFocus(dialog);
    return TRUE;
}

INT_PTR SharedCancel(HWND dialog)
{
    CloseDialogCommon(dialog, IDCANCEL);
    ClickButtonByCaption(g_hOrbitalMotion, "Default");
    if (g_hOrbitalMotion)
        EndDialog(g_hOrbitalMotion, IDOK);
    CommitPendingDate();
    return TRUE;
}

// The orbit-scale bar of "Orbit Scale": the arrows and the page areas step the scale, dragging
// the thumb sets it; it never leaves its range (a scale of 0 would draw the orrery as a dot).
INT_PTR OnOrbitScaleScroll(HWND dialog, WPARAM wParam)
{
    HWND bar = GetDlgItem(dialog, IDC_SCALE_ZOOM);
    if (!bar)
        return FALSE;
    CurPosX = NextOrbitScale(GetScrollPos(bar, SB_CTL), LOWORD(wParam), HIWORD(wParam));
    SetScrollPos(bar, SB_CTL, static_cast<int>(CurPosX), TRUE);
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(CurPosX));
    SetDlgItemTextA(dialog, IDC_SCALE_TEXT, text);
    return FALSE;
}

// Combo boxes whose command only keeps the selection (the commands that add steps to the store
// extend it in their own dialogs' code).
int* ComboIndexVariable(int controlId)
{
    switch (controlId) {
    case IDC_PLANET_LIST: return &ComboBox4Index;
    case IDC_MONTH_LIST: return &ComboBox9Index;
    case IDC_LOCATION_CITY_LIST: return &ComboBox10Index;
    case IDC_LOCATION_NORTH_SOUTH_LIST: return &ComboBoxNSIndex;
    case IDC_LOCATION_EAST_WEST_LIST: return &ComboBoxEWIndex;
    case IDC_CONVERSION_MONTH_LIST: return &ComboBox2XDateIndex;
    case IDC_SELECT_DATE_MONTH_LIST: return &ComboBoxDateIndex;
    case IDC_STEP_LIST: return &ComboBoxIndex;
    case IDC_PHENOMENA_PLANET: return &ComboBox5Index;
    case IDC_MINOR_EPHEM_MONTH_LIST: return &ComboBox9XXIndex;
    case IDC_ECLIPTIC_MONTH_LIST: return &ComboBox9XIndex;
    case IDC_CALENDAR_MONTH_LIST: return &ComboBoxLunCalIndex;
    case IDC_GIANT_MONTH_LIST: return &ComboBoxJupitersMoonsIndex;
    case IDC_EQ_VIEW_MONTH_LIST: return &ComboBox9ZXIndexChange;
    case IDC_EQ_VIEW_STAR_LIST: return &ComboBox9ZX1Index;
    default: return nullptr;
    }
}

// "Orbital Speed": each speed radio sets the speed and is the only one checked; the arrows set
// the direction. "OK" and "Cancel" of every dialog click "Default" here.
struct SpeedRadio {
    int id;
    double speed;
};
const SpeedRadio kSpeedRadios[] = {
    {IDC_SPEED_DEFAULT, 0.005}, {IDC_SPEED_3, 1.0}, {IDC_SPEED_2, 0.5}, {IDC_SPEED_1, 0.1}, {IDC_SPEED_PAUSE, 0.0}};

INT_PTR SelectSpeed(HWND dialog, int radioId, double speed)
{
    OrbSpeed = speed;
    if (radioId == IDC_SPEED_3) {
        Pos_month_Moon = UTC_MonthX;
        Pos_day_Moon = UTC_DayX;
        Pos_year_Moon = UTC_YearX;
    }
    for (const SpeedRadio& radio : kSpeedRadios)
        SendDlgItemMessageA(dialog, radio.id, BM_SETCHECK, radio.id == radioId ? BST_CHECKED : BST_UNCHECKED, 0);
    return FALSE;
}

INT_PTR OnSpeedCommand(HWND dialog, int id)
{
    for (const SpeedRadio& radio : kSpeedRadios)
        if (radio.id == id)
            return SelectSpeed(dialog, id, radio.speed);
    switch (id) {
    case IDC_SPEED_STOP: // "||"
        SelectSpeed(dialog, IDC_SPEED_PAUSE, 0.0);
        return TRUE;
    case IDC_SPEED_FORWARD: // ">"
        Forward = 1;
        Reverse = 0;
        return TRUE;
    case IDC_SPEED_BACKWARD: // "<"
        Forward = 0;
        Reverse = 1;
        return TRUE;
    default:
        return -1;
    }
}

INT_PTR OnCommand(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDOK:
        return CloseTablesWindowOfPage(dialog) ? TRUE : SharedOk(dialog);
    case IDCANCEL:
        if (CloseTablesWindowOfPage(dialog) || CloseShownTablesWindow(dialog))
            return TRUE;
        return SharedCancel(dialog);
    default:
        break;
    }
    if (dialog == g_hOrbitalMotion && dialog != nullptr) {
        const INT_PTR handled = OnSpeedCommand(dialog, id);
        if (handled != -1)
            return handled;
    }
    if (int* index = ComboIndexVariable(id)) {
        RememberComboSelection(index, wParam, lParam);
        if (id == IDC_SELECT_DATE_MONTH_LIST && HIWORD(wParam) == CBN_SELCHANGE)
            ComboBox1Index = ComboBoxDateIndex;
        return FALSE;
    }
    return FALSE;
}

// The command groups, offered each message in turn after the frame's prologue.
const DialogMessageHandler kCommandGroups[] = {
    SunTableMessages,
    MoonTableMessages,
    PlanetTableMessages,
    LocationConversionMessages,
    MinorPlanetMessages,
    SkyViewMessages,
};

} // namespace

namespace {

INT_PTR HandleDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    RunPrologue(dialog, message, lParam);
    if (message == WM_INITDIALOG)
        ResetDialogControls(dialog);
    for (DialogMessageHandler group : kCommandGroups) {
        const INT_PTR handled = group(dialog, message, wParam, lParam);
        if (handled != -1)
            return message == WM_INITDIALOG ? FALSE : handled;
    }
    switch (message) {
    case WM_INITDIALOG:
        return FALSE;
    case WM_NOTIFY:
        return FALSE;
    case WM_COMMAND:
        return OnCommand(dialog, wParam, lParam);
    case WM_VSCROLL:
        return OnOrbitScaleScroll(dialog, wParam);
    default:
        return FALSE;
    }
}

// Clicks, list choices and page changes may fill long tables or integrate an orbit; the other
// notifications (typing, focus, drawing) never do.
bool MayTakeLong(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        return HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == CBN_SELCHANGE; // LBN_SELCHANGE too
    if (message == WM_NOTIFY && lParam)
        return reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(TCN_SELCHANGE);
    return false;
}

} // namespace

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!MayTakeLong(message, wParam, lParam))
        return HandleDialogMessage(dialog, message, wParam, lParam);
    BeginWaitCursor();
    const INT_PTR result = HandleDialogMessage(dialog, message, wParam, lParam);
    EndWaitCursor();
    return result;
}

int SenderCheckState()
{
    return g_senderCheckState;
}

void ClickButtonByCaption(HWND dialog, const char* caption)
{
    ButtonHandle = dialog ? FindWindowExA(dialog, nullptr, "Button", caption) : nullptr;
    if (!ButtonHandle)
        return;
    RECT area;
    GetClientRect(ButtonHandle, &area);
    if (!IsRectEmpty(&area)) {
        SendMessageA(ButtonHandle, BM_CLICK, 0, 0);
        return;
    }
    // A button of no size never sees the simulated mouse release inside itself, so BM_CLICK
    // would not reach its command; it notifies its dialog the way a click would.
    if (IsWindowEnabled(ButtonHandle))
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ButtonHandle), BN_CLICKED),
                     reinterpret_cast<LPARAM>(ButtonHandle));
}

void RefreshOpenViews()
{
    if (Ecliptic_View_Flag == 1) {
        ShowWindow(g_hEclipticProjection, SW_HIDE);
        Projection_View(g_hEclipticProjection, nullptr);
        ShowWindow(g_hEclipticProjection, SW_SHOW);
    }
    if (Sky_View_Flag == 1)
        Sky_View(g_hSkyView, nullptr);
    if (Lunar_Calendar_Flag == 1) {
        ShowWindow(g_hLunarCalendar, SW_HIDE);
        ClickButtonByCaption(g_hLunarCalendar, "Go");
        ShowWindow(g_hLunarCalendar, SW_SHOW);
        ClickButtonByCaption(g_hLunarCalendar, "Go");
    }
    if (Jupiters_Moons_Flag == 1) {
        ShowWindow(g_hJupitersMoons, SW_HIDE);
        ClickButtonByCaption(g_hJupitersMoons, "Go");
        ShowWindow(g_hJupitersMoons, SW_SHOW);
        ClickButtonByCaption(g_hJupitersMoons, "Go");
    }
}

void ResetDialog(HWND dialog)
{
    if (dialog)
        SendMessageA(dialog, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(""));
}

void RememberComboSelection(int* indexVariable, WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != CBN_SELCHANGE || lParam == 0)
        return;
    *indexVariable = static_cast<int>(SendMessageA(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0));
}

int CheckYearRange(HWND dialog, int yearEditId, int year)
{
    if (IsYearInRange(year))
        return year;
    CaelvexMessageBox(dialog, "Invalid Year", "Notice", MB_OK | MB_ICONINFORMATION);
    const int thisYear = TodayUtc().year;
    char text[16];
    FormatNumber(thisYear, KeepNotation, 0, text);
    SetDlgItemTextA(dialog, yearEditId, text);
    ShowWindow(dialog, SW_HIDE);
    ShowWindow(dialog, SW_SHOW);
    return thisYear;
}

int CheckYearRange(HWND dialog, int yearEditId)
{
    char text[19] = "";
    GetDlgItemTextA(dialog, yearEditId, text, sizeof text);
    int year = 0;
    if (!ParseYearText(text, &year))
        year = 0; // a number beyond any int is out of range as well
    return CheckYearRange(dialog, yearEditId, year);
}
