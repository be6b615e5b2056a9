// Label placement of the charts: a name never covers one written before it, stays near its own
// place and inside the chart's area. Expected places follow from the boxes' geometry.
#include "ChartLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>
#include <string>

#include "EclipticChartNames.h"
#include "SkyViewChart.h"

namespace {

TextBox BoxAt(const LabelPlace& place, int width, int height)
{
    return TextBox{place.x, place.y, place.x + width, place.y + height};
}

const LabelArea kWide = RectangleArea(TextBox{0, 0, 750, 250});

TEST(ChartLabels, BoxesOverlapOnlyWhenTheyShareAPixel)
{
    const TextBox a = {10, 10, 20, 20};
    EXPECT_TRUE(Overlap(a, TextBox{19, 19, 30, 30}));
    EXPECT_FALSE(Overlap(a, TextBox{20, 10, 30, 20}));  // touching on the right
    EXPECT_FALSE(Overlap(a, TextBox{10, 20, 20, 30}));  // touching below
    EXPECT_TRUE(Overlap(a, TextBox{12, 12, 14, 14}));   // inside
}

TEST(ChartLabels, AFreeNameStaysAtItsOwnPlace)
{
    ChartLabels labels = StartChartLabels(kWide);
    const LabelPlace place = PlaceLabel(&labels, 100, 50, 40, 11, true);
    EXPECT_TRUE(place.placed);
    EXPECT_FALSE(place.overlaps);
    EXPECT_EQ(place.x, 100);
    EXPECT_EQ(place.y, 50);
    ASSERT_EQ(labels.taken.size(), 1u);
}

TEST(ChartLabels, ANameOverAnEarlierOneMovesOneTextHeightAway)
{
    ChartLabels labels = StartChartLabels(kWide);
    PlaceLabel(&labels, 100, 50, 40, 11, true);
    // Same spot: one height below is the nearest free one.
    const LabelPlace second = PlaceLabel(&labels, 100, 50, 46, 11, true);
    EXPECT_TRUE(second.placed);
    EXPECT_FALSE(second.overlaps);
    EXPECT_EQ(second.x, 100);
    EXPECT_EQ(second.y, 61);
    // A third at the same spot: one height above.
    const LabelPlace third = PlaceLabel(&labels, 100, 50, 30, 11, true);
    EXPECT_EQ(third.x, 100);
    EXPECT_EQ(third.y, 39);
    for (size_t i = 0; i < labels.taken.size(); ++i)
        for (size_t j = i + 1; j < labels.taken.size(); ++j)
            EXPECT_FALSE(Overlap(labels.taken[i], labels.taken[j])) << i << " " << j;
}

TEST(ChartLabels, NamesOnOneLineKeepAFewPixelsApart)
{
    // A name ending 2 pixels before another begins would read as one word with it: it moves.
    ChartLabels labels = StartChartLabels(kWide);
    ReserveLabel(&labels, TextBox{142, 50, 180, 61});
    const LabelPlace near = PlaceLabel(&labels, 100, 50, 40, 11, true);
    EXPECT_NE(near.y, 50);
    // 3 pixels apart is enough.
    ChartLabels apart = StartChartLabels(kWide);
    ReserveLabel(&apart, TextBox{143, 50, 180, 61});
    const LabelPlace kept = PlaceLabel(&apart, 100, 50, 40, 11, true);
    EXPECT_EQ(kept.x, 100);
    EXPECT_EQ(kept.y, 50);
}

TEST(ChartLabels, AReservedNameIsKeptClearOf)
{
    // A name printed in a picture, partly under the new label's own place.
    ChartLabels labels = StartChartLabels(kWide);
    ReserveLabel(&labels, TextBox{120, 55, 160, 62});
    const LabelPlace place = PlaceLabel(&labels, 100, 50, 42, 11, true);
    EXPECT_TRUE(place.placed);
    EXPECT_FALSE(place.overlaps);
    EXPECT_FALSE(Overlap(BoxAt(place, 42, 11), labels.taken[0]));
}

TEST(ChartLabels, NamesStayWhollyInsideTheDisc)
{
    // Disc of radius 100 around (200, 200): a name whose own place crosses the rim on the right,
    // at the bottom, or at the top is moved inward, every corner within the radius.
    struct Case {
        int x, y;
    } const cases[] = {{270, 195}, {180, 290}, {180, 101}, {120, 130}};
    for (const Case& c : cases) {
        ChartLabels labels = StartChartLabels(DiscArea(200, 200, 100));
        const LabelPlace place = PlaceLabel(&labels, c.x, c.y, 48, 12, true);
        ASSERT_TRUE(place.placed) << c.x << "," << c.y;
        EXPECT_TRUE(LabelInside(labels.area, BoxAt(place, 48, 12))) << c.x << "," << c.y;
    }
}

TEST(ChartLabels, ANameWithNoPlaceInsideTheAreaIsNotWritten)
{
    ChartLabels labels = StartChartLabels(DiscArea(200, 200, 100));
    // Far outside the rim (more than six heights and a width away).
    const LabelPlace place = PlaceLabel(&labels, 400, 400, 40, 12, true);
    EXPECT_FALSE(place.placed);
    EXPECT_TRUE(labels.taken.empty());
    // Wider than the disc.
    EXPECT_FALSE(PlaceLabel(&labels, 150, 200, 250, 12, true).placed);
    EXPECT_FALSE(PlaceLabel(&labels, 150, 200, 0, 12, true).placed);
}

TEST(ChartLabels, WhenEverySpotIsTakenOnlyANameThatMustBeShownGoesInsideOverlapping)
{
    ChartLabels labels = StartChartLabels(kWide);
    ReserveLabel(&labels, TextBox{0, 0, 750, 250});
    const LabelPlace place = PlaceLabel(&labels, 100, 50, 40, 11, true);
    EXPECT_TRUE(place.placed);
    EXPECT_TRUE(place.overlaps);
    EXPECT_EQ(place.x, 100);
    EXPECT_EQ(place.y, 50);
    ASSERT_EQ(labels.taken.size(), 2u);
    // A name that may be left out is, and nothing is recorded for it.
    EXPECT_FALSE(PlaceLabel(&labels, 100, 50, 40, 11, false).placed);
    EXPECT_EQ(labels.taken.size(), 2u);
}

TEST(ChartLabels, ANameIsWrittenOnceForOnePoint)
{
    ChartLabels labels = StartChartLabels(kWide);
    EXPECT_TRUE(PlaceName(&labels, "Bellatrix", 100, 50, 40, 9, false).placed);
    // Asked again for the same point (another line of the figure ends there): not written.
    const LabelPlace again = PlaceName(&labels, "Bellatrix", 100, 50, 40, 9, false);
    EXPECT_FALSE(again.placed);
    EXPECT_TRUE(again.repeated);
    EXPECT_EQ(labels.taken.size(), 1u);
    // The same text for another point, and another text for the same point, are written.
    EXPECT_TRUE(PlaceName(&labels, "Bellatrix", 300, 50, 40, 9, false).placed);
    const LabelPlace other = PlaceName(&labels, "Orion", 100, 50, 30, 9, false);
    EXPECT_TRUE(other.placed);
    EXPECT_FALSE(other.repeated);
    EXPECT_FALSE(Overlap(BoxAt(other, 30, 9), labels.taken[0]));
}

TEST(ChartLabels, ANameMovesOffADiscOnItsOwnPlaceToTheNearestFreeSpot)
{
    // A body's disc (10 pixels) reserved under where the name would go: the name goes one text
    // height below, the nearest spot clear of it.
    ChartLabels labels = StartChartLabels(kWide);
    ReserveLabel(&labels, TextBox{105, 48, 115, 58});
    const LabelPlace place = PlaceLabel(&labels, 100, 50, 30, 11, true);
    EXPECT_FALSE(place.overlaps);
    EXPECT_EQ(place.x, 100);
    EXPECT_EQ(place.y, 61);
}

// Seeded scatter of discs and names on a chart with room to spare: every name is placed, none
// overlaps a disc or another name, and each stays within six text heights and one width of its
// own place.
TEST(ChartLabels, NamesNeverCoverDiscsOrNamesWhereRoomIsFree)
{
    unsigned seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int round = 0; round < 50; ++round) {
        ChartLabels labels = StartChartLabels(kWide);
        std::vector<TextBox> discs;
        for (int k = 0; k < 12; ++k) {
            const int x = next(730), y = next(230), size = 4 + next(12);
            discs.push_back(TextBox{x, y, x + size, y + size});
            ReserveLabel(&labels, discs.back());
        }
        std::vector<TextBox> names;
        for (int k = 0; k < 12; ++k) {
            const int x = next(650), y = next(220), width = 20 + next(60), height = 9 + next(4);
            const LabelPlace place = PlaceLabel(&labels, x, y, width, height, true);
            ASSERT_TRUE(place.placed);
            EXPECT_FALSE(place.overlaps) << round << " " << k;
            const TextBox box = BoxAt(place, width, height);
            EXPECT_LE(std::abs(place.x - x), width);
            EXPECT_LE(std::abs(place.y - y), 6 * height);
            for (const TextBox& disc : discs)
                EXPECT_FALSE(Overlap(box, disc)) << round << " " << k;
            for (const TextBox& name : names)
                EXPECT_FALSE(Overlap(box, name)) << round << " " << k;
            names.push_back(box);
        }
    }
}

