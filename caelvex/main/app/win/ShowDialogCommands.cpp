// The menu commands that show a dialog, named by the rows of DialogTable.h: the tables windows,
// the date and motion tools, the conversions and help. Each resets or fills its dialog itself and
// reads no row of the table.
#include "ShowDialogCommands.h"

#include <initializer_list>

#include "DialogFields.h"
#include "DialogIdioms.h"
#include "DialogReset.h"
#include "FittedDialogs.h"
#include "FormatNumber.h"
#include "HelpDialogsCommands.h"
#include "LocationPages.h"
#include "OrreryControlsCommands.h"
#include "ResourceIds.h"
#include "ScreenScale.h"
#include "SimulatedInstant.h"
#include "SimulationClock.h"
#include "SkyViewCommands.h"
#include "TabWindows.h"
#include "TablesWindowState.h"
#include "WindowHandles.h"
#include "WindowsText.h"

namespace {

// Written only where the control shows something else (SetField): a dialog opened again shows the
// same date, and under Wine each write is a round of messages and calls to the server.
void SetNumberText(HWND dialog, int id, int value)
{
    SetField(dialog, id, FormatNumber(value, KeepNotation, 0));
}

void SelectComboEntry(HWND dialog, int comboId, int index)
{
    if (SendDlgItemMessageW(dialog, comboId, CB_GETCURSEL, 0, 0) != index)
        SendDlgItemMessageW(dialog, comboId, CB_SETCURSEL, index, 0);
}

// The simulated date (at the present time of day) as the pending date: the date a dialog opens on.
CalendarDate SimulatedDateIntoPendingDate()
{
    const CalendarDate date = SimulatedDateNow().date();
    HoldPendingDate(date);
    return date;
}

// ---- tables windows ------------------------------------------------------------------------------
void OpenTables(HWND window, HWND host, void (*build)(HWND host))
{
    ShowWindow(Windows().hYourLatLong, SW_HIDE);
    ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
    ShowWindow(Windows().hSelectDate, SW_HIDE);
    for (UINT item : {IDM_TABLES_SUN, IDM_TABLES_MOON, IDM_TABLES_PLANET})
        SetMenuItemEnabled(window, item, false);
    MarkTablesOpenedFromMenu();
    PlaceTablesHost(host);
    if (host)
        build(host); // and shown
}

// ---- date and motion tools ----------------------------------------------------------------------------
void CopySimulationDateToPending()
{
    const CalendarDate date = SimulatedDateNow().date();
    HoldPendingDate(date);
}

// "Position Planets at a Date" opens on the simulated date, which stays as it is until the
// dialog's own commands apply another.
void SelectADate()
{
    ForgetInvalidYearNotice();
    ResetSharedDialogSettings();
    SelectDefaultSpeed();
    HideDialog(Windows().hOrbitalMotion);
    HWND select = MakeDialog(&ProgramWindows::hSelectDate);
    ShowSimulatedDateInSelectDate(select);
    DropPendingDate();
    ShowWindow(select, SW_SHOW);
    SetActiveWindow(select);
    CloseEclipticView();
    SetFocus(select);
}

void OrbitalSpeed(HWND window)
{
    CloseTablesWindows(window, true);
    ShowWindow(Windows().hOrbitalIncrementalMotion, SW_HIDE);
    SetOrbitForward();
    HideDialog(Windows().hPlanetEphem);
    HWND speed = ShowDialog(&ProgramWindows::hOrbitalMotion);
    FocusAsAClickDoes(speed, IDC_SPEED_FORWARD);
    ResetDialog(speed);
    ShowSpeedInOrbitalSpeed(speed);
    CopySimulationDateToPending();
    SetActiveWindow(speed);
    SetFocus(speed);
}

void IncrementalMotion(HWND window)
{
    CloseTablesWindows(window, true);
    HideDialog(Windows().hSelectDate);
    SelectDefaultSpeed();
    ShowWindow(Windows().hOrbitalMotion, SW_HIDE);
    HideDialog(Windows().hPlanetEphem);
    ShowWindow(Windows().hOrbitalIncrementalMotion, SW_HIDE);
    HideDialog(Windows().hOrbitalIncrementalMotion);
    HWND incremental = MakeDialog(&ProgramWindows::hOrbitalIncrementalMotion);
    SelectComboEntry(incremental, IDC_STEP_LIST, 0);
    ShowWindow(incremental, SW_SHOW);
    ResetSharedDialogSettings();
    CopySimulationDateToPending();
    SetActiveWindow(incremental);
    SetFocus(incremental);
}

void ShowActiveRefreshFocus(HWND dialog)
{
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    SetFocus(dialog);
}

// ---- conversions ---------------------------------------------------------------------------------------
void DateConversion(HWND dialog, int yearEdit, int dayEdit, const int timeEdits[3], bool emptyJulian)
{
    const CalendarDate date = SimulatedDateIntoPendingDate();
    SetNumberText(dialog, yearEdit, date.year);
    SetNumberText(dialog, dayEdit, date.day);
    SetConversionMonthIndex(date.month - 1);
    SelectComboEntry(dialog, IDC_CONVERSION_MONTH_LIST, date.month - 1);
    for (int k = 0; k < 3; ++k)
        SetDialogItemTextUtf8(dialog, timeEdits[k], "0");
    if (emptyJulian)
        SetDialogItemTextUtf8(dialog, IDC_JD_JULIAN_DAY, "");
    ShowActiveRefreshFocus(dialog);
}

void EmptiedConversion(HWND dialog, std::initializer_list<int> edits)
{
    for (int id : edits)
        SetDialogItemTextUtf8(dialog, id, "");
    ShowWindow(dialog, SW_SHOW);
    ResetDialog(dialog);
    SetActiveWindow(dialog);
    SetFocus(dialog);
}

// The kept Illustrations window made ready to open as a new one: the shared settings reset as the
// making of a dialog resets them, laid out at its owner's scale (its screen may have changed while
// it was hidden) and placed where a new one is. Its first topic was chosen when it was made or
// closed.
void ReadyIllustrationsAsNew(HWND window, HWND dialog)
{
    ResetSharedDialogSettings();
    const UINT dpi = WindowDpi(window);
    if (dpi && dpi != WindowDpi(dialog)) {
        RECT frame;
        GetWindowRect(dialog, &frame);
        SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    }
    PlaceAsMade(dialog);
}

} // namespace

