// Chart names written at the places the layout gives them.
#include "ChartLabelText.h"

TextBox MeasuredLabelBox(HDC dc, int x, int y, const char* text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    return TextBox{x, y, x + size.cx, y + size.cy};
}

void WriteChartLabel(HDC dc, ChartLabels* labels, int x, int y, const char* text)
{
    const int length = lstrlenA(text);
    if (length == 0)
        return;
    if (!labels) {
        TextOutA(dc, x, y, text, length);
        return;
    }
    const TextBox own = MeasuredLabelBox(dc, x, y, text);
    const LabelPlace place = PlaceLabel(labels, x, y, own.right - own.left, own.bottom - own.top);
    if (place.placed)
        TextOutA(dc, place.x, place.y, text, length);
}