// The star chart of the Sky View gives a star's name on every line of its figure that starts at
// the star (Bellatrix, Alnilam and Algol start two lines each): a frame names each star once.
TEST(ChartLabels, TheSkyViewNamesEachStarOnce)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1100, 900);
    for (double siderealHours : {3.0, 5.5}) {  // Perseus, then Orion, below the pole
        ChartLabels labels = StartChartLabels(DiscArea(g.xCentre, g.yCentre, g.radius));
        std::map<std::string, int> rowsNaming, written;
        for (int group = 0; group < 64; ++group)
            for (int segment = 1; segment <= 20; ++segment) {
                const SkyViewRowDrawing row = SkyViewRow(g, siderealHours, group, segment);
                if (!row.drawn || !row.end1Visible || !row.starName)
                    continue;
                ++rowsNaming[row.starName];
                const int width = 6 * static_cast<int>(std::strlen(row.starName));
                const int x = static_cast<int>(row.x1 + 5), y = static_cast<int>(row.y1 - 4);
                if (PlaceName(&labels, row.starName, x, y, width, 9, false).placed)
                    ++written[row.starName];
            }
        for (const char* star : {"Bellatrix", "Alnilam", "Algol"}) {
            EXPECT_EQ(rowsNaming[star], 2) << star << " at " << siderealHours << " h";
            EXPECT_EQ(written[star], 1) << star << " at " << siderealHours << " h";
        }
    }
}

