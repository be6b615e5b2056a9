// Painters of the moons of Jupiter and Saturn and of the tilt of Saturn's rings.
#include "PlanetMoonsPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "WindowsText.h"

namespace {

COLORREF Colour(const PictureRgb& rgb)
{
    return RGB(rgb.r, rgb.g, rgb.b);
}

// The caller owns the font and must select it out of the DC before deleting it. A positive height
// is the full cell height; a width of 0 lets GDI pick the width that suits the height.
HFONT LightArial(int height, int width)
{
    return CreateFontW(height, width, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Arial");
}

SIZE Measure(HDC dc, const char* text)
{
    return TextExtentUtf8(dc, text);
}

void Text(HDC dc, int x, int y, const char* text)
{
    TextOutUtf8(dc, x, y, text);
}

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// The black field and its white frame, right edge at `right` (the rings picture).
void Field(HDC dc, int right)
{
    // FillRect leaves out the right and bottom edges. The frame pen is 6 pixels wide and centred
    // on its path, so the lines at y = 252 overlap the fill that ends at 250 and leave no gap.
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
    // A pen must not be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(white);
}

void FillBox(HDC dc, const TextBox& box, COLORREF colour)
{
    RECT r = {box.left, box.top, box.right, box.bottom};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// The moons' field: black, inside a white frame of the layout's width.
void MoonsField(HDC dc, const MoonsLayout& layout)
{
    // The whole box is painted white and the inside then black over it: the margin left between
    // the two boxes is the frame, so the order matters.
    FillBox(dc, layout.field, RGB(255, 255, 255));
    FillBox(dc, layout.inside, RGB(0, 0, 0));
}

// A filled circle (or ellipse box) with its own pen and brush.
void Disc(HDC dc, int left, int top, int right, int bottom, int penWidth, COLORREF penColour, COLORREF fill)
{
    // A pen width of 0 still gives a one-pixel outline in GDI.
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

void PlanetDisc(HDC dc, const MoonsLayout& layout)
{
    const TextBox& d = layout.disc;
    if (layout.planet == GiantJupiter) {
        Disc(dc, d.left, d.top, d.right, d.bottom, 1, RGB(255, 255, 255), RGB(250, 206, 100));
        // Two dark belts, 0.3 of the disc's radius either side of its centre.
        const int radius = (d.right - d.left) / 2;
        // Integer shares of the radius, each kept at 1 or more so that a tiny disc still gets
        // belts. A disc 40 pixels wide has radius 20, belts 6 from the centre, 4 thick and 2 short
        // of the disc's sides.
        const int belt = std::max(1, radius * 3 / 10), width = std::max(1, radius / 5);
        const int inset = std::max(1, radius / 7);
        PenLine(dc, width, RGB(193, 163, 70), d.left + inset, layout.centreY - belt, d.right - inset, layout.centreY - belt);
        PenLine(dc, width, RGB(193, 163, 70), d.left + inset, layout.centreY + belt, d.right - inset, layout.centreY + belt);
        return;
    }
    Disc(dc, d.left, d.top, d.right, d.bottom, 0, RGB(50, 50, 50), RGB(250, 237, 163));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(250, 237, 163));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // The hollow brush leaves the ring's inside unfilled; a solid one would cover the disc just
    // drawn. Stock objects are not deleted.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    Ellipse(dc, layout.ring.left, layout.ring.top, layout.ring.right, layout.ring.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// A satellite whose place lies outside the field: a triangle at the field's edge pointing towards
// its place.
void EdgeMark(HDC dc, const MoonMark& mark, int r, COLORREF fill)
{
    // Unit vector towards the satellite's place; edgeX and edgeY must not both be 0, since they
    // are divided by this length. For (1, 0) and r = 5 the corners are (x+5, y), (x-5, y+5) and
    // (x-5, y-5): a tip to the right with an upright base.
    const double length = std::sqrt(double(mark.edgeX * mark.edgeX + mark.edgeY * mark.edgeY));
    const double dx = mark.edgeX / length, dy = mark.edgeY / length;
    const POINT points[3] = {
        {mark.x + static_cast<LONG>(std::lround(r * dx)), mark.y + static_cast<LONG>(std::lround(r * dy))},
        {mark.x - static_cast<LONG>(std::lround(r * (dx + dy))), mark.y - static_cast<LONG>(std::lround(r * (dy - dx)))},
        {mark.x - static_cast<LONG>(std::lround(r * (dx - dy))), mark.y - static_cast<LONG>(std::lround(r * (dy + dx)))}};
    HPEN pen = CreatePen(PS_SOLID, 1, fill);
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Polygon(dc, points, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

} // namespace

MoonsDrawing PaintGiantPlanetMoons(HDC dc, GiantPlanet planet, std::vector<MoonMark> marks, int switchEW,
                                   int switchNS, const RECT& area, int textHeight)
{
    // RestoreDC at the end undoes the clipping, colours and background mode set below, so the
    // caller's DC comes back as it was.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    // Selected before the layout is made, because the layout measures its texts through this DC
    // and has to see the font they are drawn with.
    HFONT font = LightArial(textHeight, 0);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int lineHeight = metrics.tmHeight;
    const auto width = [dc](const char* text) { return static_cast<int>(Measure(dc, text).cx); };
    MoonsDrawing drawing;
    drawing.layout = LayoutMoonsPicture(planet, TextBox{area.left, area.top, area.right, area.bottom}, switchEW,
                                        switchNS, width, lineHeight);
    const MoonsLayout& layout = drawing.layout;
    // Fills in the marks' positions from the finished layout; the drawing loop and the numerals
    // below rely on them.
    PlaceMoons(layout, &marks, switchEW, switchNS);

    SetTextColor(dc, RGB(0, 0, 0));
    // The legend is drawn before the clip shrinks to the field's inside, as IntersectClipRect can
    // only narrow the region until RestoreDC.
    for (const PictureText& legend : layout.legend)
        Text(dc, legend.x, legend.y, legend.text);
    MoonsField(dc, layout);
    // Everything else stays inside the frame.
    IntersectClipRect(dc, layout.inside.left, layout.inside.top, layout.inside.right, layout.inside.bottom);
    SetTextColor(dc, RGB(255, 255, 255));
    for (const PictureText& label : layout.axisLabels)
        Text(dc, label.x, label.y, label.text);
    PenLine(dc, 1, RGB(0, 255, 0), layout.axisLeft, layout.centreY, layout.axisRight, layout.centreY);
    PenLine(dc, 1, RGB(0, 255, 0), layout.centreX, layout.axisTop, layout.centreX, layout.axisBottom);
    // Drawn after the axes so that the disc covers their crossing.
    PlanetDisc(dc, layout);
    const int r = layout.moonRadius;
    for (const MoonMark& mark : marks) {
        if (mark.hidden)
            continue;
        // Ellipse leaves out the right and bottom edges, hence the + 1: with r = 3 the box runs
        // from x-3 to x+4, 7 pixels centred on x.
        if (mark.offField)
            EdgeMark(dc, mark, r, Colour(mark.fill));
        else
            Disc(dc, mark.x - r, mark.y - r, mark.x + r + 1, mark.y + r + 1, 1, RGB(0, 0, 0), Colour(mark.fill));
    }
    // Numerals come after all the marks, so no disc covers them.
    for (const MoonNumeral& numeral : MoonNumerals(layout, marks, width, lineHeight, layout.captions)) {
        SetTextColor(dc, Colour(numeral.colour));
        Text(dc, numeral.x, numeral.y, numeral.text);
    }
    SelectObject(dc, oldFont);
    DeleteObject(font);
    RestoreDC(dc, saved);
    // The marks are moved out only here, after their last use above.
    drawing.marks = std::move(marks);
    return drawing;
}

// All coordinates are fixed, in the picture's own units; a caller that wants another size has to
// scale the DC.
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
    // Two short strokes make the arrowhead at the top of the vertical axis.
    PenLine(dc, 1, green, 265, 82, 270, 72);
    PenLine(dc, 1, green, 275, 82, 270, 72);
    // Saturn, 40 units across, is centred at (270, 140) where the axes cross; the Earth's smaller
    // disc sits at the left end of the horizontal one.
    Disc(dc, 250, 120, 290, 160, 0, RGB(50, 50, 50), RGB(250, 237, 163));
    Disc(dc, 51, 132, 67, 148, 0, RGB(50, 50, 50), RGB(50, 250, 250));
    SetTextColor(dc, RGB(250, 250, 250));
    Text(dc, 51, 117, "Earth");

    const RingPicture ring = SaturnRingPicture(B);
    HFONT valueFont = LightArial(15, 8);
    SelectObject(dc, valueFont);
    Text(dc, 133, 227, ring.valueText.c_str());
    // The first font goes back so that the larger one can be deleted and the later texts keep
    // their size.
    SelectObject(dc, font);
    DeleteObject(valueFont);

    // Drawn after Saturn's disc, so the ring line runs across it.
    PenLine(dc, 2, RGB(250, 250, 250), ring.x1, ring.y1, ring.x2, ring.y2);
    SetTextColor(dc, Colour(ring.letterColour));
    Text(dc, ring.letterX, ring.letterY, "B");
    SetTextColor(dc, RGB(250, 250, 250));
    Text(dc, 140, 50, "Direction of the northern celestial pole");
    // Black again, because these two lines stand above the dark field, which starts at y = 40.
    SetTextColor(dc, RGB(0, 0, 0));
    Text(dc, 60, 8, "Rings are tilted below celestial equator when tilt angle is positive.");
    Text(dc, 60, 22, "Rings are tilted above celestial equator when tilt angle is negative.");
    SelectObject(dc, oldFont);
    DeleteObject(font);
    RestoreDC(dc, saved);
}
