// Commands of the Ecliptic View (301) and the Ecliptic - Equator View (398), and the Illustrations
// button that opens the latter.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Scene.h"
#include "SkyViewState.h"
#include "DateRules.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "SkyPages.h"
#include "WindowHandles.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "SkyStarList.h"
#include "SkyViewCommands.h"
#include "SkyViewDialogs.h"
#include "UtcClock.h"
#include "TextDecoder.h"
#include "WindowsText.h"

namespace {

const char kEclipticHelpText[] =
    "Select the year, month and day to show the position of the Sun, Moon and planets along the ecliptic and "
    "then click the 'Go' button. Compare this view to the positions of the Sun, Moon and planets in their "
    "orbit as shown on the main screen.";

const char kSkyHelpText[] =
    "This Ecliptic and Equatorial view shows the position of the Equator and the Ecliptic in the sky for each "
    "month of the year.\n\r\n\r"
    "The Ecliptic is the plane of the Earth's orbit around the Sun. Seen from the Earth, the Sun appears to "
    "move along the Ecliptic once a year, and the Moon and the planets are always found near it.\n\r\n\r"
    "Ecliptic coordinates are measured from the Ecliptic: ecliptic latitude in degrees north or south of the "
    "Ecliptic, and ecliptic longitude in degrees along the Ecliptic, eastward from the vernal equinox.\n\r\n\r"
    "The Equatorial system is the projection of the Earth's equator onto the sky, the celestial equator, with "
    "the celestial poles above the Earth's poles.\n\r\n\r"
    "Equatorial coordinates are right ascension, measured in hours, minutes and seconds eastward along the "
    "celestial equator from the vernal equinox, and declination, measured in degrees north or south of the "
    "celestial equator.\n\r\n\r"
    "Choose a month to see the sky of that month, and choose a star and click 'Equatorial Coordinates' to "
    "see its right ascension and declination.\n\r\n\r"
    "The two systems are tilted to each other due to the Earth's tilt of 23°" "26' to the plane of the "
    "Ecliptic.";

int ReadField(HWND dialog, int id)
{
    // At most 18 characters, as the field's buffer held.
    const std::string text = StartWithin(DialogItemTextUtf8(dialog, id), 18);
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > 1000000000L || value < -1000000000L)
        return value > 0 ? 1000000000 : -1000000000;
    return static_cast<int>(value);
}

void SetNumber(HWND dialog, int id, int value)
{
    SetDialogItemTextUtf8(dialog, id, std::to_string(value));
}

void Reshow(HWND dialog)
{
    ShowWindow(dialog, SW_HIDE);
    ShowWindow(dialog, SW_SHOW);
}

// A day beyond the month (with a notice) or below 1 (silently) is replaced by today's UTC day.
void CheckDayOfMonth(HWND dialog, int dayEdit, int year, int month, int day)
{
    const int length = DaysInMonth(year, month);
    const bool beyond = length > 0 && day > length;
    if (beyond)
        CaelvexMessageBox(dialog, "Invalid Number of Days in Month", "Notice", MB_OK | MB_ICONINFORMATION);
    if (beyond || day < 1) {
        const Instant today = TodayUtc();
        SetNumber(dialog, dayEdit, today.date().day);
        Reshow(dialog);
    }
}

// Redraws after an option or the help: this view (drawn even when it is not open), then the open
// views.
void RedrawEclipticAndOthers(HWND dialog)
{
    if (IsViewOpen(View::Ecliptic))
        MarkViewChanged(View::Ecliptic);
    else
        Projection_View(Windows().hEclipticProjection, nullptr);
    ShowWindow(dialog, SW_SHOW);
}

// The day and year fields as typed, to tell whether the checks corrected them.
std::string EclipticDateText(HWND dialog)
{
    return StartWithin(DialogItemTextUtf8(dialog, IDC_ECLIPTIC_DAY), 31) + "/" +
           StartWithin(DialogItemTextUtf8(dialog, IDC_ECLIPTIC_YEAR), 79);
}

INT_PTR EclipticGo(HWND dialog)
{
    Projection_View(Windows().hEclipticProjection, nullptr);
    const std::string typed = EclipticDateText(dialog);
    const int year = CheckYearRange(dialog, IDC_ECLIPTIC_YEAR);
    const int month = SkyPages().eclipticViewMonthIndex + 1;
    CheckDayOfMonth(dialog, IDC_ECLIPTIC_DAY, year, month, ReadField(dialog, IDC_ECLIPTIC_DAY));
    // An impossible date was not drawn: the chart follows the corrected one.
    if (EclipticDateText(dialog) != typed)
        Projection_View(Windows().hEclipticProjection, nullptr);
    ShowWindow(dialog, SW_SHOW);
    return TRUE;
}

INT_PTR ToggleEclipticOption(HWND dialog, int SkyViewState::*option)
{
    SetEclipticViewOption(option, Sky().*option == 0 ? 1 : 0);
    RedrawEclipticAndOthers(dialog);
    return TRUE;
}