TEST(ChartLabels, TheEclipticChartNamesLieInsideItsFrame)
{
    // The chart picture is framed from (74, 14) to (722, 206); its names were placed apart.
    ASSERT_GT(kEclipticChartNameCount, 0);
    for (int k = 0; k < kEclipticChartNameCount; ++k) {
        const TextBox& b = kEclipticChartNames[k].box;
        EXPECT_GT(b.left, 74);
        EXPECT_GT(b.top, 14);
        EXPECT_LT(b.right, 722);
        EXPECT_LT(b.bottom, 206);
        for (int j = k + 1; j < kEclipticChartNameCount; ++j)
            EXPECT_FALSE(Overlap(b, kEclipticChartNames[j].box)) << k << " " << j;
    }
}

const TextBox kEclipticFrame = {75, 15, 722, 206};

const EclipticChartName* ChartName(const char* text)
{
    for (int k = 0; k < kEclipticChartNameCount; ++k)
        if (std::strcmp(kEclipticChartNames[k].text, text) == 0)
            return &kEclipticChartNames[k];
    return nullptr;
}

// On an empty chart every name is written at its own place: the names keep three columns apart on
// a row (MONOCEROS ran into Alnitak), and each box is as wide as its text in the 5 x 7 font.
TEST(ChartLabels, TheEclipticChartNamesStayWhereTheyBelongOnAnEmptyChart)
{
    ChartLabels labels = StartChartLabels(RectangleArea(kEclipticFrame));
    const std::vector<PlacedChartName> placed = PlaceEclipticChartNames(&labels);
    ASSERT_EQ(placed.size(), static_cast<std::size_t>(kEclipticChartNameCount));
    for (const PlacedChartName& p : placed) {
        EXPECT_EQ(p.x, p.name->box.left) << p.name->text;
        EXPECT_EQ(p.y, p.name->box.top) << p.name->text;
        const int length = static_cast<int>(std::strlen(p.name->text));
        EXPECT_EQ(p.name->box.right - p.name->box.left, kChartGlyphAdvance * length - 1) << p.name->text;
        int right = p.x, bottom = p.y;
        for (const ChartPixel& pixel : ChartTextPixels(p.name->text, p.x, p.y)) {
            right = std::max(right, pixel.x + 1);
            bottom = std::max(bottom, pixel.y + 1);
            EXPECT_GE(pixel.x, p.x);
            EXPECT_GE(pixel.y, p.y);
        }
        EXPECT_LE(right, p.name->box.right) << p.name->text;
        EXPECT_LE(bottom, p.name->box.bottom) << p.name->text;
    }
    const EclipticChartName* monoceros = ChartName("MONOCEROS");
    ASSERT_NE(monoceros, nullptr);
    for (int k = 0; k < kEclipticChartNameCount; ++k) {
        const TextBox& b = kEclipticChartNames[k].box;
        if (&kEclipticChartNames[k] != monoceros && b.top < monoceros->box.bottom && monoceros->box.top < b.bottom) {
            EXPECT_TRUE(b.left >= monoceros->box.right + 3 || b.right + 3 <= monoceros->box.left)
                << kEclipticChartNames[k].text;
        }
    }
}

