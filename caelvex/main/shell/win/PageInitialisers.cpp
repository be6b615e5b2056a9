// Initialisers of the table pages other than the data pages: each puts today's UTC date into its
// page, sets the page's presets and clicks the page's "Go", whose command fills the list.
#include "PageInitialisers.h"

#include <cstdlib>

#include "BuiltInLists.h"
#include "DialogProcedure.h"
#include "FormatNumber.h"
#include "MainState.h"
#include "UtcClock.h"

namespace {

constexpr int kMonthCombo = 1520;

// The controls of a page that the common steps write; 0: the page has no such control.
struct PageDate {
    HWND* page;
    int yearEdit;
    int dayEdit;
    int monthEdit; // zero-width field with the month number as text
    int monthCombo;
    int list;
    bool emptyList; // the page's "Go" empties its list itself when false
};

// Steps 2 to 6: today's UTC date into the process-wide date texts and into the page.
void WriteTodayIntoPage(const PageDate& fields)
{
    const UtcTime today = TodayUtc();
    UTC_MonthZ = today.month;
    UTC_DayZ = today.day;
    UTC_YearZ = today.year;
    FormatNumber(today.month, KeepNotation, 0, X_Month_CharX);
    FormatNumber(today.year, KeepNotation, 0, X_Year_CharX);
    FormatNumber(today.day, KeepNotation, 0, X_Day_CharX);
    const int month = std::atoi(X_Month_CharX);
    if (month >= 1 && month <= 12) {
        varephemeris = kMonthNames[month - 1];
        ComboBox9Index = month - 1;
    }
    HWND page = *fields.page;
    if (!page)
        return;
    if (fields.monthCombo)
        SendDlgItemMessageA(page, fields.monthCombo, CB_SETCURSEL, ComboBox9Index, 0);
    if (fields.yearEdit)
        SetDlgItemTextA(page, fields.yearEdit, X_Year_CharX);
    if (fields.dayEdit)
        SetDlgItemTextA(page, fields.dayEdit, X_Day_CharX);
    if (fields.monthEdit)
        SetDlgItemTextA(page, fields.monthEdit, X_Month_CharX);
}

// Steps 7 and 8: the list emptied (where the page's "Go" does not), then "Go" clicked.
void EmptyListAndGo(const PageDate& fields)
{
    HWND page = *fields.page;
    if (!page)
        return;
    if (fields.emptyList)
        SendDlgItemMessageA(page, fields.list, LB_RESETCONTENT, 0, 0);
    ClickButtonByCaption(page, "Go");
}

void InitialisePage(const PageDate& fields)
{
    WriteTodayIntoPage(fields);
    EmptyListAndGo(fields);
}

const PageDate kSunRiseTransitSet = {&g_hSunRiseTransitSet, 3020, 3012, 3014, kMonthCombo, 3030, true};
const PageDate kSunEphemeris = {&g_hSunEphem, 1320, 1312, 1314, kMonthCombo, 1340, true};
const PageDate kSunEclipse = {&g_hSunEclipseTable, 3120, 0, 3114, kMonthCombo, 3130, true};
const PageDate kMoonRiseTransitSet = {&g_hMoonRiseTransitSet, 3220, 3212, 3214, kMonthCombo, 3230, true};
const PageDate kMoonEphemeris = {&g_hMoonEphem, 1420, 1412, 1414, kMonthCombo, 1440, true};
const PageDate kMoonPhase = {&g_hMoonPhase, 3420, 3410, 3414, kMonthCombo, 3428, true};
const PageDate kMoonPhaseX = {&g_hMoonPhaseX, 5420, 0, 5414, kMonthCombo, 5428, true};
const PageDate kLunarEclipse = {&g_hLunarEclipse, 3320, 0, 3314, kMonthCombo, 3330, false};
const PageDate kEquinoxSolstice = {&g_hEarthEquinoxSolstice, 3520, 0, 0, 0, 3530, true};
const PageDate kPlanetRiseTransitSet = {&g_hPlanetRiseTransitSet, 3270, 3262, 3264, kMonthCombo, 3280, true};
const PageDate kPlanetEphemeris = {&g_hPlanetEphem, 1506, 1502, 1504, kMonthCombo, 1514, false};
const PageDate kPlanetPhenomena = {&g_hPlanetPhenomena, 3620, 0, 3614, 0, 3630, true};

// The Planetary Phenomena page always opens on Mercury with the conjunctions chosen.
void PresetPlanetPhenomena()
{
    HWND page = g_hPlanetPhenomena;
    constexpr int kPlanetCombo = 3616, kConjunction = 3636, kElongation = 3638;
    constexpr int kOppositionConjunction = 3645, kStations = 3647;
    if (page)
        SendDlgItemMessageA(page, kPlanetCombo, CB_SETCURSEL, 0, 0);
    ComboBox5Index = 0;
    if (page) {
        EnableWindow(GetDlgItem(page, kConjunction), TRUE);
        EnableWindow(GetDlgItem(page, kElongation), TRUE);
    }
    PlanetPhenomenaDialogRadioConj = 1;
    PlanetPhenomenaDialogRadioOppo = 0;
    PlanetPhenomenaDialogRadioStat = 0;
    PlanetPhenomenaDialogRadioElong = 0;
    if (!page)
        return;
    SendDlgItemMessageA(page, kConjunction, BM_SETCHECK, BST_CHECKED, 0);
    for (int id : {kOppositionConjunction, kElongation, kStations})
        SendDlgItemMessageA(page, id, BM_SETCHECK, BST_UNCHECKED, 0);
    EnableWindow(GetDlgItem(page, kOppositionConjunction), FALSE);
    EnableWindow(GetDlgItem(page, kStations), FALSE);
}

} // namespace

