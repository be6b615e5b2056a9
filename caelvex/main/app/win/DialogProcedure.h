#pragma once
// The one dialog procedure of Caelvex; the idioms its commands share are the shell's.
#include <windows.h>

#include "DialogIdioms.h"
#include "FrameCalls.h"

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The shared "OK" (IDOK) of every dialog: the shown tables window, or a page of it, closes that
// window; any other dialog is ended and the open views are drawn again. Nothing else changes.
INT_PTR SharedOkCommand(HWND dialog);

// Runs the dialog reset for dialog (the same routine as its creation).
void ResetDialog(HWND dialog);

// The reset routine of every dialog (WM_INITDIALOG).
void ResetDialogControls(HWND dialog);
