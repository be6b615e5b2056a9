// Where a dialog goes when it is shown: inside the work area and off the main window's menu bar.
// The expected places are worked by hand from the rectangles (a 1280x1024 screen with a 30-pixel
// task bar, a main window whose menu bar runs from y 60 to 80).
#include <gtest/gtest.h>

#include <string>

#include "WindowPlacement.h"

namespace {

const ScreenBox kWork = {0, 0, 1280, 994};
const ScreenBox kMenuBar = {200, 60, 1000, 80};

TEST(WindowPlacement, PlacesEachDialogOnScreenAndOffTheMenuBar)
{
    struct Case {
        const char* what;
        ScreenBox window, expected;
    } cases[] = {
        {"clear of the bar: left as it is", {100, 300, 500, 600}, {100, 300, 500, 600}},
        {"over the bar: below it", {57, 38, 700, 713}, {57, 80, 700, 755}},
        {"past the right edge: moved in, then below the bar", {1000, 50, 1400, 250}, {880, 80, 1280, 280}},
        {"above the screen: moved down, off the bar", {300, -100, 700, 100}, {300, 80, 700, 280}},
        {"below the screen: moved up", {300, 900, 700, 1100}, {300, 794, 700, 994}},
        {"too tall for below: beside the bar, right", {300, 40, 500, 990}, {1000, 40, 1200, 990}},
        {"too tall and too wide to move aside: over the bar, on screen", {100, 40, 1250, 990}, {100, 40, 1250, 990}},
        {"larger than the screen: its top left at the work area's", {-50, -50, 1400, 1100}, {0, 0, 1450, 1150}},
    };
    for (const Case& c : cases) {
        const ScreenBox placed = PlaceOnScreen(c.window, kWork, kMenuBar);
        EXPECT_EQ(placed.left, c.expected.left) << c.what;
        EXPECT_EQ(placed.top, c.expected.top) << c.what;
        EXPECT_EQ(placed.right, c.expected.right) << c.what;
        EXPECT_EQ(placed.bottom, c.expected.bottom) << c.what;
    }
}

TEST(WindowPlacement, NoMenuBarOnlyKeepsTheWindowOnScreen)
{
    const ScreenBox placed = PlaceOnScreen({-20, 10, 380, 310}, kWork, {0, 0, 0, 0});
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 10);
    EXPECT_EQ(placed.right, 400);
}

// A window fits off the bar exactly when PlaceOnScreen puts it off the bar: FitsOffMenuBar is
// checked against the placement itself, at the room's edges and one pixel past them.
TEST(WindowPlacement, FitsOffMenuBarExactlyWhenAPlaceOffTheBarIsFound)
{
    const ScreenBox bars[] = {kMenuBar, {0, 20, 1280, 40}, {300, 400, 700, 420}, {0, 0, 0, 0}};
    const int sizes[] = {100, 279, 280, 281, 913, 914, 915, 993, 994, 995, 1279, 1280, 1281};
    for (const ScreenBox& bar : bars)
        for (int width : sizes)
            for (int height : sizes) {
                const ScreenBox placed = PlaceOnScreen({10, 50, 10 + width, 50 + height}, kWork, bar);
                const bool offBar = !(placed.left < bar.right && bar.left < placed.right && placed.top < bar.bottom &&
                                      bar.top < placed.bottom) ||
                                    bar.right <= bar.left;
                const bool onScreen = placed.left >= kWork.left && placed.top >= kWork.top &&
                                      placed.right <= kWork.right && placed.bottom <= kWork.bottom;
                EXPECT_EQ(FitsOffMenuBar(width, height, kWork, bar), offBar && onScreen)
                    << width << " x " << height << " bar " << bar.left << "," << bar.top;
            }
}

} // namespace

// The main window's place kept between runs: what is written reads back the same, and whatever
// else is found (a damaged or foreign value) is refused, so start-up takes the default.
TEST(StoredWindowPlace, ReadsBackWhatWasWrittenAndRefusesAnythingElse)
{
    for (const StoredWindowPlace& place :
         {StoredWindowPlace{{100, 80, 900, 680}, false}, StoredWindowPlace{{-1900, -30, -1100, 570}, true},
          StoredWindowPlace{{0, 0, kSmallestStoredWindow, kLargestStoredWindow}, false}}) {
        StoredWindowPlace read = {{0, 0, 0, 0}, false};
        const std::string text = StoredWindowPlaceText(place);
        ASSERT_TRUE(WindowPlaceFromStoredText(text, &read)) << text;
        EXPECT_EQ(read.box.left, place.box.left) << text;
        EXPECT_EQ(read.box.top, place.box.top) << text;
        EXPECT_EQ(read.box.right, place.box.right) << text;
        EXPECT_EQ(read.box.bottom, place.box.bottom) << text;
        EXPECT_EQ(read.maximized, place.maximized) << text;
    }
    EXPECT_EQ(StoredWindowPlaceText({{100, 80, 900, 680}, false}), "100 80 900 680 0");

    const char* refused[] = {
        "",                        // missing
        "100 80 900 680",          // a number short
        "100 80 900 680 0 7",      // one too many
        "100 80 900 680 2",        // maximized neither 0 nor 1
        "100 80 299 680 0",        // narrower than the smallest window
        "100 80 900 279 0",        // lower
        "900 80 100 680 0",        // right of left... reversed
        "0 0 20000 600 0",         // wider than any screen
        "100 80 900 680 0 ",       // a trailing blank
        " 100 80 900 680 0",       // a leading one
        "100  80 900 680 0",       // two blanks
        "100 80 900.5 680 0",      // not whole
        "100 80 9e2 680 0",
        "0x10 80 900 680 0",
        "100 80 900 680 0\r\n",
        "-40000 80 900 680 0",     // past the coordinates a screen can have
        "1234567 80 900 680 0",    // too many digits to be a coordinate
        "- 80 900 680 0",
        "left top right bottom 0",
    };
    for (const char* text : refused) {
        StoredWindowPlace read = {{1, 2, 3, 4}, true};
        EXPECT_FALSE(WindowPlaceFromStoredText(text, &read)) << '"' << text << '"';
        EXPECT_EQ(read.box.left, 1) << text; // left alone
        EXPECT_TRUE(read.maximized) << text;
    }
}

// A stored place on a screen that is gone (a second monitor unplugged, a smaller resolution) comes
// back wholly onto the work area given, no larger than it.
TEST(StoredWindowPlace, IsPutOnTheScreenThatRemains)
{
    struct Case {
        const char* what;
        ScreenBox stored, expected;
    } cases[] = {
        {"on the screen: as stored", {100, 80, 900, 680}, {100, 80, 900, 680}},
        {"on a monitor left of this one", {-1900, 100, -1100, 700}, {0, 100, 800, 700}},
        {"past the bottom right", {1000, 900, 1800, 1500}, {480, 394, 1280, 994}},
        {"larger than the screen: the work area", {-10, -10, 2000, 1500}, {0, 0, 1280, 994}},
    };
    for (const Case& c : cases) {
        const ScreenBox placed = MainWindowOnScreen(c.stored, kWork);
        EXPECT_EQ(placed.left, c.expected.left) << c.what;
        EXPECT_EQ(placed.top, c.expected.top) << c.what;
        EXPECT_EQ(placed.right, c.expected.right) << c.what;
        EXPECT_EQ(placed.bottom, c.expected.bottom) << c.what;
    }
}
