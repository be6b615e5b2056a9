#pragma once
// The one dialog procedure of Caelvex; the idioms its commands share are the shell's.
#include <windows.h>

#include "DialogIdioms.h"
#include "FrameCalls.h"

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The shared "OK" (IDOK) of every dialog: a page of the shown tables window closes that window;
// any other dialog is ended (and a tables window's opening request served), the speed goes back
// to its default, a date typed into a date dialog is committed and the open views are drawn again.
INT_PTR SharedOkCommand(HWND dialog);

// Runs the dialog reset for dialog (the same routine as its creation).
void ResetDialog(HWND dialog);

// The reset routine of every dialog (WM_INITDIALOG).
void ResetDialogControls(HWND dialog);
