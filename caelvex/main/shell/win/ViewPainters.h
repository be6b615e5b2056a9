#pragma once
// Painters of the main view and of the view dialogs, and the Text Editor's Save As.
#include <windows.h>

// Paints one frame of the main view; the caller owns the paint cycle (it begins and ends it).
void Draw_Screens(HWND mainWindow, HDC dc);
// Draw the "Ecliptic View" (dialog 301) and the "Ecliptic - Equator View" (dialog 398).
int Projection_View(HWND dialog, HDC unused);
int Sky_View(HWND dialog, HDC unused);
// Save As dialog for the Text Editor's text (save = 1).
int DoFileOpenSave(HWND owner, int save);
