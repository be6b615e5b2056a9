// Chart names written at the places the layout gives them.
#include "ChartLabelText.h"

#include "WideText.h"

TextBox MeasuredLabelBox(HDC dc, int x, int y, const char* text)
{
    // A chart's own names are Windows-1252, a loaded object's name UTF-8 (WideOfUtf8Or1252).
    const std::wstring wide = WideOfUtf8Or1252(text);
    SIZE size = {0, 0};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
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
    const std::wstring wide = WideOfUtf8Or1252(text);
    TextOutW(dc, box.left, box.top, wide.c_str(), static_cast<int>(wide.size()));
    if (written)
        *written = box;
    return true;
}
