#pragma once
// The one dialog procedure of Caelvex; the idioms its commands share are the shell's.
#include <windows.h>

#include "DialogIdioms.h"

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The shared "OK" (IDOK) of every dialog: the shown tables window, or a page of it, closes that
// window; any other dialog is ended and the open views are drawn again. Nothing else changes.
INT_PTR SharedOkCommand(HWND dialog);

// A view opened on the simulated date, as its menu item opens it: the other views closed, the
// view made and shown, filled from the simulated date (its row's date fields), its "Go" focused,
// and drawn once the command is done.
struct DialogRow;
void OpenViewOnSimulatedDate(const DialogRow& row);

// Runs the dialog reset for dialog (the same routine as its creation).
void ResetDialog(HWND dialog);

// The reset routine of every dialog (WM_INITDIALOG): the receiving dialog's own controls, and the
// settings the dialogs share (the table pages' counts, the city chosen, the increment and month
// choices) back at their defaults through their owners' verbs; the dialogs made show the marked
// ones once the command is done (ShowSharedSettingsInMadeDialogs).
void ResetDialogControls(HWND dialog);
// The part of it that is the same whatever the receiving dialog: the shared settings alone.
void ResetSharedDialogSettings();

// The init parameter of a dialog made at start-up: its WM_INITDIALOG resets its own controls only
// (ResetOwnDialogControls). The settings are reset once before the first of them is made
// (ResetSharedDialogSettings), and each shows them once it is made (ShowSharedSettingsIn): so the
// start-up dialogs end as they would if all were made in their order, in whatever order they are
// made, and none writes into another that the user may already have typed into.
constexpr LPARAM kStartupDialogParam = 0x5354;
void ResetOwnDialogControls(HWND dialog);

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
