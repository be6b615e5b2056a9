#include "WindowPlacement.h"

namespace {

int Width(const ScreenBox& box)
{
    return box.right - box.left;
}

int Height(const ScreenBox& box)
{
    return box.bottom - box.top;
}

ScreenBox At(const ScreenBox& box, int left, int top)
{
    return {left, top, left + Width(box), top + Height(box)};
}

// The nearest start in [low, high - size]; low when the size exceeds the room.
int Clamp(int start, int size, int low, int high)
{
    if (start + size > high)
        start = high - size;
    return start < low ? low : start;
}

bool IsEmpty(const ScreenBox& box)
{
    return box.right <= box.left || box.bottom <= box.top;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const ScreenBox& box, const ScreenBox& area)
{
    return box.left >= area.left && box.top >= area.top && box.right <= area.right && box.bottom <= area.bottom;
}

} // namespace

ScreenBox PlaceOnScreen(const ScreenBox& window, const ScreenBox& workArea, const ScreenBox& menuBar)
{
    const ScreenBox onScreen = At(window, Clamp(window.left, Width(window), workArea.left, workArea.right),
                                  Clamp(window.top, Height(window), workArea.top, workArea.bottom));
    if (IsEmpty(menuBar) || !Overlap(onScreen, menuBar))
        return onScreen;
    const ScreenBox candidates[] = {
        At(onScreen, onScreen.left, menuBar.bottom),             // below the bar
        At(onScreen, menuBar.right, onScreen.top),               // right of it
        At(onScreen, menuBar.left - Width(onScreen), onScreen.top), // left of it
        At(onScreen, onScreen.left, menuBar.top - Height(onScreen)), // above it
    };
    for (const ScreenBox& candidate : candidates)
        if (Inside(candidate, workArea) && !Overlap(candidate, menuBar))
            return candidate;
    return onScreen;
}
