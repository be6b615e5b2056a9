// The Ecliptic View's chart names: their pixels in the chart's font and their places.
#include "EclipticChartNames.h"

namespace {

const ChartGlyph* FindGlyph(char c)
{
    for (int k = 0; k < kChartGlyphCount; ++k)
        if (kChartGlyphs[k].character == c)
            return &kChartGlyphs[k];
    return nullptr;
}

}  // namespace

std::vector<ChartPixel> ChartTextPixels(const char* text, int x, int y)
{
    std::vector<ChartPixel> pixels;
    for (const char* c = text; c && *c; ++c, x += kChartGlyphAdvance) {
        const ChartGlyph* glyph = FindGlyph(*c);
        if (!glyph)
            continue;
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column)
                if (glyph->rows[row] & (0x10 >> column))
                    pixels.push_back({x + column, y + row});
    }
    return pixels;
}

std::vector<PlacedChartName> PlaceEclipticChartNames(ChartLabels* labels)
{
    std::vector<PlacedChartName> placed;
    for (int k = 0; k < kEclipticChartNameCount; ++k) {
        const EclipticChartName& name = kEclipticChartNames[k];
        const TextBox& box = name.box;
        const LabelPlace place =
            PlaceLabel(labels, box.left, box.top, box.right - box.left, box.bottom - box.top, true);
        if (place.placed)
            placed.push_back({&name, place.x, place.y});
    }
    return placed;
}
