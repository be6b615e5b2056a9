#include "window_pixels.h"

#include <algorithm>

namespace {

// A 32-bit top-down bitmap selected into a memory device context, kept for the thread's next
// reading of the same size: under Wine, memory written for the first time costs some 30 ms for each
// 8 MB (a window at 192 DPI), so a poll that made a new bitmap and a new pixel store at each look
// spent most of its time there.
struct DrawingSurface {
    int width = 0;
    int height = 0;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ replaced = nullptr;
    const unsigned* bits = nullptr;
};

void ReleaseSurface(DrawingSurface* surface)
{
    if (surface->memory) {
        SelectObject(surface->memory, surface->replaced);
        DeleteDC(surface->memory);
    }
    if (surface->bitmap)
        DeleteObject(surface->bitmap);
    *surface = DrawingSurface{};
}

// The thread's surface, released as the thread ends.
struct ThreadSurface {
    DrawingSurface surface;
    ~ThreadSurface() { ReleaseSurface(&surface); }
};

// The thread's surface, of the size asked for; nullptr when it cannot be made.
DrawingSurface* SurfaceOfSize(int width, int height)
{
    thread_local ThreadSurface kept;
    DrawingSurface& surface = kept.surface;
    if (surface.memory && surface.width == width && surface.height == height)
        return &surface;
    ReleaseSurface(&surface);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    surface.memory = CreateCompatibleDC(screen);
    surface.bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!surface.memory || !surface.bitmap || !bits) {
        ReleaseSurface(&surface);
        return nullptr;
    }
    surface.width = width;
    surface.height = height;
    surface.bits = static_cast<const unsigned*>(bits);
    surface.replaced = SelectObject(surface.memory, surface.bitmap);
    return &surface;
}

// The client area as `draw` paints it into the thread's surface, read into `shot` (its storage
// reused) without the unused top byte.
template <typename Draw>
void DrawClientPixels(HWND window, ClientPixels* shot, const Draw& draw)
{
    RECT client = {};
    DrawingSurface* surface = nullptr;
    if (window && GetClientRect(window, &client) && client.right > 0 && client.bottom > 0)
        surface = SurfaceOfSize(client.right, client.bottom);
    if (!surface) {
        shot->width = shot->height = 0;
        shot->pixels.clear();
        return;
    }
    draw(surface->memory, client.right, client.bottom);
    GdiFlush();
    shot->width = client.right;
    shot->height = client.bottom;
    shot->pixels.assign(surface->bits, surface->bits + static_cast<std::size_t>(client.right) * client.bottom);
    for (unsigned& pixel : shot->pixels)
        pixel &= 0xFFFFFF;
}

template <typename Draw>
ClientPixels DrawnClientPixels(HWND window, const Draw& draw)
{
    ClientPixels shot;
    DrawClientPixels(window, &shot, draw);
    return shot;
}

// Copies the screen where the client area lies, in bands of at most 512 KB: Wine reads a band of
// that size from the display some ten times faster than a larger one (a window of 1446x1300 in
// 5 ms instead of 55, measured from another process at 192 DPI), the same pixels.
void CopyScreenInBands(HWND window, HDC memory, int width, int height)
{
    const int kBandPixels = 128 * 1024;
    const int bandRows = std::max(1, kBandPixels / width);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    for (int top = 0; top < height; top += bandRows)
        BitBlt(memory, 0, top, width, std::min(bandRows, height - top), screen, origin.x, origin.y + top, SRCCOPY);
    ReleaseDC(nullptr, screen);
}

} // namespace

ClientPixels CaptureClient(HWND window)
{
    return DrawnClientPixels(window, [window](HDC memory, int width, int height) {
        HDC dc = GetDC(window);
        BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
    });
}

ClientPixels ScreenClientPixels(HWND window)
{
    ClientPixels shot;
    ReadScreenClientPixels(window, &shot);
    return shot;
}

void ReadScreenClientPixels(HWND window, ClientPixels* shot)
{
    DrawClientPixels(window, shot, [window](HDC memory, int width, int height) {
        CopyScreenInBands(window, memory, width, height);
    });
}

ClientPixels PrintedClientPixels(HWND window)
{
    return DrawnClientPixels(window, [window](HDC memory, int width, int height) {
        RECT all = {0, 0, width, height};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    });
}

int PixelsNotBlack(const ClientPixels& shot)
{
    return static_cast<int>(std::count_if(shot.pixels.begin(), shot.pixels.end(), [](unsigned pixel) {
        return ((pixel >> 16) & 0xFF) > 24 || ((pixel >> 8) & 0xFF) > 24 || (pixel & 0xFF) > 24;
    }));
}

void ClickAt(int x, int y)
{
    SetCursorPos(x, y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
}
