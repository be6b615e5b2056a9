// The star-chart pictures: the Ecliptic View's chart (bitmap 140) against the view's own mapping of
// right ascension and declination, and the twelve monthly charts (141 to 152) against the polar
// projection they are drawn in. Star positions are the catalogue's J2000.0 values; the charts are
// drawn for the equinox of 2025.0, which moves a star by less than a pixel at these scales, and
// every star tested here is drawn as a disc of at least two pixels' radius.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SkyEclipticView.h"
#include "MathConstants.h"

namespace {


struct Picture {
    int width = 0, height = 0, bitsPerPixel = 0;
    std::vector<uint32_t> rgb;  // top row first, 0xRRGGBB
    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k)
        v = v << 8 | b[at + k];
    return v;
}

// Reads an uncompressed 24-bit or an 8-bit (plain or run-length encoded) bottom-up BMP file.
Picture ReadBmp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture p;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return p;
    const size_t offset = Le(b, 10, 4);
    p.width = static_cast<int>(Le(b, 18, 4));
    p.height = static_cast<int>(Le(b, 22, 4));
    p.bitsPerPixel = static_cast<int>(Le(b, 28, 2));
    const uint32_t compression = Le(b, 30, 4);
    p.rgb.assign(static_cast<size_t>(p.width) * p.height, 0);
    auto put = [&](int x, int rowFromBottom, uint32_t colour) {
        if (x >= 0 && x < p.width && rowFromBottom >= 0 && rowFromBottom < p.height)
            p.rgb[static_cast<size_t>(p.height - 1 - rowFromBottom) * p.width + x] = colour;
    };
    if (p.bitsPerPixel == 24 && compression == 0) {
        const size_t stride = (static_cast<size_t>(p.width) * 3 + 3) & ~static_cast<size_t>(3);
        for (int row = 0; row < p.height; ++row)
            for (int x = 0; x < p.width; ++x) {
                const size_t at = offset + row * stride + x * 3;
                put(x, row, static_cast<uint32_t>(b[at + 2]) << 16 | b[at + 1] << 8 | b[at]);
            }
        return p;
    }
    if (p.bitsPerPixel != 8)
        return Picture{};
    uint32_t colours = Le(b, 46, 4);
    if (colours == 0)
        colours = 256;
    std::vector<uint32_t> palette(256, 0);
    for (uint32_t k = 0; k < colours; ++k)
        palette[k] = Le(b, 54 + 4 * k, 3);
    if (compression == 0) {
        const size_t stride = (static_cast<size_t>(p.width) + 3) & ~static_cast<size_t>(3);
        for (int row = 0; row < p.height; ++row)
            for (int x = 0; x < p.width; ++x)
                put(x, row, palette[b[offset + row * stride + x]]);
        return p;
    }
    // BI_RLE8: (count, index) runs; escapes 0/0 end of line, 0/1 end of bitmap, 0/2 delta,
    // 0/n n literal indices padded to a word.
    size_t at = offset;
    int x = 0, row = 0;
    while (at + 1 < b.size()) {
        const int count = b[at], value = b[at + 1];
        at += 2;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(x++, row, palette[value]);
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            x += b[at];
            row += b[at + 1];
            at += 2;
        } else {
            for (int k = 0; k < value; ++k)
                put(x++, row, palette[b[at + k]]);
            at += (value + 1) & ~1;
        }
    }
    return p;
}

Picture Chart(int resource)
{
    return ReadBmp(std::string(CAELVEX_SOURCE_DIR) + "/caelvex/resources/bitmaps/bitmap" + std::to_string(resource) +
                   ".bmp");
}

double Hours(int h, int m, double s)
{
    return h + m / 60.0 + s / 3600.0;
}

double Degrees(int sign, int d, int m, int s)
{
    return sign * (d + m / 60.0 + s / 3600.0);
}

