// The frame of Quarnis's dialogs: their creation with the main window (DialogCreation.cpp) and
// their one dialog procedure (DialogProcedure.cpp), which dispatches each command by its control
// id to the function that does its work.
#pragma once
#include <windows.h>

// Creates the twelve dialogs of `mainWindow`, hidden, with DlgProc (a message box for one that
// cannot be made), and keeps them and the main window in the record.
void CreateQuarnisDialogs(HWND mainWindow);

// The one dialog procedure of all twelve dialogs.
INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
