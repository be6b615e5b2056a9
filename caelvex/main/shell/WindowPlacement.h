#pragma once
// Where a dialog goes when it is shown: wholly inside the screen's work area, and off the main
// window's menu bar, so that the menu stays reachable. Rectangles in screen pixels, right and bottom
// exclusive. Pure arithmetic; the frame measures the rectangles and moves the window.
#include <string>

struct ScreenBox {
    int left, top, right, bottom;
};

// The place (the same width and height) for a window at `window`: moved the least distance into
// `workArea`, then, when it covers `menuBar`, put below the bar, else beside it (right, then
// left), else above it, whichever keeps it wholly inside the work area. A window that fits nowhere
// off the bar stays inside the work area over it; a window larger than the work area keeps its top
// left corner at the work area's. An empty menu bar (no main window) changes nothing.
ScreenBox PlaceOnScreen(const ScreenBox& window, const ScreenBox& workArea, const ScreenBox& menuBar);

// Whether a window of width x height has a place PlaceOnScreen finds wholly inside the work area
// and off the menu bar: the whole width below or above the bar, or the whole height beside it.
bool FitsOffMenuBar(int width, int height, const ScreenBox& workArea, const ScreenBox& menuBar);

// The main window's place as the program keeps it between runs: its rectangle (outside the frame,
// screen pixels) and whether it was maximized, stored as the text "left top right bottom maximized"
// ("100 80 900 680 0").
struct StoredWindowPlace {
    ScreenBox box;
    bool maximized;
};
constexpr int kSmallestStoredWindow = 200;   // pixels, each side
constexpr int kLargestStoredWindow = 16384;  // pixels, each side; corners within +-32767
std::string StoredWindowPlaceText(const StoredWindowPlace& place);
// True and *place set when text is five whole numbers of that form with a width and a height of
// kSmallestStoredWindow to kLargestStoredWindow and the maximized flag 0 or 1; false otherwise
// (damaged or foreign text), *place left alone.
bool WindowPlaceFromStoredText(const std::string& text, StoredWindowPlace* place);

// The stored rectangle put on the screen whose work area is given: made no larger than the work
// area, then moved the least distance into it. A place on a screen no longer there comes back
// onto this one.
ScreenBox MainWindowOnScreen(const ScreenBox& stored, const ScreenBox& workArea);