INT_PTR EclipticOk(HWND dialog)
{
    ShowWindow(dialog, SW_HIDE); // the frame frees its chart as it closes
    return TRUE;
}

} // namespace

INT_PTR EclipticViewCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_ECLIPTIC_GO:
        return EclipticGo(dialog);
    case IDC_ECLIPTIC_SUN:
        return ToggleEclipticOption(dialog, &SkyViewState::Ecliptic_View_Sun_Flag);
    case IDC_ECLIPTIC_MOON:
        return ToggleEclipticOption(dialog, &SkyViewState::Ecliptic_View_Moon_Flag);
    case IDC_ECLIPTIC_PLANETS:
        return ToggleEclipticOption(dialog, &SkyViewState::Ecliptic_View_Planets_Flag);
    case IDC_ECLIPTIC_HELP:
        CaelvexMessageBox(dialog, kEclipticHelpText, "Ecliptic View Help", MB_OK | MB_ICONINFORMATION);
        RedrawEclipticAndOthers(dialog);
        return TRUE;
    case IDC_ECLIPTIC_OK:
        return EclipticOk(dialog);
    default:
        // the month combo IDC_ECLIPTIC_MONTH_LIST keeps its selection through the shell
        return kCommandNotHandled;
    }
}

namespace {

// Draws the chart of the month chosen; the day the view was opened on stays within that month.
INT_PTR SkyGo(HWND dialog)
{
    KeepSkyViewDayInMonth();
    Sky_View(Windows().hSkyView, nullptr);
    ShowWindow(dialog, SW_SHOW);
    return TRUE;
}

INT_PTR SkyMonthChange(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != CBN_SELCHANGE)
        return TRUE;
    SetSkyViewMonthChoice(static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0)));
    if (SkyPages().skyViewMonthChoice != SkyPages().skyViewMonthIndex) {
        SetSkyViewMonthIndex(SkyPages().skyViewMonthChoice);
        SkyGo(dialog);
    }
    return TRUE;
}

INT_PTR SkyStarChange(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != CBN_SELCHANGE)
        return FALSE;
    SetSkyViewStarIndex(static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0)));
    if (const SkyListStar* star = SkyStarAt(SkyPages().skyViewStarIndex)) {
        SetChosenStar(star->starName, star->raHours, star->decDegrees);
    }
    return FALSE;
}

INT_PTR SkyCoordinates(HWND dialog)
{
    const std::string information = SkyStarInformation(Sky().StarName);
    if (!information.empty())
        CaelvexMessageBox(dialog, information.c_str(), "Equatorial Coordinates", MB_OK | MB_ICONINFORMATION);
    return FALSE;
}

INT_PTR SkyHelp(HWND dialog)
{
    CaelvexMessageBox(dialog, kSkyHelpText, "Ecliptic - Equatorial View", MB_OK | MB_ICONINFORMATION);
    return TRUE;
}

INT_PTR SkyOk(HWND dialog)
{
    ShowWindow(dialog, SW_HIDE);
    // The monthly charts are released after every painting: nothing of this view is left to free.
    return TRUE;
}

} // namespace

INT_PTR SkyViewCommands(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_EQ_VIEW_MONTH_LIST:
        return SkyMonthChange(dialog, wParam, lParam);
    case IDC_EQ_VIEW_STAR_LIST:
        return SkyStarChange(wParam, lParam);
    case IDC_EQ_VIEW_COORDINATES:
        return SkyCoordinates(dialog);
    case IDC_EQ_VIEW_HELP:
        return SkyHelp(dialog);
    case IDC_EQ_VIEW_OK:
        return SkyOk(dialog);
    default:
        return kCommandNotHandled;
    }
}

namespace {

// The Sky View shows its record: its lists on the star and month kept there, its chart drawn.
void ShowSkyViewFromItsRecord(HWND view)
{
    SendDlgItemMessageW(view, IDC_EQ_VIEW_STAR_LIST, CB_SETCURSEL, SkyPages().skyViewStarIndex, 0);
    SendDlgItemMessageW(view, IDC_EQ_VIEW_MONTH_LIST, CB_SETCURSEL, SkyPages().skyViewMonthIndex, 0);
    SkyGo(view);
}

} // namespace

void OpenSkyView(HWND)
{
    ShowWindow(Windows().hEclipticProjection, SW_HIDE);
    ShowWindow(Windows().hLunarCalendar, SW_HIDE);
    ShowWindow(Windows().hJupitersMoons, SW_HIDE);
    const Instant today = SimulatedDateNow();
    ChooseSkyViewDate(today.date());
    SetChosenStar("Cancel", Sky().RAStar, Sky().DecStar);
    ShowSkyViewFromItsRecord(MakeDialog(&ProgramWindows::hSkyView));
}

INT_PTR OpenEquatorialViewCommand(HWND, WPARAM, LPARAM)
{
    OpenSkyView(nullptr);
    return TRUE;
}

void CloseEclipticView()
{
    ShowWindow(Windows().hEclipticProjection, SW_HIDE); // the frame frees its chart as it closes
}
