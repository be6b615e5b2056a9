// The main menu's commands that show a dialog, switch a drawing option or end the program.
#include "MenuCommands.h"

#include "DialogProcedure.h"
#include "MainState.h"
#include "ResourceIds.h"

namespace {

// A toggle: 1 becomes 0, anything else 1; the item's check mark follows.
void Toggle(HWND window, int* flag, UINT item)
{
    *flag = *flag == 1 ? 0 : 1;
    // The mark is set from the new value of the flag, so it must follow the change.
    CheckMenuItem(GetMenu(window), item, MF_BYCOMMAND | (*flag == 1 ? MF_CHECKED : MF_UNCHECKED));
}

// Shows the dialog before activating it and, unlike the orbit scale and offset commands, leaves
// its contents without a reset.
void ShowAndActivate(HWND dialog)
{
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
}

} // namespace

// Carries out one menu choice: toggles a flag with its check mark, shows a dialog that already
// exists, or closes the window. Unknown commands are ignored.
void OnMenuCommand(HWND window, WPARAM wParam)
{
    // The whole wParam is compared; a menu choice has zero in its high word, so a command with a
    // notification code there falls to the default.
    switch (wParam) {
    case IDM_FILE_EXIT:
        // This sends WM_DESTROY, on which the main window's procedure posts the quit message.
        DestroyWindow(window);
        break;
    case IDM_VIEW_STATUS_LINE:
        Toggle(window, &StatusBarCheck, IDM_VIEW_STATUS_LINE);
        break;
    case IDM_VIEW_SHOW_DATE:
        Toggle(window, &ShowDateCheck, IDM_VIEW_SHOW_DATE);
        break;
    case IDM_VIEW_SHOW_TIPS:
        Toggle(window, &ShowTipsCheck, IDM_VIEW_SHOW_TIPS);
        break;
    case IDM_VIEW_PLANET_NAMES:
        Toggle(window, &ObjectNameInfoCheck, IDM_VIEW_PLANET_NAMES);
        // Copied after the toggle, so both flags hold the same 0 or 1.
        NameTextFlag = ObjectNameInfoCheck;
        break;
    case IDM_VIEW_PERIHELION:
        Toggle(window, &ObjectInfoPACheck, IDM_VIEW_PERIHELION);
        InfoTextFlag = ObjectInfoPACheck;
        break;
    case IDM_VIEW_MINOR_PLANET:
        Toggle(window, &ShowAstOrbit, IDM_VIEW_MINOR_PLANET);
        // The buttons are pressed only while Ecliptic_View_Flag is 1; otherwise just the flag and
        // its mark change.
        if (Ecliptic_View_Flag == 1) {
            ClickButtonByCaption(g_hEclipticProjection, "Go");
            ClickButtonByCaption(g_hEclipticProjection, "Go");
        }
        break;
    case IDM_VIEW_SELECT_PLANETS:
        ShowWindow(g_hSelectPlanetsView, SW_SHOW);
        selectedPlanetsCheck = 1;
        break;
    case IDM_TOOLS_ORBIT_SCALE:
        ShowWindow(g_hOrbitalScale, SW_SHOW);
        ResetDialog(g_hOrbitalScale);
        SetActiveWindow(g_hOrbitalScale);
        break;
    case IDM_TOOLS_OFFSET:
        ShowWindow(g_hOffsetCenter, SW_SHOW);
        ResetDialog(g_hOffsetCenter);
        SetActiveWindow(g_hOffsetCenter);
        // The views are refreshed after the dialog's reset, and the focus is given to the dialog
        // last.
        RefreshOpenViews();
        SetFocus(g_hOffsetCenter);
        break;
    case IDM_HELP_ABOUT:
        ShowAndActivate(g_hAbout);
        break;
    default:
        break;
    }
}
