// DlgProc: the frame around every message of every dialog, the shared "OK" and "Cancel", the
// combo boxes that only remember their selection, and the idioms the commands use; and what each
// dialog made shows as its row says (the shared settings, its fill from the scene).
#include "DateTools.h"
#include "DialogProcedure.h"
#include "DialogReset.h"
#include "DialogTable.h"

#include <commctrl.h>

#include <string>


#include "DateRules.h"
#include "DialogFields.h"
#include "FittedDialogs.h"
#include "FormatNumber.h"
#include "HelpDialogsCommands.h"
#include "LocationConversionCommands.h"
#include "LocationPages.h"
#include "MinorPages.h"
#include "MoonPages.h"
#include "PlanetPages.h"
#include "Scene.h"
#include "SkyPages.h"
#include "TablePages.h"
#include "TablesWindowState.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "MinorPlanetCommands.h"
#include "MoonTableCommands.h"
#include "OrreryControlsCommands.h"
#include "PlanetTableCommands.h"
#include "ResourceIds.h"
#include "OrreryControls.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "SkyViewCommands.h"
#include "SkyViewDialogs.h"
#include "SunTableCommands.h"
#include "TabWindows.h"
#include "ModalToProgram.h"
#include "UtcClock.h"
#include "ViewPainters.h"
#include "ViewPictures.h"
#include "WaitCursor.h"
#include "WindowPlacement.h"
#include "WindowsText.h"

namespace {

// A page's count field from its domain's record; left alone when it already shows it.
void WriteCountField(HWND dialog, const CountField& field)
{
    const std::string text = FormatNumber(field.count(), KeepNotation, 0);
    if (FieldText(dialog, field.editId) != text)
        SetDialogItemTextUtf8(dialog, field.editId, text);
}

// "Cancel", Escape and the close box: the dialog closes and nothing it shows is applied. A date
// typed into "Position Planets at a Date" and not applied is put back to the simulated date, and
// the pending date is dropped; closing a motion dialog stops the motion it started at the default
// speed.
INT_PTR SharedCancel(HWND dialog)
{
    if (IsIllustrationsDialog(dialog)) {
        CloseIllustrations(dialog);
        return TRUE;
    }
    HideDialogGivingKeysBack(dialog);
    DropPendingDate();
    if (dialog == Windows().hSelectDate)
        ShowSimulatedDateInSelectDate(dialog);
    if (dialog == Windows().hOrbitalMotion || dialog == Windows().hOrbitalIncrementalMotion)
        SelectDefaultSpeed();
    return TRUE;
}

// The orbit-scale bar of "Orbit Scale": the arrows and the page areas step the scale, dragging
// the thumb sets it; it never leaves its range (a scale of 0 would draw the orrery as a dot).
INT_PTR OnOrbitScaleScroll(HWND dialog, WPARAM wParam)
{
    HWND bar = GetDlgItem(dialog, IDC_SCALE_ZOOM);
    if (!bar)
        return FALSE;
    SetScaleBarPosition(NextOrbitScale(GetScrollPos(bar, SB_CTL), LOWORD(wParam), HIWORD(wParam)));
    ShowOrbitScaleIn(dialog);
    return FALSE;
}

// Combo boxes whose command only keeps the selection (the commands that add steps to the store
// extend it in their own dialogs' code): the function of the selection's owner that keeps it.
ComboSelectionKeeper ComboSelectionOwner(int controlId)
{
    switch (controlId) {
    case IDC_PLANET_LIST: return SetPlanetChoice;
    case IDC_MONTH_LIST: return SetTableMonthIndex;
    case IDC_LOCATION_CITY_LIST: return SetCityChoice;
    case IDC_CONVERSION_MONTH_LIST: return SetConversionMonthIndex;
    case IDC_SELECT_DATE_MONTH_LIST: return SetSelectDateMonthChoice;
    case IDC_STEP_LIST: return SetDateStepIndex;
    case IDC_PHENOMENA_PLANET: return SetPhenomenaPlanet;
    case IDC_MINOR_EPHEM_MONTH_LIST: return SetMinorEphemerisMonthIndex;
    case IDC_ECLIPTIC_MONTH_LIST: return SetEclipticViewMonthIndex;
    case IDC_CALENDAR_MONTH_LIST: return SetLunarCalendarMonthIndex;
    case IDC_GIANT_MONTH_LIST: return SetGiantViewsMonthIndex;
    case IDC_EQ_VIEW_MONTH_LIST: return SetSkyViewMonthChoice;
    case IDC_EQ_VIEW_STAR_LIST: return SetSkyViewStarIndex;
    default: return nullptr;
    }
}

// Commands whose handler is known by the control: the tables windows' "OK" buttons, and the
// Illustrations dialogs', which are made anew at each opening.
struct ControlCommand {
    int controlId;
    DialogCommandHandler handler;
};
const ControlCommand kControlCommands[] = {
    {IDC_SUN_TABS_OK, TablesWindowCommands},
    {IDC_MOON_TABS_OK, TablesWindowCommands},
    {IDC_PLANET_TABS_OK, TablesWindowCommands},
    {IDC_ILLUSTRATIONS_EQUATORIAL_VIEW, OpenEquatorialViewCommand},
};

DialogCommandHandler HandlerOfControl(int controlId)
{
    for (const ControlCommand& entry : kControlCommands)
        if (entry.controlId == controlId)
            return entry.handler;
    return nullptr;
}

// The dialogs of record are looked up first: telling an Illustrations dialog by its controls
// takes a walk over the dialog's children, a call to the Wine server at every command, and every
// field a command fills sends its dialog two commands (EN_UPDATE, EN_CHANGE).
DialogCommandHandler HandlerOfDialog(HWND dialog)
{
    if (const DialogRow* row = RowOfWindow(dialog))
        if (row->handler)
            return row->handler;
    if (IsIllustrationsDialog(dialog))
        return IllustrationsCommands;
    return nullptr;
}

// The push button drawn as the dialog's default (the one Enter presses), or none.
HWND DefaultButtonOf(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = L"";
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && (style & WS_VISIBLE) && !(style & WS_DISABLED) &&
            GetClassNameW(child, name, 16) > 0 && lstrcmpiW(name, L"Button") == 0)
            return child;
    }
    return nullptr;
}

