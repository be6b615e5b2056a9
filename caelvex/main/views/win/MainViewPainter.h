#pragma once
// The main view's painter.
#include <windows.h>

// Paints one frame of the main view; the caller owns the paint cycle (it begins and ends it).
void Draw_Screens(HWND mainWindow, HDC dc);
