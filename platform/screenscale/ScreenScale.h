#pragma once
// The screen scale a window is shown at, for both programs: its DPI (96 at 100 %, 144 at 150 %),
// sizes given in 96-DPI pixels scaled to it, and pictures laid out in 96-DPI pixels drawn at it as
// vector pictures (a world transform scales coordinates, fonts, pen widths and discs alike, so text
// and lines stay sharp). At 96 DPI nothing is transformed: a picture keeps its very pixels.
#include <windows.h>

#include <cstddef>
#include <vector>

inline constexpr UINT kBaseDpi = 96;

// The DPI the window is drawn for: the one its top-level window was last told (NoteWindowDpi, from
// WM_DPICHANGED), else GetDpiForWindow where the system has it (Windows 10 1607 on, Wine), else the
// screen's LOGPIXELSX; 96 when none answers (no window, no screen).
UINT WindowDpi(HWND window);

// Records the DPI a top-level window was told it is shown at now (WM_DPICHANGED's wParam's low
// word). On Windows GetDpiForWindow answers the same; Wine 8 keeps one DPI for every window.
void NoteWindowDpi(HWND window, UINT dpi);

// pixels96 (a size or offset at 96 DPI) at dpi, rounded to the nearest pixel (halves away from 0).
int ScaledPixels(int pixels96, UINT dpi);

// The factor a 96-DPI picture is drawn at in the window: dpi / 96.
double PictureScale(UINT dpi);

// A window whose client area is one picture laid out in 96-DPI pixels, fitted to a work area: the
// scale the picture is drawn at (the screen's, dpi / 96, or less when the window would not fit),
// the picture's size at it, and the window's size (the picture and the frame around the client
// area: borders, caption, menu bar, `frame` pixels in all). Scaled down, the picture keeps its
// shape and the window fits the work area in both directions, so nothing of the picture (its
// text included) is cut off. Units: pixels. Failure: none (an empty work area gives scale 0).
struct PictureWindowFit {
    double scale = 1.0;
    SIZE picture = {};
    SIZE window = {};
};
PictureWindowFit FitPictureWindow(SIZE picture96, UINT dpi, SIZE frame, const RECT& work);

// How much larger a dialog's layout is than at 96 DPI: the growth of its font's base units (the
// average width of the letters and the line height, which its dialog units follow) from the same
// face and size at 96 DPI, the smaller of the two directions. Dialog units grow in steps of whole
// pixels, not with the screen's scale, so a picture laid out in 96-DPI pixels keeps its place among
// the dialog's controls at this scale. A dialog made to fit its screen (DialogFit.h) answers the
// scale it was made at (below the screen's where it was made with a smaller font). 1 at 96 DPI;
// the screen's scale when the dialog's font cannot be read.
double DialogLayoutScale(HWND dialog);

// Records the scale the dialog's layout is at (DialogLayoutScale's answer from then on); the
// recorded one, 0 when none is; and forgets it (at WM_DESTROY). The fitter (DialogFit.h) and
// Caelvex's own fitted dialogs record the scale they made a dialog at.
void RecordDialogLayoutScale(HWND dialog, double scale);
double RecordedDialogLayoutScale(HWND dialog);
void ForgetDialogLayoutScale(HWND dialog);

// A picture drawn on dc in 96-DPI pixels at `scale` from BeginScaledDrawing to EndScaledDrawing.
// Scale 1 (or a DC that refuses the transform) leaves the DC as it is. A bitmap copied in between
// (BitBlt) is stretched to the scale with halftone.
struct ScaledDrawing {
    HDC dc = nullptr;
    bool transformed = false;
    int oldMode = 0, oldStretchMode = 0;
    POINT oldBrushOrigin = {};
    XFORM oldTransform = {};
};
ScaledDrawing BeginScaledDrawing(HDC dc, double scale);
void EndScaledDrawing(const ScaledDrawing& drawing);

// A copy of the bitmap at width x height pixels, stretched or shrunk with halftone (a plain copy at
// its own size); the caller deletes it. nullptr when no bitmap is given or none could be made.
HBITMAP CopyBitmapToSize(HBITMAP bitmap, int width, int height);

// The pixels of an 8-bit run-length coded bitmap (BI_RLE8: a count and a colour index, or 0 and
// an escape: 0 end of row, 1 end of bitmap, 2 a move, 3-255 that many indices as they are, padded
// to a whole word) of width x height pixels with its colour table: each the colour of its index
// as an uncoded 32-bit bitmap holds it (0x00RRGGBB), bottom row first. Only a bitmap whose every
// pixel is coded is expanded: empty when it moves (escape 2), ends a row before its last pixel or
// the bitmap before its last row (such pixels have no colour of their own), runs past a row's
// end, names an index beyond its colours, or is cut short.
std::vector<DWORD> ExpandRle8Bitmap(const BYTE* coded, std::size_t size, int width, int height, const RGBQUAD* colours,
                                    std::size_t colourCount);

// Bitmap resource bitmapId of the module drawn at width x height pixels into a bitmap compatible
// with the screen, stretched or shrunk with halftone where the sizes differ (at its own size, its
// very pixels): the pixels of LoadImageA's bitmap of it copied by CopyBitmapToSize, drawn straight
// from the resource's bits (an 8-bit run-length coded one expanded first to 32-bit pixels by
// ExpandRle8Bitmap), so that no GDI bitmap of the whole resource is made and Wine's decoding of
// run-length coded bits, which clips each run, is not taken: under Wine 8 the first 1150x1000
// illustration shrunk to 1102x958 in a program took 76-83 ms so against 78-150 ms (most of either
// is the first writing of the megabytes of memory the pixels take). The caller deletes it; nullptr
// when there is no such resource, it is coded otherwise than uncoded or BI_RLE8 with every pixel
// coded, or it cannot be drawn.
HBITMAP DrawBitmapResourceAtSize(HINSTANCE module, int bitmapId, int width, int height);

// The width and height of bitmap resource bitmapId of the module, from its header; {0, 0} when
// there is none.
SIZE BitmapResourceSize(HINSTANCE module, int bitmapId);

// A copy of the bitmap shrunk to width x height pixels, each pixel the average of the part of the
// bitmap it covers (a box filter, so thin lines and letters stay whole and smooth): a picture drawn
// at twice its size shrunk to half is the picture again. Larger in either direction, or the same
// size: CopyBitmapToSize. The caller
// deletes it; nullptr when no bitmap is given or none could be made.
HBITMAP ShrinkBitmapToSize(HBITMAP bitmap, int width, int height);

// What a top-level window does with WM_DPICHANGED: takes the rectangle the system suggests for
// the new scale (lParam) and returns 0; the window re-makes its fonts and pens at its next paint.
LRESULT FollowDpiChange(HWND window, LPARAM suggested);