// Enter in a dialog that has no "OK" of id IDOK: once a dialog has been closed and shown again, the
// dialog manager reports Enter as IDOK instead of its default button's command, so the command of
// the button drawn as the default is given here, as a click on it would give it.
bool PressDefaultButtonForEnter(HWND dialog, LPARAM lParam)
{
    if (lParam || GetDlgItem(dialog, IDOK))
        return false;
    HWND button = DefaultButtonOf(dialog);
    if (!button)
        return false;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return true;
}

// The frame's own commands: "OK" and "Cancel" of every dialog, and the combo boxes that only
// keep their selection.
INT_PTR FrameCommand(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDOK:
        if (PressDefaultButtonForEnter(dialog, lParam))
            return TRUE;
        return SharedOkCommand(dialog);
    case IDCANCEL:
        if (CloseTablesWindowOfPage(dialog) || CloseShownTablesWindow(dialog))
            return TRUE;
        return SharedCancel(dialog);
    default:
        break;
    }
    if (ComboSelectionKeeper keep = ComboSelectionOwner(id)) {
        RememberComboSelection(keep, wParam, lParam);
        if (id == IDC_SELECT_DATE_MONTH_LIST && HIWORD(wParam) == CBN_SELCHANGE)
            SetSelectDateMonthIndex(DateTools().selectDateMonthChoice);
        return FALSE;
    }
    return FALSE;
}

INT_PTR OnCommand(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    for (DialogCommandHandler handler : {HandlerOfControl(LOWORD(wParam)), HandlerOfDialog(dialog)}) {
        if (!handler)
            continue;
        const INT_PTR handled = handler(dialog, wParam, lParam);
        if (handled != kCommandNotHandled)
            return handled;
    }
    return FrameCommand(dialog, wParam, lParam);
}

} // namespace

