// DlgProc: the frame around every message of every dialog, the shared "OK" and "Cancel", the
// combo boxes that only remember their selection, and the idioms the commands use.
#include "DialogProcedure.h"

#include <cstdio>

#include "DateRules.h"
#include "DialogCommands.h"
#include "FormatNumber.h"
#include "MainState.h"
#include "OrreryControls.h"
#include "ShellServices.h"
#include "UtcClock.h"
#include "ViewPainters.h"

namespace {

// Controls the frame looks at in every dialog.
constexpr int kDefaultSpeedRadio = 2122;
constexpr int kOrbitScaleBar = 1902;
constexpr int kOrbitScaleText = 1904;

// The sender's check state of the last WM_COMMAND (only the Select Planets boxes read it).
int g_senderCheckState = 0;

struct ListHandle {
    HWND* variable;
    HWND* dialog; // nullptr: the receiving dialog
    int listId;
};

const ListHandle kListHandles[] = {
    {&ListTextNotes, &g_hNotes, 7064},
    {&ListTextPlanets, nullptr, 1514},
    {&ListTextSunRTS, &g_hSunRiseTransitSet, 3030},
    {&ListTextMoonRTS, &g_hMoonRiseTransitSet, 3230},
    {&ListTextMoonPhase, &g_hMoonPhase, 3428},
    {&ListTextMoonPhaseX, &g_hMoonPhaseX, 5428},
    {&ListTextPlanetRTS, &g_hPlanetRiseTransitSet, 3280},
    {&ListTextSunEphem, &g_hSunEphem, 1340},
    {&ListTextMoonEphem, &g_hMoonEphem, 1440},
    {&ListTextSunEclipse, &g_hSunEclipseTable, 3130},
    {&ListTextMoonEclipse, &g_hLunarEclipse, 3330},
    {&ListTextEquinSolst, &g_hEarthEquinoxSolstice, 3530},
    {&ListTextPlanetPhenomena, &g_hPlanetPhenomena, 3630},
    {&ListTextMoonData, &g_hMoonData, 1268},
    {&ListTextSunData, &g_hSunData, 1196},
    {&ListTextPlanetData, &g_hPlanetData, 4842},
    {&ListTextAstEphem, &g_hAsteroidEphem, 4018},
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
        SendDlgItemMessageA(dialog, kDefaultSpeedRadio, BM_SETCHECK, BST_CHECKED, 0);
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
    HWND bar = GetDlgItem(dialog, kOrbitScaleBar);
    if (!bar)
        return FALSE;
    CurPosX = NextOrbitScale(GetScrollPos(bar, SB_CTL), LOWORD(wParam), HIWORD(wParam));
    SetScrollPos(bar, SB_CTL, static_cast<int>(CurPosX), TRUE);
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(CurPosX));
    SetDlgItemTextA(dialog, kOrbitScaleText, text);
    return FALSE;
}

// Combo boxes whose command only keeps the selection (the commands that add steps to the store
// extend it in their own dialogs' code).
int* ComboIndexVariable(int controlId)
{
    switch (controlId) {
    case 1501: return &ComboBox4Index;
    case 1520: return &ComboBox9Index;
    case 1580: return &ComboBox10Index;
    case 1592: return &ComboBoxNSIndex;
    case 1593: return &ComboBoxEWIndex;
    case 1627: return &ComboBox2XDateIndex;
    case 2020: return &ComboBoxDateIndex;
    case 2124: return &ComboBoxIndex;
    case 3616: return &ComboBox5Index;
    case 4020: return &ComboBox9XXIndex;
    case 7113: return &ComboBox9XIndex;
    case 7303: return &ComboBoxLunCalIndex;
    case 7603: return &ComboBoxJupitersMoonsIndex;
    case 907: return &ComboBox9ZXIndexChange;
    case 917: return &ComboBox9ZX1Index;
    default: return nullptr;
    }
}

// "Orbital Speed": each speed radio sets the speed and is the only one checked; the arrows set
// the direction. "OK" and "Cancel" of every dialog click "Default" here.
struct SpeedRadio {
    int id;
    double speed;
};
const SpeedRadio kSpeedRadios[] = {{2122, 0.005}, {2110, 1.0}, {2112, 0.5}, {2114, 0.1}, {2120, 0.0}};

INT_PTR SelectSpeed(HWND dialog, int radioId, double speed)
{
    OrbSpeed = speed;
    if (radioId == 2110) {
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
    case 2136: // "||"
        SelectSpeed(dialog, 2120, 0.0);
        return TRUE;
    case 2132: // ">"
        Forward = 1;
        Reverse = 0;
        return TRUE;
    case 2134: // "<"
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
        return SharedOk(dialog);
    case IDCANCEL:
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
        if (id == 2020 && HIWORD(wParam) == CBN_SELCHANGE)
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

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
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
