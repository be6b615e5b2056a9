#pragma once
// The form of a dialog's command handler: DlgProc finds the handler of each WM_COMMAND in its
// tables and calls it with the receiving dialog. A handler returns kCommandNotHandled for a
// command that is not its own; the dialog procedure's frame serves those (the shared "OK" and
// "Cancel", the combo boxes that only remember their selection).
#include <windows.h>

constexpr INT_PTR kCommandNotHandled = -1;

using DialogCommandHandler = INT_PTR (*)(HWND dialog, WPARAM wParam, LPARAM lParam);
