// Chart names written at the places the layout gives them.
#include "ChartLabelText.h"

TextBox MeasuredLabelBox(HDC dc, int x, int y, const char* text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    return TextBox{x, y, x + size.cx, y + size.cy};
}

bool WriteChartLabel(HDC dc, ChartLabels* labels, int x, int y, const char* text, bool mayOverlap,
                     TextBox* written)
{
    const int length = lstrlenA(text);
    if (length == 0)
        return false;
    const TextBox own = MeasuredLabelBox(dc, x, y, text);
    TextBox box = own;
    if (labels) {
        const LabelPlace place =
            PlaceName(labels, text, x, y, own.right - own.left, own.bottom - own.top, mayOverlap);
        if (!place.placed)
            return false;
        box = TextBox{place.x, place.y, place.x + (own.right - own.left), place.y + (own.bottom - own.top)};
    }
    TextOutA(dc, box.left, box.top, text, length);
    if (written)
        *written = box;
    return true;
}
