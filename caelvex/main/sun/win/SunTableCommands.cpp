// Commands of the Sun data page and the Sun's tables, and the solar eclipse path.
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "DateRules.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "LocationDialogs.h"
#include "Scene.h"
#include "SunPages.h"
#include "TablePages.h"
#include "WindowHandles.h"
#include "MoonTables.h"
#include "ObserverLocation.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "SolarEclipsePathWin.h"
#include "SunDataPageWin.h"
#include "SunTableCommands.h"
#include "SunTables.h"
#include "TableList.h"
#include "WindowsText.h"

namespace {

// The counts of the Sun's tables.
const FieldRange kDaysCount = {"Number of Days", 1, 40, true};
// Both end years count, hence the + 1: a range of 1900 to 2100, for instance, would allow 201
// years.
const FieldRange kYearsCount = {"Number of Years", 1, kLastYear - kFirstYear + 1, true};

} // namespace

// The month comes from the index shared by the table pages, which counts from 0, and the day, year
// and count come from the page's own fields. If ReadTableEntry refuses the entry, the list keeps
// its old lines; the result is TRUE either way, so the command counts as handled.
INT_PTR SunEphemerisGo(HWND page)
{
    TableStart start{};
    if (ReadTableEntry(page, TablePages().tableMonthIndex + 1, IDC_SUN_EPHEM_DAY, IDC_SUN_EPHEM_YEAR, IDC_SUN_EPHEM_DAYS, kDaysCount, &start))
        FillTableList(GetDlgItem(page, IDC_SUN_EPHEM_LIST), SunEphemerisLines(start.date, start.count));
    return TRUE;
}

// Reads its entry as SunEphemerisGo does, but the lines also depend on the observer's location and
// on the time setting: only the value 1 selects local time.
INT_PTR SunRiseTransitSetGo(HWND page)
{
    TableStart start{};
    if (ReadTableEntry(page, TablePages().tableMonthIndex + 1, IDC_SUN_RTS_DAY, IDC_SUN_RTS_YEAR, IDC_SUN_RTS_DAYS, kDaysCount, &start))
        FillTableList(GetDlgItem(page, IDC_SUN_RTS_LIST), SunRiseTransitSetLines(start.date, start.count,
                                                                Observer(), SunPages().sunRisingInLocalTime == 1));
    return TRUE;
}

INT_PTR SolarEclipseGo(HWND page)
{
    TableStart start{};
    // The 0 stands where the other tables pass the id of their day field. Only the year and month
    // of the start date are used below, and the count is in years, not days.
    if (ReadTableEntry(page, TablePages().tableMonthIndex + 1, 0, IDC_SOLAR_ECLIPSE_YEAR, IDC_SOLAR_ECLIPSE_YEARS, kYearsCount, &start))
        FillTableList(GetDlgItem(page, IDC_SOLAR_ECLIPSE_LIST),
                      SolarEclipseLines(start.date.year, start.date.month, start.count));
    return TRUE;
}

namespace {

void WarnNoEclipseSelected(HWND page)
{
    CaelvexMessageBox(page,
                      "You must first select one line of data in the solar eclipse table, and then click the button "
                      "to Show Path of Eclipse.",
                      "Solar Eclipse Path", MB_OK | MB_ICONINFORMATION);
}

// Turns the rows remembered by RememberEclipseSelection into the eclipse to draw: row numbers,
// then their texts, then the fields read from them, then the stored choice, then the dialog. If a
// step yields nothing usable, the user is told to select a line and an open path dialog is closed.
INT_PTR ShowPathOfEclipse(HWND page)
{
    // These three windows are hidden before the selection is checked, so they go away even when no
    // path can be shown.
    ShowWindow(Windows().hEclipticProjection, SW_HIDE);
    ShowWindow(Windows().hSkyView, SW_HIDE);
    ShowWindow(Windows().hLunarCalendar, SW_HIDE);
    HWND list = GetDlgItem(page, IDC_SOLAR_ECLIPSE_LIST);
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    const int startIndex = SunPages().startIndex, stopIndex = SunPages().stopIndex;
    // Row 0 counts as no selection, so the first line of the list can't start one.
    if (startIndex == 0) {
        WarnNoEclipseSelected(page);
        SetSelectedEclipseRows(4, 4);
        if (Windows().hSolarEclipsePath)
            CloseSolarEclipsePath(Windows().hSolarEclipsePath);
        return FALSE;
    }
    // Indexes of another page's list that this list does not have select nothing.
    std::vector<std::string> selected;
    // The last row is count - 1: with 7 rows, a selection of 5 to 7 is refused and one of 5 to 6
    // is read. A start below the end is also required, or equal to it, so a range marked upwards,
    // say from 8 to 6, adds no text. A missing list gives a count of -1, which fails the test too.
    if (startIndex > 0 && startIndex <= stopIndex && stopIndex < count) {
        for (int i = startIndex; i <= stopIndex; ++i)
            selected.push_back(ListLineUtf8(list, i));
    }
    const EclipsePathFields fields = SelectedEclipseFields(selected);
    if (!fields.ok) {
        WarnNoEclipseSelected(page);
        // An open path dialog would otherwise go on showing an earlier eclipse beside the warning.
        if (Windows().hSolarEclipsePath)
            CloseSolarEclipsePath(Windows().hSolarEclipsePath);
        return FALSE;
    }
    // The choice has to be stored before the dialog is shown, because ShowChosenEclipsePath takes
    // its fields and path from it and is given only the window.
    ChooseEclipseForPath(fields);
    SetSelectedEclipseRows(4, stopIndex);
    if (HWND path = MakeDialog(&ProgramWindows::hSolarEclipsePath))
        ShowChosenEclipsePath(path);
    return FALSE;
}

// The focus is set after the message box call returns. Table pages pass themselves as the window
// to focus, while the path dialog passes the eclipse table.
INT_PTR Help(HWND owner, const char* text, const char* caption, HWND focus)
{
    CaelvexMessageBox(owner, text, caption, MB_OK | MB_ICONINFORMATION);
    SetFocus(focus);
    return TRUE;
}

// The rows selected in the solar eclipse list, for "Show Path of Eclipse".
INT_PTR RememberEclipseSelection(HWND page)
{
    HWND list = GetDlgItem(page, IDC_SOLAR_ECLIPSE_LIST);
    // The anchor is the row where the marking began and the caret the row where it ended: dragging
    // from row 6 to row 8 gives 6 and 8, and a single click gives the same row twice.
    SetSelectedEclipseRows(static_cast<int>(SendMessageW(list, LB_GETANCHORINDEX, 0, 0)),
                           static_cast<int>(SendMessageW(list, LB_GETCARETINDEX, 0, 0)));
    return FALSE;
}

} // namespace

