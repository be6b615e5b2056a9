#pragma once
// The reset of every dialog (WM_INITDIALOG, at creation and through ResetDialog): its own controls
// back at their defaults, and the settings the dialogs share back at theirs through their owners'
// verbs. The reset reads no row of the dialog table: each dialog shows the shared settings itself
// (DialogProcedure.h, ShowSharedSettingsIn), so the commands the table names can reset a dialog.
#include <windows.h>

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