void SetMenuItemEnabled(HWND window, UINT item, bool on)
{
    EnableMenuItem(GetMenu(window), item, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

// Closes an open tables window; with request set, the next tick enables the Tables items.
void CloseTablesWindows(HWND window, bool request)
{
    if (request && RequestTablesItemsBack())
        SetActiveWindow(window);
    SetOpenTableSet(TableSet::None);
    if (!Windows().hTabCntrl)
        return;
    ShowWindow(Windows().hTabCntrl, SW_HIDE);
    // The shown tables window is the host of the latest tab control.
    HWND shown = GetParent(Windows().hTabCntrl);
    if (shown && shown != window && IsWindowVisible(shown))
        HideDialog(shown);
}

void OpenSunTablesWindow(HWND window)
{
    OpenTables(window, MakeTablesHost(&ProgramWindows::hSunTab), OpenSunTables);
}

void OpenMoonTablesWindow(HWND window)
{
    OpenTables(window, MakeTablesHost(&ProgramWindows::hMoonTab), OpenMoonTables);
}

void OpenPlanetTablesWindow(HWND window)
{
    OpenTables(window, MakeTablesHost(&ProgramWindows::hPlanetTab), OpenPlanetTables);
}

void ShowSelectADate(HWND)
{
    SelectADate();
}

void ShowOrbitalSpeed(HWND window)
{
    OrbitalSpeed(window);
}

void ShowIncrementalMotion(HWND window)
{
    IncrementalMotion(window);
}

void ShowSelectPlanets(HWND)
{
    ShowDialog(&ProgramWindows::hSelectPlanetsView);
}

void ShowOrbitScale(HWND)
{
    HWND scale = ShowDialog(&ProgramWindows::hOrbitalScale);
    ResetDialog(scale);
    SetActiveWindow(scale);
}

void ShowOffset(HWND)
{
    HWND offset = ShowDialog(&ProgramWindows::hOffsetCenter);
    ResetDialog(offset);
    SetActiveWindow(offset);
    SetFocus(offset);
}

void ShowJulianDayConversion(HWND)
{
    const int times[3] = {IDC_JD_HOUR, IDC_JD_MINUTE, IDC_JD_SECOND};
    DateConversion(MakeDialog(&ProgramWindows::hConTransJDCalendar), IDC_JD_YEAR, IDC_JD_DAY, times, true);
}

void ShowSiderealConversion(HWND)
{
    const int times[3] = {IDC_SIDEREAL_HOUR, IDC_SIDEREAL_MINUTE, IDC_SIDEREAL_SECOND};
    DateConversion(MakeDialog(&ProgramWindows::hConTransSiderealDateTime), IDC_SIDEREAL_YEAR,
                   IDC_SIDEREAL_DAY, times, false);
}

void ShowDmsConversion(HWND)
{
    EmptiedConversion(MakeDialog(&ProgramWindows::hConTransDMSdegree),
                      {IDC_DMS_DEGREES, IDC_DMS_MINUTES, IDC_DMS_SECONDS, IDC_DMS_DECIMAL_DEGREES});
}

void ShowEquatorialEclipticConversion(HWND)
{
    EmptiedConversion(MakeDialog(&ProgramWindows::hConTransEquatEclip),
                      {IDC_EQ_RA_HOURS, IDC_EQ_RA_MINUTES, IDC_EQ_RA_SECONDS, IDC_EQ_DEC_DEGREES, IDC_EQ_DEC_MINUTES,
                       IDC_EQ_DEC_SECONDS, IDC_EQ_LONGITUDE, IDC_EQ_LATITUDE, IDC_EQ_LATITUDE_SIGN, IDC_EQ_DEC_SIGN});
}

void ShowAbout(HWND)
{
    SetActiveWindow(ShowDialog(&ProgramWindows::hAbout));
}

// Notes opens on the Universal Time note.
void ShowNotes(HWND)
{
    HWND notes = MakeDialog(&ProgramWindows::hNotes);
    SendDlgItemMessageW(notes, IDC_NOTES_UNIVERSAL_TIME, BM_SETCHECK, BST_CHECKED, 0);
    for (int id :
         {IDC_NOTES_ECLIPTIC, IDC_NOTES_RA_DEC, IDC_NOTES_ALT_AZ, IDC_NOTES_SIDEREAL_TIME, IDC_NOTES_HOUR_ANGLE})
        SendDlgItemMessageW(notes, id, BM_SETCHECK, BST_UNCHECKED, 0);
    ShowNoteTopic(IDC_NOTES_UNIVERSAL_TIME);
}

// One Illustrations window, kept hidden between openings: after its own close it opens as a new
// one (first topic, the place a new one takes, the focus on its first control); open, or hidden by
// anything else, it is shown as the user left it (OnMenuCommand brings it to the front). Showing
// the kept window is some 200 window messages fewer than making one.
void ShowIllustrations(HWND window)
{
    HWND dialog = MakeDialog(&ProgramWindows::hIllustrations);
    if (!dialog)
        return;
    const bool asNew = !IsWindowVisible(dialog) && IllustrationsOpenAsNew();
    if (asNew)
        ReadyIllustrationsAsNew(window, dialog);
    NoteIllustrationsOpened();
    ShowWindow(dialog, SW_SHOW);
    if (asNew) {
        SendMessageW(dialog, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetNextDlgTabItem(dialog, nullptr, FALSE)), TRUE);
    }
}
