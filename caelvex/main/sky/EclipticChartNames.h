#pragma once
// The names of the Ecliptic View's chart (stars, constellations, equator, ecliptic): the chart
// picture (bitmap 140) is drawn without them, and the view writes each where it belongs unless a
// body's disc or name, or a season label, is there: then a star's name at the nearest free place
// beside its star, any other name at the nearest free place (see ChartLabels.h). The table and the
// picture are written by tools/gen_sky_charts.py, which placed the names apart from each other;
// they are written in its 5 x 7 pixel font. Chart pixels.
#include <utility>
#include <vector>

#include "ChartLabels.h"

struct NamedStar {
    int x, y;          // the star's centre
    int radius;        // its mark's radius; -1: the name names no star (a constellation, a circle)
    double magnitude;  // its visual magnitude (Yale Bright Star Catalogue); 0 for no star
};
struct EclipticChartName {
    const char* text;
    int red, green, blue;
    TextBox box;  // at its own place
    NamedStar star;
};
extern const EclipticChartName kEclipticChartNames[];
extern const int kEclipticChartNameCount;

// A character of the chart's font: seven rows from the top, five columns each, bit 4 the leftmost.
struct ChartGlyph {
    char character;
    unsigned char rows[7];
};
extern const ChartGlyph kChartGlyphs[];
extern const int kChartGlyphCount;
// The font's advance from one character to the next, in pixels.
const int kChartGlyphAdvance = 6;

// The pixels a text covers in the chart's font with its top left at (x, y); a character the font
// lacks leaves a blank.
struct ChartPixel {
    int x, y;
};
std::vector<ChartPixel> ChartTextPixels(const char* text, int x, int y);

// Every chart name, in the table's order, placed on the labels (which already hold the bodies'
// discs and names and the season labels): at its own place when that is free. Else a star's name
// at the first free place beside its star (right, left, above, below, 2 to 9 pixels off its mark);
// where none is free (a body's disc or name, or the name of a brighter star, lies there) it is left
// out rather than written away from its star. Any other name at the nearest free place
// (overlapping only when none is free nearby: a constellation's name is always shown). The names
// keep apart as the generator placed them: kChartNameApartX columns beside and kChartNameApartY
// rows above and below each are free of every other text (so two names have 4 columns or 2 rows
// between them). The table lists the first-magnitude stars brightest first, then the lines and
// constellations, then the other stars brightest first: where names of two stars would come too
// close, the brighter star keeps its name.
constexpr int kChartNameApartX = 2, kChartNameApartY = 1;
struct PlacedChartName {
    const EclipticChartName* name;
    int x, y;
};
std::vector<PlacedChartName> PlaceEclipticChartNames(ChartLabels* labels);

// The places tried for a star's name of the given width, beside its star, nearest first: the
// top-left corners right of the mark, left, above, below, then right and left a little higher and
// lower, at 2, 5 and 9 pixels from the mark (the generator's order).
std::vector<std::pair<int, int>> SpotsBesideStar(const NamedStar& star, int width);
