// Painters of the moons of Jupiter and Saturn and of the tilt of Saturn's rings.
#include "PlanetMoonsPainter.h"

namespace {

COLORREF Colour(const PictureRgb& rgb)
{
    return RGB(rgb.r, rgb.g, rgb.b);
}

HFONT LightArial(int height, int width)
{
    return CreateFontA(height, width, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
}

SIZE Measure(HDC dc, const char* text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    return size;
}

void Text(HDC dc, int x, int y, const char* text)
{
    TextOutA(dc, x, y, text, lstrlenA(text));
}

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// The black field and its white frame, right edge at `right`.
void Field(HDC dc, int right)
{
    RECT area = {42, 40, right, 250};
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(dc, &area, black);
    DeleteObject(black);
    HPEN white = CreatePen(PS_SOLID, 6, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, white);
    MoveToEx(dc, 42, 40, nullptr);
    LineTo(dc, right, 40);
    LineTo(dc, right, 252);
    LineTo(dc, 42, 252);
    LineTo(dc, 42, 40);
    SelectObject(dc, old);
    DeleteObject(white);
}

// A filled circle (or ellipse box) with its own pen and brush.
void Disc(HDC dc, int left, int top, int right, int bottom, int penWidth, COLORREF penColour, COLORREF fill)
{
    HPEN pen = CreatePen(PS_SOLID, penWidth, penColour);
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Ellipse(dc, left, top, right, bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void PenLine(HDC dc, int width, COLORREF colour, int x1, int y1, int x2, int y2)
{
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    Line(dc, x1, y1, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void PlanetDisc(HDC dc, GiantPlanet planet)
{
    if (planet == GiantJupiter) {
        Disc(dc, 396, 126, 424, 154, 1, RGB(255, 255, 255), RGB(250, 206, 100));
        PenLine(dc, 3, RGB(193, 163, 70), 398, 136, 421, 136);
        PenLine(dc, 3, RGB(193, 163, 70), 398, 144, 421, 144);
        return;
    }
    Disc(dc, 398, 128, 422, 152, 0, RGB(50, 50, 50), RGB(250, 237, 163));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(250, 237, 163));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    Ellipse(dc, 386, 134, 434, 146);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

} // namespace

void PaintGiantPlanetMoons(HDC dc, GiantPlanet planet, const std::vector<MoonMark>& marks, int switchEW,
                           int switchNS)
{
    const int saved = SaveDC(dc);
    HFONT font = LightArial(13, 7);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    // The legend measured in its font: each entry after the one before with a gap, a second row
    // when the next entry would reach past the chart's axis (x = 730).
    int x = 60, y = 20;
    bool wrapped = false;
    for (const PictureText& legend : MoonLegend(planet)) {
        SIZE size = {0, 0};
        GetTextExtentPoint32A(dc, legend.text, lstrlenA(legend.text), &size);
        int left = wrapped || x > legend.x ? x : legend.x;
        if (left > 60 && left + size.cx > 730) {
            wrapped = true;
            left = 60;
            y += size.cy + 2;
        }
        Text(dc, left, y, legend.text);
        x = left + size.cx + 14;
    }
    Field(dc, 780);
    SetTextColor(dc, RGB(255, 255, 255));
    std::vector<TextBox> written;
    for (const PictureText& label : MoonAxisLabels(planet, switchEW, switchNS)) {
        Text(dc, label.x, label.y, label.text);
        const SIZE size = Measure(dc, label.text);
        written.push_back(TextBox{label.x, label.y, label.x + size.cx, label.y + size.cy});
    }
    PenLine(dc, 1, RGB(0, 255, 0), 90, 140, 730, 140);
    PenLine(dc, 1, RGB(0, 255, 0), 410, 80, 410, 200);
    PlanetDisc(dc, planet);
    for (const MoonMark& mark : marks)
        if (!mark.hidden)
            Disc(dc, mark.x - 3, mark.y - 3, mark.x + 3, mark.y + 3, 1, RGB(0, 0, 0), Colour(mark.fill));
    const auto width = [dc](const char* text) { return static_cast<int>(Measure(dc, text).cx); };
    for (const MoonNumeral& numeral : MoonNumerals(planet, marks, width, Measure(dc, "I").cy, written)) {
        SetTextColor(dc, Colour(numeral.colour));
        Text(dc, numeral.x, numeral.y, numeral.text);
    }
    SelectObject(dc, oldFont);
    DeleteObject(font);
    RestoreDC(dc, saved);
}

void PaintSaturnRings(HDC dc, double B)
{
    const int saved = SaveDC(dc);
    HFONT font = LightArial(13, 7);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    Field(dc, 500);
    const COLORREF green = RGB(0, 255, 0);
    PenLine(dc, 1, green, 60, 140, 490, 140);
    PenLine(dc, 1, green, 270, 72, 270, 215);
    PenLine(dc, 1, green, 265, 82, 270, 72);
    PenLine(dc, 1, green, 275, 82, 270, 72);
    Disc(dc, 250, 120, 290, 160, 0, RGB(50, 50, 50), RGB(250, 237, 163));
    Disc(dc, 51, 132, 67, 148, 0, RGB(50, 50, 50), RGB(50, 250, 250));
    SetTextColor(dc, RGB(250, 250, 250));
    Text(dc, 51, 117, "Earth");

    const RingPicture ring = SaturnRingPicture(B);
    HFONT valueFont = LightArial(15, 8);
    SelectObject(dc, valueFont);
    Text(dc, 133, 227, ring.valueText.c_str());
    SelectObject(dc, font);
    DeleteObject(valueFont);

    PenLine(dc, 2, RGB(250, 250, 250), ring.x1, ring.y1, ring.x2, ring.y2);
    SetTextColor(dc, Colour(ring.letterColour));
    Text(dc, ring.letterX, ring.letterY, "B");
    SetTextColor(dc, RGB(250, 250, 250));
    Text(dc, 140, 50, "Direction of the northern celestial pole");
    SetTextColor(dc, RGB(0, 0, 0));
    Text(dc, 60, 8, "Rings are tilted below celestial equator when tilt angle is positive.");
    Text(dc, 60, 22, "Rings are tilted above celestial equator when tilt angle is negative.");
    SelectObject(dc, oldFont);
    DeleteObject(font);
    RestoreDC(dc, saved);
}
