#pragma once
// The names of the Ecliptic View's chart (stars, constellations, equator, ecliptic): the chart
// picture (bitmap 140) is drawn without them, and the view writes each where it belongs unless a
// body's disc or name, or a season label, is there: then at the nearest free place (see
// ChartLabels.h). The table and the picture are written by tools/gen_sky_charts.py, which placed
// the names apart from each other; they are written in its 5 x 7 pixel font. Chart pixels.
#include <vector>

#include "ChartLabels.h"

struct EclipticChartName {
    const char* text;
    int red, green, blue;
    TextBox box;  // at its own place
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
// discs and names and the season labels): at its own place when that is free, else at the
// nearest free place (overlapping only when none is free nearby: a chart name is always shown).
struct PlacedChartName {
    const EclipticChartName* name;
    int x, y;
};
std::vector<PlacedChartName> PlaceEclipticChartNames(ChartLabels* labels);
