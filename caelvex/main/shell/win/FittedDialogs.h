#pragma once
// Dialogs that fit the screen at its scale. A dialog grows with the screen's scale (its font, and
// every control with it); where it would not fit the work area off the main window's menu bar, it
// is made from its template with a smaller font, so that the whole of it, pictures included, is
// drawn smaller alike. Pictures in a dialog are laid out in 96-DPI pixels and drawn at the
// dialog's picture scale.
#include <windows.h>

// CreateDialogParamA of the template, its font made smaller (down to 6 points) until the dialog
// fits the work area of the owner's screen off the owner's menu bar; the template as it is when it
// fits at its own font. Returns the dialog, or nullptr as CreateDialogParamA does.
HWND CreateFittedDialog(HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure, LPARAM parameter);

// CreateFittedDialog's dialog (fitted for the owner) made as a child dialog of parent: its
// template without caption or pop-up style, a nested dialog (DS_CONTROL). Under Wine a child
// costs no window of the X server, which a pop-up made and moved in later does.
HWND CreateFittedChildDialog(HINSTANCE instance, int templateId, HWND owner, HWND parent, DLGPROC procedure,
                             LPARAM parameter);

// The factor a picture laid out in 96-DPI pixels is drawn at in the dialog: as much as the dialog's
// layout grew from the template's at 96 DPI with its font at the screen's scale (and fitted), the
// smaller of its growth across and down, so the picture stays within its place (1 at 96 DPI in a
// dialog made at its own font; the screen's scale for a window not made as a fitted dialog).
double DialogPictureScale(HWND dialog);

// The source a picture of the program (bitmap bitmapId, width x height at 96 DPI) is drawn from in
// the dialog: above scale 1 its twice-size bitmap (DOUBLE_SIZE_BITMAP_OFFSET + bitmapId) where the
// program has one, at its own size; else the bitmap at width x height. The caller draws it into a
// width x height rectangle of the scaled drawing and deletes it; nullptr when it cannot be loaded.
HBITMAP LoadPictureSource(HWND dialog, int bitmapId, int width, int height);

// Bitmap bitmapId of the program (width x height at 96 DPI) at the dialog's picture scale, made
// from LoadPictureSource's source (drawn from its resource's bits by DrawBitmapResourceAtSize
// where it can be, the same pixels at a fraction of the time), for a picture control of the
// dialog; the caller deletes it. nullptr when it cannot be loaded.
HBITMAP LoadDialogPicture(HWND dialog, int bitmapId, int width, int height);

// What a dialog made by CreateFittedDialog does with WM_DPICHANGED (the new DPI in newDpi's low
// word, the rectangle the system suggests in suggested): it is laid out again at the new scale,
// its font the template's at it (smaller where the dialog would not fit its owner's screen), every
// control placed, sized and written at it (a dialog inside it too), the dialog at the suggested
// rectangle's top left, as large as its layout; typed texts, choices and lists stay. Its pictures
// are drawn at the new picture scale from then on: the caller makes again those it keeps.
void FollowDialogDpiChange(HWND dialog, WPARAM newDpi, LPARAM suggested);

// Moves a pop-up dialog made by CreateFittedDialog to where the dialog manager puts a new one of
// its template: the template's place, in dialog units at the dialog's present font and scale, from
// its owner's client area (showing it then keeps it on the work area and off the menu bar). For a
// dialog kept hidden between openings that opens as a new one would. Nothing for a child dialog,
// a centred one or one without an owner.
void PlaceAsMade(HWND dialog);

// Frees what a re-fit made for the dialog (its fonts); at WM_DESTROY.
void ForgetDialogFit(HWND dialog);