// Bright stars, J2000.0 (Yale Bright Star Catalogue, 5th revised edition).
struct CatalogueStar {
    const char* name;
    double raHours, decDegrees;
};
const CatalogueStar kBandStars[] = {
    {"Aldebaran", Hours(4, 35, 55.2), Degrees(1, 16, 30, 33)},
    {"Betelgeuse", Hours(5, 55, 10.3), Degrees(1, 7, 24, 25)},
    {"Rigel", Hours(5, 14, 32.3), Degrees(-1, 8, 12, 6)},
    {"Sirius", Hours(6, 45, 8.9), Degrees(-1, 16, 42, 58)},
    {"Procyon", Hours(7, 39, 18.1), Degrees(1, 5, 13, 30)},
    {"Pollux", Hours(7, 45, 18.9), Degrees(1, 28, 1, 34)},
    {"Regulus", Hours(10, 8, 22.3), Degrees(1, 11, 58, 2)},
    {"Spica", Hours(13, 25, 11.6), Degrees(-1, 11, 9, 41)},
    {"Arcturus", Hours(14, 15, 39.7), Degrees(1, 19, 10, 57)},
    {"Antares", Hours(16, 29, 24.4), Degrees(-1, 26, 25, 55)},
    {"Altair", Hours(19, 50, 47.0), Degrees(1, 8, 52, 6)},
    {"Fomalhaut", Hours(22, 57, 39.0), Degrees(-1, 29, 37, 20)},
    {"Hamal", Hours(2, 7, 10.4), Degrees(1, 23, 27, 45)},
};

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF;

}  // namespace

TEST(EclipticChartBitmap, BrightStarsWhereTheViewMarksTheirPlaces)
{
    const Picture chart = Chart(140);
    ASSERT_EQ(chart.width, 750);
    ASSERT_EQ(chart.height, 250);
    EXPECT_EQ(chart.bitsPerPixel, 24);
    for (const CatalogueStar& star : kBandStars) {
        // A body at the star's place gets its mark's centre at (x + 5, y + 5).
        const int x = EclipticChartX(star.raHours * 15) + 5;
        const int y = EclipticChartY(star.decDegrees) + 5;
        EXPECT_EQ(chart.At(x, y), kBlack) << star.name << " at " << x << ", " << y;
    }
    // The stars are dots on a light field, not a dark picture.
    int white = 0;
    for (int y = 15; y < 206; ++y)
        for (int x = 75; x < 722; ++x)
            white += chart.At(x, y) == kWhite;
    EXPECT_GT(white, 647 * 191 * 7 / 10);
}

TEST(EclipticChartBitmap, FrameEquatorAndEcliptic)
{
    const Picture chart = Chart(140);
    ASSERT_EQ(chart.width, 750);
    // The frame: right ascension 24 h on x = 74 and 0 h on x = 722, declination about +40 to -40.
    for (int y = 14; y <= 206; y += 8) {
        EXPECT_NE(chart.At(74, y), kWhite) << y;
        EXPECT_NE(chart.At(722, y), kWhite) << y;
        EXPECT_EQ(chart.At(69, y), kWhite) << y;
    }
    EXPECT_EQ(EclipticChartX(360.0) + 5, 75);
    EXPECT_EQ(EclipticChartX(0.0) + 5, 721);
    // The equator is red along row 110, and only there.
    int onRow = 0, beside = 0;
    for (int x = 75; x < 722; ++x) {
        onRow += chart.At(x, 110) == kRed;
        beside += (chart.At(x, 108) == kRed) + (chart.At(x, 112) == kRed);
    }
    EXPECT_GT(onRow, 647 * 95 / 100);
    EXPECT_LT(beside, 20);
    // The ecliptic (obliquity 23.44 degrees) is blue along its curve: at every 15 degrees of
    // longitude a blue pixel lies within two pixels of the place the view maps it to.
    const double eps = 23.44 * kPi / 180;
    int found = 0, samples = 0;
    for (int lon = 5; lon < 360; lon += 15) {
        const double l = lon * kPi / 180;
        double ra = std::atan2(std::sin(l) * std::cos(eps), std::cos(l)) * 180 / kPi;
        if (ra < 0)
            ra += 360;
        const double dec = std::asin(std::sin(eps) * std::sin(l)) * 180 / kPi;
        const int x = EclipticChartX(ra) + 5, y = EclipticChartY(dec) + 5;
        bool blue = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                blue = blue || chart.At(x + dx, y + dy) == kBlue;
        found += blue;
        ++samples;
        EXPECT_NE(chart.At(x, 110 + (y > 110 ? -30 : 30)), kBlue) << lon;
    }
    EXPECT_EQ(found, samples);
}