void CalculateSunRiseTransitSetDlg(HINSTANCE, HWND)
{
    SunDialogRadioUT = 0;
    SunDialogRadioLT = 1;
    InitialisePage(kSunRiseTransitSet);
}

void CalculateSunEphemeridesDlg(HINSTANCE, HWND)
{
    InitialisePage(kSunEphemeris);
}

void CalculateSunEclipseTableDlg(HINSTANCE, HWND)
{
    InitialisePage(kSunEclipse);
}

void CalculateMoonRiseTransitSetDlg(HINSTANCE, HWND)
{
    MoonDialogRadioUT = 0;
    MoonDialogRadioLT = 1;
    InitialisePage(kMoonRiseTransitSet);
}

void CalculateMoonEphemeridesDlg(HINSTANCE, HWND)
{
    InitialisePage(kMoonEphemeris);
}

void CalculateMoonPhaseDlg(HINSTANCE, HWND)
{
    MoonPhaseDialogRadioUT = 0;
    MoonPhaseDialogRadioLT = 1;
    InitialisePage(kMoonPhase);
}

void CalculateMoonPhaseXDlg(HINSTANCE, HWND)
{
    MoonPhaseDialogRadioUTX = 0;
    MoonPhaseDialogRadioLTX = 1;
    InitialisePage(kMoonPhaseX);
}

void CalculateLunarEclipseDlg(HINSTANCE, HWND)
{
    InitialisePage(kLunarEclipse);
}

void CalculateEarthEquinoxSolsticeDlg(HINSTANCE, HWND)
{
    EquinSolstDialogRadioUT = 0;
    EquinSolstDialogRadioTT = 0;
    EquinSolstDialogRadioLT = 1;
    InitialisePage(kEquinoxSolstice);
}

void CalculatePlanetRiseTransitSetDlg(HINSTANCE, HWND)
{
    PlanetRTSDialogRadioUT = 0;
    PlanetRTSDialogRadioLT = 1;
    InitialisePage(kPlanetRiseTransitSet);
}

void CalculatePlanetPhenomenaDlg(HINSTANCE, HWND)
{
    PresetPlanetPhenomena();
    InitialisePage(kPlanetPhenomena);
}

// The Ephemeris of the Planets page carries the month twice: its name in 1504 and its number in
// the zero-width 1522; "Go" reads the number of days from 1532 into PlanetEphemNumberDays.
void CalculatePlanetEphemeridesX(HINSTANCE, HWND)
{
    constexpr int kMonthNumber = 1522, kNumberOfDays = 1532;
    WriteTodayIntoPage(kPlanetEphemeris);
    HWND page = g_hPlanetEphem;
    if (!page)
        return;
    SetActiveWindow(page);
    SetDlgItemTextA(page, kMonthNumber, X_Month_CharX);
    ComboBox9Index = UTC_MonthZ - 1;
    if (ComboBox9Index >= 0 && ComboBox9Index < 12) {
        SetDlgItemTextA(page, kPlanetEphemeris.monthEdit, kMonthNames[ComboBox9Index]);
        SendDlgItemMessageA(page, kMonthCombo, CB_SETCURSEL, ComboBox9Index, 0);
    }
    char days[sizeof PlanetEphemNumberDays_Char] = "";
    GetDlgItemTextA(page, kNumberOfDays, days, sizeof days);
    CopyToBuffer(PlanetEphemNumberDays_Char, sizeof PlanetEphemNumberDays_Char, days);
    PlanetEphemNumberDays = std::atoi(PlanetEphemNumberDays_Char); // at most 7 digits: fits an int
    EmptyListAndGo(kPlanetEphemeris);
}