// A body's disc drawn on a chart name (Mars on "LEO") and the season labels along the bottom: the
// names under them move to the nearest free place, clear of the disc, the seasons and every other
// name; the others stay.
TEST(ChartLabels, EclipticChartNamesMoveOffDiscsAndSeasonLabels)
{
    const EclipticChartName* leo = ChartName("LEO");
    ASSERT_NE(leo, nullptr);
    ChartLabels labels = StartChartLabels(RectangleArea(kEclipticFrame));
    const TextBox disc = {leo->box.left + 4, leo->box.top - 3, leo->box.left + 14, leo->box.top + 7};
    ReserveLabel(&labels, disc);
    // "Winter" and "Solstice" written at x = 220, rows 187 and 195, 50 pixels wide.
    const TextBox winter = {220, 187, 270, 198}, solstice = {220, 195, 270, 206};
    ReserveLabel(&labels, winter);
    ReserveLabel(&labels, solstice);
    const std::vector<PlacedChartName> placed = PlaceEclipticChartNames(&labels);
    ASSERT_EQ(placed.size(), static_cast<std::size_t>(kEclipticChartNameCount));
    std::vector<TextBox> boxes;
    for (const PlacedChartName& p : placed) {
        const TextBox box = {p.x, p.y, p.x + (p.name->box.right - p.name->box.left),
                             p.y + (p.name->box.bottom - p.name->box.top)};
        EXPECT_FALSE(Overlap(box, disc)) << p.name->text;
        EXPECT_FALSE(Overlap(box, winter)) << p.name->text;
        EXPECT_FALSE(Overlap(box, solstice)) << p.name->text;
        for (const TextBox& other : boxes)
            EXPECT_FALSE(Overlap(box, other)) << p.name->text;
        boxes.push_back(box);
        if (p.name == leo) {
            EXPECT_TRUE(p.x != leo->box.left || p.y != leo->box.top);
            EXPECT_LE(std::abs(p.y - leo->box.top), 6 * 7);
        }
    }
}

