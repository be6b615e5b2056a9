/*
 * Creates a new GDI font at each call; nothing is cached here.
 */
#include "ViewFonts.h"

HFONT CreateOrreryFont(int height, int width)
{
    return CreateFontW(height, width, 0, 0, 300, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Arial");
}