INT_PTR SunEphemerisCommands(HWND page, WPARAM wParam, LPARAM)
{
    // Only the control id in the low word is looked at, not the notification code in the high
    // word. An id that is not listed is handed back as kCommandNotHandled, which differs from the
    // FALSE given for the list's own messages.
    switch (LOWORD(wParam)) {
    case IDC_SUN_EPHEM_GO:
        return SunEphemerisGo(page);
    case IDC_SUN_EPHEM_LIST:
        return FALSE;
    case IDC_SUN_EPHEM_HELP:
        return Help(page,
                    "Select the date at the top of the dialog box. Enter the number of days then click the button "
                    "'Go'\n\r\n\rThe table gives the Sun's equatorial coordinates (right ascension and declination) "
                    "and its geocentric ecliptic coordinates at 0 hours UT.\n\r\n\rEcliptic coordinates are useful "
                    "besides RA and Dec: the ecliptic latitude tells whether a body is above or below the ecliptic.",
                    "Sun Ephemeris Help", page);
    default:
        return kCommandNotHandled;
    }
}

INT_PTR SunRiseTransitSetCommands(HWND page, WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDC_SUN_RTS_GO:
        return SunRiseTransitSetGo(page);
    case IDC_SUN_RTS_LIST:
        return FALSE;
    case IDC_SUN_RTS_HELP:
        return Help(page,
                    "Choose the start date for the year, month, and day. Enter the number of days to display, then "
                    "click the 'Go' button.\n\nEach row lists the sunrise, transit and sunset of its own date, "
                    "between 00:00 and 24:00 in the time named in the heading; -- h -- m where the event does not "
                    "happen that date (polar day and night). The length of the day runs from the sunrise to the "
                    "sunset that follows it.\n\n",
                    "Sun Rise Transit Set Help", page);
    default:
        return kCommandNotHandled;
    }
}

INT_PTR SolarEclipseTableCommands(HWND page, WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDC_SOLAR_ECLIPSE_GO:
        return SolarEclipseGo(page);
    case IDC_SOLAR_ECLIPSE_SHOW_PATH:
        return ShowPathOfEclipse(page);
    case IDC_SOLAR_ECLIPSE_LIST:
        // Runs for every notification the list sends, so the remembered rows follow the selection
        // and are ready when the path button is clicked.
        return RememberEclipseSelection(page);
    case IDC_SOLAR_ECLIPSE_HELP:
        return Help(page, kSolarEclipseHelpText, "Sun Eclipse Help", page);
    default:
        return kCommandNotHandled;
    }
}

INT_PTR SunDataCommands(HWND page, WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDC_SUN_DATA_REPORT:
        return FALSE;
    case IDC_SUN_DATA_HELP:
        return Help(page,
                    "The Sun Data tab calculates data that includes equatorial, ecliptic and horizontal coordinates, "
                    "and other data for the Sun.\n\nThe hour angle for the Sun represents the time before (negative) "
                    "or after (positive) the Sun passes over the observer. At solar noon the hour angle is 0.",
                    "Sun Data Help", page);
    case IDC_SUN_DATA_CHANGE_LOCATION:
        // The recomputation is handed over as a function, so the report can be renewed for the new
        // location with the date already in the fields.
        ChangeLocation(DataPage::Sun, RecomputeSunDataForItsFields);
        return FALSE;
    default:
        return kCommandNotHandled;
    }
}

INT_PTR SolarEclipsePathCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDC_PATH_OK:
        return CloseSolarEclipsePath(dialog);
    case IDC_PATH_HELP:
        // The focus goes to the eclipse table rather than back to this dialog, since that is where
        // the user picks the line the help text speaks of.
        return Help(dialog,
                    "This map shows the path for total and annular eclipses of the Sun. Partial eclipses are not "
                    "shown.\n\nSelect one line of data in the eclipse table and then click the button 'Show Path of "
                    "Eclipse'.",
                    "Sun Eclipse Help", Windows().hSunEclipseTable);
    default:
        return kCommandNotHandled;
    }
}
