// Chart names written at the places the layout gives them.
#include "ChartLabelText.h"

#include "WindowsText.h"

TextBox MeasuredLabelBox(HDC dc, int x, int y, const char* text)
{
    // A chart's own names and a loaded object's name alike are UTF-8.
    const SIZE size = TextExtentUtf8(dc, text);
    return TextBox{x, y, x + size.cx, y + size.cy};
}

bool WriteChartLabel(HDC dc, ChartLabels* labels, int x, int y, const char* text, bool mayOverlap,
                     TextBox* written)
{
    if (!text || !*text)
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
    TextOutUtf8(dc, box.left, box.top, text);
    if (written)
        *written = box;
    return true;
}
