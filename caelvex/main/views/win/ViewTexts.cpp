#include "ViewTexts.h"

#include <algorithm>

#include "ChartLabels.h"

namespace {

// A label waiting for the end of the frame, with the font and colour it was given in.
struct PendingLabel {
    int x, y;
    std::string text;
    COLORREF colour;
    LOGFONTA font;
};

bool g_inFrame = false;
std::vector<ViewText> g_frame;
std::vector<ViewText> g_lastFrame;
std::vector<PendingLabel> g_pending;
ChartLabels g_labels;

SIZE Measure(HDC dc, const std::string& text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void Record(const RECT& box, const std::string& text)
{
    if (g_inFrame && !text.empty())
        g_frame.push_back({box, text});
}

TextBox BoxOf(const RECT& r)
{
    return TextBox{r.left, r.top, r.right, r.bottom};
}

// The pending labels, in the order given, each at the free place nearest its own.
void WritePendingLabels(HDC dc)
{
    for (const PendingLabel& label : g_pending) {
        HFONT font = CreateFontIndirectA(&label.font);
        HGDIOBJ previous = SelectObject(dc, font);
        const COLORREF previousColour = SetTextColor(dc, label.colour);
        const SIZE size = Measure(dc, label.text);
        const TextBox own = {label.x, label.y, label.x + size.cx, label.y + size.cy};
        // A label wholly outside the labels' part belongs to a body outside it (beyond the shown
        // part, or under the strip of another text): it is not written rather than naming nothing
        // inside.
        const LabelPlace place = Overlap(own, g_labels.area.rectangle)
                                     ? PlaceLabel(&g_labels, label.x, label.y, size.cx, size.cy, true)
                                     : LabelPlace{false, false, label.x, label.y, false};
        if (place.placed) {
            TextOutA(dc, place.x, place.y, label.text.c_str(), static_cast<int>(label.text.size()));
            Record(RECT{place.x, place.y, place.x + size.cx, place.y + size.cy}, label.text);
        }
        SetTextColor(dc, previousColour);
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    g_pending.clear();
}

} // namespace

void BeginViewTexts(int shownWidth, int shownHeight)
{
    g_frame.clear();
    g_pending.clear();
    g_labels = StartChartLabels(RectangleArea(TextBox{0, 0, shownWidth, shownHeight}));
    g_inFrame = true;
}

void EndViewTexts(HDC dc)
{
    WritePendingLabels(dc);
    g_inFrame = false;
    g_lastFrame.swap(g_frame);
    g_frame.clear();
}

void KeepViewLabelsLeftOf(int right)
{
    TextBox& area = g_labels.area.rectangle;
    area.right = std::max(area.left, std::min(area.right, right));
}

void ReserveViewArea(const RECT& area)
{
    if (g_inFrame)
        ReserveLabel(&g_labels, BoxOf(area));
}

void WriteViewTexts(HDC dc, std::vector<PlacedText> texts, int gapSpaces)
{
    const int space = gapSpaces * Measure(dc, " ").cx;
    FlowRows(texts, [dc](const std::string& text) { return static_cast<int>(Measure(dc, text).cx); }, space);
    for (const PlacedText& item : texts) {
        TextOutA(dc, item.x, item.y, item.text.c_str(), static_cast<int>(item.text.size()));
        const SIZE size = Measure(dc, item.text);
        const RECT box = {item.x, item.y, item.x + size.cx, item.y + size.cy};
        Record(box, item.text);
        ReserveViewArea(box);
    }
}

void WriteViewLabel(HDC dc, int x, int y, const char* text, int length)
{
    const std::string label(text, static_cast<std::size_t>(length > 0 ? length : 0));
    if (label.empty())
        return;
    if (!g_inFrame) {
        TextOutA(dc, x, y, label.c_str(), static_cast<int>(label.size()));
        return;
    }
    PendingLabel pending = {x, y, label, GetTextColor(dc), {}};
    GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof pending.font, &pending.font);
    g_pending.push_back(pending);
}

const std::vector<ViewText>& LastFrameTexts()
{
    return g_lastFrame;
}
