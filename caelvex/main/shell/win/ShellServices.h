#pragma once
// Message boxes of the program go through CaelvexMessageBox, so that a test can take them
// instead of a modal box that would wait for a user.
// Their texts are UTF-8 (the program's own, and names and lines quoted from files), shown in wide
// characters whatever the system's ANSI code page; a sink gets them as given.
#include <windows.h>

typedef int (*MessageBoxSink)(HWND owner, const char* text, const char* caption, UINT type);

// Asked for while a file dialog or another box is up, the box is shown once that has closed (the
// same box once) and IDOK returned at once: every box of the program only informs. While it is up
// it is modal to the whole program as a file dialog is (ModalUpScope): every other shown window is
// disabled, no command acts, and no file dialog opens (FileDialogMayOpen).
int CaelvexMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Sends every later message box to sink (nullptr: real message boxes again).
void SetMessageBoxSink(MessageBoxSink sink);

// Shows a window of the program above the others and makes it the active one: a dialog opened
// or chosen again from a menu or a button is never left under another window.
void ShowInFront(HWND window);

// After a window of the program is hidden: when the keyboard focus was left in a window that is
// no longer on the screen, the owner of the hidden window (the main window) becomes the active
// window and takes the keys, so that nothing typed goes to a window the user cannot see.
void GiveKeysBackAfterHiding(HWND hidden);