// The gap in pixels between a name's box and its star's centre, along each axis (0 when the
// centre's column or row lies within the box).
int GapX(const TextBox& box, const NamedStar& star)
{
    return star.x < box.left ? box.left - star.x : star.x >= box.right ? star.x - box.right + 1 : 0;
}
int GapY(const TextBox& box, const NamedStar& star)
{
    return star.y < box.top ? box.top - star.y : star.y >= box.bottom ? star.y - box.bottom + 1 : 0;
}

// Every star's name at its own place lies beside its star (the generator's places, at most 9
// pixels off the mark and moved by 6 more where names crowd); when a body's name covers that place
// (Mars's on 2026 December 15 lay on "Regulus"), the star's name moves to another place beside
// its own star, within its mark's radius and 9 pixels (and a text's height up or down), never a
// row of texts away.
TEST(ChartLabels, AStarsNameStaysBesideItsOwnStar)
{
    int stars = 0;
    for (int k = 0; k < kEclipticChartNameCount; ++k) {
        const EclipticChartName& name = kEclipticChartNames[k];
        if (name.star.radius < 0)
            continue;
        ++stars;
        EXPECT_LE(GapX(name.box, name.star), name.star.radius + 9 + 7) << name.text;
        EXPECT_LE(GapY(name.box, name.star), name.star.radius + 9 + 7 + 3) << name.text;
        ChartLabels labels = StartChartLabels(RectangleArea(kEclipticFrame));
        ReserveLabel(&labels, name.box);
        for (const PlacedChartName& p : PlaceEclipticChartNames(&labels)) {
            if (p.name != &name)
                continue;
            const TextBox moved = {p.x, p.y, p.x + (name.box.right - name.box.left), p.y + (name.box.bottom - name.box.top)};
            EXPECT_FALSE(Overlap(moved, name.box)) << name.text;
            EXPECT_LE(GapX(moved, name.star), name.star.radius + 9 + 1) << name.text;
            EXPECT_LE(GapY(moved, name.star), name.star.radius + 9 + 7) << name.text;
        }
    }
    EXPECT_GE(stars, 30);
    // Regulus's name with its own place taken.
    const EclipticChartName* regulus = ChartName("Regulus");
    ASSERT_NE(regulus, nullptr);
    ChartLabels labels = StartChartLabels(RectangleArea(kEclipticFrame));
    ReserveLabel(&labels, regulus->box);
    bool placed = false;
    for (const PlacedChartName& p : PlaceEclipticChartNames(&labels))
        placed = placed || p.name == regulus;
    EXPECT_TRUE(placed);
}

// True when two names have 4 columns or 2 rows between them, as the chart's generator kept them.
bool KeptApart(const TextBox& a, const TextBox& b)
{
    const int across = std::max(b.left - a.right, a.left - b.right);
    const int down = std::max(b.top - a.bottom, a.top - b.bottom);
    return across >= 2 * kChartNameApartX || down >= 2 * kChartNameApartY;
}

TextBox PlacedBox(const PlacedChartName& p)
{
    return TextBox{p.x, p.y, p.x + (p.name->box.right - p.name->box.left), p.y + (p.name->box.bottom - p.name->box.top)};
}

