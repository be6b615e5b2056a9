// What the commands share to show their results: a control's whole text, the failure line on
// the main window and the result edits' font.
#pragma once
#include <windows.h>
#include <string>

// The whole text of a dialog's control.
std::string DialogItemText(HWND dialog, int id);

// Draws a failure text at (10, 15) of the main window's client area, with a device context
// taken for the purpose (the one of the last paint is no longer valid).
void DrawFailureText(const std::string& text);

// The result edits' font (Arial 16 x 8, weight 300), made once and kept for the program's life.
HFONT ResultFont();
