// Initialisers of the table pages other than the data pages: each puts today's UTC date into its
// page, sets the page's presets and runs the page's "Go", which fills the list.
#include "PageInitialisers.h"

#include <cstdlib>

#include "DialogFields.h"
#include "DialogIdioms.h"
#include "FormatNumber.h"
#include "PlanetPages.h"
#include "Scene.h"
#include "SunPages.h"
#include "TablePages.h"
#include "WindowHandles.h"
#include "MoonTableCommands.h"
#include "PlanetTableCommands.h"
#include "ResourceIds.h"
#include "SimulatedInstant.h"
#include "SunTableCommands.h"
#include "TableList.h"
#include "UtcClock.h"
#include "WindowsText.h"

namespace {


// The controls of a page that the common steps write; 0: the page has no such control.
struct PageDate {
    const HWND* page;
    int yearEdit;
    int dayEdit;
    int monthCombo;
    int list;
    bool emptyList; // the page's "Go" empties its list itself when false
    int goButton;
    INT_PTR (*go)(HWND page); // the command of goButton
};

// Steps 2 to 6: the simulated date as the pending date and into the page.
void WriteSimulatedDateIntoPage(const PageDate& fields)
{
    const Instant today = SimulatedDateNow();
    HoldPendingDate(today.date());
    const int month = today.date().month;
    if (month >= 1 && month <= 12)
        SetTableMonthIndex(month - 1);
    HWND page = *fields.page;
    if (!page)
        return;
    // Each control written only where it shows something else: a page shown again shows the same
    // date, and under Wine each write is a round of messages and calls to the server.
    if (fields.monthCombo && SendDlgItemMessageW(page, fields.monthCombo, CB_GETCURSEL, 0, 0) != TablePages().tableMonthIndex)
        SendDlgItemMessageW(page, fields.monthCombo, CB_SETCURSEL, TablePages().tableMonthIndex, 0);
    if (fields.yearEdit)
        SetField(page, fields.yearEdit, FormatNumber(today.date().year, KeepNotation, 0));
    if (fields.dayEdit)
        SetField(page, fields.dayEdit, FormatNumber(today.date().day, KeepNotation, 0));
}

// Steps 7 and 8: the page's "Go", and the list emptied where the page's "Go" does not empty it
// and filled nothing (its fields refused). A "Go" that fills the list replaces its lines: the list
// is not emptied before it, so a list that shows the same lines again is left as it is
// (FillTableList).
void EmptyListAndGo(const PageDate& fields)
{
    HWND page = *fields.page;
    if (!page)
        return;
    FocusAsAClickDoes(page, fields.goButton);
    const unsigned fillsBefore = TableListFills();
    fields.go(page);
    if (fields.emptyList && TableListFills() == fillsBefore)
        SendDlgItemMessageW(page, fields.list, LB_RESETCONTENT, 0, 0);
}

void InitialisePage(const PageDate& fields)
{
    WriteSimulatedDateIntoPage(fields);
    EmptyListAndGo(fields);
}

const PageDate kSunRiseTransitSet = {&Windows().hSunRiseTransitSet, IDC_SUN_RTS_YEAR, IDC_SUN_RTS_DAY, IDC_MONTH_LIST,
                                     IDC_SUN_RTS_LIST, true, IDC_SUN_RTS_GO, SunRiseTransitSetGo};
const PageDate kSunEphemeris = {&Windows().hSunEphem, IDC_SUN_EPHEM_YEAR, IDC_SUN_EPHEM_DAY, IDC_MONTH_LIST,
                                IDC_SUN_EPHEM_LIST, true, IDC_SUN_EPHEM_GO, SunEphemerisGo};
const PageDate kSunEclipse = {&Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEAR, 0, IDC_MONTH_LIST,
                              IDC_SOLAR_ECLIPSE_LIST, true, IDC_SOLAR_ECLIPSE_GO, SolarEclipseGo};
const PageDate kMoonRiseTransitSet = {&Windows().hMoonRiseTransitSet, IDC_MOON_RTS_YEAR, IDC_MOON_RTS_DAY, IDC_MONTH_LIST,
                                      IDC_MOON_RTS_LIST, true, IDC_MOON_RTS_GO, MoonRiseTransitSetGo};
const PageDate kMoonEphemeris = {&Windows().hMoonEphem, IDC_MOON_EPHEM_YEAR, IDC_MOON_EPHEM_DAY, IDC_MONTH_LIST,
                                 IDC_MOON_EPHEM_LIST, true, IDC_MOON_EPHEM_GO, MoonEphemerisGo};
const PageDate kMoonPhase = {&Windows().hMoonPhase, IDC_MOON_PHASE_YEAR, IDC_MOON_PHASE_DAY, IDC_MONTH_LIST,
                             IDC_MOON_PHASE_LIST, true, IDC_MOON_PHASE_GO, MoonPhaseGo};
const PageDate kQuarterlyPhases = {&Windows().hQuarterlyPhases, IDC_QUARTERLY_YEAR, 0, IDC_MONTH_LIST, IDC_QUARTERLY_LIST, true,
                              IDC_QUARTERLY_GO, QuarterlyPhasesGo};
const PageDate kLunarEclipse = {&Windows().hLunarEclipse, IDC_LUNAR_ECLIPSE_YEAR, 0, IDC_MONTH_LIST,
                                IDC_LUNAR_ECLIPSE_LIST, false, IDC_LUNAR_ECLIPSE_GO, LunarEclipseGo};
const PageDate kEquinoxSolstice = {&Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEAR, 0, 0, IDC_EQUINOX_LIST, true,
                                   IDC_EQUINOX_GO, EquinoxSolsticeGo};
const PageDate kPlanetRiseTransitSet = {&Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_YEAR, IDC_PLANET_RTS_DAY,
                                        IDC_MONTH_LIST, IDC_PLANET_RTS_LIST, true, IDC_PLANET_RTS_GO,
                                        PlanetRiseTransitSetGo};
const PageDate kPlanetEphemeris = {&Windows().hPlanetEphem, IDC_PLANET_EPHEM_YEAR, IDC_PLANET_EPHEM_DAY, IDC_MONTH_LIST,
                                   IDC_PLANET_EPHEM_LIST, false, IDC_PLANET_EPHEM_GO, PlanetEphemerisGo};
const PageDate kPlanetPhenomena = {&Windows().hPlanetPhenomena, IDC_PHENOMENA_YEAR, 0, 0, IDC_PHENOMENA_LIST, true,
                                   IDC_PHENOMENA_GO, PlanetPhenomenaGo};

// The Planetary Phenomena page always opens on Mercury with the conjunctions chosen.
void PresetPlanetPhenomena()
{
    HWND page = Windows().hPlanetPhenomena;
    if (page)
        SendDlgItemMessageW(page, IDC_PHENOMENA_PLANET, CB_SETCURSEL, 0, 0);
    SetPhenomenaPlanet(0);
    if (page) {
        EnableWindow(GetDlgItem(page, IDC_PHENOMENA_CONJUNCTIONS), TRUE);
        EnableWindow(GetDlgItem(page, IDC_PHENOMENA_ELONGATIONS), TRUE);
    }
    SetPhenomenaKind(PhenomenaConjunctions);
    if (!page)
        return;
    SendDlgItemMessageW(page, IDC_PHENOMENA_CONJUNCTIONS, BM_SETCHECK, BST_CHECKED, 0);
    for (int id : {IDC_PHENOMENA_OPPOSITIONS, IDC_PHENOMENA_ELONGATIONS, IDC_PHENOMENA_STATIONS})
        SendDlgItemMessageW(page, id, BM_SETCHECK, BST_UNCHECKED, 0);
    EnableWindow(GetDlgItem(page, IDC_PHENOMENA_OPPOSITIONS), FALSE);
    EnableWindow(GetDlgItem(page, IDC_PHENOMENA_STATIONS), FALSE);
}

} // namespace

