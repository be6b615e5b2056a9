#include "ScreenScale.h"

UINT WindowDpi(HWND window)
{
    using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
    static const GetDpiForWindowProc getDpiForWindow = reinterpret_cast<GetDpiForWindowProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (window && getDpiForWindow) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0)
            return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

int ScaledPixels(int pixels96, UINT dpi)
{
    return MulDiv(pixels96, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

double PictureScale(UINT dpi)
{
    return dpi > 0 ? static_cast<double>(dpi) / kBaseDpi : 1.0;
}

ScaledDrawing BeginScaledDrawing(HDC dc, double scale)
{
    ScaledDrawing drawing;
    drawing.dc = dc;
    if (!dc || scale == 1.0)
        return drawing;
    drawing.oldMode = SetGraphicsMode(dc, GM_ADVANCED);
    if (drawing.oldMode == 0)
        return drawing;
    GetWorldTransform(dc, &drawing.oldTransform);
    const XFORM scaled = {static_cast<FLOAT>(scale), 0, 0, static_cast<FLOAT>(scale), 0, 0};
    // Scaled after what the DC already had (a viewport origin set by the caller stays in device pixels).
    drawing.transformed = ModifyWorldTransform(dc, &scaled, MWT_LEFTMULTIPLY) != 0;
    if (!drawing.transformed) {
        SetGraphicsMode(dc, drawing.oldMode);
        return drawing;
    }
    drawing.oldStretchMode = SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, &drawing.oldBrushOrigin);
    return drawing;
}

void EndScaledDrawing(const ScaledDrawing& drawing)
{
    if (!drawing.transformed)
        return;
    SetBrushOrgEx(drawing.dc, drawing.oldBrushOrigin.x, drawing.oldBrushOrigin.y, nullptr);
    if (drawing.oldStretchMode)
        SetStretchBltMode(drawing.dc, drawing.oldStretchMode);
    SetWorldTransform(drawing.dc, &drawing.oldTransform);
    SetGraphicsMode(drawing.dc, drawing.oldMode);
}

HBITMAP CopyBitmapToSize(HBITMAP bitmap, int width, int height)
{
    BITMAP size = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof size, &size) || width <= 0 || height <= 0)
        return nullptr;
    if (width == size.bmWidth && height == size.bmHeight)
        return static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0));
    HDC screen = GetDC(nullptr);
    HDC source = CreateCompatibleDC(screen), target = CreateCompatibleDC(screen);
    HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
    if (source && target && copy) {
        HGDIOBJ oldSource = SelectObject(source, bitmap), oldTarget = SelectObject(target, copy);
        SetStretchBltMode(target, HALFTONE);
        SetBrushOrgEx(target, 0, 0, nullptr);
        StretchBlt(target, 0, 0, width, height, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        SelectObject(target, oldTarget);
        SelectObject(source, oldSource);
    }
    if (target)
        DeleteDC(target);
    if (source)
        DeleteDC(source);
    ReleaseDC(nullptr, screen);
    return copy;
}

LRESULT FollowDpiChange(HWND window, LPARAM suggested)
{
    const RECT* box = reinterpret_cast<const RECT*>(suggested);
    if (box)
        SetWindowPos(window, nullptr, box->left, box->top, box->right - box->left, box->bottom - box->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}
