// The one dialog procedure of Quarnis's dialogs: each command by its control id to the function
// that does its work.
#include "DialogFrame.h"
#include "ModalToProgram.h"
#include "HelpCommands.h"
#include "QueryCommands.h"
#include "ResultCommands.h"
#include "QuarnisWindows.h"
#include "Surroundings.h"
#include "resource.h"

namespace {

// The command that closes each window that Escape closes: its OK or Close button's. Escape (and
// the close of a multi-line edit's Escape, which reaches the dialog as IDCANCEL) does what that
// button does and nothing else.
struct ClosingCommand {
    HWND QuarnisWindowState::*dialog;
    int command;
};
const ClosingCommand kClosingCommands[] = {
    {&QuarnisWindowState::hAbout, IDC_ABOUT_OK},
    {&QuarnisWindowState::hRequirements, IDC_REQUIREMENTS_OK},
    {&QuarnisWindowState::hOrbEle, IDC_ELEMENT_HELP_OK},
    {&QuarnisWindowState::hRADec, IDC_RA_DEC_OK},
    {&QuarnisWindowState::hTextEditor, IDC_ELEMENTS_CLOSE},
    {&QuarnisWindowState::hCometTextEditor, IDC_COMET_ELEMENTS_CLOSE},
    {&QuarnisWindowState::hObsEditor, IDC_OBSERVATIONS_CLOSE},
    {&QuarnisWindowState::hEphEditor, IDC_EPHEMERIS_CLOSE},
    {&QuarnisWindowState::hSelectAsteroid, IDC_ASTEROID_CLOSE},
    {&QuarnisWindowState::hSelectComet, IDC_COMET_CLOSE},
};

// The closing command of a dialog; 0 when Escape leaves it open.
int ClosingCommandOf(HWND dialog)
{
    for (const ClosingCommand& closing : kClosingCommands)
        if (dialog && QuarnisWindows().*closing.dialog == dialog)
            return closing.command;
    return 0;
}

} // namespace

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    // A file dialog or box is modal to the program; once it is closing no command acts.
    if (CommandRefusedWhileModalUp(message, wParam) || CommandDroppedWhileClosing(message))
        return TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(wParam) == IDCANCEL ? ClosingCommandOf(dialog) : LOWORD(wParam);
    const int notification = HIWORD(wParam);
    switch (id) {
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
        ShowWindow(QuarnisWindows().hSelectAsteroid, SW_HIDE);
        break;
    case IDC_COMET_CLOSE:
        ShowWindow(QuarnisWindows().hSelectComet, SW_HIDE);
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
    case IDC_OBSERVATIONS_SAVE:
        OnSaveObservations();
        break;
    case IDC_OBSERVATIONS_CLOSE:
        ShowWindow(QuarnisWindows().hObsEditor, SW_HIDE);
        ShowWindow(QuarnisWindows().hNameEditor, SW_HIDE);
        break;
    case IDC_OBSERVATIONS_HELP:
        OnObservationsHelp(dialog);
        break;
    case IDC_EPHEMERIS_SAVE:
        OnSaveEphemeris();
        break;
    case IDC_EPHEMERIS_CLOSE:
        ShowWindow(QuarnisWindows().hEphEditor, SW_HIDE);
        break;
    case IDC_EPHEMERIS_HELP:
        OnEphemerisHelp(dialog);
        break;
    case IDC_ELEMENT_HELP_OK:
        ShowWindow(QuarnisWindows().hOrbEle, SW_HIDE);
        break;
    case IDC_RA_DEC_OK:
        ShowWindow(QuarnisWindows().hRADec, SW_HIDE);
        break;
    case IDC_ABOUT_OK:
        ShowWindow(QuarnisWindows().hAbout, SW_HIDE);
        break;
    case IDC_REQUIREMENTS_OK:
        ShowWindow(QuarnisWindows().hRequirements, SW_HIDE);
        break;
    default:
        if (id >= IDC_ELEMENT_FIRST && id <= IDC_ELEMENT_LAST)
            OnElementButton(id, notification);
        break;
    }
    return TRUE;
}
