// Commands of the main menu: view modes, drawing options, the tables windows, the view dialogs,
// the date and motion tools, the conversions and help.
#include "DateTools.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "LocationPages.h"
#include "MenuCommands.h"

#include <string>

#include "Scene.h"
#include "DialogProcedure.h"
#include "DialogTable.h"
#include "FittedDialogs.h"
#include "FormatNumber.h"
#include "HelpDialogsCommands.h"
#include "HelpDialogsTexts.h"
#include "MainWindowMeasure.h"
#include "TablesWindowState.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "PlanetMeanElements.h"
#include "MinorPlanetFileMenu.h"
#include "MoonTableCommands.h"
#include "OrreryControlsCommands.h"
#include "PlanetTableCommands.h"
#include "ResourceIds.h"
#include "ScreenScale.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "SkyViewChart.h"
#include "SkyViewCommands.h"
#include "SkyViewState.h"
#include "TabWindows.h"
#include "UtcClock.h"
#include "ViewPainters.h"
#include "WindowsText.h"

namespace {

// ---- small helpers ---------------------------------------------------------------------------
void SetItemCheck(HWND window, UINT item, bool on)
{
    CheckMenuItem(GetMenu(window), item, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void SetItemEnabled(HWND window, UINT item, bool on)
{
    EnableMenuItem(GetMenu(window), item, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

// A toggle: 1 becomes 0, anything else 1; the item's check mark follows.
void Toggle(HWND window, int OrreryView::*option, UINT item)
{
    SetViewOption(option, Orrery().*option == 1 ? 0 : 1);
    SetItemCheck(window, item, Orrery().*option == 1);
}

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

void ScrollBarSetting(SCROLLINFO* si, int minimum, int maximum, int position)
{
    *si = {};
    si->cbSize = sizeof *si;
    si->fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si->nMin = minimum;
    si->nMax = maximum;
    si->nPage = 10;
    si->nPos = position;
}

// A scroll bar set to the setting, and so redrawn, only when it shows another: under Wine each
// redraw of a bar took 16-50 ms at 192 DPI.
void SetBarWhenChanged(HWND window, int bar, const SCROLLINFO& setting)
{
    SCROLLINFO shown = {};
    shown.cbSize = sizeof shown;
    shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (GetScrollInfo(window, bar, &shown) && shown.nMin == setting.nMin && shown.nMax == setting.nMax &&
        shown.nPage == setting.nPage && shown.nPos == setting.nPos)
        return;
    SetScrollInfo(window, bar, &setting, TRUE);
}

void SetBars(HWND window, int verticalMinimum)
{
    SetTiltPosition(120);
    SCROLLINFO bar;
    ScrollBarSetting(&bar, verticalMinimum, 189, 120);
    SetBarWhenChanged(window, SB_VERT, bar);
    SetRotationPosition(180);
    ScrollBarSetting(&bar, 0, 369, 180);
    SetBarWhenChanged(window, SB_HORZ, bar);
    ShowScrollBar(window, SB_BOTH, TRUE);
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

void ResetOffsets()
{
    HWND offset = MakeDialog(&ProgramWindows::hOffsetCenter);
    SetViewOffsets(0, 0, "0", "0");
    SetDialogItemTextUtf8(offset, IDC_OFFSET_VERTICAL, "0");
    SetDialogItemTextUtf8(offset, IDC_OFFSET_HORIZONTAL, "0");
    ShowWindow(offset, SW_HIDE);
}

// ---- view modes --------------------------------------------------------------------------------
void SetViewMode(HWND window, OrreryMode mode)
{
    SetOrreryViewMode(mode);
    for (const OrbitsMenuItem& item : kOrbitsMenuItems)
        SetItemCheck(window, item.id, item.mode == mode);
}

// The Orbiting Planets view. Chosen while it is shown, it keeps its Orbit Scale; coming from
// another view (whose scale is its own, or none), it takes 100 %, or with a minor planet loaded
// the scale that File > Open sets to show it beside its element list.
void OrbitingPlanetsView(HWND window)
{
    const bool alreadyShown = Orrery().mode == OrreryMode::OrbitingPlanets;
    for (UINT item : {IDM_VIEW_STATUS_LINE, IDM_VIEW_SELECT_PLANETS, IDM_VIEW_PLANET_NAMES, IDM_VIEW_PERIHELION})
        SetItemEnabled(window, item, true);
    SetViewMode(window, OrreryMode::OrbitingPlanets);
    CloseTablesWindows(window, false);
    if (!alreadyShown) {
        SetOrbitScale(100.0);
        SetScaleBarPosition(100.0);
    }
    SetBars(window, 0);
    // After the bars: the area beside the list and the framing the object is fitted to are the view's.
    if (!alreadyShown)
        ShowLoadedObjectInOrrery(window);
    SetItemEnabled(window, IDM_TOOLS_ORBIT_SCALE, true);
    SetItemEnabled(window, IDM_TOOLS_OFFSET, true);
}

// Elements of the Moon's orbit for the Earth Moon Sun view, at 2000 January 1.5.
double ReduceTo360(double angle)
{
    while (angle >= 360.0)
        angle -= 360.0;
    while (angle < 0.0)
        angle += 360.0;
    return angle;
}

void EarthMoonSunView(HWND window)
{
    SetItemEnabled(window, IDM_VIEW_STATUS_LINE, true);
    SetItemEnabled(window, IDM_VIEW_PERIHELION, true);
    SetItemEnabled(window, IDM_VIEW_SELECT_PLANETS, false);
    SetItemEnabled(window, IDM_VIEW_PLANET_NAMES, false);
    SetViewMode(window, OrreryMode::EarthMoonSun);
    ShowWindow(Windows().hOrbitalScale, SW_HIDE);
    CloseTablesWindows(window, true);
    ResetOffsets();
    SetScaleBarPosition(100);
    ReturnClockToSimulationDate();

    const double w = ReduceTo360(318.0634);
    const double M = ReduceTo360(115.3654);
    const double N = ReduceTo360(125.1228);
    const double L = ReduceTo360(w + M + N);
    const double p = ReduceTo360(N + w);
    SetMoonOrbit({0.15, 0.0549, 5.1454, N, p, L, w, M}, 2000.0, 1.0, 1.5);

    SetOrbitScale(Orrery().scaleBarPosition);
    SetScaleBarPosition(static_cast<int>(Orrery().scaleBarPosition));
    SetBars(window, 25);
    SetItemCheck(window, IDM_ORBITS_EARTH_MOON_SUN, true);
    SetItemEnabled(window, IDM_TOOLS_ORBIT_SCALE, false);
    SetItemEnabled(window, IDM_TOOLS_OFFSET, false);
}

void ApparentSunView(HWND window)
{
    SetItemEnabled(window, IDM_VIEW_STATUS_LINE, true);
    SetItemEnabled(window, IDM_VIEW_PERIHELION, true);
    SetItemEnabled(window, IDM_VIEW_SELECT_PLANETS, false);
    SetItemEnabled(window, IDM_VIEW_PLANET_NAMES, false);
    SetViewMode(window, OrreryMode::ApparentSun);
    ShowWindow(Windows().hOrbitalScale, SW_HIDE);
    CloseTablesWindows(window, true);
    ResetOffsets();
    SetOrbitScale(310.0);
    SetScaleBarPosition(310.0);
    SetBars(window, 0);
    SetItemEnabled(window, IDM_TOOLS_ORBIT_SCALE, false);
    SetItemEnabled(window, IDM_TOOLS_OFFSET, false);
}

void SkyView(HWND window)
{
    for (UINT item : {IDM_VIEW_STATUS_LINE, IDM_VIEW_SELECT_PLANETS, IDM_VIEW_PLANET_NAMES, IDM_VIEW_PERIHELION,
                      IDM_TOOLS_ORBIT_SCALE, IDM_TOOLS_OFFSET})
        SetItemEnabled(window, item, false);
    // The vertical bar, when shown, is hidden as the view mode is applied to the window (its next
    // message), and that redraws the window's frame with the horizontal bar: set now, the bar is
    // drawn then only (each drawing took 6-19 ms under Wine at 192 DPI).
    const bool frameRedrawnAnyway = (GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL) != 0;
    SetViewMode(window, OrreryMode::Sky);
    SCROLLINFO bar;
    ScrollBarSetting(&bar, 0, 1509, 0);
    SetScrollInfo(window, SB_HORZ, &bar, frameRedrawnAnyway ? FALSE : TRUE);
    // The bar's steps start from its position 0 (0 h), not from the orrery's rotation.
    SetRotationPosition(0);
    TakeSkyViewTimeFromBar(window);
    MeasureMainWindow(window);
}

// ---- tables windows ------------------------------------------------------------------------------
void OpenTables(HWND window, HWND host, void (*build)(HWND host))
{
    ShowWindow(Windows().hYourLatLong, SW_HIDE);
    ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
    ShowWindow(Windows().hSelectDate, SW_HIDE);
    for (UINT item : {IDM_TABLES_SUN, IDM_TABLES_MOON, IDM_TABLES_PLANET})
        SetItemEnabled(window, item, false);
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

void HelpTheOrbits(HWND window)
{
    CaelvexMessageBox(window,
                      "The bright part of the orbital path as shown on the view screen indicates where the orbit "
                      "is above the ecliptic plane. The darker part of the orbital path indicates where the orbit "
                      "is below the ecliptic plane.\n\nThe red line points to the Vernal Equinox, also called the "
                      "First Point of Aries. This is the point at which the Sun crosses the celestial equator as it "
                      "moves from south to north along the ecliptic.",
                      "The Orbits", MB_OK);
    SetFocus(window);
}

} // namespace

void SelectOrbitingPlanetsView(HWND window)
{
    OrbitingPlanetsView(window);
}

void TakeSkyViewTimeFromBar(HWND window)
{
    int hour = 0, minute = 0;
    SkyViewHourFromScroll(GetScrollPos(window, SB_HORZ), &hour, &minute);
    SetSkyViewTime(hour, minute);
}

// ---- the commands that show a dialog (the rows of DialogTable.h name them) -----------------------------------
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

void ShowDialogOfRow(HWND window, const DialogRow& row)
{
    if (row.showCommand)
        row.showCommand(window);
    else if (row.view.isView)
        OpenViewOnSimulatedDate(row);
}

namespace {

// The window a menu item shows: chosen again while that window is open, it comes to the front.
HWND WindowOfMenuItem(WPARAM item)
{
    const DialogRow* row = RowOfMenuItem(static_cast<UINT>(item));
    return row ? Windows().*row->window : nullptr;
}

void RunMenuCommand(HWND window, WPARAM wParam)
{
    if (const DialogRow* row = RowOfMenuItem(static_cast<UINT>(wParam))) {
        ShowDialogOfRow(window, *row);
        return;
    }
    switch (wParam) {
    case IDM_FILE_CLEAR_ALL:
        ClearAllMinorPlanet(window);
        break;
    case IDM_FILE_EXIT:
        DestroyWindow(window);
        break;
    case IDM_VIEW_STATUS_LINE:
        Toggle(window, &OrreryView::statusLineShown, IDM_VIEW_STATUS_LINE);
        break;
    case IDM_VIEW_SHOW_DATE:
        Toggle(window, &OrreryView::dateShown, IDM_VIEW_SHOW_DATE);
        break;
    case IDM_VIEW_SHOW_TIPS:
        Toggle(window, &OrreryView::tipsShown, IDM_VIEW_SHOW_TIPS);
        break;
    case IDM_VIEW_PLANET_NAMES:
        Toggle(window, &OrreryView::planetNamesOption, IDM_VIEW_PLANET_NAMES);
        SetViewOption(&OrreryView::planetNamesDrawn, Orrery().planetNamesOption);
        break;
    case IDM_VIEW_PERIHELION:
        Toggle(window, &OrreryView::perihelionTextsOption, IDM_VIEW_PERIHELION);
        SetViewOption(&OrreryView::perihelionTextsDrawn, Orrery().perihelionTextsOption);
        break;
    case IDM_VIEW_MINOR_PLANET:
        SetMinorPlanetShown(Orrery().ShowAstOrbit == 1 ? 0 : 1);
        SetItemCheck(window, IDM_VIEW_MINOR_PLANET, Orrery().ShowAstOrbit == 1);
        break;
    case IDM_ORBITS_PLANETS:
        OrbitingPlanetsView(window);
        break;
    case IDM_ORBITS_EARTH_MOON_SUN:
        EarthMoonSunView(window);
        break;
    case IDM_ORBITS_APPARENT_SUN:
        ApparentSunView(window);
        break;
    case IDM_ORBITS_SKY_VIEW:
        SkyView(window);
        break;
    case IDM_HELP_THE_ORBITS:
        HelpTheOrbits(window);
        break;
    default:
        break;
    }
}

} // namespace

void OnMenuCommand(HWND window, WPARAM wParam)
{
    RunMenuCommand(window, wParam);
    HWND shown = WindowOfMenuItem(wParam);
    // Brought forward even when the command has just shown and activated it: under Wine the window
    // manager may hand the activation back to the window that was in front (seen under load with
    // another dialog of the program in front), and the second raise settles it.
    if (shown && IsWindowVisible(shown))
        ShowInFront(shown);
}
