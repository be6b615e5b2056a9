#pragma once
// The pictures the view dialogs keep off-screen, one per view (View, Scene.h). A view that keeps
// its picture draws it once, at its "Go", into a bitmap kept here, and copies it onto its window;
// whenever the window is painted again (uncovered, moved to another screen) the frame paints the
// kept picture again, as the view's row of the dialog table says (app/win/DialogTable.h), so the
// picture stays until the next "Go". Each view owns one picture; a new one replaces it. A view
// whose picture depends only on a date (a month's calendar, a day's libration) keeps with it the
// subject it shows, and a "Go" for the same subject at the same scale shows the picture kept.
#include <windows.h>

#include "Scene.h"

// Draws a picture onto dc (in 96-DPI pixels, or in client pixels for KeepViewPictureInPixels), from
// data (the renderer's own).
typedef void (*PictureRenderer)(HDC dc, const void* data);

// What a kept picture shows beside its area and scale: the month of a calendar, the date of a
// libration. A view that keeps a picture of the same subject, area and scale shows it again
// instead of drawing it anew; the default subject is none (the picture is always drawn).
struct PictureSubject {
    int year = 0, month = 0, day = 0;
    bool none = true;
};
PictureSubject PictureSubjectOfDate(int year, int month, int day);

// Renders into a new bitmap of the area (filled first with the dialog background) at the dialog's
// picture scale and keeps it as the view's picture, freeing the one before, with the subject it
// shows. The area is in 96-DPI pixels of the dialog's client area. Without a device context or a
// bitmap the view keeps none.
void KeepViewPicture(View view, HWND dialog, const RECT& area, PictureRenderer render, const void* data,
                     const PictureSubject& subject = PictureSubject());

// True when the view keeps a picture of the subject for the area (96-DPI pixels) at the dialog's
// picture scale now: drawing it again would give the same picture. Never for the subject none.
bool KeepsViewPictureOf(View view, HWND dialog, const RECT& area, const PictureSubject& subject);

// The number of pictures rendered for the view since the program started (for a test that a view
// opened again on the same subject draws nothing).
int ViewPicturesRendered(View view);

// The same for a picture laid out in the dialog's client pixels: the area is in client pixels and
// render draws onto dc in them, unscaled.
void KeepViewPictureInPixels(View view, HWND dialog, const RECT& pixelArea, PictureRenderer render, const void* data);

// True when the view keeps a picture.
bool HasViewPicture(View view);

// The view's picture copied onto the window in a paint of its own (BeginPaint to EndPaint); the
// paint ends with nothing copied when the view keeps none.
void PaintViewPicture(View view, HWND dialog);

// The kept picture's bitmap and the client-area rectangle it covers, in the dialog's pixels, for
// a test that compares the window with it; a null bitmap when the view keeps none.
struct ViewPictureSeen {
    HBITMAP bitmap;
    RECT area;
};
ViewPictureSeen KeptViewPicture(View view);

// The view keeps no picture any more.
void FreeViewPicture(View view);