// The names at their own places keep 4 columns or 2 rows apart (the generator's spacing), and so do
// they where a body's name covers one star's own place and that name moves: with each star's own
// place taken in turn, no two names written come closer (on 2026 July 4 Mercury's name lay on
// Alnitak's, and "Alnitak" was written right under "ORION", touching it). A star's name with no
// place apart beside its star is left out.
TEST(ChartLabels, EclipticChartNamesKeepApartWhenOneMoves)
{
    for (int k = 0; k < kEclipticChartNameCount; ++k)
        for (int j = k + 1; j < kEclipticChartNameCount; ++j)
            EXPECT_TRUE(KeptApart(kEclipticChartNames[k].box, kEclipticChartNames[j].box))
                << kEclipticChartNames[k].text << " " << kEclipticChartNames[j].text;
    int moved = 0;
    for (int k = 0; k < kEclipticChartNameCount; ++k) {
        const EclipticChartName& name = kEclipticChartNames[k];
        if (name.star.radius < 0)
            continue;
        ChartLabels labels = StartChartLabels(RectangleArea(kEclipticFrame));
        ReserveLabel(&labels, name.box);
        const std::vector<PlacedChartName> placed = PlaceEclipticChartNames(&labels);
        EXPECT_EQ(labels.apartX, 0);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_FALSE(Overlap(PlacedBox(placed[i]), name.box)) << placed[i].name->text;
            moved += placed[i].name == &name;
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_TRUE(KeptApart(PlacedBox(placed[i]), PlacedBox(placed[j])))
                    << name.text << " taken: " << placed[i].name->text << " and " << placed[j].name->text;
        }
    }
    EXPECT_GE(moved, 25);

    const EclipticChartName* alnitak = ChartName("Alnitak");
    const EclipticChartName* orion = ChartName("ORION");
    ASSERT_NE(alnitak, nullptr);
    ASSERT_NE(orion, nullptr);
    ChartLabels labels = StartChartLabels(RectangleArea(kEclipticFrame));
    ReserveLabel(&labels, alnitak->box);
    for (const PlacedChartName& p : PlaceEclipticChartNames(&labels)) {
        if (p.name == alnitak) {
            EXPECT_TRUE(KeptApart(PlacedBox(p), orion->box)) << p.x << "," << p.y;
        }
    }
}

// The table lists the first-magnitude stars (V <= 1.5) brightest first, then the lines and
// constellations, then the other stars brightest first, so that of two stars whose names would
// come too close the brighter keeps its name. Magnitudes of the Yale Bright Star Catalogue (5th
// revised edition): Sirius -1.46, Aldebaran 0.85, Alnilam 1.70, Alnitak 2.05.
TEST(ChartLabels, TheBrighterStarsNamesArePlacedFirst)
{
    const struct {
        const char* name;
        double magnitude;
    } published[] = {{"Sirius", -1.46}, {"Aldebaran", 0.85}, {"Alnilam", 1.70}, {"Alnitak", 2.05}};
    for (const auto& star : published) {
        const EclipticChartName* name = ChartName(star.name);
        ASSERT_NE(name, nullptr) << star.name;
        EXPECT_DOUBLE_EQ(name->star.magnitude, star.magnitude) << star.name;
    }
    int group = 0;  // 0: first-magnitude stars, 1: lines and constellations, 2: other stars
    double last = -10;
    for (int k = 0; k < kEclipticChartNameCount; ++k) {
        const EclipticChartName& name = kEclipticChartNames[k];
        const int own = name.star.radius < 0 ? 1 : name.star.magnitude <= 1.5 ? 0 : 2;
        EXPECT_GE(own, group) << name.text;
        if (own != group)
            last = -10;
        group = own;
        if (own != 1) {
            EXPECT_GE(name.star.magnitude, last) << name.text;
            last = name.star.magnitude;
        }
    }
    EXPECT_EQ(group, 2);
    // Alnitak's own place taken: its name, moving beside its star, never takes the place of the
    // brighter Alnilam's name, which stays at its own.
    const EclipticChartName* alnilam = ChartName("Alnilam");
    const EclipticChartName* alnitak = ChartName("Alnitak");
    ChartLabels labels = StartChartLabels(RectangleArea(kEclipticFrame));
    ReserveLabel(&labels, alnitak->box);
    bool alnilamAtItsPlace = false;
    for (const PlacedChartName& p : PlaceEclipticChartNames(&labels))
        alnilamAtItsPlace = alnilamAtItsPlace || (p.name == alnilam && p.x == alnilam->box.left && p.y == alnilam->box.top);
    EXPECT_TRUE(alnilamAtItsPlace);
}

