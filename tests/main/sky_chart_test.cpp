// The built-in star chart of the Sky View: lookup, conversion, blank rows and the positions of the
// figure rows against the star catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "GetSkyViewData.h"

namespace {

// The text members are std::string copies, so EXPECT_EQ compares their characters; on the raw char
// pointers it would compare addresses. Right ascensions are in hours, declinations in degrees.
struct ChartRow {
    double ra1, dec1, ra2, dec2, magnitude;
    int colour;
    std::string starName, label;
};

// Goes through the public lookup, so the tests see converted values. The numbers in row start
// uninitialised and the two pointers null: GetSkyViewData has to fill every one, even for a blank
// row, because assigning a null char pointer to a std::string is undefined.
ChartRow Read(int group, int segment)
{
    ChartRow row;
    char* name = nullptr;
    char* label = nullptr;
    GetSkyViewData(group, segment, &row.ra1, &row.dec1, &row.ra2, &row.dec2, &row.magnitude, &row.colour, &name,
                   &label);
    row.starName = name;
    row.label = label;
    return row;
}

// The blank row is not all zeros: its label is "skip" and its colour is 3, the same colour as the
// figure rows.
void ExpectBlank(int group, int segment)
{
    // Several pairs share these checks, so the trace tells which one a failure belongs to.
    SCOPED_TRACE("group " + std::to_string(group) + " segment " + std::to_string(segment));
    const ChartRow row = Read(group, segment);
    EXPECT_EQ(row.label, "skip");
    EXPECT_EQ(row.starName, "");
    EXPECT_EQ(row.ra1, 0.0);
    EXPECT_EQ(row.dec1, 0.0);
    EXPECT_EQ(row.ra2, 0.0);
    EXPECT_EQ(row.dec2, 0.0);
    EXPECT_EQ(row.magnitude, 0.0);
    EXPECT_EQ(row.colour, 3);
}

}  // namespace

TEST(SkyChart, PolluxRowConvertsHoursAndDegreesInOrder)
{
    // The four coordinates all differ, so swapped outputs would show. For example 7 h 45 m 19 s is
    // 7 + 0.75 + 0.005278 = 7.755278 hours.
    const ChartRow row = Read(0, 1);
    EXPECT_EQ(row.ra1, 7.755277777777778);
    EXPECT_EQ(row.dec1, 28.02638888888889);
    EXPECT_EQ(row.ra2, 7.335277777777778);
    EXPECT_EQ(row.dec2, 21.98222222222222);
    EXPECT_EQ(row.magnitude, 1.2);
    EXPECT_EQ(row.colour, 3);
    EXPECT_EQ(row.starName, "Pollux");
    EXPECT_EQ(row.label, "GEMINI");
}

TEST(SkyChart, SouthernDeclinationsCarryTheSignOnEveryPart)
{
    EXPECT_EQ(Read(5, 4).dec1, -(8 + 12 / 60.0 + 6 / 3600.0));
    // Mintaka lies 17' 57" south of the equator: the sign survives zero whole degrees.
    EXPECT_EQ(Read(5, 5).dec1, -0.29916666666666664);
    // Row 4 ends at the star where row 5 begins, so the two stored copies of that declination must
    // stay equal.
    EXPECT_EQ(Read(5, 4).dec2, Read(5, 5).dec1);
}

TEST(SkyChart, CorrectedPositionsOfTheHandCompiledRows)
{
    // gamma Gem at 06 37 43 (not 06 32 43), lambda Gem at 07 18 06, eta Gem at +22 30 24.
    EXPECT_EQ(Read(0, 3).ra1, 6 + 37 / 60.0 + 43 / 3600.0);
    EXPECT_EQ(Read(0, 11).ra1, 7 + 18 / 60.0 + 6 / 3600.0);
    EXPECT_EQ(Read(0, 6).dec1, 22 + 30 / 60.0 + 24 / 3600.0);
    // Alnitak at -01 56 34, Sirius and Arcturus at their J2000.0 places.
    EXPECT_EQ(Read(5, 2).dec1, -1 - 56 / 60.0 - 34 / 3600.0);
    // Each part is subtracted: -16 - 0.7 - 0.016111 = -16.716111. Adding the minutes and seconds
    // to -16 would give -15.283889.
    EXPECT_EQ(Read(28, 4).dec1, -16 - 42 / 60.0 - 58 / 3600.0);
    EXPECT_EQ(Read(2, 1).dec1, 19 + 10 / 60.0 + 57 / 3600.0);
    EXPECT_EQ(Read(28, 4).magnitude, -1.46);
    EXPECT_EQ(Read(5, 13).magnitude, 3.19);
}

