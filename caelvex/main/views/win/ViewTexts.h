#pragma once
// Every text of the main view's frame is written here: measured in the font selected into the
// device context, so nothing is placed by one font's widths. Texts of a row flow apart when the
// font is wider than their places allow. Labels (a body's name, a mark's text) are written when
// the frame ends, each at the free place nearest its own (see ChartLabels.h): clear of the
// frame's texts, of the reserved areas (the bodies' discs and marks, the places of texts written
// later) and of the labels before it. The frame's texts are kept for the tests.
#include <windows.h>

#include <string>
#include <vector>

#include "ChartLabels.h"
#include "MainViewTexts.h"

// The size of a text of the view in the DC's font, as the view writes it. A text of the view is
// UTF-8 (the program's own, or a loaded object's name read from a file), written as the characters
// it holds (WideOfUtf8 in WideText.h).
SIZE MeasureViewText(HDC dc, const std::string& text);

// A frame starts and ends: between the two, texts are recorded and labels kept off each other.
// Labels stay within the part of the frame the window shows, shownWidth x shownHeight pixels
// from the frame's top left; EndViewTexts writes them into dc.
void BeginViewTexts(int shownWidth, int shownHeight);
void EndViewTexts(HDC dc);

// Labels of this frame stay within the part of the shown frame left of x = right (the orrery's part
// when a strip at the right belongs to other texts).
void KeepViewLabelsLeftOf(int right);

// Texts at their places (rows flowed apart by at least gapSpaces spaces, see FlowRows), in the DC's
// font and colour.
void WriteViewTexts(HDC dc, std::vector<PlacedText> texts, int gapSpaces = 1);

// A block of lines (a view's tips) in the DC's current font and colour, a line and a quarter apart:
// written when the frame ends, before the labels, in a corner of the labels' part that covers no
// text, mark or label's own place (see CornerForBlock); the labels then keep off it. Outside a
// frame nothing is written.
void WriteViewTextBlock(HDC dc, const std::vector<std::string>& lines);

// An area labels keep off: a disc or mark drawn in the frame, or the place of a text written later.
void ReserveViewArea(const RECT& area);

// A label whose own place is (x, y), in the DC's current font and colour: inside a frame it is
// written when the frame ends, at the free place nearest (x, y) within the labels' part (one whose
// own place lies wholly outside that part names something outside it and is not written); outside
// a frame at once at (x, y).
void WriteViewLabel(HDC dc, int x, int y, const char* text, int length);

// A body's name: as WriteViewLabel, and kept off the lines other bodies drew in the frame
// (ReserveViewLine) where a free place near its own allows (PlaceBodyLabel). owner: the body.
constexpr int kNoViewBody = -1;
void WriteViewBodyLabel(HDC dc, int x, int y, const char* text, int length, int owner);

// A piece of a body's line (its orbit's path) drawn in the frame: other bodies' names keep off it.
void ReserveViewLine(int x0, int y0, int x1, int y1, int owner);

// Whether a body's mark drawn at (x, y) is seen: the point lies within the labels' part of the
// frame and the DC's clipping keeps it (not under the date caption or the status line, not in the
// element list's strip). A body whose mark is not seen is not drawn and not named, so a name never
// stands without its mark.
bool ViewMarkShown(HDC dc, int x, int y);

struct ViewText {
    RECT box;
    std::string text;
};
// The texts of the last frame that ended, with their measured boxes in bitmap pixels.
const std::vector<ViewText>& LastFrameTexts();
// The bodies' lines of the last frame that ended (ReserveViewLine), in the same pixels.
const std::vector<LabelLine>& LastFrameLines();
