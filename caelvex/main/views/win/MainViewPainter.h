#pragma once
// The main view's painter.
#include <windows.h>

#include "OrreryProjection.h"

// Paints one frame of the main view; the caller owns the paint cycle (it begins and ends it).
void Draw_Screens(HWND mainWindow, HDC dc);

// The same in two steps, so a caller can draw the frame before it begins the paint cycle and copy
// it within: the window's update region stays pending until the picture is there.
// DrawFrameOffScreen returns false when no off-screen bitmap could be made (nothing to copy then).
bool DrawFrameOffScreen(HWND mainWindow);
void CopyFrameToWindow(HWND mainWindow);
// The last frame copied to the window is kept: KeptFrameFits says whether it was drawn for the
// window's present size and scale, and CopyKeptFrameToWindow copies it again, for a paint that asks
// for no new frame (a part uncovered); false, copying nothing, when it does not fit.
bool KeptFrameFits(HWND mainWindow);
bool CopyKeptFrameToWindow(HWND mainWindow);

// The area the Orbiting Planets view draws the orrery in beside the loaded object's element list,
// as its next frame in the window lays it out (the list, the date caption and the status line
// measured in their fonts); an empty area when the window gives no device context.
OrreryArea OrreryAreaBesideElementList(HWND mainWindow);
