// Commands of the main menu: view modes, drawing options and the orbits' help; the items of the
// dialogs' rows (DialogTable.h) run their show commands (ShowDialogCommands.h) or open their views
// on the simulated date.
#include "DateTools.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "MenuCommands.h"

#include <string>

#include "Scene.h"
#include "DialogTable.h"
#include "FormatNumber.h"
#include "HelpDialogsTexts.h"
#include "MainWindowMeasure.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "PlanetMeanElements.h"
#include "MinorPlanetFileMenu.h"
#include "MoonTableCommands.h"
#include "OrreryControlsCommands.h"
#include "PlanetTableCommands.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "SkyViewChart.h"
#include "SkyViewCommands.h"
#include "ShowDialogCommands.h"
#include "SkyViewState.h"
#include "UtcClock.h"
#include "ViewPainters.h"
#include "WindowsText.h"

namespace {

// ---- small helpers ---------------------------------------------------------------------------
void SetItemCheck(HWND window, UINT item, bool on)
{
    CheckMenuItem(GetMenu(window), item, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

// A toggle: 1 becomes 0, anything else 1; the item's check mark follows.
void Toggle(HWND window, int OrreryView::*option, UINT item)
{
    SetViewOption(option, Orrery().*option == 1 ? 0 : 1);
    SetItemCheck(window, item, Orrery().*option == 1);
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
        SetMenuItemEnabled(window, item, true);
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
    SetMenuItemEnabled(window, IDM_TOOLS_ORBIT_SCALE, true);
    SetMenuItemEnabled(window, IDM_TOOLS_OFFSET, true);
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
    SetMenuItemEnabled(window, IDM_VIEW_STATUS_LINE, true);
    SetMenuItemEnabled(window, IDM_VIEW_PERIHELION, true);
    SetMenuItemEnabled(window, IDM_VIEW_SELECT_PLANETS, false);
    SetMenuItemEnabled(window, IDM_VIEW_PLANET_NAMES, false);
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
    SetMenuItemEnabled(window, IDM_TOOLS_ORBIT_SCALE, false);
    SetMenuItemEnabled(window, IDM_TOOLS_OFFSET, false);
}

void ApparentSunView(HWND window)
{
    SetMenuItemEnabled(window, IDM_VIEW_STATUS_LINE, true);
    SetMenuItemEnabled(window, IDM_VIEW_PERIHELION, true);
    SetMenuItemEnabled(window, IDM_VIEW_SELECT_PLANETS, false);
    SetMenuItemEnabled(window, IDM_VIEW_PLANET_NAMES, false);
    SetViewMode(window, OrreryMode::ApparentSun);
    ShowWindow(Windows().hOrbitalScale, SW_HIDE);
    CloseTablesWindows(window, true);
    ResetOffsets();
    SetOrbitScale(310.0);
    SetScaleBarPosition(310.0);
    SetBars(window, 0);
    SetMenuItemEnabled(window, IDM_TOOLS_ORBIT_SCALE, false);
    SetMenuItemEnabled(window, IDM_TOOLS_OFFSET, false);
}

void SkyView(HWND window)
{
    for (UINT item : {IDM_VIEW_STATUS_LINE, IDM_VIEW_SELECT_PLANETS, IDM_VIEW_PLANET_NAMES, IDM_VIEW_PERIHELION,
                      IDM_TOOLS_ORBIT_SCALE, IDM_TOOLS_OFFSET})
        SetMenuItemEnabled(window, item, false);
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

namespace {

// Written only where the field shows another number (SetField): a view opened again shows the same
// date, and under Wine each write is a round of messages and calls to the server.
void SetNumberField(HWND dialog, int id, int value)
{
    if (id)
        SetField(dialog, id, FormatNumber(value, KeepNotation, 0));
}

// A view fills its date fields from the simulated date as it opens on it: the month chosen (and
// kept by its record), the year, day and hour.
void FillViewDateFields(HWND dialog, const ViewDateFields& fields)
{
    const Instant now = SimulatedDateNow();
    fields.keepMonth(now.date().month - 1);
    if (SendDlgItemMessageW(dialog, fields.monthList, CB_GETCURSEL, 0, 0) != now.date().month - 1)
        SendDlgItemMessageW(dialog, fields.monthList, CB_SETCURSEL, now.date().month - 1, 0);
    SetNumberField(dialog, fields.yearEdit, now.date().year);
    SetNumberField(dialog, fields.dayEdit, now.date().day);
    SetNumberField(dialog, fields.hourEdit, now.time().hour);
}

// Each view opens shown once and drawn once: under Wine every show of a hidden top-level window
// waits for the X server and the window manager. The view opened has the focus on its "Go"; its
// later redraws leave the focus where the user has it.
void OpenViewOnSimulatedDate(const DialogRow& row)
{
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& other = DialogRows()[k];
        if (other.view.isView && &other != &row)
            ShowWindow(Windows().*other.window, SW_HIDE); // one view at a time
    }
    HWND dialog = MakeDialog(row.window);
    const ViewDateFields& fields = row.view.date;
    FillViewDateFields(dialog, fields);
    ShowWindow(dialog, SW_SHOW);
    if (fields.goButton)
        FocusAsAClickDoes(dialog, fields.goButton);
    if (fields.focusDialog)
        SetFocus(dialog);
    MarkViewChanged(row.view.view); // drawn once the command is done
}

} // namespace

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
