/*
 * Draws a list of drawing steps, or a bitmap with a dot over it, onto a device context the caller
 * supplies. The steps run in list order, so a later one covers an earlier one where they overlap,
 * and each goes to the helper for its shape. Helpers that select a pen, brush or font put the old
 * object back before deleting their own, because GDI does not delete a pen or brush that is still
 * selected.
 */
#include "LunarPainters.h"

#include "WindowsText.h"


namespace {

COLORREF Rgb(const LunarColour& c)
{
    return RGB(c.r, c.g, c.b);
}

void PaintText(HDC dc, const LunarDrawStep& step)
{
    HFONT font = CreateFontW(step.fontHeight, step.fontWidth, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, Rgb(step.textColour));
    int x = step.x1;
    // For centred text x1 is the middle: at x1 = 200 a text 60 wide starts at 170. The width is
    // measured after the font is selected, or it would be that of the old font.
    if (step.centred)
        x -= TextExtentUtf8(dc, step.text).cx / 2;
    TextOutUtf8(dc, x, step.y1, step.text);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

void PaintFill(HDC dc, const LunarDrawStep& step)
{
    HBRUSH brush = CreateSolidBrush(Rgb(step.brush));
    // FillRect leaves out the right and bottom edges: x1 = 10 and x2 = 20 fill columns 10 to 19.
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
    // LineTo stops short of its end point, so a list of one point leaves no mark.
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
    // The hollow brush is a stock object, not made here, so the deletion below tests brush and
    // passes it by.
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
            GetObjectW(nearSide, sizeof size, &size);
            StretchBlt(dc, kLibrationPictureX, kLibrationPictureY, kLibrationPictureWidth, kLibrationPictureHeight,
                       source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
            // The caller's bitmap is taken out of the memory context again, since a bitmap can be
            // selected into just one context at a time.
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
