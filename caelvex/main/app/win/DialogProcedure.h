#pragma once
// The one dialog procedure of Caelvex, and what every dialog made shows as its row of the dialog
// table says; the idioms its commands share are the shell's, its reset is DialogReset.h.
#include <windows.h>

#include "DialogIdioms.h"

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The shared "OK" (IDOK) of every dialog: the shown tables window, or a page of it, closes that
// window; any other dialog is ended and the open views are drawn again. Nothing else changes.
INT_PTR SharedOkCommand(HWND dialog);

// A dialog shows the shared settings it shows (its row's count field and its own showSettings):
// when it is made, and after a command that changed them.
void ShowSharedSettingsIn(HWND dialog);
// A dialog just made (after its reset): the shared settings, then what its row fills from the scene.
void FillMadeDialog(HWND dialog);
// The scene's apply step after a change of the shared settings: every dialog made shows them.
void ShowSharedSettingsInMadeDialogs();
// The scene's apply step after a change of what some dialogs' fields show (SceneChange bits):
// every dialog made whose row fills from it fills itself again.
void FillMadeDialogsShowing(unsigned changes);
