#pragma once
// Message boxes of the program go through CaelvexMessageBox, so that a test can take them
// instead of a modal box that would wait for a user.
#include <windows.h>

typedef int (*MessageBoxSink)(HWND owner, const char* text, const char* caption, UINT type);

int CaelvexMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Sends every later message box to sink (nullptr: real message boxes again).
void SetMessageBoxSink(MessageBoxSink sink);

// Shows a window of the program above the others and makes it the active one: a dialog opened
// or chosen again from a menu or a button is never left under another window.
void ShowInFront(HWND window);
