#pragma once
// Idioms the dialog commands of every domain share.
#include <windows.h>

// Moves the keyboard focus to the dialog's button as a click on the button does (a button of no
// size takes no click and keeps no focus; nothing without the dialog or the button). A command
// that runs a button's work for it calls this first, so the dialogs are left as the button leaves
// them: a page opened on its list has the focus on its "Go".
void FocusAsAClickDoes(HWND dialog, int buttonId);

// What hiding and showing a dialog did for its painter, without the two: the dialog shown (nothing
// when it is on the screen already) and the whole of its client area, its controls included,
// marked to be painted again, so that the painter's BeginPaint that follows draws over all of it
// and the controls repaint after it. Under Wine each show of a hidden top-level window waits for
// the X server and the window manager.
void ShowToBePaintedWhole(HWND dialog);

// The function of a selection's owner that keeps a combo box's selection (0-based index).
using ComboSelectionKeeper = void (*)(int index);

// The command of a combo box that keeps the user's selection: on CBN_SELCHANGE only.
void RememberComboSelection(ComboSelectionKeeper keep, WPARAM wParam, LPARAM lParam);

// Keeps a typed year within 1900 to 2100: outside it, "Invalid Year" (caption "Notice"), the
// current UTC year written back into the year edit and the dialog hidden and shown again.
// Returns the year to go on with.
int CheckYearRange(HWND dialog, int yearEditId, int year);
// The same, reading the year from the edit; text whose number does not fit an int counts as out
// of range.
int CheckYearRange(HWND dialog, int yearEditId);

// The check state (BM_GETCHECK) of the control that sent the WM_COMMAND being handled; 0 for
// other messages.
int SenderCheckState();
// Notes the sender's check state of a message as it arrives (the dialog procedure does this
// before any command runs).
void NoteSenderCheckState(UINT message, LPARAM lParam);

// Closes a dialog: hides it (nothing when there is none). Every dialog of Caelvex is modeless, and
// EndDialog, made for a modal one, also enables its owner, the main window, which a file dialog up
// at the time keeps disabled: so no dialog is ended with it.
void HideDialog(HWND dialog);

// "OK" of a dialog that has no command of its own for it: the dialog is hidden and the keyboard
// goes back to the window below it. Nothing else changes.
INT_PTR HideDialogGivingKeysBack(HWND dialog);
