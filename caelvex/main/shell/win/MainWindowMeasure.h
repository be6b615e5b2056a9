#pragma once
// Measures the main window for the views: its outer size in 96-DPI pixels (its pixels divided by
// its screen scale), the size the pictures are laid out in before they are drawn at the scale.
#include <windows.h>

void MeasureMainWindow(HWND mainWindow);
