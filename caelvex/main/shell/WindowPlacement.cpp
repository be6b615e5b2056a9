/*
 * Fits window rectangles to a work area and turns a stored window place into text and back.
 * PlaceOnScreen clamps a dialog, then tries spots around the menu bar, while FitsOffMenuBar judges
 * from sizes alone. WindowPlaceFromStoredText checks the whole text before writing its result,
 * whose rectangle MainWindowOnScreen can then fit to a screen.
 */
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
    // The low bound is applied last so that it wins for an oversized window: in 0 to 1920, size
    // 400 at 1800 moves to 1520, but size 2000 goes to -80 and then back to 0.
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
    // Strict comparisons, as right and bottom are exclusive: a window whose top equals the bar's
    // bottom does not overlap it, which the candidates in PlaceOnScreen need.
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
    // Emptiness is tested first because Overlap can be true for a bar of zero height lying within
    // the window.
    if (IsEmpty(menuBar) || !Overlap(onScreen, menuBar))
        return onScreen;
    // In order of preference. Each candidate changes one coordinate of the clamped place and is
    // not clamped again, hence the Inside test below.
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

bool FitsOffMenuBar(int width, int height, const ScreenBox& workArea, const ScreenBox& menuBar)
{
    const bool fitsWide = width <= Width(workArea), fitsTall = height <= Height(workArea);
    if (IsEmpty(menuBar))
        return fitsWide && fitsTall;
    // With a work area 1080 high and a bar from 20 to 40, there is room for 1040 below or 20
    // above.
    const bool belowOrAbove = height <= workArea.bottom - menuBar.bottom || height <= menuBar.top - workArea.top;
    const bool besideIt = width <= workArea.right - menuBar.right || width <= menuBar.left - workArea.left;
    return (fitsWide && belowOrAbove) || (fitsTall && besideIt);
}

std::string StoredWindowPlaceText(const StoredWindowPlace& place)
{
    const ScreenBox& b = place.box;
    return std::to_string(b.left) + " " + std::to_string(b.top) + " " + std::to_string(b.right) + " " +
           std::to_string(b.bottom) + " " + (place.maximized ? "1" : "0");
}

namespace {

// A whole number of at most six digits with an optional minus sign, then a blank or the end.
bool ReadWholeNumber(const std::string& text, std::size_t* at, long* value)
{
    std::size_t k = *at;
    const bool negative = k < text.size() && text[k] == '-';
    if (negative)
        ++k;
    const std::size_t digitsStart = k;
    long number = 0;
    // Six digits keep the value at 999999 or less, so it cannot overflow. A seventh digit ends the
    // loop and then fails the test for a blank.
    while (k < text.size() && text[k] >= '0' && text[k] <= '9' && k - digitsStart < 6)
        number = number * 10 + (text[k++] - '0');
    // Rejects a lone minus sign too. Just one blank is skipped after a number, so a second one
    // makes the next read fail.
    if (k == digitsStart || (k < text.size() && text[k] != ' '))
        return false;
    *value = negative ? -number : number;
    *at = k < text.size() ? k + 1 : k;
    return true;
}

} // namespace

bool WindowPlaceFromStoredText(const std::string& text, StoredWindowPlace* place)
{
    long numbers[5] = {};
    std::size_t at = 0;
    // Text with fewer than five numbers fails here, since a read at the end finds no digit.
    for (long& number : numbers)
        if (!ReadWholeNumber(text, &at, &number) || number < -32767 || number > 32767)
            return false;
    // The last read also steps over one trailing blank, leaving at equal to the size, so that
    // blank needs its own test.
    if (at != text.size() || text.back() == ' ')
        return false;
    const long width = numbers[2] - numbers[0], height = numbers[3] - numbers[1];
    if (width < kSmallestStoredWindow || width > kLargestStoredWindow || height < kSmallestStoredWindow ||
        height > kLargestStoredWindow || (numbers[4] != 0 && numbers[4] != 1))
        return false;
    place->box = {static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), static_cast<int>(numbers[2]),
                  static_cast<int>(numbers[3])};
    place->maximized = numbers[4] == 1;
    return true;
}

ScreenBox MainWindowOnScreen(const ScreenBox& stored, const ScreenBox& workArea)
{
    ScreenBox box = stored;
    // Shrinking comes before clamping and keeps the left top corner; an 800 wide window stored at
    // 2000 then moves to 1120 on a work area from 0 to 1920.
    if (Width(box) > Width(workArea))
        box.right = box.left + Width(workArea);
    if (Height(box) > Height(workArea))
        box.bottom = box.top + Height(workArea);
    return At(box, Clamp(box.left, Width(box), workArea.left, workArea.right),
              Clamp(box.top, Height(box), workArea.top, workArea.bottom));
}