// Where bodies' discs and names cover every place beside a star, its name is left out rather than
// written away from it; the constellations' names are still all written.
TEST(ChartLabels, AStarsNameWithNoPlaceBesideItIsLeftOut)
{
    const EclipticChartName* regulus = ChartName("Regulus");
    ASSERT_NE(regulus, nullptr);
    ChartLabels labels = StartChartLabels(RectangleArea(kEclipticFrame));
    const NamedStar& star = regulus->star;
    ReserveLabel(&labels, TextBox{star.x - 70, star.y - 25, star.x + 70, star.y + 25});
    int constellations = 0, placedConstellations = 0;
    for (int k = 0; k < kEclipticChartNameCount; ++k)
        constellations += kEclipticChartNames[k].star.radius < 0 ? 1 : 0;
    for (const PlacedChartName& p : PlaceEclipticChartNames(&labels)) {
        EXPECT_NE(p.name, regulus);
        placedConstellations += p.name->star.radius < 0 ? 1 : 0;
    }
    EXPECT_EQ(placedConstellations, constellations);
}

}  // namespace

// A segment crosses a box when it passes through one of its pixels (right and bottom exclusive):
// through it, inside it, touching its last column, and the misses beside and beyond its ends.
TEST(ChartLabels, ALineCrossesABoxWhereItPassesThroughAPixel)
{
    const TextBox box = {10, 10, 20, 20};
    struct Case {
        LabelLine line;
        bool crosses;
    } const cases[] = {
        {{0, 15, 30, 15, 1}, true},   // straight through
        {{12, 12, 14, 17, 1}, true},  // wholly inside
        {{0, 0, 30, 30, 1}, true},    // the diagonal
        {{19, 0, 19, 30, 1}, true},   // the last column
        {{20, 0, 20, 30, 1}, false},  // the column after it
        {{0, 20, 30, 20, 1}, false},  // the row below it
        {{0, 15, 9, 15, 1}, false},   // ends before it
        {{0, 30, 30, 29, 1}, false},  // below it
        {{0, 5, 30, 0, 1}, false},    // above it
        {{15, 15, 15, 15, 1}, true},  // a point inside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineCrossesBox(c.line, box), c.crosses)
            << c.line.x0 << "," << c.line.y0 << "-" << c.line.x1 << "," << c.line.y1;
    }
}

// A body's name keeps off the lines of other bodies (an orbit through its own place moves it to
// the nearest spot clear of it), not off its own; with no clear spot near, it stays where
// PlaceLabel puts it, over the line.
TEST(ChartLabels, ABodysNameKeepsOffOtherBodiesLinesWhereItCan)
{
    ChartLabels labels = StartChartLabels(kWide);
    // Another body's orbit, a line across the own place's box (rows 50 to 60).
    ReserveLine(&labels, LabelLine{0, 55, 750, 55, 2});
    const LabelPlace moved = PlaceBodyLabel(&labels, 100, 50, 40, 11, 1);
    EXPECT_TRUE(moved.placed);
    EXPECT_FALSE(moved.overlaps);
    EXPECT_EQ(moved.x, 100);
    EXPECT_EQ(moved.y, 61);  // one text height down, clear of row 55
    EXPECT_FALSE(LineCrossesBox(LabelLine{0, 55, 750, 55, 2}, BoxAt(moved, 40, 11)));

    ChartLabels own = StartChartLabels(kWide);
    ReserveLine(&own, LabelLine{0, 55, 750, 55, 1});
    const LabelPlace kept = PlaceBodyLabel(&own, 100, 50, 40, 11, 1);
    EXPECT_EQ(kept.x, 100);
    EXPECT_EQ(kept.y, 50);

    // Lines every 5 rows: no clear spot within two heights, the name stays at its own place.
    ChartLabels crowded = StartChartLabels(kWide);
    for (int y = 0; y < 250; y += 5)
        ReserveLine(&crowded, LabelLine{0, y, 750, y, 2});
    const LabelPlace over = PlaceBodyLabel(&crowded, 100, 50, 40, 11, 1);
    EXPECT_TRUE(over.placed);
    EXPECT_EQ(over.x, 100);
    EXPECT_EQ(over.y, 50);
}
