#pragma once
// A dialog fitted to the room its screen gives it, for both programs: its template's font (DIALOG
// or DIALOGEX) read, the dialog's outer size at any point size foretold from the font's base units,
// and the dialog made from its template with the largest point size (down to
// kSmallestDialogPoints) at which it fits; a dialog that fits at its own font is made from its
// template as it is. The layout scale of a dialog so made is recorded with it
// (RecordDialogLayoutScale), and DialogLayoutScale answers it: whatever lays out or draws in the
// dialog (its pictures, its lists' fonts) reads the one scale its controls were made at. The fit
// builds on the screen scale (ScreenScale.h), which knows nothing of it. Units: pixels, points,
// dialog units as named.
#include <windows.h>

#include <cstddef>
#include <functional>

inline constexpr int kSmallestDialogPoints = 6;

// What the fit reads of a dialog template: where its point size is (0: the template names no font,
// DS_SETFONT unset), the font, its style and its place and size in dialog units. face points into
// the template's data.
struct DialogTemplateFont {
    std::size_t pointsAt = 0;
    int points = 0, weight = FW_NORMAL;
    BYTE italic = FALSE, charset = DEFAULT_CHARSET;
    const wchar_t* face = nullptr;
    DWORD style = 0, exStyle = 0;
    std::size_t styleAt = 0; // offset of the style in the template
    short x = 0, y = 0, cx = 0, cy = 0;
};

// Reads a DIALOG or DIALOGEX template of size bytes; false when it is cut short (its header, or
// its font when it names one). A template without a font reads with pointsAt 0.
bool ReadDialogTemplateFont(const BYTE* data, std::size_t size, DialogTemplateFont* font);

// The dialog template `templateId` of the module and its size in bytes; nullptr when there is none.
const BYTE* DialogTemplateData(HINSTANCE module, int templateId, std::size_t* size);

// The pixels of 4 horizontal and 8 vertical dialog units with the template's face at `points` at
// `dpi`: the font's average letter width and its height, as the dialog manager takes them.
SIZE DialogTemplateBaseUnits(const DialogTemplateFont& font, int points, UINT dpi);

// How much larger the dialog's layout is with its font at `points` at `dpi` than with the
// template's at 96 DPI, the smaller of the two directions (dialog units grow with the font in
// steps of whole pixels, not with the screen's scale); the screen's scale times points over the
// template's when the font cannot be measured.
double DialogTemplateLayoutScale(const DialogTemplateFont& font, int points, UINT dpi);

// The largest point size, from the template's down to kSmallestDialogPoints, at which the
// dialog's outer size (frame included) at `dpi` is one `fits` takes; kSmallestDialogPoints when
// none is.
int FittingDialogPoints(const DialogTemplateFont& font, UINT dpi, const std::function<bool(SIZE)>& fits);

// Dialog `templateId` of `owner` (read into `font`) made with its font at `points` and its style
// `style`: CreateDialogParamA of the template itself where both are the template's, else
// CreateDialogIndirectParamA of a copy with them put in (a smaller font; a child's style for a
// dialog made inside another, owner then its parent), its layout scale recorded where the
// template names a font. nullptr as they
// return it.
HWND CreateDialogAtPoints(HINSTANCE instance, int templateId, const DialogTemplateFont& font, int points, DWORD style,
                          HWND owner, DLGPROC procedure, LPARAM parameter);

// Dialog `templateId` of `owner` at the largest point size at which the whole of it fits the
// work area of the owner's screen (the template as it is where it fits at its own font).
HWND CreateDialogFittingWorkArea(HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure,
                                 LPARAM parameter);
