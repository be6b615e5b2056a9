#pragma once
// Painters of the Lunar Calendar and Lunar Libration dialogs: they draw onto any device context,
// so that a test can render them into an off-screen bitmap.
#include <windows.h>

#include "LunarDrawing.h"
#include "LunarLibration.h"

// Executes the steps of a drawing; every pen, brush and font is made for its step and deleted
// after it.
void PaintLunarDrawing(HDC dc, const LunarDrawing& drawing);

// The near-side picture (a bitmap of kLibrationPictureWidth x kLibrationPictureHeight) at
// (kLibrationPictureX, kLibrationPictureY) and the red dot of 9 pixels at the dot's centre.
void PaintLibrationPicture(HDC dc, HBITMAP nearSide, const LibrationDot& dot);

// A dialog's picture kept off-screen, so that the dialog can show it again when it is uncovered.
// Each dialog owns one; its bitmap is replaced by every new picture.
struct KeptPicture {
    HBITMAP bitmap = nullptr;
    RECT area = {0, 0, 0, 0}; // client-area rectangle the picture covers, in the dialog's pixels
};
// Renders paint into a new bitmap of the area (filled first with the dialog background) and keeps
// it in picture, freeing the previous one. The area and what render draws are in 96-DPI pixels,
// drawn at the dialog's picture scale.
typedef void (*PictureRenderer)(HDC dc, const void* data);
void KeepPicture(KeptPicture* picture, HWND dialog, const RECT& area, PictureRenderer render, const void* data);
// Copies the kept picture onto dc (nothing when there is none).
void ShowKeptPicture(HDC dc, const KeptPicture& picture);
void FreeKeptPicture(KeptPicture* picture);
