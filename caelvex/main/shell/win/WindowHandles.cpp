/*
 * Holds the one record of window handles and has a dialog made when its field is still null.
 * MakeDialog ignores what the maker does and reads the field again, so the maker must store the
 * handle through SetWindowHandle.
 */
#include "WindowHandles.h"

namespace {

ProgramWindows g_windows;
void (*g_makeStartupDialog)(WindowField) = nullptr;

} // namespace

const ProgramWindows& Windows()
{
    return g_windows;
}

HWND MakeDialog(WindowField field)
{
    if (!(g_windows.*field) && g_makeStartupDialog)
        g_makeStartupDialog(field);
    return g_windows.*field;
}

HWND ShowDialog(WindowField field)
{
    HWND dialog = MakeDialog(field);
    ShowWindow(dialog, SW_SHOW);
    return dialog;
}

void SetProgramInstance(HINSTANCE instance)
{
    g_windows.hInst = instance;
}

void SetWindowHandle(WindowField field, HWND window)
{
    g_windows.*field = window;
}

void SetStartupDialogMaker(void (*make)(WindowField field))
{
    g_makeStartupDialog = make;
}