void CalculateSunRiseTransitSetDlg(HINSTANCE, HWND)
{
    ChooseLocalTimeForSunRising();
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
    InitialisePage(kMoonRiseTransitSet);
}

void CalculateMoonEphemeridesDlg(HINSTANCE, HWND)
{
    InitialisePage(kMoonEphemeris);
}

void CalculateMoonPhaseDlg(HINSTANCE, HWND)
{
    InitialisePage(kMoonPhase);
}

void CalculateQuarterlyPhasesDlg(HINSTANCE, HWND)
{
    InitialisePage(kQuarterlyPhases);
}

void CalculateLunarEclipseDlg(HINSTANCE, HWND)
{
    InitialisePage(kLunarEclipse);
}

void CalculateEarthEquinoxSolsticeDlg(HINSTANCE, HWND)
{
    ChooseLocalTimeForEquinoxes();
    InitialisePage(kEquinoxSolstice);
}

void CalculatePlanetRiseTransitSetDlg(HINSTANCE, HWND)
{
    InitialisePage(kPlanetRiseTransitSet);
}

void CalculatePlanetPhenomenaDlg(HINSTANCE, HWND)
{
    PresetPlanetPhenomena();
    InitialisePage(kPlanetPhenomena);
}

// "Go" of the Ephemeris of the Planets page reads the number of days into the planet pages' record.
void CalculatePlanetEphemeridesX(HINSTANCE, HWND)
{
    WriteSimulatedDateIntoPage(kPlanetEphemeris);
    HWND page = Windows().hPlanetEphem;
    if (!page)
        return;
    SetActiveWindow(page);
    const int monthIndex = SimulatedTime().pending ? SimulatedTime().pending->date().month - 1 : -1;
    SetTableMonthIndex(monthIndex);
    if (monthIndex >= 0 && monthIndex < 12)
        SendDlgItemMessageW(page, IDC_MONTH_LIST, CB_SETCURSEL, monthIndex, 0);
    // At most the first 7 characters, as the field was always read: a number that fits an int.
    const std::string days = DialogItemTextUtf8(page, IDC_PLANET_EPHEM_DAYS).substr(0, 7);
    SetPlanetEphemerisDays(std::atoi(days.c_str()));
    EmptyListAndGo(kPlanetEphemeris);
}
