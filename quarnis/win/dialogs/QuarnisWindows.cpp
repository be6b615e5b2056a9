// The record of Quarnis's main window and dialogs, the dialogs' creation and their one dialog
// procedure, which dispatches each command to the function that does its work.
#include "QuarnisWindows.h"
#include "EphemerisList.h"
#include "QuarnisCommands.h"
#include "QuarnisHost.h"
#include "TableCopyWin.h"
#include "resource.h"

#include <utility>
#include <vector>

namespace {

// The one copy of the state these dialogs share. It changes only through the functions below, and
// other code reads it by const reference.
QuarnisWindowState g_windows;

} // namespace

// The reference is to the live record, not a snapshot: one held across SetGetCommandMode or
// SetPickedRow shows the new values. A caller that wants to alter one flag copies the mode, edits
// the copy and passes it back, as ShowMinorPlanetSelection does.
const QuarnisWindowState& QuarnisWindows()
{
    return g_windows;
}

// Replaces the whole mode, so flags the caller leaves at 0 are cleared. The Search commands
// compare combinations of flags, and a leftover one could keep a query from starting.
void SetGetCommandMode(const GetCommandMode& mode)
{
    g_windows.mode = mode;
}

void SetPickedRow(const char* text)
{
    // lstrcpynA cuts the text to the buffer and always ends it with a null character. A null
    // pointer empties the row, and OnGetCommand then falls back to its default text.
    lstrcpynA(g_windows.ListItem, text ? text : "", sizeof g_windows.ListItem);
}

// Both handles are overwritten, so a caller filling one list passes the other's current handle
// along. This comes before FillCombo, which is given the stored handle.
void SetSelectionCombos(HWND asteroidCombo, HWND cometCombo)
{
    g_windows.hWndComboBox1 = asteroidCombo;
    g_windows.hWndComboBoxComet = cometCombo;
}

void CreateQuarnisDialogs(HWND window)
{
    // Set before the loop, because DlgProc can already receive messages while CreateDialogParamA
    // is running.
    g_windows.hMainWindow = window;
    using W = QuarnisWindowState;
    struct DialogEntry {
        int id;
        HWND W::*handle;
    };
    const DialogEntry dialogs[] = {
        {IDD_REQUIREMENTS, &W::hRequirements},       {IDD_RA_DEC, &W::hRADec},
        {IDD_ELEMENT_HELP, &W::hOrbEle},             {IDD_COMET_ELEMENTS, &W::hCometTextEditor},
        {IDD_EPHEMERIS, &W::hEphEditor},             {IDD_SELECT_COMET, &W::hSelectComet},
        {IDD_SEARCH_COMET, &W::hCometNameEditor},    {IDD_ELEMENTS, &W::hTextEditor},
        {IDD_OBSERVATIONS, &W::hObsEditor},          {IDD_SELECT_MINOR_PLANET, &W::hSelectAsteroid},
        {IDD_SEARCH_MINOR_PLANET, &W::hNameEditor},  {IDD_ABOUT, &W::hAbout},
    };
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const DialogEntry& entry : dialogs) {
        // A reference into the record, so the assignment below stores the handle in the field that
        // the table entry names.
        HWND& dialog = g_windows.*entry.handle;
        dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(entry.id), window, DlgProc, 0);
        // A dialog that fails leaves a null handle and the rest are still created. The edit loop
        // below therefore tests each handle.
        if (!dialog) {
            QuarnisMessageBox(window, "CreateDialog returned NULL", "Warning!", MB_ICONINFORMATION);
            continue;
        }
        if (entry.id == IDD_ELEMENT_HELP)
            InitElementHelp(dialog);
        ShowWindow(dialog, SW_HIDE);
    }
    // Result and script edits hold texts of any length (a long observation list included).
    const std::pair<HWND, int> edits[] = {
        {g_windows.hNameEditor, IDC_SCRIPT_EDIT},      {g_windows.hCometNameEditor, IDC_COMET_SCRIPT_EDIT},
        {g_windows.hTextEditor, IDC_ELEMENTS_EDIT},    {g_windows.hCometTextEditor, IDC_COMET_ELEMENTS_EDIT},
        {g_windows.hObsEditor, IDC_OBSERVATIONS_EDIT}, {g_windows.hEphEditor, IDC_EPHEMERIS_EDIT}};
    // An edit control takes a limit of 0 as its largest possible one, not as no text at all.
    for (const auto& edit : edits)
        if (edit.first)
            SendDlgItemMessageA(edit.first, edit.second, EM_SETLIMITTEXT, 0, 0);
    // The observation and ephemeris lists copy as tables (Ctrl+C, the context menu's "Copy"): the
    // observations' heading ends at their rule, the ephemeris's are its first lines.
    EnableTableCopy(GetDlgItem(g_windows.hObsEditor, IDC_OBSERVATIONS_EDIT), TableColumns::Aligned);
    EnableTableCopy(GetDlgItem(g_windows.hEphEditor, IDC_EPHEMERIS_EDIT), TableColumns::Aligned,
                    kEphemerisHeadingLines);
}

