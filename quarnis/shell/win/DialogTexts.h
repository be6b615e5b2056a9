// What the commands share to show their results: a control's whole text, a long text given to
// an edit, the failure line on the main window and the result edits' font.
#pragma once
#include <windows.h>
#include <string>

// The whole text of a dialog's control.
std::string DialogItemText(HWND dialog, int id);

// Gives a multi-line edit its text in a few large slices of whole lines (ListSlices.h): an edit
// lays out every line it is given at once. Between slices the window thread answers what other
// threads send it and paints, but takes no input, so no command runs while the text is half
// given. A text of one slice or less is set at once.
void SetEditTextInSlices(HWND dialog, int edit, const std::string& text);

// Draws a failure text at (10, 15) of the main window's client area, with a device context
// taken for the purpose (the one of the last paint is no longer valid).
void DrawFailureText(const std::string& text);

// The class of the long texts' edits (resources/quarnis.rc: the observation and ephemeris lists,
// the echo of the scripts run): an edit whose
// device context is its own and keeps its font, that font's quality named as the system's
// settings give a font of default quality (the same look), so that laying out its lines asks
// Wine and the X server nothing for each line. Registered before the dialogs are made (false
// when it could not be; again, it changes nothing).
// The font `font` with its smoothing named: NONANTIALIASED_QUALITY or ANTIALIASED_QUALITY as it
// is, any other (default, proof: a dialog's font) as the system's settings smooth a font of default
// quality, so the same font as it shows. Wine asks the X server's resources at every selection of
// a font of any other quality. Made once for each font (by its description), kept for the
// program's life; `font` itself when it cannot be made.
HFONT FontOfNamedSmoothing(HFONT font);
// Gives each control of the dialog its font of named smoothing: every paint of a control selects
// its font, and the running query's window paints anew every second.
void UseFontsOfNamedSmoothing(HWND dialog);

constexpr const wchar_t* kListEditClass = L"QuarnisListEdit";
bool RegisterListEditClass();

// The result edits' font: Arial 16 x 8 pixels, weight 300, at a dialog whose layout is as at 96 DPI,
// its size times `layoutScale` (DialogLayoutScale of the dialog) at another screen scale, so the
// text keeps its place in the dialog's edit. Each size made once and kept for the program's life.
HFONT ResultFont(double layoutScale);
