#pragma once
// Where a dialog goes when it is shown: wholly inside the screen's work area, and off the main
// window's menu bar, so that the menu stays reachable. Rectangles in screen pixels, right and bottom
// exclusive. Pure arithmetic; the frame measures the rectangles and moves the window.

struct ScreenBox {
    int left, top, right, bottom;
};

// The place (the same width and height) for a window at `window`: moved the least distance into
// `workArea`, then, when it covers `menuBar`, put below the bar, else beside it (right, then
// left), else above it, whichever keeps it wholly inside the work area. A window that fits nowhere
// off the bar stays inside the work area over it; a window larger than the work area keeps its top
// left corner at the work area's. An empty menu bar (no main window) changes nothing.
ScreenBox PlaceOnScreen(const ScreenBox& window, const ScreenBox& workArea, const ScreenBox& menuBar);