// Serves every dialog in the creation table and chooses by control id alone, so an id must mean
// the same command in whichever dialog sends it.
INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // FALSE leaves the message to the system's default dialog handling.
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(wParam);
    const int notification = HIWORD(wParam);
    switch (id) {
    case IDC_ASTEROID_COMBO:
    case IDC_COMET_COMBO:
        // Every notification of the list goes on, not just a new selection, since a change of
        // focus also resets the mode there. CB_SETCURSEL sends no CBN_SELCHANGE, which is why
        // FillCombo picks its first row itself.
        OnSelectionNotification(reinterpret_cast<HWND>(lParam), notification);
        break;
    case IDC_GET_ELEMENTS:
    case IDC_GET_OBSERVATIONS:
    case IDC_GET_EPHEMERIS:
    case IDC_GET_COMET_ELEMENTS:
    case IDC_GET_COMET_OBSERVATIONS:
    case IDC_GET_COMET_EPHEMERIS:
        OnGetCommand(id);
        break;
    case IDC_ASTEROID_HELP:
    case IDC_COMET_HELP:
        OnSelectionHelp(dialog, id);
        break;
    case IDC_ASTEROID_CLOSE:
        ShowWindow(g_windows.hSelectAsteroid, SW_HIDE);
        break;
    case IDC_COMET_CLOSE:
        ShowWindow(g_windows.hSelectComet, SW_HIDE);
        break;
    case IDC_SEARCH:
        // Which query runs depends on the mode last set. After a list notification has cleared it,
        // no branch matches and no query starts.
        OnMinorPlanetSearch();
        break;
    case IDC_COMET_SEARCH:
        OnCometSearch();
        break;
    case IDC_OPEN_ELEMENTS:
        OnOpenElements(ObjectKind::MinorPlanet);
        break;
    case IDC_OPEN_COMET_ELEMENTS:
        OnOpenElements(ObjectKind::Comet);
        break;
    case IDC_ELEMENTS_SAVE:
        OnSaveElements(ObjectKind::MinorPlanet);
        break;
    case IDC_COMET_ELEMENTS_SAVE:
        OnSaveElements(ObjectKind::Comet);
        break;
    case IDC_ELEMENTS_CLOSE:
        OnCloseElements(ObjectKind::MinorPlanet);
        break;
    case IDC_COMET_ELEMENTS_CLOSE:
        OnCloseElements(ObjectKind::Comet);
        break;
    case IDC_ELEMENTS_HELP:
        OnElementsHelp(dialog, ObjectKind::MinorPlanet);
        break;
    case IDC_COMET_ELEMENTS_HELP:
        OnElementsHelp(dialog, ObjectKind::Comet);
        break;
    case IDC_OPEN_OBSERVATIONS:
        OnOpenObservations();
        break;
    case IDC_OBSERVATIONS_SAVE:
        OnSaveObservations();
        break;
    case IDC_OBSERVATIONS_CLOSE:
        ShowWindow(g_windows.hObsEditor, SW_HIDE);
        ShowWindow(g_windows.hNameEditor, SW_HIDE);
        break;
    case IDC_OBSERVATIONS_HELP:
        OnObservationsHelp(dialog);
        break;
    case IDC_OPEN_EPHEMERIS:
        OnOpenEphemeris();
        break;
    case IDC_EPHEMERIS_SAVE:
        OnSaveEphemeris();
        break;
    case IDC_EPHEMERIS_CLOSE:
        ShowWindow(g_windows.hEphEditor, SW_HIDE);
        break;
    case IDC_EPHEMERIS_HELP:
        OnEphemerisHelp(dialog);
        break;
    case IDC_ELEMENT_HELP_OK:
        ShowWindow(g_windows.hOrbEle, SW_HIDE);
        break;
    case IDC_RA_DEC_OK:
        ShowWindow(g_windows.hRADec, SW_HIDE);
        break;
    case IDC_ABOUT_OK:
        ShowWindow(g_windows.hAbout, SW_HIDE);
        break;
    case IDC_REQUIREMENTS_OK:
        ShowWindow(g_windows.hRequirements, SW_HIDE);
        break;
    default:
        // The element buttons share one inclusive id range, so they need no cases of their own.
        // Any other id is ignored.
        if (id >= IDC_ELEMENT_FIRST && id <= IDC_ELEMENT_LAST)
            OnElementButton(id, notification);
        break;
    }
    return TRUE;
}

std::string DialogItemText(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return std::string();
    const int length = GetWindowTextLengthA(control);
    // One more byte than the length, for the terminator: "1 Ceres" has 7 characters and needs 8.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int read = GetWindowTextA(control, buffer.data(), length + 1);
    // Sized by what was actually read, as the reported length may be larger than the text. A
    // missing control and an empty one both give an empty string.
    return std::string(buffer.data(), static_cast<std::size_t>(read > 0 ? read : 0));
}

void DrawFailureText(const std::string& text)
{
    if (!QuarnisWindows().hMainWindow)
        return;
    HDC context = GetDC(QuarnisWindows().hMainWindow);
    if (!context)
        return;
    // Painted straight onto the window and not stored, so the next repaint of that area wipes it.
    TextOutA(context, 10, 15, text.c_str(), static_cast<int>(text.size()));
    ReleaseDC(QuarnisWindows().hMainWindow, context);
}

HFONT ResultFont()
{
    // Created on the first call and shared by all later ones, so a caller must not delete it.
    static HFONT font = CreateFontA(16, 8, 0, 0, 300, FALSE, FALSE, FALSE, 0, 0, 0, 0, 32, "Arial");
    return font;
}