namespace {

ScreenBox BoxOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// A top-level dialog about to be shown is put where the whole of it is on the screen and off the
// main window's menu bar (its owner's), wherever its template or an earlier opening left it.
void PlaceShownDialog(HWND dialog, WINDOWPOS* pos)
{
    if (!(pos->flags & SWP_SHOWWINDOW) || GetAncestor(dialog, GA_PARENT) != GetDesktopWindow())
        return;
    RECT frame;
    GetWindowRect(dialog, &frame);
    if (!(pos->flags & SWP_NOMOVE))
        OffsetRect(&frame, pos->x - frame.left, pos->y - frame.top);
    if (!(pos->flags & SWP_NOSIZE)) {
        frame.right = frame.left + pos->cx;
        frame.bottom = frame.top + pos->cy;
    }
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    ScreenBox menuBar = {0, 0, 0, 0};
    HWND main = GetAncestor(dialog, GA_ROOTOWNER);
    MENUBARINFO bar = {};
    bar.cbSize = sizeof bar;
    if (main && main != dialog && IsWindowVisible(main) && !IsIconic(main) &&
        GetMenuBarInfo(main, OBJID_MENU, 0, &bar))
        menuBar = BoxOf(bar.rcBar);
    const ScreenBox placed = PlaceOnScreen(BoxOf(frame), BoxOf(monitor.rcWork), menuBar);
    if (placed.left == frame.left && placed.top == frame.top)
        return;
    pos->x = placed.left;
    pos->y = placed.top;
    pos->flags &= ~SWP_NOMOVE;
    if (pos->flags & SWP_NOSIZE) {
        pos->cx = frame.right - frame.left;
        pos->cy = frame.bottom - frame.top;
    }
}

// The one close path of the view dialogs: a view is open exactly while its window is shown, so
// whatever hides or destroys the window (its OK, Cancel, Escape, the close box, another command)
// closes the view, and no later redraw of the open views brings it back. As it closes a view frees
// what its row says it made for its window (painted again at its next opening).
void FollowViewWindow(HWND dialog, UINT flags)
{
    const DialogRow* row = RowOfWindow(dialog);
    if (!row || !row->view.isView)
        return;
    if (flags & SWP_HIDEWINDOW) {
        CloseView(row->view.view);
        if (row->view.release)
            row->view.release();
    } else if (flags & SWP_SHOWWINDOW) {
        OpenView(row->view.view);
    }
}

// A dialog whose fields show part of the scene fills itself from it as it is shown (a "Cancel"
// or typing not applied is gone when it is shown again).
void FillShownDialog(HWND dialog, UINT flags)
{
    const DialogRow* row = RowOfWindow(dialog);
    if (row && row->fillShows && (flags & SWP_SHOWWINDOW))
        row->fillWhenMade(dialog);
}

// Shown on a screen of another scale: the dialog laid out at it, and the pictures it keeps made
// again at its new picture scale (the others are drawn at it when next painted). A view, whichever
// its row says it is, is drawn again by its row's redraw once the message is done (when open).
void FollowDpiChangeOfDialog(HWND dialog, WPARAM newDpi, LPARAM suggested)
{
    FollowDialogDpiChange(dialog, newDpi, suggested);
    LayOutTablesWindow(dialog);
    ShowChosenIllustrationAgain(dialog);
    const DialogRow* row = RowOfWindow(dialog);
    if (row && row->view.isView)
        MarkViewChanged(row->view.view);
}

// A view whose row keeps its picture off-screen paints it again (once it has one); any other
// dialog is painted by the dialog manager.
INT_PTR PaintKeptViewPicture(HWND dialog)
{
    const DialogRow* row = RowOfWindow(dialog);
    if (!row || !row->view.isView || row->view.picture != ViewPicture::Kept || !HasViewPicture(row->view.view))
        return FALSE;
    PaintViewPicture(row->view.view, dialog);
    return TRUE;
}

INT_PTR HandleDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    NoteSenderCheckState(message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        if (lParam == kStartupDialogParam)
            ResetOwnDialogControls(dialog);
        else
            ResetDialogControls(dialog);
        return FALSE;
    case WM_NOTIFY:
        PageToSelectedTab(reinterpret_cast<const NMHDR*>(lParam));
        return FALSE;
    case WM_PAINT:
        return PaintKeptViewPicture(dialog);
    case WM_COMMAND:
        return OnCommand(dialog, wParam, lParam);
    case WM_VSCROLL:
        return OnOrbitScaleScroll(dialog, wParam);
    case WM_WINDOWPOSCHANGING:
        PlaceShownDialog(dialog, reinterpret_cast<WINDOWPOS*>(lParam));
        return FALSE;
    case WM_WINDOWPOSCHANGED:
        FollowViewWindow(dialog, reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        FillShownDialog(dialog, reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        return FALSE;
    case WM_DPICHANGED:
        FollowDpiChangeOfDialog(dialog, wParam, lParam);
        return TRUE;
    case WM_DESTROY:
        FollowViewWindow(dialog, SWP_HIDEWINDOW);
        ForgetIllustrations(dialog);
        ForgetDialogFit(dialog);
        return FALSE;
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

INT_PTR SharedOkCommand(HWND dialog)
{
    if (CloseTablesWindowOfPage(dialog) || CloseShownTablesWindow(dialog))
        return TRUE;
    return HideDialogGivingKeysBack(dialog);
}

// Each message is one command of the scene: what it changed is redrawn once it is done.
INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CommandRefusedWhileModalUp(message, wParam)) // a file dialog or box is modal to the program
        return TRUE;
    BeginSceneCommand();
    if (!MayTakeLong(message, wParam, lParam)) {
        const INT_PTR result = HandleDialogMessage(dialog, message, wParam, lParam);
        EndSceneCommand();
        return result;
    }
    BeginWaitCursor();
    const INT_PTR result = HandleDialogMessage(dialog, message, wParam, lParam);
    EndSceneCommand(); // under the wait cursor, as the command's own drawing
    EndWaitCursor();
    return result;
}

void ShowSharedSettingsIn(HWND dialog)
{
    const DialogRow* row = dialog ? RowOfWindow(dialog) : nullptr;
    if (!row)
        return;
    if (row->count.count)
        WriteCountField(dialog, row->count);
    if (row->showSettings)
        row->showSettings(dialog);
}

void FillMadeDialog(HWND dialog)
{
    ShowSharedSettingsIn(dialog);
    const DialogRow* row = dialog ? RowOfWindow(dialog) : nullptr;
    if (row && row->fillWhenMade)
        row->fillWhenMade(dialog);
}

void FillMadeDialogsShowing(unsigned changes)
{
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if ((row.fillShows & changes) != 0 && row.window && Windows().*row.window)
            row.fillWhenMade(Windows().*row.window);
    }
}

void ShowSharedSettingsInMadeDialogs()
{
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (row.window && Windows().*row.window)
            ShowSharedSettingsIn(Windows().*row.window);
    }
}
