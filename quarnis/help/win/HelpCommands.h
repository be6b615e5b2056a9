// The pictures of Quarnis at their window's screen scale, and the element buttons of the Help menu's
// Orbital Elements window.
#pragma once
#include <windows.h>

// A picture of the program (bitmap bitmapId, laid out in 96-DPI pixels) at its window's screen
// scale (in a dialog no more than the dialog's font grew by, so that it keeps its place among the
// dialog's controls), which the caller deletes: at 96 DPI the bitmap itself; above, the picture drawn at twice
// its size (bitmap IDB_TWICE_SIZE_OFFSET + bitmapId) brought to the scaled size (ShrinkBitmapToSize
// up to 192 DPI, where it is its very pixels; stretched above); below, the bitmap shrunk. nullptr when it cannot be loaded.
HBITMAP LoadPictureAtScale(HWND window, int bitmapId);
// The same picture drawn at `scale` times its 96-DPI size (a window fitted to the screen draws it
// smaller than the screen's scale).
HBITMAP LoadPictureScaled(int bitmapId, double scale);
// Sets that picture on a picture control at the control's scale (or at `scale`) and deletes the
// one the control hands back; false (nothing changed) when it cannot be loaded.
bool SetPictureAtScale(HWND picture, int bitmapId);
bool SetPictureScaled(HWND picture, int bitmapId, double scale);

// Reference and help dialogs.
void InitElementHelp(HWND dialog);
void OnElementButton(int id, int notification);
