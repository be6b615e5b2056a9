#pragma once
// The pixels of a window's client area, read from the window, from the screen or as the window
// prints itself, and a click of the real mouse: what the Windows-side tests (through their
// harness) and the bench's outside timer (bench/win/startup_timer.cpp) both look at and do.
// Plain Win32 (user32, gdi32), no part of either program; a window that is gone or has no client
// area gives no pixels (0 x 0).
#include <windows.h>

#include <cstddef>
#include <vector>

// The pixels of a window's client area, row by row from the top (0x00RRGGBB).
struct ClientPixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned> pixels;
    unsigned At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// As the window's own device context holds them: what the window has painted.
ClientPixels CaptureClient(HWND window);

// As the screen shows them where the client area lies: what the program painted and the display
// shows, windows over it included.
ClientPixels ScreenClientPixels(HWND window);

// As ScreenClientPixels, into `shot`, whose storage is reused: a poll that looks at the screen
// again and again writes no fresh memory, which under Wine costs more than the reading itself.
void ReadScreenClientPixels(HWND window, ClientPixels* shot);

// As the window draws its client area on a white ground when asked to print it (WM_PRINTCLIENT,
// background erased first), whether or not it is on the screen.
ClientPixels PrintedClientPixels(HWND window);

// The pixels with some channel above 24: what is painted, where a window filled with its black
// background only shows none.
int PixelsNotBlack(const ClientPixels& shot);

// A click of the real mouse at a point of the screen: Wine and Windows deliver it to whatever
// window lies there, as they would a user's.
void ClickAt(int x, int y);
