#pragma once
// The main view's painter.
#include <windows.h>

// Paints one frame of the main view; the caller owns the paint cycle (it begins and ends it).
void Draw_Screens(HWND mainWindow, HDC dc);

// The same in two steps, so a caller can draw the frame before it begins the paint cycle and copy
// it within: the window's update region stays pending until the picture is there.
// DrawFrameOffScreen returns false when no off-screen bitmap could be made (nothing to copy then).
bool DrawFrameOffScreen(HWND mainWindow);
void CopyFrameToWindow(HWND mainWindow);
