#include "window_pixels.h"

#include <algorithm>

namespace {

// A 32-bit top-down bitmap of the client area's size, selected into a memory device context that
// `draw` paints; its pixels read back without the unused top byte.
template <typename Draw>
ClientPixels DrawnClientPixels(HWND window, const Draw& draw)
{
    ClientPixels shot;
    RECT client = {};
    if (!window || !GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return shot;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory && bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        draw(memory, client.right, client.bottom);
        GdiFlush();
        const unsigned* first = static_cast<const unsigned*>(bits);
        shot.width = client.right;
        shot.height = client.bottom;
        shot.pixels.assign(first, first + static_cast<std::size_t>(client.right) * client.bottom);
        for (unsigned& pixel : shot.pixels)
            pixel &= 0xFFFFFF;
        SelectObject(memory, old);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (memory)
        DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shot;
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
    return DrawnClientPixels(window, [window](HDC memory, int width, int height) {
        POINT origin = {0, 0};
        ClientToScreen(window, &origin);
        HDC screen = GetDC(nullptr);
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
        ReleaseDC(nullptr, screen);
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