namespace {

// The monthly charts: the pole at (262, 262), 1.9 pixels per degree of polar distance, the
// meridian's right ascension (21 h UT on the 15th of the month in 2025) straight below the pole,
// east on the left.
constexpr double kScale = 1.9;
constexpr int kCentre = 262;

// Greenwich mean sidereal time (IAU 1982 expression) in hours.
double MeanSiderealHours(double jd)
{
    const double d = jd - 2451545.0;
    const double t = d / 36525;
    const double deg = 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000;
    return std::fmod(std::fmod(deg, 360) + 360, 360) / 15;
}

void Project(double meridianHours, double raHours, double dec, int* x, int* y)
{
    const double a = (raHours - meridianHours) * 15 * kPi / 180;
    const double r = kScale * (90 - dec);
    *x = static_cast<int>(std::lround(kCentre - r * std::sin(a)));
    *y = static_cast<int>(std::lround(kCentre + r * std::cos(a)));
}

bool Bright(uint32_t c)
{
    return (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 200 && (c & 0xFF) > 200;
}

}  // namespace

TEST(MonthlyChartBitmaps, JanuaryHasPolarisAtTheCentreAndOrionDueSouth)
{
    const Picture chart = Chart(141);
    ASSERT_EQ(chart.width, 525);
    ASSERT_EQ(chart.height, 525);
    EXPECT_EQ(chart.bitsPerPixel, 8);
    // 2025 January 15, 21 h UT: Julian day 2460691.375.
    const double meridian = MeanSiderealHours(2460691.375);
    // The IAU 1982 expression 18.697374558 h + 24.06570982441908 h x (JD - 2451545.0) gives 4.704 h,
    // worked by hand.
    EXPECT_NEAR(meridian, 4.70, 0.01);  // 4 h 42 m
    struct {
        const char* name;
        double ra, dec;
    } const stars[] = {
        {"Polaris", Hours(2, 31, 48.7), Degrees(1, 89, 15, 51)},
        {"Betelgeuse", Hours(5, 55, 10.3), Degrees(1, 7, 24, 25)},
        {"Rigel", Hours(5, 14, 32.3), Degrees(-1, 8, 12, 6)},
        {"Bellatrix", Hours(5, 25, 7.9), Degrees(1, 6, 20, 59)},
        {"Aldebaran", Hours(4, 35, 55.2), Degrees(1, 16, 30, 33)},
        {"Capella", Hours(5, 16, 41.4), Degrees(1, 45, 59, 53)},
        {"Vega", Hours(18, 36, 56.3), Degrees(1, 38, 47, 1)},
    };
    for (const auto& star : stars) {
        int x = 0, y = 0;
        Project(meridian, star.ra, star.dec, &x, &y);
        EXPECT_TRUE(Bright(chart.At(x, y))) << star.name << " at " << x << ", " << y;
    }
    int x = 0, y = 0;
    Project(meridian, Hours(2, 31, 48.7), Degrees(1, 89, 15, 51), &x, &y);
    EXPECT_LE(std::abs(x - kCentre) + std::abs(y - kCentre), 3);
    // Orion stands below the pole, a little east (left) of the meridian; Vega above it, in the north.
    Project(meridian, Hours(5, 55, 10.3), Degrees(1, 7, 24, 25), &x, &y);
    EXPECT_GT(y, kCentre + 140);
    EXPECT_LT(x, kCentre);
    Project(meridian, Hours(18, 36, 56.3), Degrees(1, 38, 47, 1), &x, &y);
    EXPECT_LT(y, kCentre - 80);
}

TEST(MonthlyChartBitmaps, EveryMonthOnABlackRoundFieldWithTheEquatorAndEcliptic)
{
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        const Picture chart = Chart(140 + month);
        ASSERT_EQ(chart.width, 525);
        ASSERT_EQ(chart.height, 525);
        EXPECT_EQ(chart.bitsPerPixel, month == 8 ? 24 : 8);
        int field = 0, black = 0, orange = 0, orangeOnCircle = 0, yellow = 0;
        for (int y = 0; y < 525; ++y)
            for (int x = 0; x < 525; ++x) {
                const double r = std::hypot(x - kCentre, y - kCentre);
                const uint32_t c = chart.At(x, y);
                if (r < 245) {
                    ++field;
                    black += c == kBlack;
                }
                if (c == 0xFF8C00) {
                    ++orange;
                    // The equator: 90 degrees from the pole.
                    orangeOnCircle += std::fabs(r - 90 * kScale) <= 1.5;
                }
                yellow += c == 0xFFE600;
            }
        EXPECT_GT(black, field * 3 / 4);
        EXPECT_NE(chart.At(3, 3), kBlack);
        EXPECT_NE(chart.At(521, 521), kBlack);
        EXPECT_GT(orange, 800);
        EXPECT_GT(orangeOnCircle, orange * 85 / 100);
        EXPECT_GT(yellow, 800);
        // Polaris near the centre in every month.
        bool polaris = false;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                polaris = polaris || Bright(chart.At(kCentre + dx, kCentre + dy));
        EXPECT_TRUE(polaris);
    }
}
