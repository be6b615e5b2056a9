#pragma once
// The one dialog procedure of Caelvex; the idioms its commands share are the shell's.
#include <windows.h>

#include "DialogIdioms.h"
#include "FrameCalls.h"

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog reset for dialog (the same routine as its creation).
void ResetDialog(HWND dialog);

// The reset routine of every dialog (WM_INITDIALOG).
void ResetDialogControls(HWND dialog);
