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

