#pragma once
// The one dialog procedure of Caelvex; the idioms its commands share are the shell's.
#include <windows.h>

#include "DialogIdioms.h"

INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The shared "OK" (IDOK) of every dialog: the shown tables window, or a page of it, closes that
// window; any other dialog is ended and the open views are drawn again. Nothing else changes.
INT_PTR SharedOkCommand(HWND dialog);

// Runs the dialog reset for dialog (the same routine as its creation).
void ResetDialog(HWND dialog);

// The reset routine of every dialog (WM_INITDIALOG): the receiving dialog's controls, the
// records they show (the table pages' counts, the increment and month choices) and a few fields
// of other dialogs (the count fields, "Set Location"'s lists, "Ecliptic View"'s boxes).
void ResetDialogControls(HWND dialog);
// The part of it that is the same whatever the receiving dialog: the records and the other
// dialogs' fields above, none of the receiving dialog's own controls.
void ResetSharedDialogPart();

// The init parameter of a dialog made at start-up: its WM_INITDIALOG resets its own controls only
// (ResetOwnDialogControls). The records are reset once before the first of them is made
// (ResetDialogRecords), and what the other dialogs' resets write into one of them is written once
// it is made (WriteOtherDialogsDefaultsInto): so the start-up dialogs end as they would if all
// were made in their order, in whatever order they are made, and none writes into another that
// the user may already have typed into.
constexpr LPARAM kStartupDialogParam = 0x5354;
void ResetOwnDialogControls(HWND dialog);
void ResetDialogRecords();
void WriteOtherDialogsDefaultsInto(HWND dialog);

// What the other dialogs' resets write into "Set Location" (its city and hemisphere lists) and
// into "Ecliptic View" (the boxes of the bodies it shows); nothing for a null dialog.
void FillSetLocationLists(HWND location);
void CheckEclipticViewBoxes(HWND view);
