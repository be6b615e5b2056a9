// The record of Quarnis's main window and dialogs.
#include "QuarnisWindows.h"

namespace {

QuarnisWindowState g_windows;

} // namespace

const QuarnisWindowState& QuarnisWindows()
{
    return g_windows;
}

void SetSelectionCombos(HWND asteroidCombo, HWND cometCombo)
{
    g_windows.hWndComboBox1 = asteroidCombo;
    g_windows.hWndComboBoxComet = cometCombo;
}

void KeepCreatedWindows(HWND mainWindow, const QuarnisWindowState& dialogs)
{
    // The assignment replaces the whole record, selection lists included, so the main window is
    // set after it and overrides any hMainWindow in `dialogs`.
    g_windows = dialogs;
    g_windows.hMainWindow = mainWindow;
}
