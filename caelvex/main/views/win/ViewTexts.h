#pragma once
// Every text of the main view's frame is written here: measured in the font selected into the
// device context, so nothing is placed by one font's widths. Texts of a row flow apart when the
// font is wider than their places allow; a label (a body's name, a mark's text) that would cover
// a text written before it in the frame moves by a line. The frame's texts are kept for the tests.
#include <windows.h>

#include <string>
#include <vector>

#include "MainViewTexts.h"

// A frame starts and ends: between the two, texts are recorded and labels kept off each other.
void BeginViewTexts();
void EndViewTexts();

// Texts at their places (rows flowed apart by at least gapSpaces spaces, see FlowRows), in the DC's
// font and colour.
void WriteViewTexts(HDC dc, std::vector<PlacedText> texts, int gapSpaces = 1);

// An area a text will be written into later in the frame: labels keep off it.
void ReserveViewArea(const RECT& area);

// A label at (x, y), moved off the frame's texts written before it and the reserved areas.
void WriteViewLabel(HDC dc, int x, int y, const char* text, int length);

struct ViewText {
    RECT box;
    std::string text;
};
// The texts of the last frame that ended, with their measured boxes in bitmap pixels.
const std::vector<ViewText>& LastFrameTexts();
