// The dialogs' creation with the main window.
#include "DialogFit.h"
#include "DialogFrame.h"
#include "DialogTexts.h"
#include "EphemerisList.h"
#include "HelpCommands.h"
#include "QuarnisWindows.h"
#include "ScreenScale.h"
#include "Surroundings.h"
#include "TableCopyWin.h"
#include "resource.h"

#include <utility>
#include <vector>

void CreateQuarnisDialogs(HWND window)
{
    QuarnisWindowState made;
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
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The class of the lists' edits, which their templates name.
    if (!RegisterListEditClass())
        QuarnisMessageBox(window, "The class of the lists' edits could not be registered", "Warning!", MB_ICONINFORMATION);
    for (const DialogEntry& entry : dialogs) {
        HWND& dialog = made.*entry.handle;
        // At its own font where the whole of it fits the work area of the main window's screen, else
        // at the largest smaller one that does (at 200 % on a 1920x1200 screen the Orbital Elements
        // window was 1678x1232 at its font, its title bar above the screen).
        dialog = CreateDialogFittingWorkArea(instance, entry.id, window, DlgProc, 0);
        if (!dialog) {
            QuarnisMessageBox(window, "CreateDialog returned NULL", "Warning!", MB_ICONINFORMATION);
            continue;
        }
        if (entry.id == IDD_ELEMENT_HELP)
            InitElementHelp(dialog);
        // Each paint of a control selects its font: of named smoothing, it asks the X server nothing.
        UseFontsOfNamedSmoothing(dialog);
        ShowWindow(dialog, SW_HIDE);
    }
    // Result and script edits hold texts of any length (a long observation list included).
    const std::pair<HWND, int> edits[] = {
        {made.hNameEditor, IDC_SCRIPT_EDIT},      {made.hCometNameEditor, IDC_COMET_SCRIPT_EDIT},
        {made.hTextEditor, IDC_ELEMENTS_EDIT},    {made.hCometTextEditor, IDC_COMET_ELEMENTS_EDIT},
        {made.hObsEditor, IDC_OBSERVATIONS_EDIT}, {made.hEphEditor, IDC_EPHEMERIS_EDIT}};
    for (const auto& edit : edits)
        if (edit.first)
            SendDlgItemMessageW(edit.first, edit.second, EM_SETLIMITTEXT, 0, 0);
    // The observation and ephemeris lists copy as tables (Ctrl+C, the context menu's "Copy") from
    // the lines their windows give, made from their rows: the observations' heading ends at their
    // rule, the ephemeris's are its first lines.
    EnableTableCopy(GetDlgItem(made.hObsEditor, IDC_OBSERVATIONS_EDIT), TableColumns::Given);
    EnableTableCopy(GetDlgItem(made.hEphEditor, IDC_EPHEMERIS_EDIT), TableColumns::Given,
                    kEphemerisHeadingLines);
    KeepCreatedWindows(window, made);
}
