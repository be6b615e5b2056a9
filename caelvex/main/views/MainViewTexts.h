#pragma once
// The texts written over the main view: tips, the minor planet's element list, the date caption
// and the status line. Plain functions give each text and its place; the painter writes them.
#include <functional>
#include <string>
#include <vector>

#include "ChartLabels.h"
#include "Instant.h"

struct PlacedText {
    int x = 0, y = 0;
    std::string text;
};

// ---- Placing measured texts (width: a text's width in pixels in the font it is drawn with) ----

// Texts that follow each other on one row (the same y) keep their x unless the text before them
// reaches it: then they start gap pixels after it.
void FlowRows(std::vector<PlacedText>& texts, const std::function<int(const std::string&)>& width, int gap);

// A row of texts (one y, in order, flowed apart) kept within the area from x = 0 to areaWidth: a row
// that fits stays as it is; one that reaches past either edge is laid out again, its texts gap
// pixels apart and centred, broken into as many lines as needed, lineHeight apart upwards (the
// last line where the row was).
void FitRowInWidth(std::vector<PlacedText>& texts, const std::function<int(const std::string&)>& width, int gap,
                   int areaWidth, int lineHeight);


enum class TipsView { ApparentSun, EarthMoonSun, OrbitingPlanets, SkyView };

// The tips of a view at x = 30, one line every 25 pixels, the last at windowHeight - 175 (the Sky
// View's six at windowHeight - 275 to windowHeight - 150).
std::vector<PlacedText> TipsLines(TipsView view, int windowHeight);

// The lines of a view's tips, first to last.
std::vector<std::string> TipsText(TipsView view);

// Where a block of texts (the tips) goes in a picture: in one of the area's corners, margin inside
// it, covering no taken box (texts, labels' own places, discs and marks). The corners are tried in
// the order bottom left, top left, bottom right, top right, each also moved inwards by whole steps
// (up to four) when something lies in the corner itself (the date caption at the top left); the
// first free place wins, else the one covering the least of the taken boxes' area. Returns the
// block's top-left corner.
struct BlockPlace {
    int x, y;
    long covered; // pixels of taken boxes under the block (0: a free place)
};
BlockPlace CornerForBlock(const TextBox& area, int width, int height, int margin, int step,
                          const std::vector<TextBox>& taken);

// The caption of the instant a view is drawn for, its UT date and clock time: "July 4, 2026  (0 hrs)
// UT" at 0 h, "July 5, 2026  (0 hrs 45 min) UT" at 0:45, with the seconds ("12 hrs 0 min 30 s")
// when there are any.
std::string InstantCaption(const Instant& instant);

// The date caption: the instant's caption as one text at the top left.
std::vector<PlacedText> DateCaption(const Instant& instant, int toolBarCheck);

// The speed's name in the status line: "Pause", "Default", "1", "2", "3", or "".
std::string SpeedName(double speed);

// A number in the default notation of a string stream (6 significant digits).
std::string DefaultNumber(double value);

// A scale (percent) as the status line names it: whole from 100 up, else to three significant
// digits (85, 45.3, 9.07): the Orbit Scale's whole percent reads as the dialog's field shows it.
std::string ScalePercentText(double scale);

// The six items of the status line (windowWidth, windowHeight: outer size of the main window;
// scale: the scale the orrery is drawn at, the Orbit Scale).
std::vector<PlacedText> StatusLine(int windowWidth, int windowHeight, double vCurPos, double hCurPos,
                                   double speed, double scale, double hOffset, double vOffset);

// The value of an element line as the list shows it: the leading number of the text, fixed
// notation with the given digits (a text without a number gives 0).
std::string ElementValue(const char* text, int digits);

// The element list of the minor planet in a strip of its own at the right of the frame, and the
// rest of the frame, left to the orrery. The list is a heading, the name (cut to 23 characters) and
// ten rows "label = value", the values in one column after the widest label; the labels are the
// long ones ("Eccentricity (e) = ") unless the strip would then take more than half the frame's
// width, and the short ones ("e = ") then. Its rows start at y = top, lineHeight and a quarter of
// it apart, closing up to lineHeight when the rows do not fit above y = bottom (the status line);
// rows that still do not fit are left out. width: a text's width in the list's font. values: the
// ten raw value texts of the file (e, a, i, node, peri, M, n, epoch, tp, period).
struct ElementListLayout {
    std::vector<PlacedText> texts;
    int stripLeft = 0;  // the strip from here to the frame's right edge, the frame's whole height
    int orreryWidth = 0; // the orrery's part: x from 0 to here (= stripLeft)
    bool shortLabels = false;
};
ElementListLayout LayoutElementList(const std::string& name, const char* const values[10], int frameWidth, int top,
                                    int bottom, const std::function<int(const std::string&)>& width,
                                    int lineHeight);
