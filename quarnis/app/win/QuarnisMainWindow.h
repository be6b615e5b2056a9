// Quarnis's main window: the window class, the window procedure with the menu's commands, and the
// window's creation with its twelve hidden dialogs.
#pragma once
#include <windows.h>

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class "WindowClass" and creates the main window with its twelve hidden dialogs;
// null on failure (after the failure's message box).
HWND CreateQuarnisMainWindow(HINSTANCE instance);
