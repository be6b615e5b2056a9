#include "ViewTexts.h"

#include <algorithm>

#include "ChartLabels.h"
#include "WindowsText.h"

namespace {

// A label waiting for the end of the frame, with the font and colour it was given in.
struct PendingLabel {
    int x, y;
    std::string text;
    COLORREF colour;
    LOGFONTW font;
    int owner;  // the body a name belongs to (kNoViewBody: a mark's text, kept off no line)
};

// The block of lines waiting for the end of the frame (none when lines is empty).
struct PendingBlock {
    std::vector<std::string> lines;
    COLORREF colour;
    LOGFONTW font;
};

bool g_inFrame = false;
PendingBlock g_block;
std::vector<ViewText> g_frame;
std::vector<ViewText> g_lastFrame;
std::vector<LabelLine> g_lastFrameLines;
std::vector<PendingLabel> g_pending;
ChartLabels g_labels;

// The view's texts are UTF-8 (its own, and the names read from files): each is written and
// measured as the characters it holds, whatever the system's ANSI code page.
void Write(HDC dc, int x, int y, const std::string& text)
{
    TextOutUtf8(dc, x, y, text);
}

SIZE Measure(HDC dc, const std::string& text)
{
    return MeasureViewText(dc, text);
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
        HFONT font = CreateFontIndirectW(&label.font);
        HGDIOBJ previous = SelectObject(dc, font);
        const COLORREF previousColour = SetTextColor(dc, label.colour);
        const SIZE size = Measure(dc, label.text);
        const TextBox own = {label.x, label.y, label.x + size.cx, label.y + size.cy};
        // A body's name is asked for only when its mark is shown (ViewMarkShown), and is placed
        // inside even when its own place is not (a mark at the area's top edge). Another label
        // wholly outside the labels' part belongs to something outside it (beyond the shown part,
        // or under the strip of another text): it is not written rather than naming nothing inside.
        LabelPlace place = {false, false, label.x, label.y, false};
        if (label.owner != kNoViewBody)
            place = PlaceBodyLabel(&g_labels, label.x, label.y, size.cx, size.cy, label.owner);
        else if (Overlap(own, g_labels.area.rectangle))
            place = PlaceLabel(&g_labels, label.x, label.y, size.cx, size.cy, true);
        if (place.placed) {
            Write(dc, place.x, place.y, label.text);
            Record(RECT{place.x, place.y, place.x + size.cx, place.y + size.cy}, label.text);
        }
        SetTextColor(dc, previousColour);
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    g_pending.clear();
}

// The pending block in the free corner, its lines recorded and reserved, before the labels.
void WritePendingBlock(HDC dc)
{
    if (g_block.lines.empty())
        return;
    HFONT font = CreateFontIndirectW(&g_block.font);
    HGDIOBJ previous = SelectObject(dc, font);
    const COLORREF previousColour = SetTextColor(dc, g_block.colour);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int pitch = metrics.tmHeight + metrics.tmHeight / 4;
    int width = 0;
    for (const std::string& line : g_block.lines)
        width = std::max(width, static_cast<int>(Measure(dc, line).cx));
    const int height = pitch * static_cast<int>(g_block.lines.size());
    // What the block keeps off: every text and mark so far and the labels' own places.
    std::vector<TextBox> taken = g_labels.taken;
    for (const PendingLabel& label : g_pending) {
        HFONT labelFont = CreateFontIndirectW(&label.font);
        HGDIOBJ blockFont = SelectObject(dc, labelFont);
        const SIZE size = Measure(dc, label.text);
        taken.push_back(TextBox{label.x, label.y, label.x + size.cx, label.y + size.cy});
        SelectObject(dc, blockFont);
        DeleteObject(labelFont);
    }
    const BlockPlace place = CornerForBlock(g_labels.area.rectangle, width, height, metrics.tmHeight, pitch, taken);
    for (std::size_t k = 0; k < g_block.lines.size(); ++k) {
        const std::string& line = g_block.lines[k];
        const int y = place.y + pitch * static_cast<int>(k);
        Write(dc, place.x, y, line);
        const SIZE size = Measure(dc, line);
        const RECT box = {place.x, y, place.x + size.cx, y + size.cy};
        Record(box, line);
        ReserveLabel(&g_labels, BoxOf(box));
    }
    SetTextColor(dc, previousColour);
    SelectObject(dc, previous);
    DeleteObject(font);
    g_block.lines.clear();
}

} // namespace

void BeginViewTexts(int shownWidth, int shownHeight)
{
    g_frame.clear();
    g_pending.clear();
    g_block.lines.clear();
    g_labels = StartChartLabels(RectangleArea(TextBox{0, 0, shownWidth, shownHeight}));
    g_inFrame = true;
}

void EndViewTexts(HDC dc)
{
    WritePendingBlock(dc);
    WritePendingLabels(dc);
    g_inFrame = false;
    g_lastFrame.swap(g_frame);
    g_frame.clear();
    g_lastFrameLines = g_labels.lines;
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
        Write(dc, item.x, item.y, item.text);
        const SIZE size = Measure(dc, item.text);
        const RECT box = {item.x, item.y, item.x + size.cx, item.y + size.cy};
        Record(box, item.text);
        ReserveViewArea(box);
    }
}

void WriteViewTextBlock(HDC dc, const std::vector<std::string>& lines)
{
    if (!g_inFrame)
        return;
    g_block.lines = lines;
    g_block.colour = GetTextColor(dc);
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof g_block.font, &g_block.font);
}

void WriteViewBodyLabel(HDC dc, int x, int y, const char* text, int length, int owner)
{
    const std::string label(text, static_cast<std::size_t>(length > 0 ? length : 0));
    if (label.empty())
        return;
    if (!g_inFrame) {
        Write(dc, x, y, label);
        return;
    }
    PendingLabel pending = {x, y, label, GetTextColor(dc), {}, owner};
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof pending.font, &pending.font);
    g_pending.push_back(pending);
}

void WriteViewLabel(HDC dc, int x, int y, const char* text, int length)
{
    WriteViewBodyLabel(dc, x, y, text, length, kNoViewBody);
}

void ReserveViewLine(int x0, int y0, int x1, int y1, int owner)
{
    if (g_inFrame)
        ReserveLine(&g_labels, LabelLine{x0, y0, x1, y1, owner});
}

bool ViewMarkShown(HDC dc, int x, int y)
{
    // Within the part the labels may use (the shown frame, left of a strip of other texts) and
    // not cut away by the view's clipping (the date caption, the status line, the strip).
    if (g_inFrame) {
        const TextBox& area = g_labels.area.rectangle;
        if (x < area.left || x >= area.right || y < area.top || y >= area.bottom)
            return false;
    }
    return PtVisible(dc, x, y) != FALSE;
}

const std::vector<ViewText>& LastFrameTexts()
{
    return g_lastFrame;
}

const std::vector<LabelLine>& LastFrameLines()
{
    return g_lastFrameLines;
}

SIZE MeasureViewText(HDC dc, const std::string& text)
{
    return TextExtentUtf8(dc, text);
}
