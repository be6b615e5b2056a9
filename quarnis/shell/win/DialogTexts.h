// What the commands share to show their results: a control's whole text, a long text given to
// an edit, the failure line on the main window and the result edits' font.
#pragma once
#include <windows.h>
#include <string>

// The whole text of a dialog's control.
std::string DialogItemText(HWND dialog, int id);

// Gives a multi-line edit its text in slices of whole lines, each sized from the time the one
// before took (ListSlices.h): an edit lays out every line it is given at once, and 10,000 lines
// take more than a second under Wine. Between slices the window thread answers what other
// threads send it and paints, but takes no input, so no command runs while the text is half
// given. A short text is set at once.
void SetEditTextInSlices(HWND dialog, int edit, const std::string& text);

// Draws a failure text at (10, 15) of the main window's client area, with a device context
// taken for the purpose (the one of the last paint is no longer valid).
void DrawFailureText(const std::string& text);

// The result edits' font: Arial 16 x 8 pixels, weight 300, at a dialog whose layout is as at 96 DPI,
// its size times `layoutScale` (DialogLayoutScale of the dialog) at another screen scale, so the
// text keeps its place in the dialog's edit. Each size made once and kept for the program's life.
HFONT ResultFont(double layoutScale);
