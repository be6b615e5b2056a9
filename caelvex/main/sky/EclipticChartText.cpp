// The Ecliptic View's chart names: their pixels in the chart's font and their places.
#include "EclipticChartNames.h"

namespace {

const ChartGlyph* FindGlyph(char c)
{
    // Linear search; a character without a glyph runs through to the null below.
    for (int k = 0; k < kChartGlyphCount; ++k)
        if (kChartGlyphs[k].character == c)
            return &kChartGlyphs[k];
    return nullptr;
}

}  // namespace

std::vector<ChartPixel> ChartTextPixels(const char* text, int x, int y)
{
    std::vector<ChartPixel> pixels;
    // A null text gives no pixels. The advance sits in the loop header, so the continue for a
    // lacking glyph still moves x on.
    for (const char* c = text; c && *c; ++c, x += kChartGlyphAdvance) {
        const ChartGlyph* glyph = FindGlyph(*c);
        if (!glyph)
            continue;
        // The mask 0x10 >> column walks from bit 4 down to bit 0: a row of 0x11 sets columns 0 and
        // 4.
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column)
                if (glyph->rows[row] & (0x10 >> column))
                    pixels.push_back({x + column, y + row});
    }
    return pixels;
}

std::vector<std::pair<int, int>> SpotsBesideStar(const NamedStar& star, int width)
{
    const int glyphHeight = 7;
    std::vector<std::pair<int, int>> spots;
    // Each gap counts from the star's centre. With radius 2, x = 100 and width 24 the first gap is
    // 4, so the right spot starts at 104 and the left one at 72, ending at 96. Starting at y - 3
    // centres the seven rows on the star.
    for (int gap : {star.radius + 2, star.radius + 5, star.radius + 9}) {
        const int x = star.x, y = star.y;
        spots.insert(spots.end(), {{x + gap, y - 3},
                                   {x - gap - width, y - 3},
                                   {x - width / 2, y - gap - glyphHeight},
                                   {x - width / 2, y + gap},
                                   {x + gap, y - 9},
                                   {x + gap, y + 3},
                                   {x - gap - width, y - 9},
                                   {x - gap - width, y + 3}});
    }
    return spots;
}

std::vector<PlacedChartName> PlaceEclipticChartNames(ChartLabels* labels)
{
    // The spacing belongs to the caller's labels, so it is saved here and put back after the loop.
    const int apartX = labels->apartX, apartY = labels->apartY;
    labels->apartX = kChartNameApartX;
    labels->apartY = kChartNameApartY;
    std::vector<PlacedChartName> placed;
    for (int k = 0; k < kEclipticChartNameCount; ++k) {
        const EclipticChartName& name = kEclipticChartNames[k];
        const TextBox& box = name.box;
        const int width = box.right - box.left, height = box.bottom - box.top;
        LabelPlace place{};
        if (name.star.radius >= 0) {
            // The name's own place is tried first, then the 24 spots beside the star, nearest gap
            // first.
            std::vector<std::pair<int, int>> spots = {{box.left, box.top}};
            const std::vector<std::pair<int, int>> beside = SpotsBesideStar(name.star, width);
            spots.insert(spots.end(), beside.begin(), beside.end());
            place = PlaceLabelAtFirstFree(labels, spots, width, height);
        } else {
            place = PlaceLabel(labels, box.left, box.top, width, height, true);
        }
        // A name that found no place is left out of the result, so it can be shorter than the
        // table.
        if (place.placed)
            placed.push_back({&name, place.x, place.y});
    }
    labels->apartX = apartX;
    labels->apartY = apartY;
    return placed;
}
