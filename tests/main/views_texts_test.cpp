// Texts of the main view: tips, date caption, status line and the minor planet's element list.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainViewTexts.h"

namespace {

void ExpectTexts(const std::vector<PlacedText>& got, const std::vector<PlacedText>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, expected[i].x) << i;
        EXPECT_EQ(got[i].y, expected[i].y) << i;
        EXPECT_EQ(got[i].text, expected[i].text) << i;
    }
}

// The caption names the instant a view is drawn for, in UT: the date, and the clock time after
// midnight too (the Sky View's chart at 24 h 45 m of July 4 is drawn for July 5, 0:45).
TEST(ViewsTexts, CaptionNamesTheInstantWithItsDateAndClockTime)
{
    const struct {
        Instant instant;
        const char* caption;
    } cases[] = {
        {InstantAt({2015, 6, 21}), "June 21, 2015  (0 hrs) UT"},
        {InstantAt({2026, 12, 14}), "December 14, 2026  (0 hrs) UT"},
        {InstantAt({2026, 7, 4}, {0, 45, 0}), "July 4, 2026  (0 hrs 45 min) UT"},
        {InstantAt({2026, 7, 4}, {24, 45, 0}), "July 5, 2026  (0 hrs 45 min) UT"},
        {InstantAt({2026, 12, 31}, {24, 0, 0}), "January 1, 2027  (0 hrs) UT"},
        {InstantAt({2026, 3, 20}, {12, 1, 0}), "March 20, 2026  (12 hrs 1 min) UT"},
        {InstantAt({2026, 3, 20}, {12, 0, 30}), "March 20, 2026  (12 hrs 0 min 30 s) UT"},
        // J2000.0 is JD 2451545.0, 2000 January 1 at 12 h (Meeus, ch. 7).
        {InstantOfJulianDay(2451545.0), "January 1, 2000  (12 hrs) UT"},
        {InstantOfJulianDay(2451544.5 - 1 / 1440.0), "December 31, 1999  (23 hrs 59 min) UT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstantCaption(c.instant), c.caption);
    // One text at the top left, below the tool bar when it is shown; the comma after the day.
    ExpectTexts(DateCaption(InstantAt({2015, 6, 21}), 0), {{10, 0, "June 21, 2015  (0 hrs) UT"}});
    ExpectTexts(DateCaption(InstantAt({2024, 3, 5}), 1), {{10, 10, "March 5, 2024  (0 hrs) UT"}});
}

TEST(ViewsTexts, StatusLineAtDefaultSettings)
{
    ExpectTexts(StatusLine(1000, 800, 120, 180, 0.005, 100, 0, 0),
                {{75, 676, "Tilt :   30 °"},
                 {165, 676, "Rotation :   180 °"},
                 {302, 676, "Speed Setting :    Default (real time)"},
                 {490, 676, "Scale :    100 %"},
                 {620, 676, " Horizontal-offset :   0 au"},
                 {793, 676, " Vertical-offset :    0 au"}});
    // A 790-pixel window puts "Tilt" at x = -30; an odd width halves toward zero.
    EXPECT_EQ(StatusLine(790, 800, 120, 180, 0, 100, 0, 0)[0].x, -30);
    EXPECT_EQ(StatusLine(789, 800, 120, 180, 0, 100, 0, 0)[0].x, -30);
    const auto line = StatusLine(1000, 800, 10.7, 359.9, 0.05, 2.5, -1.25, 0.333333333);
    EXPECT_EQ(line[0].text, "Tilt :   -79 °");
    EXPECT_EQ(line[1].text, "Rotation :   359 °");
    EXPECT_EQ(line[2].text, "Speed Setting :    ");
    EXPECT_EQ(line[3].text, "Scale :    2.5 %");
    EXPECT_EQ(line[4].text, " Horizontal-offset :   -1.25 au");
    EXPECT_EQ(line[5].text, " Vertical-offset :    0.333333 au");
}

// The scale the orrery is drawn at beside an element list is rarely whole: named whole from 100
// up and to three significant digits below, each 5 % step of a small drawing (9.48 to 9.95 px/AU
// for Halley) reads differently. The Orbit Scales of the bar keep their texts.
TEST(ViewsTexts, TheStatusLineNamesTheScaleDrawn)
{
    const struct {
        double scale;
        const char* text;
    } cases[] = {
        {100, "100"}, {350, "350"}, {310, "310"}, {10, "10"}, {2.5, "2.5"}, {752.75923820333696, "753"},
        {99.96, "100"}, {87.98027553177009, "88"}, {9.476629914197888, "9.48"}, {9.950461409907782, "9.95"},
        {0.947663, "0.948"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScalePercentText(c.scale), c.text) << c.scale;
    EXPECT_EQ(StatusLine(1000, 800, 120, 180, 0.005, 9.476629914197888, 0, 0)[3].text, "Scale :    9.48 %");
}

// Texts 7 pixels a character wide: a status line of about 850 pixels on windows of every width.
TEST(ViewsTexts, StatusLineStaysWithinANarrowWindow)
{
    const auto width = [](const std::string& text) { return 7 * static_cast<int>(text.size()); };
    const int gap = 14;
    for (int windowWidth : {1200, 900, 640, 400, 250}) {
        std::vector<PlacedText> line = StatusLine(windowWidth, 800, 120, 180, 0.005, 100, 0, 0);
        FlowRows(line, width, gap);
        const std::vector<PlacedText> flowed = line;
        const int area = windowWidth - 16;
        FitRowInWidth(line, width, gap, area, 16);
        int lowest = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            EXPECT_GE(line[i].x, 0) << windowWidth << " " << line[i].text;
            if (width(line[i].text) <= area)
                EXPECT_LE(line[i].x + width(line[i].text), area) << windowWidth << " " << line[i].text;
            else
                EXPECT_EQ(line[i].x, 0) << windowWidth << " " << line[i].text; // as much as fits shown
            EXPECT_EQ((line[i].y - 676) % 16, 0) << windowWidth;
            lowest = std::max(lowest, line[i].y);
            // Each text after the one before on its line, gap pixels apart at least.
            if (i > 0 && line[i].y == line[i - 1].y) {
                EXPECT_GE(line[i].x, line[i - 1].x + width(line[i - 1].text) + gap) << windowWidth;
            }
        }
        EXPECT_EQ(lowest, 676) << windowWidth; // the last line where the row was
        if (flowed.front().x >= 0 && flowed.back().x + width(flowed.back().text) <= area) {
            for (std::size_t i = 0; i < line.size(); ++i)
                EXPECT_EQ(line[i].x, flowed[i].x) << windowWidth; // a row that fits is kept
        }
    }
}

TEST(ViewsTexts, SpeedNames)
{
    EXPECT_EQ(SpeedName(0), "Pause");
    // The default speed is the real clock: the bodies move too slowly to see, and the line says why.
    EXPECT_EQ(SpeedName(0.005), "Default (real time)");
    EXPECT_EQ(SpeedName(0.1), "1");
    EXPECT_EQ(SpeedName(0.5), "2");
    EXPECT_EQ(SpeedName(1), "3");
    EXPECT_EQ(SpeedName(0.01), "");
}

TEST(ViewsTexts, TipsEndAt175AboveTheWindowBottom)
{
    const auto sun = TipsLines(TipsView::ApparentSun, 800);
    ASSERT_EQ(sun.size(), 10u);
    EXPECT_EQ(sun.front().y, 400);
    EXPECT_EQ(sun.back().y, 625);
    EXPECT_EQ(sun.back().text, "Observe the orientation of the Right Ascension 'clock' at Polaris.");
    const auto moon = TipsLines(TipsView::EarthMoonSun, 800);
    ASSERT_EQ(moon.size(), 5u);
    EXPECT_EQ(moon.front().y, 525);
    EXPECT_EQ(moon.front().x, 30);
    EXPECT_EQ(moon.front().text, "The bright part of the Moon's' orbital path is above the ecliptic");
    const auto planets = TipsLines(TipsView::OrbitingPlanets, 800);
    EXPECT_EQ(planets[4].text, "The red line points to the Vernal Equinox (First Point of Aries).");
    EXPECT_EQ(planets[4].y, 625);
    // The Sky View's six tips run from H - 275 to H - 150.
    const auto sky = TipsLines(TipsView::SkyView, 800);
    ASSERT_EQ(sky.size(), 6u);
    EXPECT_EQ(sky.front().y, 525);
    EXPECT_EQ(sky.back().y, 650);
    EXPECT_EQ(sky.front().text, "Select the Motion Tool (Orbital Speed) and set the speed to 3.");
    EXPECT_EQ(sky.back().text, "(See Conversion Greenwich Date-Time -> Sidereal)");
}

// The tips' block goes to the first free corner: bottom left on an empty picture; top left
// (below what lies in the corner itself, the caption) when something covers the bottom left; the
// right side when both left corners are taken; and, where none is free, the corner covering least.
TEST(ViewsTexts, TheTipsGoToAFreeCorner)
{
    const TextBox area = {0, 0, 800, 600};
    const int width = 300, height = 150, margin = 10, step = 15;
    BlockPlace place = CornerForBlock(area, width, height, margin, step, {});
    EXPECT_EQ(place.x, 10);
    EXPECT_EQ(place.y, 440);
    EXPECT_EQ(place.covered, 0);
    const TextBox caption = {10, 0, 330, 16}, ringLabel = {200, 450, 260, 462};
    place = CornerForBlock(area, width, height, margin, step, {caption, ringLabel});
    EXPECT_EQ(place.x, 10);
    EXPECT_EQ(place.y, 25);  // moved down a step below the caption
    EXPECT_EQ(place.covered, 0);
    const TextBox topLeft = {100, 100, 120, 112};
    place = CornerForBlock(area, width, height, margin, step, {caption, ringLabel, topLeft});
    EXPECT_EQ(place.x, 490);
    EXPECT_EQ(place.y, 440);
    // Every corner covered: the least covered wins.
    const TextBox small = {600, 500, 602, 502}, large = {600, 100, 700, 140};
    place = CornerForBlock(area, width, height, margin, step, {TextBox{0, 0, 800, 5} , ringLabel, topLeft, small, large});
    EXPECT_EQ(place.x, 490);
    EXPECT_GT(place.covered, 0);
    EXPECT_LE(place.covered, 4);
}

// Texts 8 pixels a character wide, about what the list's font measures.
int EightPerCharacter(const std::string& text)
{
    return 8 * static_cast<int>(text.size());
}

const char* const kCeresValues[10] = {" 0.0785", "2.7658 AU", "10.59", "80.3", "73.6",
                                      "  291.4", "0.2141",    "2460600.5", "", "4.6"};

TEST(ViewsTexts, ElementListShowsTheFilesOwnValuesInOneColumn)
{
    const ElementListLayout layout = LayoutElementList("(1) Ceres", kCeresValues, 1880, 20, 1000, EightPerCharacter, 16);
    const std::vector<PlacedText>& list = layout.texts;
    ASSERT_EQ(list.size(), 22u);
    EXPECT_FALSE(layout.shortLabels);
    EXPECT_EQ(list[0].text, "Orbital Elements:");
    EXPECT_EQ(list[0].y, 20);
    EXPECT_EQ(list[1].text, "(1) Ceres");
    EXPECT_EQ(list[2].text, "Eccentricity (e) = ");
    EXPECT_EQ(list[3].text, "0.0785000");
    EXPECT_EQ(list[5].text, "2.76580");
    EXPECT_EQ(list[6].text, "Inclination (i) (°) = ");
    EXPECT_EQ(list[9].text, "80.300000");
    EXPECT_EQ(list[17].text, "2460600.50");
    EXPECT_EQ(list[19].text, "0.00000");  // no number
    EXPECT_EQ(list[21].text, "4.60");
    // Labels in one column at the strip's left, values in one column after the widest label.
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(list[2 + 2 * row].x, list[0].x);
        EXPECT_EQ(list[3 + 2 * row].x, list[3].x);
        EXPECT_GE(list[3 + 2 * row].x, list[2 + 2 * row].x + EightPerCharacter(list[2 + 2 * row].text));
        EXPECT_EQ(list[3 + 2 * row].y, list[2 + 2 * row].y);
    }
    // A long name is cut to the 24-character buffer.
    EXPECT_EQ(LayoutElementList(std::string(40, 'x'), kCeresValues, 1880, 20, 1000, EightPerCharacter, 16).texts[1].text.size(),
              23u);
}

// From a 640 x 480 to a 1920 x 1200 main window (the frame 40 pixels narrower, the status line
// above its last 110 rows): the list lies in its strip at the right, inside the frame and between
// the caption and the status line, and the orrery's part (left of the strip) keeps at least half
// the frame: the short labels where the long ones would take more.
TEST(ViewsTexts, ElementListAndOrreryNeverOverlap)
{
    const struct {
        int width, height;
        bool shortLabels;
    } sizes[] = {{640, 480, true}, {800, 600, true}, {1024, 768, false}, {1280, 1024, false}, {1920, 1200, false}};
    for (const auto& size : sizes) {
        const int frameWidth = size.width - 40, top = 20, bottom = size.height - 124 - 4;
        const ElementListLayout layout =
            LayoutElementList(" 1 Ceres", kCeresValues, frameWidth, top, bottom, EightPerCharacter, 16);
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        EXPECT_EQ(layout.shortLabels, size.shortLabels);
        EXPECT_EQ(layout.orreryWidth, layout.stripLeft);
        EXPECT_GE(layout.orreryWidth, frameWidth / 2);
        ASSERT_EQ(layout.texts.size(), 22u);
        for (const PlacedText& text : layout.texts) {
            EXPECT_GT(text.x, layout.stripLeft) << text.text;
            EXPECT_LE(text.x + EightPerCharacter(text.text), frameWidth) << text.text;
            EXPECT_GE(text.y, top) << text.text;
            EXPECT_LE(text.y + 16, bottom) << text.text;
        }
    }
}

// A low window closes the list's rows up (to the line height at least) and leaves out what still
// does not fit; nothing reaches the bottom given.
TEST(ViewsTexts, ElementListKeepsAboveTheStatusLine)
{
    struct Case {
        int top, bottom;
        std::size_t texts;
        int pitch;
    } const cases[] = {
        {30, 1000, 22, 20},  // room enough: a line and a quarter apart
        {30, 234, 22, 17},   // closed up to fit
        {30, 150, 12, 16},   // the heading, the name and five elements fit
    };
    for (const Case& c : cases) {
        const std::vector<PlacedText> list =
            LayoutElementList("1 Ceres", kCeresValues, 1000, c.top, c.bottom, EightPerCharacter, 16).texts;
        ASSERT_EQ(list.size(), c.texts) << c.bottom;
        EXPECT_EQ(list[0].y, c.top) << c.bottom;
        EXPECT_EQ(list[1].y - list[0].y, c.pitch) << c.bottom;
        for (const PlacedText& text : list)
            EXPECT_LE(text.y + 16, c.bottom) << c.bottom << " " << text.text;
    }
}

}  // namespace