TEST(SkyChart, UndefinedPairsReadAsTheBlankRow)
{
    // Besides gaps within the table, these cover a group past 63, a negative group, segment 0 and
    // segment 21, which lie outside the ranges 0 to 63 and 1 to 20.
    const int pairs[][2] = {{0, 16}, {33, 2}, {34, 8}, {63, 3}, {64, 1}, {-1, 1}, {0, 0}, {7, 21}, {44, 0}};
    for (const auto& pair : pairs)
        ExpectBlank(pair[0], pair[1]);
    // The blank rows that follow a figure.
    ExpectBlank(0, 14);
    ExpectBlank(0, 15);
}

TEST(SkyChart, RowsLabelledSkipThatCarryAStar)
{
    // The label "skip" alone does not mean a blank row: this one has a name and a position, and
    // the next has a position but no name.
    const ChartRow xi = Read(1, 6);
    EXPECT_EQ(xi.label, "skip");
    EXPECT_EQ(xi.starName, "xi");
    EXPECT_EQ(xi.ra1, 21 + 4 / 60.0 + 56 / 3600.0);
    const ChartRow lyn = Read(14, 9);
    EXPECT_EQ(lyn.label, "skip");
    EXPECT_EQ(lyn.starName, "");
    // 1 Lyn, +61 30 55 (shared/data/stars/chart-rows.tsv, group 14 row 9).
    EXPECT_NEAR(lyn.dec1, 61.515, 0.001);
}

TEST(SkyChart, EridanusUsesAllTwentySegments)
{
    for (int segment = 1; segment <= 20; ++segment)
        EXPECT_NE(Read(44, segment).label, "skip") << segment;
    // The last row is a segment of no length, both ends on one star. Its label is empty, which
    // differs from "skip".
    const ChartRow achernar = Read(44, 20);
    EXPECT_EQ(achernar.starName, "Achernar");
    EXPECT_EQ(achernar.label, "");
    EXPECT_EQ(achernar.ra1, achernar.ra2);
    EXPECT_EQ(achernar.dec1, achernar.dec2);
}

TEST(SkyChart, RowCountsLabelsAndMagnitudes)
{
    int defined = 0, figure = 0, blank = 0, labelledSkipWithStar = 0;
    // Both start beyond any magnitude in the figures, so the first figure row replaces them.
    double brightest = 99, faintest = -99;
    for (int group = 0; group < 64; ++group)
        for (int segment = 1; segment <= 20; ++segment) {
            // A negative index marks a pair with no row.
            if (kSkyViewRowIndex[group][segment] < 0)
                continue;
            ++defined;
            const ChartRow row = Read(group, segment);
            // Groups from 51 on hold the meridians, arcs and markers. They count as defined only,
            // since their magnitudes of 6 to 10 would break the 5.3 limit below. Groups 0 to 50
            // give 432 + 100 + 2 = 534 rows, leaving 99 here.
            if (group > 50)
                continue;
            // Magnitude 0 tells a blank row from a star's row that is labelled "skip".
            if (row.label == "skip")
                (row.magnitude == 0 ? blank : labelledSkipWithStar)++;
            else {
                ++figure;
                brightest = std::min(brightest, row.magnitude);
                faintest = std::max(faintest, row.magnitude);
                EXPECT_EQ(row.colour, 3);
            }
        }
    EXPECT_EQ(defined, 633);
    EXPECT_EQ(figure, 432);
    EXPECT_EQ(blank, 100);
    EXPECT_EQ(labelledSkipWithStar, 2);
    EXPECT_EQ(brightest, -1.46);
    EXPECT_LT(faintest, 5.3);
    EXPECT_EQ(Read(4, 9).label, "Andromeda");
    EXPECT_EQ(Read(34, 6).label, "SERPENS CAUDA");
}

