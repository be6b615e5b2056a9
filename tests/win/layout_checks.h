// Checks of a window's layout at the screen's scale, for the Windows-side tests of both programs:
// where a window lies against the screen's work area, and whether a control's text fits it.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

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

// The controls a user sees in the window: its child windows with WS_VISIBLE and a size of at least
// two pixels each way (a control of no size holds a value or a command the user never sees).
std::vector<HWND> SeenControls(HWND window);
// The control's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND control);

// The pairs of controls of the window (its own children, a dialog's controls) that cover one
// another, as "id A (text) over id B (text): box, box". Intended, and left out:
// - a group box and a control wholly within it (the box frames its controls), or a frame (an
//   etched or sunken static, a picture a command paints) and a control wholly within it: the
//   picture's own labels and fields drawn over it;
// - a shared row or column of one pixel: dialog units are rounded to pixels place and size apart,
//   so controls whose boxes touch in dialog units may share the pixels of one edge.
std::vector<std::string> OverlappingControls(HWND window);

// The controls of the window that lie, wholly or in part, outside its client area (and, for a page
// inside a tab control, outside the control's display area), as "id (text): box outside area" in
// the window's client coordinates;
// keptOutside(control) says which are left out on purpose (a command reached another way).
std::vector<std::string> ControlsOutsideClientArea(HWND window, const std::function<bool(HWND)>& keptOutside);

// The part of a tab control's client area its pages are shown in (below its row of tabs).
RECT TabDisplayArea(HWND tabControl);

} // namespace layout_checks
