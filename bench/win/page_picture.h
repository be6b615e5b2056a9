#pragma once
// A window's picture as the screen shows it once the program is idle, and whether the screen shows
// it so again: the check with which the outside timer (startup_timer) knows a page or a window is
// painted, shared with the in-process bench (wine_bench), which runs the same check beside its
// own timing of one switch. Pixels are 0x00RRGGBB read from the screen (window_pixels.h); a window
// that changed its size or is gone gives no picture (0 x 0) and differs by -1.
#include <windows.h>

#include <vector>

#include "window_pixels.h"

// A window's client area as the screen showed it once the program was idle, with the places of
// it that change by themselves (a data page's values follow the running clock, a caret blinks):
// each pixel seen to change, and the ones around it within ten rows and two dozen columns at 96
// DPI (in proportion on a screen of more pixels per inch), the digits of one number (a digit
// changed to another differs from it in some pixels only).
struct SettledPicture {
    ClientPixels pixels;
    std::vector<char> moving; // one per pixel: 1 where the picture changes by itself
};

// Marks as moving the places where `other` differs from the picture.
void MarkChanges(SettledPicture* picture, const ClientPixels& other);

// The picture, and what changes in it while the screen shows it: pictures taken every quarter of
// a second for three seconds. An empty picture when the window changed its size meanwhile.
SettledPicture TakeSettledPicture(HWND window);

// The pixels of `shot` that differ from `expected`, outside `moving` (one per pixel, 1 where a
// difference does not count; of another size: every pixel counts); -1 when the two are not of one
// size.
long DifferingPixelsOutside(const ClientPixels& expected, const std::vector<char>& moving, const ClientPixels& shot);

// The pixels of `shot`, outside the picture's moving places, that differ from the picture; -1 when
// the two are not of one size.
long DifferingPixels(const SettledPicture& picture, const ClientPixels& shot);

// The window's client area on the screen once two pictures a quarter of a second apart are alike
// (within three seconds): the screen has caught up with the program.
ClientPixels SteadyScreenPixels(HWND window);

// The pixels of the window on the screen now, outside the picture's moving places, that differ
// from the picture (-1: not of one size). Read into a store kept by the thread, so that a wait
// polling the screen writes no fresh memory at each look.
long DifferingOnScreen(HWND window, const SettledPicture& picture);

// Whether the screen shows the window as in the picture: every pixel alike outside its moving places.
bool ShowsAsPainted(HWND window, const SettledPicture& painted);
