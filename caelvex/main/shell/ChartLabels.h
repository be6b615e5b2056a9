#pragma once
// Where a picture writes its names so that none covers another or a disc drawn on it: each label
// is placed at the first free spot near where it belongs, on a chart that remembers the boxes of
// every text and disc already there. Every picture with labels uses it: the main view's orrery,
// the Sky View, the Ecliptic View, the moons of Jupiter and Saturn. Pixel boxes, right and bottom
// exclusive; the sizes are the texts' measured extents.
#include <string>
#include <utility>
#include <vector>

struct TextBox {
    int left, top, right, bottom;
};
// True when the boxes share a pixel.
bool Overlap(const TextBox& a, const TextBox& b);

// Texts on one line keep this many pixels apart, so that two names never read as one.
constexpr int kLabelGap = 3;

// The area a chart's texts must stay within: a rectangle, or a disc (a text is kept inside when
// its four corners are).
struct LabelArea {
    enum Shape { Rectangle, Disc } shape;
    TextBox rectangle;              // Rectangle
    double centreX, centreY, radius;  // Disc
};
LabelArea RectangleArea(const TextBox& box);
LabelArea DiscArea(double centreX, double centreY, double radius);
bool LabelInside(const LabelArea& area, const TextBox& box);

// A name written on the chart and the point it names (its own place).
struct NamedPoint {
    std::string text;
    int x, y;
};

// A line drawn on the chart for a body (an orbit's path, piece by piece), that other bodies' names
// keep off where they can. owner: the body it is drawn for.
struct LabelLine {
    int x0, y0, x1, y1;
    int owner;
};
// True when the segment from (x0, y0) to (x1, y1) passes through a pixel of the box.
bool LineCrossesBox(const LabelLine& line, const TextBox& box);

// The texts written on one chart so far, and the names with the points they name. While
// apartX or apartY is set, a text placed keeps that far from every box taken, in place of the line
// gap: its box grown by apartX columns on either side and apartY rows above and below is free, and
// is taken grown (two texts placed so keep 2 apartX columns or 2 apartY rows between them).
struct ChartLabels {
    LabelArea area;
    std::vector<TextBox> taken;
    std::vector<NamedPoint> named;
    std::vector<LabelLine> lines;
    int apartX = 0, apartY = 0;
};
ChartLabels StartChartLabels(const LabelArea& area);

// Marks a box as written (a text drawn elsewhere, such as the names printed in a chart picture).
void ReserveLabel(ChartLabels* labels, const TextBox& box);

// Places a text of the given size whose own place is (x, y), its top-left corner: there when that
// is free (no text within 3 pixels beside it) and inside the area, else at the nearest free spot inside the area among the own place
// moved by whole text heights up or down and by half and whole text widths sideways (at most six
// heights and one width away). When every such spot is taken, a text that mayOverlap (a body's
// name, which must be shown) goes to the nearest one inside the area even though it overlaps;
// otherwise placed is false. placed is also false when no spot lies inside the area. A text not
// placed is not recorded and is not to be written.
struct LabelPlace {
    bool placed;
    bool overlaps;
    int x, y;
    bool repeated;  // PlaceName: the same name was placed for the same point before
};
LabelPlace PlaceLabel(ChartLabels* labels, int x, int y, int width, int height, bool mayOverlap);

// Marks a line that names of other bodies than its owner keep off where they can.
void ReserveLine(ChartLabels* labels, const LabelLine& line);

// PlaceLabel for a body's name (owner: the body): the nearest spot within two text heights and one
// text width of its own place that is free and crosses no line of another body is taken first;
// when there is none, the name is placed as PlaceLabel places it (over a line rather than far from
// its body), mayOverlap.
LabelPlace PlaceBodyLabel(ChartLabels* labels, int x, int y, int width, int height, int owner);

// Places a text of the given size at the first of the spots (top-left corners) that is free and
// inside the area; placed is false (nothing recorded) when none is.
LabelPlace PlaceLabelAtFirstFree(ChartLabels* labels, const std::vector<std::pair<int, int>>& spots, int width,
                                 int height);

// PlaceLabel for a name: a name is written once for one point, so the same text asked again for
// the same own place (a star at the end of several lines of a figure, each line naming it) is
// not placed again (placed false, repeated true).
LabelPlace PlaceName(ChartLabels* labels, const std::string& text, int x, int y, int width, int height,
                     bool mayOverlap);