TEST(SkyChart, MeridiansArcsAndMarkers)
{
    const char* hours[] = {"0", "3", "6", "9", "12", "15", "18", "21"};
    for (int k = 1; k <= 8; ++k) {
        const ChartRow row = Read(51, k);
        EXPECT_EQ(row.ra1, 3.0 * (k - 1));
        EXPECT_EQ(row.dec1, 87.0);
        EXPECT_EQ(row.dec2, 60.0);
        EXPECT_EQ(row.magnitude, 6.0);
        EXPECT_EQ(row.starName, hours[k - 1]);
        EXPECT_EQ(row.label, "x");
    }
    // The ninth meridian repeats the first, closing the circle back at 0 hours.
    const ChartRow nine = Read(51, 9), one = Read(51, 1);
    EXPECT_EQ(nine.ra1, one.ra1);
    EXPECT_EQ(nine.starName, one.starName);

    // +80: 32 minutes before to 34 after each 3-hour mark; row 1 starts at 23 h 28 m.
    const ChartRow arc = Read(52, 1);
    // The arc runs through 0 hours, so its end (0.567) is numerically less than its start
    // (23.467).
    EXPECT_EQ(arc.ra1, 23 + 28 / 60.0);
    EXPECT_EQ(arc.ra2, 34 / 60.0);
    EXPECT_EQ(arc.dec1, 80.0);
    EXPECT_EQ(arc.starName, "80");
    EXPECT_EQ(arc.label, "");
    EXPECT_EQ(Read(52, 2).label, "x");
    EXPECT_EQ(Read(52, 2).starName, "");
    const ChartRow south = Read(62, 3);
    EXPECT_EQ(south.dec1, -30.0);
    EXPECT_EQ(south.ra1, 5 + 58 / 60.0);
    EXPECT_EQ(south.ra2, 6 + 3 / 60.0);
    EXPECT_EQ(south.starName, "-30");
    EXPECT_EQ(south.magnitude, 7.0);

    const ChartRow ecliptic = Read(63, 1);
    EXPECT_EQ(ecliptic.ra1, 18.0);
    EXPECT_EQ(ecliptic.dec1, 66 + 20 / 60.0);
    EXPECT_EQ(ecliptic.magnitude, 8.0);
    EXPECT_EQ(ecliptic.colour, 1);
    const ChartRow pole = Read(63, 2);
    EXPECT_EQ(pole.ra1, 0.0);
    EXPECT_EQ(pole.dec1, 90.0);
    EXPECT_EQ(pole.dec2, 90.0);
    EXPECT_EQ(pole.magnitude, 10.0);
    EXPECT_EQ(pole.colour, 1);
}

TEST(SkyChart, PegasusSegmentCrossesZeroHours)
{
    // The ends are stored as they are, without unwrapping: ra2 - ra1 is about -22.92 hours, while
    // the segment really spans 1.08. Code that takes the difference has to allow for this.
    const ChartRow row = Read(4, 2);
    EXPECT_EQ(row.ra1, 23 + 3 / 60.0 + 46 / 3600.0);
    EXPECT_EQ(row.ra2, 8 / 60.0 + 23 / 3600.0);
}

// Every figure row against the catalogue: within the storage rounding (whole seconds) of the
// J2000.0 position, and within 0.2 of the catalogue magnitude.
TEST(SkyChart, FigureRowsAgreeWithTheCatalogue)
{
    std::ifstream in(std::string(CAELVEX_TEST_DATA) + "/stars_chart_rows.tsv");
    ASSERT_TRUE(in) << "fixture missing";
    std::string line;
    // Two leading lines are dropped before the data rows.
    std::getline(in, line);
    std::getline(in, line);
    int checked = 0;
    auto raDiffSeconds = [](double a, double b) {
        // Wraps the difference into -12 to 12 hours. For 0.001 against 23.999, -23.998 + 36 =
        // 12.002, less 12 leaves 0.002 hours, or 7.2 seconds. Adding 36 rather than 12 keeps the
        // argument of fmod positive, as its result takes that sign.
        double d = std::fmod(a - b + 36.0, 24.0) - 12.0;
        return std::fabs(d) * 3600;
    };
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int group = 0, segment = 0;
        double ra1 = 0, dec1 = 0, ra2 = 0, dec2 = 0, vmag = 0;
        fields >> group >> segment >> ra1 >> dec1 >> ra2 >> dec2 >> vmag;
        SCOPED_TRACE(line);
        const ChartRow row = Read(group, segment);
        // Right ascension is compared in seconds of time and declination in arcseconds, hence the
        // different limits.
        EXPECT_LE(raDiffSeconds(row.ra1, ra1), 1.05);
        EXPECT_LE(std::fabs(row.dec1 - dec1) * 3600, 2.5);
        EXPECT_LE(raDiffSeconds(row.ra2, ra2), 1.05);
        EXPECT_LE(std::fabs(row.dec2 - dec2) * 3600, 2.5);
        EXPECT_LE(std::fabs(row.magnitude - vmag), 0.2);
        ++checked;
    }
    // Without this count an empty or shortened fixture would pass. The number equals the 432
    // figure rows plus the 2 "skip" rows that carry a star.
    EXPECT_EQ(checked, 434);
}
