#pragma once
// Commands of the main menu IDR_MAINMENU (WM_COMMAND of the main window).
#include <windows.h>

void OnMenuCommand(HWND window, WPARAM wParam);
