#include "LunarPainters.h"

#include "FittedDialogs.h"
#include "ScreenScale.h"

namespace {

COLORREF Rgb(const LunarColour& c)
{
    return RGB(c.r, c.g, c.b);
}

void PaintText(HDC dc, const LunarDrawStep& step)
{
    HFONT font = CreateFontA(step.fontHeight, step.fontWidth, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, Rgb(step.textColour));
    const int length = static_cast<int>(step.text.size());
    int x = step.x1;
    SIZE extent = {0, 0};
    if (step.centred && GetTextExtentPoint32A(dc, step.text.c_str(), length, &extent))
        x -= extent.cx / 2;
    TextOutA(dc, x, step.y1, step.text.c_str(), length);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

void PaintFill(HDC dc, const LunarDrawStep& step)
{
    HBRUSH brush = CreateSolidBrush(Rgb(step.brush));
    const RECT area = {step.x1, step.y1, step.x2, step.y2};
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

void PaintPolyline(HDC dc, const LunarDrawStep& step)
{
    if (step.points.empty())
        return;
    HPEN pen = CreatePen(PS_SOLID, step.penWidth, Rgb(step.pen));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, step.points[0].x, step.points[0].y, nullptr);
    for (std::size_t i = 1; i < step.points.size(); ++i)
        LineTo(dc, step.points[i].x, step.points[i].y);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void PaintEllipse(HDC dc, const LunarDrawStep& step)
{
    HPEN pen = CreatePen(PS_SOLID, step.penWidth, Rgb(step.pen));
    HBRUSH brush = step.hollow ? nullptr : CreateSolidBrush(Rgb(step.brush));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(HOLLOW_BRUSH));
    Ellipse(dc, step.x1, step.y1, step.x2, step.y2);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    if (brush)
        DeleteObject(brush);
    DeleteObject(pen);
}

} // namespace

void PaintLunarDrawing(HDC dc, const LunarDrawing& drawing)
{
    for (const LunarDrawStep& step : drawing) {
        switch (step.shape) {
        case LunarShape::Text: PaintText(dc, step); break;
        case LunarShape::FillRect: PaintFill(dc, step); break;
        case LunarShape::Polyline: PaintPolyline(dc, step); break;
        case LunarShape::Ellipse: PaintEllipse(dc, step); break;
        }
    }
}

void PaintLibrationPicture(HDC dc, HBITMAP nearSide, const LibrationDot& dot)
{
    if (nearSide) {
        HDC source = CreateCompatibleDC(dc);
        if (source) {
            HGDIOBJ old = SelectObject(source, nearSide);
            // The picture's source may be its twice-size bitmap: drawn into the picture's place.
            BITMAP size = {};
            GetObjectA(nearSide, sizeof size, &size);
            StretchBlt(dc, kLibrationPictureX, kLibrationPictureY, kLibrationPictureWidth, kLibrationPictureHeight,
                       source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        }
    }
    // A line from the dot's centre to itself with a 9-pixel pen leaves a round dot.
    HPEN pen = CreatePen(PS_SOLID, 9, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, dot.x, dot.y, nullptr);
    LineTo(dc, dot.x, dot.y);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void FreeKeptPicture(KeptPicture* picture)
{
    if (picture->bitmap)
        DeleteObject(picture->bitmap);
    picture->bitmap = nullptr;
}

void KeepPicture(KeptPicture* picture, HWND dialog, const RECT& area, PictureRenderer render, const void* data)
{
    FreeKeptPicture(picture);
    const double scale = DialogPictureScale(dialog);
    const auto scaled = [scale](LONG pixels) { return static_cast<LONG>(pixels * scale + 0.5); };
    picture->area = {scaled(area.left), scaled(area.top), scaled(area.right), scaled(area.bottom)};
    HDC screen = GetDC(dialog);
    if (!screen)
        return;
    const int width = picture->area.right - picture->area.left;
    const int height = picture->area.bottom - picture->area.top;
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(screen, width, height) : nullptr;
    if (memory && bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        const RECT whole = {0, 0, width, height};
        FillRect(memory, &whole, GetSysColorBrush(COLOR_BTNFACE));
        SetViewportOrgEx(memory, -picture->area.left, -picture->area.top, nullptr);
        const ScaledDrawing drawing = BeginScaledDrawing(memory, scale);
        render(memory, data);
        EndScaledDrawing(drawing);
        SelectObject(memory, old);
        picture->bitmap = bitmap;
    } else if (bitmap) {
        DeleteObject(bitmap);
    }
    if (memory)
        DeleteDC(memory);
    ReleaseDC(dialog, screen);
}

void ShowKeptPicture(HDC dc, const KeptPicture& picture)
{
    if (!picture.bitmap)
        return;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    HGDIOBJ old = SelectObject(memory, picture.bitmap);
    BitBlt(dc, picture.area.left, picture.area.top, picture.area.right - picture.area.left,
           picture.area.bottom - picture.area.top, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}
