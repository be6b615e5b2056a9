// The world map of the eclipse path (bitmap 154) read from its BMP file: the central lines the
// program computes fall on land where the eclipses crossed land and on sea where they crossed the
// oceans, and the title's corner is light for its black text.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SolarEclipsePath.h"

namespace {

struct Rgb {
    int r, g, b;
};

struct WorldMapPicture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels; // top row first
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::uint32_t LittleEndian(const std::vector<unsigned char>& d, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k)
        v = (v << 8) | d.at(at + k);
    return v;
}

// Reads an 8-bit BMP, uncompressed or run-length encoded (BI_RLE8).
bool ReadBmp8(const std::string& path, WorldMapPicture& picture)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M' || LittleEndian(d, 28, 2) != 8)
        return false;
    const std::size_t offset = LittleEndian(d, 10, 4), headerSize = LittleEndian(d, 14, 4);
    const int width = static_cast<int>(LittleEndian(d, 18, 4)), height = static_cast<int>(LittleEndian(d, 22, 4));
    const std::uint32_t compression = LittleEndian(d, 30, 4);
    std::uint32_t colours = LittleEndian(d, 46, 4);
    if (colours == 0)
        colours = 256;
    std::vector<Rgb> palette;
    for (std::uint32_t k = 0; k < colours; ++k) {
        const std::size_t at = 14 + headerSize + 4 * k;
        palette.push_back({d.at(at + 2), d.at(at + 1), d.at(at)});
    }
    std::vector<unsigned char> index(static_cast<std::size_t>(width) * height, 0);
    auto put = [&](int x, int row, unsigned char v) { // row counts from the bottom
        if (x >= 0 && x < width && row >= 0 && row < height)
            index[static_cast<std::size_t>(height - 1 - row) * width + x] = v;
    };
    if (compression == 0) {
        const int stride = (width + 3) & ~3;
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                put(x, row, d.at(offset + static_cast<std::size_t>(row) * stride + x));
    } else if (compression == 1) {
        std::size_t p = offset;
        int x = 0, row = 0;
        while (p + 1 < d.size()) {
            const int count = d[p], value = d[p + 1];
            p += 2;
            if (count > 0) {
                for (int k = 0; k < count; ++k)
                    put(x++, row, static_cast<unsigned char>(value));
            } else if (value == 0) {
                x = 0;
                ++row;
            } else if (value == 1) {
                break;
            } else if (value == 2) {
                x += d.at(p);
                row += d.at(p + 1);
                p += 2;
            } else {
                for (int k = 0; k < value; ++k)
                    put(x++, row, d.at(p + k));
                p += value + (value % 2);
            }
        }
    } else {
        return false;
    }
    picture.width = width;
    picture.height = height;
    for (unsigned char v : index)
        picture.pixels.push_back(v < palette.size() ? palette[v] : Rgb{0, 0, 0});
    return true;
}

const WorldMapPicture& WorldMap()
{
    static WorldMapPicture map;
    static const bool read = ReadBmp8(CAELVEX_SOURCE_DIR "/caelvex/resources/bitmaps/bitmap154.bmp", map);
    EXPECT_TRUE(read);
    return map;
}

// Land is drawn in warm tones, the sea in blue.
bool IsLand(Rgb c)
{
    return c.r > c.b + 20;
}

bool IsSea(Rgb c)
{
    return c.b > c.r + 20;
}

// The map's pixel of a place, by the mapping of the path's dots (east and north positive).
int MapX(double longitude)
{
    return static_cast<int>(1.37 * longitude + 329);
}

int MapY(double latitude)
{
    return static_cast<int>(162 - 1.57 * latitude);
}

struct Stretch {
    const char* where;
    double west, east; // longitudes, degrees east
    bool land;
    int atLeast;       // dots expected in the stretch
};

