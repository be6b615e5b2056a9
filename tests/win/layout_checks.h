// Checks of a window's layout at the screen's scale, for the Windows-side tests of both programs:
// where a window lies against the screen's work area, and whether a control's text fits it.
#pragma once
#include <windows.h>

#include <string>

namespace layout_checks {

std::string ClassOf(HWND window);
std::string TextOf(HWND window);
// The work area of the screen the window is on (most of it).
RECT WorkAreaOf(HWND window);
bool Inside(const RECT& box, const RECT& area);
// "left,top widthxheight".
std::string Describe(const RECT& box);
// What of the control's text does not fit it, measured with the control's own font as the control
// lays it out (wrapped where it wraps): "" when it all fits, or when the control shows no text of
// its own (edits, lists, pictures, a control of no size).
std::string ClippedText(HWND control);
// The screen's scale the prefix is set to (LOGPIXELSY of the screen), in DPI.
int ScreenDpi();

} // namespace layout_checks
