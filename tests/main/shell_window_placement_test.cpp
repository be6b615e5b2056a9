// Where a dialog goes when it is shown: inside the work area and off the main window's menu bar.
// The expected places are worked by hand from the rectangles (a 1280x1024 screen with a 30-pixel
// task bar, a main window whose menu bar runs from y 60 to 80).
#include <gtest/gtest.h>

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

} // namespace