// Checks every dot of the path whose x lies within a stretch of longitude.
void CheckPath(const std::vector<MapDot>& dots, const std::vector<Stretch>& stretches)
{
    const WorldMapPicture& map = WorldMap();
    ASSERT_EQ(map.width, 650);
    ASSERT_EQ(map.height, 352);
    for (const Stretch& s : stretches) {
        int count = 0;
        for (const MapDot& dot : dots) {
            if (dot.x < MapX(s.west) || dot.x > MapX(s.east))
                continue;
            ++count;
            const Rgb c = map.at(dot.x, dot.y);
            EXPECT_TRUE(s.land ? IsLand(c) : IsSea(c))
                << s.where << ": dot (" << dot.x << ", " << dot.y << ") on " << c.r << "," << c.g << "," << c.b;
        }
        EXPECT_GE(count, s.atLeast) << s.where;
    }
}

} // namespace

TEST(WorldMap, LandAndSeaWhereTheyAre)
{
    const WorldMapPicture& map = WorldMap();
    ASSERT_EQ(map.width, 650);
    struct Place {
        const char* name;
        double longitude, latitude;
        bool land;
    };
    const Place places[] = {
        {"mid-Atlantic", -35, 10, false},      {"North Atlantic", -40, 45, false},
        {"mid-Pacific", -150, -15, false},     {"North Pacific", 170, 35, false},
        {"Indian Ocean", 80, -30, false},      {"Kansas", -98, 38.5, true},
        {"Sahara", 15, 23, true},              {"Siberia", 100, 62, true},
        {"Brazil", -55, -10, true},            {"central Australia", 134, -25, true},
        {"Antarctica", 30, -80, true},
    };
    for (const Place& p : places) {
        const Rgb c = map.at(MapX(p.longitude), MapY(p.latitude));
        EXPECT_TRUE(p.land ? IsLand(c) : IsSea(c)) << p.name << ": " << c.r << "," << c.g << "," << c.b;
    }
}

TEST(WorldMap, TheTitleCornerIsLightForTheBlackTitle)
{
    const WorldMapPicture& map = WorldMap();
    ASSERT_EQ(map.width, 650);
    // "Eclipse Path" is written at (60, 23) in black, 12 pixels high.
    for (int y = 22; y < 37; ++y)
        for (int x = 58; x < 146; ++x) {
            const Rgb c = map.at(x, y);
            EXPECT_GT(c.r + c.g + c.b, 3 * 200) << x << ", " << y;
        }
}

// The central line of 2017 August 21 reached the Oregon coast near 124.0 W and left the South
// Carolina coast near 79.5 W; before and after, it ran over the Pacific and the Atlantic.
TEST(WorldMap, ThePathOf2017FallsOnTheUnitedStates)
{
    const std::vector<MapDot> dots = EclipsePathDots(ComputeEclipsePath({2017, 8, 21}, {18, 27, 0}));
    CheckPath(dots, {{"North Pacific", -180, -126.5, false, 20},
                     {"United States", -123, -80.5, true, 40},
                     {"Atlantic", -77, 0, false, 20}});
}

// The central line of 2024 April 8 came ashore in Mexico near Mazatlan (106.4 W), crossed Mexico,
// the United States from Texas to Maine and Canada (New Brunswick, then Newfoundland), and left
// Newfoundland's east coast near 53.5 W.
TEST(WorldMap, ThePathOf2024FallsOnMexicoTheUnitedStatesAndCanada)
{
    const std::vector<MapDot> dots = EclipsePathDots(ComputeEclipsePath({2024, 4, 8}, {18, 17, 0}));
    CheckPath(dots, {{"Pacific", -180, -108, false, 20},
                     {"Mexico", -105, -101, true, 3},
                     {"United States", -100, -69, true, 20},
                     {"New Brunswick", -67.5, -65, true, 2},
                     {"Newfoundland", -58, -55, true, 2},
                     {"Atlantic", -51, 0, false, 5}});
}
